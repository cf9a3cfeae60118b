/*
 * Turns the record of a load, the raw bytes and the loaded table into German hints for the author
 * of a question file. The hints come in a fixed order: encoding and line ends, the head of the
 * file, findings sorted by line, repeated numbers, an unreadable number, and last the questions
 * that are missing or left unread. Line positions in the record count from 0 and are raised by 1
 * for display, while GeleseneZeilen is a count and so already names the last line read.
 */
#include "tools/fragenpruefer/Pruefung.h"

#include "questions/Fragenlader.h"
#include "questions/Textregeln.h"
#include "questions/Win1252.h"

#include <QRegularExpression>

#include <algorithm>
#include <map>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

namespace quivora::pruefer {

// Writes numbers as a German list and shortens runs of three or more. The numbers must ascend for
// the runs to be found: 1, 2, 5, 6, 7 gives "1, 2 und 5 bis 7". A run of two stays as two entries,
// and an empty input gives an empty text.
QString Zahlenliste(const std::vector<qint32>& zahlen)
{
    QStringList teile;
    for (size_t i = 0; i < zahlen.size();) {
        size_t j = i;
        while (j + 1 < zahlen.size() && zahlen[j + 1] == zahlen[j] + 1)
            ++j;
        if (j == i)
            teile << QString::number(zahlen[i]);
        else if (j == i + 1)
            teile << QString::number(zahlen[i]) << QString::number(zahlen[j]);
        else
            teile << QStringLiteral("%1 bis %2").arg(zahlen[i]).arg(zahlen[j]);
        // Continues behind the run, so each number is used once.
        i = j + 1;
    }
    // The last entry is taken off below to stand behind "und", which needs at least two entries.
    if (teile.size() <= 1)
        return teile.join(QString());
    const QString letzter = teile.takeLast();
    return teile.join(QStringLiteral(", ")) + QStringLiteral(" und ") + letzter;
}

namespace {

// Gives the subject of the sentence about a shortened field, with its article, so that the caller
// can go on with "hat".
QString Feldname(const QString& feld)
{
    if (feld == u"Thema")
        return QStringLiteral("Der Titel („Thema“)");
    if (feld == u"Autor")
        return QStringLiteral("Der Autor");
    if (feld.startsWith(u"FZ"))
        return QStringLiteral("Die Fragezeile %1").arg(feld);
    // The 8 is the length of "Antwort_", which leaves the number of the answer.
    if (feld.startsWith(u"Antwort_"))
        return QStringLiteral("Die Antwort %1").arg(feld.mid(8));
    return QStringLiteral("Der Wert von „%1“").arg(feld);
}

// The line the load stopped at because a number in it is no decimal integer, with the
// number written as the game reads it where that is plain ("1.000", "1 000 €").
QString UnlesbareZahl(const QString& wert, const QString& zeile, const LadeProtokoll& protokoll)
{
    // The line that could not be read is the last one counted, so the count is its number as an
    // editor shows it.
    const int nummer = protokoll.GeleseneZeilen;
    QString ort = QStringLiteral("Zeile %1").arg(nummer);
    if (!protokoll.Abschnitte.empty() && protokoll.Abschnitte.back().Zeile < nummer - 1)
        ort += QStringLiteral(" (Frage %1)").arg(protokoll.Abschnitte.back().Nummer);
    // Takes away what people write around amounts, so "1.000" and "1 000 €" both become "1000".
    QString ziffern = wert;
    ziffern.remove(QRegularExpression(QStringLiteral("[.\\s€]|EUR|Euro")));
    // Nine digits at most keep the proposal within a 32-bit integer, so the game can read what is
    // proposed here.
    static const QRegularExpression kNurZiffern(QStringLiteral("^-?\\d{1,9}$"));
    QString vorschlag;
    // Without a difference the proposal would repeat the line that has just failed, so none is
    // made.
    if (kNurZiffern.match(ziffern).hasMatch() && ziffern != wert) {
        QString besser = Getrimmt(zeile);
        // Only the number is exchanged and the rest of the line stays: "Min=1.000" is proposed as
        // "Min=1000".
        besser.replace(besser.indexOf(wert), wert.size(), ziffern);
        vorschlag = QStringLiteral(" Bitte „%1“ schreiben.").arg(besser);
    }
    // All four texts go in with a single arg call, so that a "%1" standing in the file's own line
    // is not taken for a place marker.
    return QStringLiteral("%1: „%2“ – das Spiel kann „%3“ nicht als ganze Zahl lesen und bricht das Laden mit "
                          "„'%3' ist kein gültiger Integerwert“ ab; was danach kommt, wird nicht geladen. Zahlen "
                          "stehen ohne Tausenderpunkt, Leerzeichen und €.%4")
        .arg(ort, Getrimmt(zeile), wert, vorschlag);
}

}  // namespace

// Collects the hints in the order in which the author should read them. Bytes, record and table
// must come from the same load, since line positions from the record are looked up in the bytes.
// unlesbareZahl holds the text of the number that stopped the load, or nothing.
QStringList HinweiseErmitteln(QByteArrayView bytes, const LadeProtokoll& protokoll, const Fragenbestand& bestand,
                              const std::optional<QString>& unlesbareZahl)
{
    QStringList hinweise;
    // UTF-16 text has zero bytes between its characters, so counting line ends in it would give no
    // useful result and is left out.
    if (KodierungPruefen(bytes, hinweise))
        ZeilenendenPruefen(bytes, hinweise);

    const std::vector<QByteArrayView> zeilen = ZeilenTeilen(bytes);
    // Gives an empty text for positions outside the file, so the checks below may look past the
    // last line without a test of their own.
    const auto text = [&](int i) {
        return i >= 0 && static_cast<size_t>(i) < zeilen.size() ? VonWin1252(zeilen[static_cast<size_t>(i)]) : QString();
    };

    // Only the first of these is reported, because each one keeps the game from getting to the
    // next.
    if (protokoll.ThemaZeile < 0) {
        hinweise << QStringLiteral("Die Zeile „[Thema]“ fehlt: das Spiel liest weder Titel noch Autor noch Fragen.");
    } else if (protokoll.ThemaSpalte > 5) {
        hinweise << QStringLiteral("„[Thema]“ beginnt in Zeile %1 erst in Spalte %2; es muss in den Spalten 1 bis 5 "
                                   "beginnen, sonst liest das Spiel weder Titel noch Autor noch Fragen.")
                        .arg(protokoll.ThemaZeile + 1)
                        .arg(protokoll.ThemaSpalte);
    } else if (protokoll.FragenZeile < 0) {
        hinweise << QStringLiteral("Nach „[Thema]“ fehlt eine Zeile, die mit „Fragen“ beginnt (zum Beispiel "
                                   "„Fragen=20“): das Spiel liest keine einzige Frage.");
    } else if (protokoll.FragenWert < 0) {
        hinweise << QStringLiteral("„Fragen=%1“ in Zeile %2 ist negativ: das Spiel liest das als keine Fragen.")
                        .arg(protokoll.FragenWert)
                        .arg(protokoll.FragenZeile + 1);
    }

    // Findings inside the file, sorted by line.
    std::vector<std::pair<int, QString>> befunde;
    // Question number 0 or below marks a line outside the questions, such as title or author, so
    // no question is named for it.
    for (const auto& k : protokoll.Kuerzungen) {
        const QString ort = k.Frage > 0 ? QStringLiteral("Zeile %1 (Frage %2)").arg(k.Zeile + 1).arg(k.Frage)
                                        : QStringLiteral("Zeile %1").arg(k.Zeile + 1);
        befunde.emplace_back(k.Zeile, QStringLiteral("%1: %2 hat %3 Zeichen, das Spiel behält nur %4.")
                                          .arg(ort, Feldname(k.Feld))
                                          .arg(k.Laenge)
                                          .arg(k.Behalten));
    }

    // Filled before the main loop, which must know the last section of a number. The checks for
    // repeated and missing questions use it again.
    std::map<qint32, std::vector<int>> kopfzeilen;  // stored sections by number
    for (const auto& a : protokoll.Abschnitte)
        if (a.Gespeichert)
            kopfzeilen[a.Nummer].push_back(a.Zeile);

    for (const auto& a : protokoll.Abschnitte) {
        if (!a.Gespeichert)
            continue;
        const int n = a.Nummer;
        const auto befund = [&](int zeile, const QString& t) { befunde.emplace_back(zeile, t); };
        // A question beyond the announced number is never asked, so its content is not checked any
        // further.
        if (n > bestand.Fragenzahl) {
            befund(a.Zeile, QStringLiteral("Frage %1 (Zeile %2) liegt jenseits von „Fragen=%3“: sie wird geladen, "
                                           "aber nie gestellt.")
                                .arg(n)
                                .arg(a.Zeile + 1)
                                .arg(bestand.Fragenzahl));
            continue;
        }
        for (int k = 1; k <= 9; ++k) {
            const QString zeile = text(a.Zeile + k);
            if (Getrimmt(zeile).startsWith(u'[')) {
                befund(a.Zeile + k, QStringLiteral("Frage %1 hat weniger als neun Zeilen: die Zeile „%2“ (Zeile %3) "
                                                   "wird noch als Teil von Frage %1 gelesen, der Abschnitt, den sie "
                                                   "beginnt, wird übersprungen.")
                                        .arg(QString::number(n), Getrimmt(zeile),
                                             QString::number(a.Zeile + k + 1)));
                // Only the first heading inside the nine lines is reported, as it already explains
                // the short section.
                break;
            }
        }
        // A Min or Max line that is missing or has no digit 0 gives the value the game
        // falls back on.
        static const std::tuple<Schluessel, const char16_t*, const char16_t*> kBetragszeilen[] = {
            {Schluessel::Min, u"Min", u"setzt Min auf 1000000 und sperrt die Frage"},
            {Schluessel::Max, u"Max", u"setzt Max auf 0"},
        };
        for (const auto& [schluessel, name, folge] : kBetragszeilen) {
            // A negative position means that the load found no such line in this section. The hint
            // then points at the heading, as there is no better line to name.
            const int zeile = a.Zeile9(schluessel);
            if (zeile < 0)
                befund(a.Zeile, QStringLiteral("Frage %1 (Zeile %2): keine „%3“-Zeile erkannt (sie muss ganz am "
                                               "Zeilenanfang stehen): das Spiel %4.")
                                    .arg(n)
                                    .arg(a.Zeile + 1)
                                    .arg(QStringView(name), QStringView(folge)));
            else if (!text(zeile).contains(u'0'))
                befund(zeile, QStringLiteral("Frage %1, Zeile %2: die „%3“-Zeile enthält keine Ziffer 0: das Spiel %4.")
                                  .arg(n)
                                  .arg(zeile + 1)
                                  .arg(QStringView(name), QStringView(folge)));
        }
        for (int i = 1; i <= 4; ++i) {
            // Counts on from Antwort_1, so the four answer keys must stay next to each other and
            // in this order in Schluessel.
            const auto s = static_cast<Schluessel>(static_cast<int>(Schluessel::Antwort_1) + i - 1);
            if (a.Zeile9(s) < 0)
                befund(a.Zeile, QStringLiteral("Frage %1 (Zeile %2): keine Zeile „Antwort_%3“: das Spiel zeigt dort "
                                               "eine leere %4 Antwort.")
                                    .arg(n)
                                    .arg(a.Zeile + 1)
                                    .arg(i)
                                    .arg(i == 1 ? QStringLiteral("richtige") : QStringLiteral("falsche")));
        }

        // What the table holds for this number, judged once at the section stored last.
        if (kopfzeilen[n].back() != a.Zeile)
            continue;
        // The slot holds the section stored last. Judging an earlier one by it would blame its
        // lines for the content of another section.
        const Frage& f = bestand.Slot(n);
        if (f.FZ1.isEmpty() && f.FZ2.isEmpty() && f.FZ3.isEmpty())
            befund(a.Zeile, QStringLiteral("Frage %1 (Zeile %2) hat keinen Fragetext.").arg(n).arg(a.Zeile + 1));
        // The numbers of the answers marked as right. Exactly one is expected; 1 and 3 together
        // are reported as "1 und 3".
        std::vector<qint32> richtige;
        for (int i = 1; i <= 4; ++i)
            if (f.Antwort[i].startsWith(u'1'))
                richtige.push_back(i);
        if (richtige.empty())
            befund(a.Zeile, QStringLiteral("Frage %1 (Zeile %2) hat keine richtige Antwort: keine Antwort beginnt "
                                           "mit 1.")
                                .arg(n)
                                .arg(a.Zeile + 1));
        else if (richtige.size() > 1)
            befund(a.Zeile, QStringLiteral("Frage %1 (Zeile %2) hat mehrere richtige Antworten: die Antworten %3 "
                                           "beginnen mit 1.")
                                .arg(n)
                                .arg(a.Zeile + 1)
                                .arg(Zahlenliste(richtige)));
    }
    // A stable sort keeps findings on the same line in the order of the checks above, with
    // shortened fields first.
    std::stable_sort(befunde.begin(), befunde.end(),
                     [](const auto& x, const auto& y) { return x.first < y.first; });
    for (const auto& [zeile, t] : befunde)
        hinweise << t;

    // The map runs through the numbers in ascending order, so these hints are sorted by question
    // and not by line.
    for (const auto& [n, zeilenDerNummer] : kopfzeilen) {
        if (zeilenDerNummer.size() < 2)
            continue;
        std::vector<qint32> nummern;
        // Positions become line numbers for display: headings at 10 and 40 are listed as "11 und
        // 41".
        for (int z : zeilenDerNummer)
            nummern.push_back(z + 1);
        hinweise << QStringLiteral("Frage %1 steht mehrfach in der Datei (Zeilen %2): die spätere ersetzt die "
                                   "frühere.")
                        .arg(n)
                        .arg(Zahlenliste(nummern));
    }

    // The last line read is the one with the number, and its position is one less than the count.
    if (unlesbareZahl)
        hinweise << UnlesbareZahl(*unlesbareZahl, text(protokoll.GeleseneZeilen - 1), protokoll);

    // The file ended while "Fragen=" still promised sections: the game names only the
    // question stored last.
    if (!protokoll.RegulaerBeendet && !unlesbareZahl && protokoll.FragenZeile >= 0 &&
        static_cast<size_t>(protokoll.GeleseneZeilen) >= zeilen.size() &&
        (protokoll.Abschnitte.empty() || protokoll.Abschnitte.back().Gespeichert)) {
        // Reached when all lines were used up without a regular end and the last section was
        // complete. The list holds each announced number that has no stored section.
        std::vector<qint32> fehlend;
        for (int n = 1; n <= std::clamp(bestand.Fragenzahl, 0, kFragenKapazitaet); ++n)
            if (!kopfzeilen.count(n))
                fehlend.push_back(n);
        // The last value proposes a smaller count: with "Fragen=20" and the questions 19 and 20
        // missing, it is 18.
        if (!fehlend.empty())
            hinweise << QStringLiteral("„Fragen=%1“ in Zeile %2 kündigt mehr Fragen an, als die Datei enthält: es %3 %4 "
                                       "%5. Deshalb meldet das Spiel „Fehler in Frage %6!!!“ und lässt kein Spiel zu. "
                                       "Bitte die fehlenden Fragen ergänzen oder „Fragen=%7“ eintragen.")
                            .arg(bestand.Fragenzahl)
                            .arg(protokoll.FragenZeile + 1)
                            .arg(fehlend.size() == 1 ? QStringLiteral("fehlt") : QStringLiteral("fehlen"),
                                 fehlend.size() == 1 ? QStringLiteral("die Frage") : QStringLiteral("die Fragen"),
                                 Zahlenliste(fehlend), QString::number(bestand.AktuelleFrage.Nummer),
                                 QString::number(bestand.Fragenzahl - static_cast<qint32>(fehlend.size())));
    }

    // Here the load ended by itself, so this block and the one above never both speak. Questions
    // can still be missing, because a high number ends the load early: with "Fragen=20", a section
    // 20 directly after section 5 leaves 6 to 19 without content.
    if (protokoll.RegulaerBeendet && protokoll.FragenZeile >= 0) {
        std::vector<qint32> fehlend;
        const int bis = std::clamp(bestand.Fragenzahl, 0, kFragenKapazitaet);
        for (int n = 1; n <= bis; ++n)
            if (!kopfzeilen.count(n))
                fehlend.push_back(n);
        // The sentence needs its own form for one question. In the other form a single arg fills
        // both places of "%1".
        const QString angekuendigt = bestand.Fragenzahl == 1
                                         ? QStringLiteral("„Fragen=1“ kündigt eine Frage an")
                                         : QStringLiteral("„Fragen=%1“ kündigt %1 Fragen an").arg(bestand.Fragenzahl);
        if (fehlend.size() == 1)
            hinweise << angekuendigt +
                            QStringLiteral(", aber die Frage %1 wird nicht geladen: ihr Platz in der Tabelle behält, "
                                           "was vorher dort stand (nach dem Programmstart eine leere Frage mit vier "
                                           "falschen Antworten, die bei 0 € gezogen werden kann).")
                                .arg(fehlend.front());
        else if (fehlend.size() > 1)
            hinweise << angekuendigt +
                            QStringLiteral(", aber die Fragen %1 werden nicht geladen: ihre Plätze in der Tabelle "
                                           "behalten, was vorher dort stand (nach dem Programmstart leere Fragen mit "
                                           "vier falschen Antworten, die bei 0 € gezogen werden können).")
                                .arg(Zahlenliste(fehlend));

        // Headings behind the point where the load stopped. The number of lines read is also the
        // position of the first unread one.
        std::vector<int> ungelesen;
        for (size_t i = static_cast<size_t>(std::max(protokoll.GeleseneZeilen, 0)); i < zeilen.size(); ++i)
            if (Getrimmt(VonWin1252(zeilen[i])).startsWith(u'['))
                ungelesen.push_back(static_cast<int>(i));
        // The hint names the question after which the game stopped, so at least one section must
        // have been read.
        if (!ungelesen.empty() && !protokoll.Abschnitte.empty()) {
            const QString beginn =
                ungelesen.size() == 1
                    ? QStringLiteral("Ab Zeile %1 folgt ein weiterer Abschnitt, den das Spiel nicht liest")
                          .arg(ungelesen.front() + 1)
                    : QStringLiteral("Ab Zeile %1 folgen %2 weitere Abschnitte, die das Spiel nicht liest")
                          .arg(ungelesen.front() + 1)
                          .arg(ungelesen.size());
            hinweise << beginn + QStringLiteral(": es hört nach Frage %1 auf, weil diese Nummer mindestens so groß ist wie „Fragen=%2“.")
                                     .arg(protokoll.Abschnitte.back().Nummer)
                                     .arg(bestand.Fragenzahl);
        }
    }
    return hinweise;
}

}  // namespace quivora::pruefer
