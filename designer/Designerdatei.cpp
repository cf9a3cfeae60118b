/*
 * Turns the bytes of a question file into a Designerdatei and collects faults in Maengel instead
 * of stopping at the first. ZeilenDekodieren settles encoding and line ends, then Leser walks the
 * lines once: header, sections, and last the placing of the sections by number. Only a missing
 * "[Thema]" line ends the reading early. Leser writes straight into the result it was given, so
 * the encoding flags must be set before it starts. MaengelZeilen later turns the collected faults
 * into text for display.
 */
#include "designer/Designerdatei.h"

#include "dateien/Fehler.h"
#include "questions/Fragenlader.h"
#include "questions/Ganzzahl.h"
#include "questions/Textregeln.h"
#include "questions/Win1252.h"

#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <map>
#include <optional>

namespace quivora {
namespace {

constexpr qsizetype kThemaMax = 200;
constexpr qsizetype kAntwortMax = 254;  // the game keeps this much of an answer, flag included

// The nine key lines of a section in the order the designer writes them.
constexpr std::array<Schluessel, 9> kReihenfolge{Schluessel::FZ1,       Schluessel::FZ2,       Schluessel::FZ3,
                                                 Schluessel::Min,       Schluessel::Max,       Schluessel::Antwort_1,
                                                 Schluessel::Antwort_2, Schluessel::Antwort_3, Schluessel::Antwort_4};

// Keiner gives an empty string; the nine real keys give the spelling used in the fault texts.
QString SchluesselName(Schluessel s)
{
    switch (s) {
    case Schluessel::FZ1: return QStringLiteral("FZ1");
    case Schluessel::FZ2: return QStringLiteral("FZ2");
    case Schluessel::FZ3: return QStringLiteral("FZ3");
    case Schluessel::Min: return QStringLiteral("Min");
    case Schluessel::Max: return QStringLiteral("Max");
    case Schluessel::Antwort_1: return QStringLiteral("Antwort_1");
    case Schluessel::Antwort_2: return QStringLiteral("Antwort_2");
    case Schluessel::Antwort_3: return QStringLiteral("Antwort_3");
    case Schluessel::Antwort_4: return QStringLiteral("Antwort_4");
    case Schluessel::Keiner: break;
    }
    return QString();
}

// Cuts at the first '=', so "Antwort_1=1a=b" gives "1a=b". Without any '=' indexOf returns -1 and
// the whole line comes back.
QString NachGleich(const QString& zeile) { return zeile.mid(zeile.indexOf(u'=') + 1); }

// Keeps the '=' as part of the key, unlike NachGleich, which starts behind it. A line without '='
// has no key part at all and gives an empty string.
QString Schluesselteil(const QString& zeile)
{
    const qsizetype gleich = zeile.indexOf(u'=');
    return gleich < 0 ? QString() : zeile.left(gleich + 1);
}

// Only the first occurrence counts, and it may start at index 0 to 4, so up to four characters may
// stand before the word.
bool BeginntInSpalte1Bis5(const QString& zeile, QStringView wort)
{
    const qsizetype stelle = zeile.indexOf(wort);
    return stelle >= 0 && stelle < 5;
}

bool IstLeer(const QString& zeile) { return Getrimmt(QStringView(zeile)).isEmpty(); }

// The file's lines, decoded. UTF-8 is taken as UTF-8 (a teacher's editor may have
// saved it so); a file without any CR has its lines end at LF.
QStringList ZeilenDekodieren(QByteArrayView bytes, Designerdatei& datei)
{
    // Pure ASCII reads the same in both encodings, so the UTF-8 test runs only when a byte of 0x80
    // or above occurs, and Utf8 stays false otherwise.
    bool hoch = false;
    for (const char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80) {
            hoch = true;
            break;
        }
    if (hoch) {
        QStringDecoder probe(QStringDecoder::Utf8);
        const QString text = probe.decode(bytes);
        // A multi-byte UTF-8 sequence always decodes to fewer UTF-16 units than it has bytes: "ü"
        // is two bytes but one unit. A Windows-1252 "ü" is a single byte that is no valid UTF-8
        // sequence by itself.
        datei.Utf8 = !probe.hasError() && text.size() < bytes.size();
    }
    QStringList zeilen;
    const auto dekodieren = [&](QByteArrayView zeile) {
        if (!datei.Utf8)
            return VonWin1252(zeile);
        QString text = QString::fromUtf8(zeile);
        // A byte order mark has its meaning only at the very start of the file, so just the first
        // line is checked for it.
        if (zeilen.isEmpty() && text.startsWith(QChar(0xFEFF)))
            text.remove(0, 1);
        return text;
    };
    datei.NurLf = !bytes.contains('\r') && bytes.contains('\n');
    if (datei.NurLf) {
        // The text ends at the first 0x1A byte; what follows it is ignored.
        qsizetype ende = bytes.indexOf('\x1a');
        QByteArrayView rest = ende < 0 ? bytes : bytes.first(ende);
        // A final LF opens no extra empty line: "a\n" gives one line, while "a\n\nb" gives three,
        // the middle one empty. The empty ones matter, because AbschnittLesen counts them.
        while (!rest.isEmpty()) {
            const qsizetype lf = rest.indexOf('\n');
            zeilen << dekodieren(lf < 0 ? rest : rest.first(lf));
            rest = lf < 0 ? QByteArrayView() : rest.sliced(lf + 1);
        }
    } else {
        for (const QByteArrayView zeile : ZeilenTeilen(bytes))
            zeilen << dekodieren(zeile);
    }
    return zeilen;
}

// One section as read, before it has a place. Zeile is the header's index from 0, so fault
// messages add 1 to it.
struct Abschnitt {
    qint32 Nummer = -1;  // -1: no usable number
    int Zeile = 0;
    Frage Inhalt;
};

// Holds references to the lines and the result, so both must outlive it. Lesen is meant for one
// pass over a fresh result, since it appends to Maengel.
class Leser {
public:
    Leser(const QStringList& zeilen, Designerdatei& datei) : z_(zeilen), d_(datei) {}

    void Lesen()
    {
        int i = 0;
        // The mark may stand anywhere in a line, and lines before it are skipped. A mark too far
        // right is reported below but does not stop the reading.
        while (i < z_.size() && !z_[i].contains(QStringLiteral("[Thema]")))
            ++i;
        if (i == z_.size()) {
            Mangel(0, 0, QStringLiteral("Die Datei ist keine Fragendatei: die Zeile „[Thema]“ fehlt."));
            return;
        }
        d_.IstFragendatei = true;
        if (!BeginntInSpalte1Bis5(z_[i], u"[Thema]"))
            Mangel(i + 1, 0, QStringLiteral("„[Thema]“ steht zu weit rechts; das Spiel liest dann keine Frage."));
        ++i;
        bool fragenzeile = false;
        std::optional<qint32> angegeben;
        // The header reaches to the next line that starts with '[' after trimming. A repeated
        // title line replaces the earlier title, whereas only the first "Fragen" line is used.
        for (; i < z_.size() && !Getrimmt(z_[i]).startsWith(u'['); ++i) {
            const QString zeile = Getrimmt(z_[i]);
            if (BeginntInSpalte1Bis5(zeile, u"Thema")) {
                d_.Thema = NachGleich(zeile);
                if (d_.Thema.size() > kThemaMax)
                    Mangel(i + 1, 0, QStringLiteral("Der Titel ist länger als %1 Zeichen; der Rest fällt weg.").arg(kThemaMax));
                d_.Thema.truncate(kThemaMax);
            }
            AutorLesen(zeile);
            if (zeile.startsWith(u"Fragen") && !fragenzeile) {
                fragenzeile = true;
                angegeben = Zahl(i, 0, Getrimmt(NachGleich(zeile)));
            }
        }
        if (!fragenzeile)
            Mangel(0, 0, QStringLiteral("Die Zeile „Fragen=“ mit der Zahl der Fragen fehlt."));

        std::vector<Abschnitt> abschnitte;
        // AbschnittLesen steps past its header line before anything else, so each round moves i
        // forward and the loop ends.
        while (i < z_.size())
            abschnitte.push_back(AbschnittLesen(i));
        Einordnen(abschnitte, angegeben);
    }

private:
    void Mangel(int zeile, qint32 frage, const QString& text) { d_.Maengel.push_back({zeile, frage, text}); }

    void AutorLesen(const QString& zeile)
    {
        if (BeginntInSpalte1Bis5(zeile, u"Autor"))
            d_.Autor = Getrimmt(NachGleich(zeile)).left(kThemaMax);
    }

    // A decimal integer of line i, or nothing (with the fault) when it is none.
    std::optional<qint32> Zahl(int i, qint32 frage, const QString& text)
    {
        // The exception ends here, so that a bad number costs one value and not the rest of the
        // file. Callers choose their own fallback for nullopt.
        try {
            return StrToInt(text);
        } catch (const KonvertierungsFehler&) {
            Mangel(i + 1, frage, QStringLiteral("'%1' ist kein gültiger Integerwert.").arg(text));
            return std::nullopt;
        }
    }

    // Reads the section whose header is line i; i ends on the next header.
    Abschnitt AbschnittLesen(int& i)
    {
        Abschnitt a;
        a.Zeile = i;
        QString kopf = Getrimmt(z_[i]);
        // Removes one bracket of each kind, wherever it stands: "[12]" and "[ 12" both leave 12
        // after trimming.
        for (const QChar klammer : {QChar(u'['), QChar(u']')})
            if (const qsizetype stelle = kopf.indexOf(klammer); stelle >= 0)
                kopf.remove(stelle, 1);
        try {
            a.Nummer = StrToInt(Getrimmt(kopf));
        } catch (const KonvertierungsFehler&) {
            Mangel(i + 1, 0, QStringLiteral("„%1“ ist keine Fragennummer.").arg(Getrimmt(z_[i])));
        }
        // Faults of a section without a usable number are filed under question 0, which
        // MaengelZeilen shows by line alone.
        const qint32 nr = std::max(a.Nummer, 0);
        Frage& f = a.Inhalt;
        f = Frage();
        // Preset for a section without a usable Min line: the question then stays locked and ends
        // up as Benutzt below.
        f.Min = kMinGesperrt;
        // Indexed by the value of the Schluessel; 0 means the key has not been met yet.
        std::array<int, 10> gesehen{};  // line (from 1) of each key
        int position = 0;               // key lines met, blank ones included until all nine
        bool leerzeileGemeldet = false;
        // position mirrors a reader that goes strictly by line order. With a blank line after FZ1,
        // FZ2 arrives at position 2, where FZ3 is expected, and the keys after it are shifted too.
        // The values are still stored by key name, so the shift causes faults but no mix-up.
        for (++i; i < z_.size() && !Getrimmt(z_[i]).startsWith(u'['); ++i) {
            const QString& zeile = z_[i];
            if (IstLeer(zeile)) {
                if (position < 9 && !leerzeileGemeldet) {
                    Mangel(i + 1, nr, QStringLiteral("Leerzeile mitten in der Frage; das Spiel liest die Frage dann falsch."));
                    leerzeileGemeldet = true;
                }
                // Blank lines after the ninth place are harmless and go unreported, as between two
                // sections.
                if (position < 9)
                    ++position;
                continue;
            }
            const Schluessel s = SchluesselErkennen(Schluesselteil(zeile));
            if (s == Schluessel::Keiner) {
                // An author line inside a section is taken for the whole file and does not use up
                // a place in the key order.
                if (BeginntInSpalte1Bis5(Getrimmt(zeile), u"Autor")) {
                    AutorLesen(Getrimmt(zeile));
                    continue;
                }
                Mangel(i + 1, nr, QStringLiteral("Diese Zeile gehört zu keinem Feld einer Frage: „%1“.").arg(zeile.left(40)));
                ++position;
                continue;
            }
            const size_t k = static_cast<size_t>(s);
            // A doubled key is reported only as doubled, not as misplaced too. Its value still
            // goes through Wert, so the last one wins.
            if (gesehen[k] != 0)
                Mangel(i + 1, nr, QStringLiteral("%1 steht doppelt in der Frage.").arg(SchluesselName(s)));
            else if (position < 9 && kReihenfolge[static_cast<size_t>(position)] != s)
                Mangel(i + 1, nr, QStringLiteral("%1 steht nicht an seinem Platz (erwartet: %2); das Spiel liest die "
                                                 "Frage dann falsch.")
                                      .arg(SchluesselName(s), SchluesselName(kReihenfolge[static_cast<size_t>(position)])));
            gesehen[k] = i + 1;
            ++position;
            Wert(i, nr, s, zeile, f);
        }
        for (const Schluessel s : kReihenfolge)
            if (gesehen[static_cast<size_t>(s)] == 0) {
                Mangel(a.Zeile + 1, nr, QStringLiteral("Die Zeile %1= fehlt.").arg(SchluesselName(s)));
                // Relies on Antwort_1 to Antwort_4 being the last, consecutive values of the enum;
                // they map to indices 1 to 4. A missing answer becomes "0", a wrong answer without
                // text, so that the flag is there for later readers.
                if (s >= Schluessel::Antwort_1)
                    f.Antwort[static_cast<size_t>(s) - static_cast<size_t>(Schluessel::Antwort_1) + 1] = QStringLiteral("0");
            }
        f.Benutzt = f.Min == kMinGesperrt;
        return a;
    }

    // Stores the value of one key line in f. Faults are reported, but some value is stored in
    // every case.
    void Wert(int i, qint32 nr, Schluessel s, const QString& zeile, Frage& f)
    {
        const QString wert = Getrimmt(NachGleich(zeile));
        switch (s) {
        case Schluessel::FZ1:
        case Schluessel::FZ2:
        case Schluessel::FZ3: {
            if (wert.size() > kFragezeileMax)
                Mangel(i + 1, nr, QStringLiteral("%1 ist länger als %2 Zeichen; der Rest fällt weg.")
                                      .arg(SchluesselName(s))
                                      .arg(kFragezeileMax));
            QString& ziel = s == Schluessel::FZ1 ? f.FZ1 : s == Schluessel::FZ2 ? f.FZ2 : f.FZ3;
            ziel = Fragezeile(wert);
            break;
        }
        case Schluessel::Min:
        case Schluessel::Max: {
            const bool min = s == Schluessel::Min;
            qint32 betrag = min ? kMinGesperrt : 0;
            // A line without the digit 0 is not parsed: "Max=" gives 0 and "Min=" the locked
            // value, both without a fault. Text that fails to convert gives the same values, but
            // Zahl reports it.
            if (zeile.contains(u'0'))
                betrag = Zahl(i, nr, wert).value_or(betrag);
            (min ? f.Min : f.Max) = betrag;
            break;
        }
        default: {
            const size_t k = static_cast<size_t>(s) - static_cast<size_t>(Schluessel::Antwort_1) + 1;
            QString antwort = wert;
            if (antwort.isEmpty()) {
                Mangel(i + 1, nr, QStringLiteral("%1 ist leer.").arg(SchluesselName(s)));
                antwort = QStringLiteral("0");
            } else if (antwort[0] != u'0' && antwort[0] != u'1') {
                Mangel(i + 1, nr, QStringLiteral("%1 beginnt nicht mit 0 (falsch) oder 1 (richtig).").arg(SchluesselName(s)));
                // The whole text is kept behind a new flag: "Paris" becomes "0Paris".
                antwort.prepend(u'0');
            } else if (antwort.size() > kAntwortMax) {
                // The limit includes the flag, so the message names 253 characters of text. The
                // answer is only reported here, not cut.
                Mangel(i + 1, nr, QStringLiteral("%1 ist länger als %2 Zeichen; das Spiel kürzt sie.")
                                      .arg(SchluesselName(s))
                                      .arg(kAntwortMax - 1));
            }
            f.Antwort[k] = TabsInZeilenumbrueche(antwort);
            break;
        }
        }
    }

    // Puts the sections into their slots; what has no slot of its own goes behind.
    void Einordnen(const std::vector<Abschnitt>& abschnitte, std::optional<qint32> angegeben)
    {
        // Points into abschnitte, which must not change while these pointers are in use.
        std::map<qint32, const Abschnitt*> platz;
        std::vector<const Abschnitt*> dahinter;
        for (const Abschnitt& a : abschnitte) {
            if (a.Nummer < 1 || a.Nummer > kFragenKapazitaet) {
                if (a.Nummer != -1)
                    Mangel(a.Zeile + 1, 0, QStringLiteral("Die Fragennummer %1 liegt außerhalb von 1 bis %2.")
                                               .arg(a.Nummer)
                                               .arg(kFragenKapazitaet));
                dahinter.push_back(&a);
            } else if (platz.count(a.Nummer)) {
                Mangel(a.Zeile + 1, a.Nummer, QStringLiteral("Die Frage %1 steht zweimal in der Datei.").arg(a.Nummer));
                dahinter.push_back(&a);
            } else {
                platz[a.Nummer] = &a;
            }
        }
        qint32 hoechste = platz.empty() ? 0 : platz.rbegin()->first;
        if (angegeben) {
            // The stated count is only compared with the number of sections, doubled and
            // unnumbered ones included; the size of the table does not depend on it.
            if (*angegeben != static_cast<qint32>(abschnitte.size()))
                Mangel(0, 0, QStringLiteral("„Fragen=%1“, die Datei hat aber %2 Fragen.").arg(*angegeben).arg(abschnitte.size()));
        }
        const qint32 anzahl = std::min<qint32>(kFragenKapazitaet, hoechste + static_cast<qint32>(dahinter.size()));
        if (hoechste + static_cast<qint32>(dahinter.size()) > kFragenKapazitaet)
            Mangel(0, 0, QStringLiteral("Die Datei hat mehr Fragen, als die Fragentabelle fasst (%1).").arg(kFragenKapazitaet));
        // Filler for gaps, locked and marked used under the same rule as in AbschnittLesen. Its
        // first answer carries the right flag, so a filler too has exactly one right answer.
        Frage leer;
        leer.Min = kMinGesperrt;
        leer.Benutzt = true;
        leer.Antwort = {QString(), QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")};
        d_.Fragen.assign(static_cast<size_t>(anzahl), leer);
        for (qint32 n = 1; n <= hoechste && n <= anzahl; ++n) {
            auto it = platz.find(n);
            if (it == platz.end())
                Mangel(0, n, QStringLiteral("Die Frage %1 fehlt in der Datei.").arg(n));
            else
                d_.Fragen[static_cast<size_t>(n - 1)] = it->second->Inhalt;
        }
        // Sections without a place follow the highest number in file order; those beyond the
        // capacity are not stored.
        qint32 n = hoechste;
        for (const Abschnitt* a : dahinter)
            if (++n <= anzahl)
                d_.Fragen[static_cast<size_t>(n - 1)] = a->Inhalt;
        // Numbers come from the final place, because a section moved behind no longer has the
        // number in its header.
        for (qint32 k = 1; k <= anzahl; ++k)
            d_.Fragen[static_cast<size_t>(k - 1)].Nummer = k;
        d_.Fragenzahl = anzahl;
    }

    const QStringList& z_;
    Designerdatei& d_;
};

}  // namespace

QStringList Designerdatei::MaengelZeilen(int hoechstens) const
{
    QStringList zeilen;
    for (const Dateimangel& m : Maengel) {
        // The closing line comes on top of the limit: 12 faults with hoechstens 10 give ten lines
        // and "… und 2 weitere."
        if (zeilen.size() >= hoechstens) {
            zeilen << QStringLiteral("… und %1 weitere.").arg(Maengel.size() - static_cast<size_t>(hoechstens));
            break;
        }
        QStringList ort;
        if (m.Frage > 0)
            ort << QStringLiteral("Frage %1").arg(m.Frage);
        if (m.Zeile > 0)
            ort << QStringLiteral("Zeile %1").arg(m.Zeile);
        zeilen << (ort.isEmpty() ? m.Text : ort.join(QStringLiteral(", ")) + QStringLiteral(": ") + m.Text);
    }
    return zeilen;
}

Designerdatei DesignerdateiLesen(QByteArrayView bytes)
{
    Designerdatei datei;
    const QStringList zeilen = ZeilenDekodieren(bytes, datei);
    Leser(zeilen, datei).Lesen();
    return datei;
}

}  // namespace quivora
