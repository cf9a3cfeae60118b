#include "questions/Fragenlader.h"

#include "dateien/Fehler.h"
#include "questions/Ganzzahl.h"
#include "questions/Ladeprotokoll.h"
#include "questions/Textregeln.h"
#include "questions/Win1252.h"


#include <algorithm>
#include <optional>
#include <string_view>

namespace quivora {
namespace {

// Length limits of the values taken from a line (characters after the first "=").
constexpr qsizetype kThemaMax = 200;
constexpr qsizetype kAutorMax = 200;
constexpr qsizetype kFragenMax = 100;
constexpr qsizetype kFragezeileRohMax = 200;  // then cut again to kFragezeileMax
constexpr qsizetype kBetragMax = 20;
constexpr qsizetype kAntwortMax = 254;

// The text after the first "=", or the whole line when it has none.
QStringView NachGleichheitszeichen(QStringView zeile) { return zeile.sliced(zeile.indexOf(u'=') + 1); }

// True when wort occurs in zeile and its first occurrence begins in columns 1 to 5.
bool BeginntInSpalte1Bis5(QStringView zeile, QStringView wort)
{
    const qsizetype stelle = zeile.indexOf(wort);
    return stelle >= 0 && stelle < 5;
}

// The file's lines in reading order. Reading past the end gives empty lines, as a
// text-file read does there.
class Zeilenleser {
public:
    explicit Zeilenleser(QByteArrayView bytes) : zeilen_(ZeilenTeilen(bytes)) {}

    bool Dateiende() const { return naechste_ >= zeilen_.size(); }
    // The next line. It stays valid until the next call, which decodes into the same
    // buffer, so that reading a file does not allocate a text for every line.
    const QString& Lesen()
    {
        const size_t i = naechste_++;
        if (i < zeilen_.size())
            VonWin1252(zeilen_[i], zeile_);
        else
            zeile_.resize(0);
        return zeile_;
    }
    // Index of the line read last.
    int LetzteZeile() const { return static_cast<int>(naechste_) - 1; }
    int Gelesen() const { return static_cast<int>(naechste_); }

private:
    std::vector<QByteArrayView> zeilen_;
    size_t naechste_ = 0;
    QString zeile_;
};

class Lader {
public:
    Lader(QByteArrayView bytes, Fragenbestand& bestand, Dialoge& dialoge, LadeZiel& ziel, LadeProtokoll* protokoll)
        : leser_(bytes), bestand_(bestand), dialoge_(dialoge), ziel_(ziel), protokoll_(protokoll)
    {
    }

    void Laden()
    {
        switch (KopfLesen()) {
        case Kopf::KeineFragen:
            Abschliessen();
            return;
        case Kopf::Abgebrochen:
            return;
        case Kopf::Fragen:
            break;
        }
        for (;;) {
            const auto kopf = AbschnittSuchen();
            if (!kopf) {
                FrageFehlerMelden(bestand_, dialoge_, ziel_);
                return;
            }
            if (!AbschnittLesen(*kopf))
                return;
            if (aktuelleNummer_ >= bestand_.Fragenzahl || leser_.Dateiende())
                break;
        }
        Abschliessen();
    }

    int Gelesen() const { return leser_.Gelesen(); }

private:
    enum class Kopf { Fragen, KeineFragen, Abgebrochen };

    // Preamble and header up to the "Fragen" line.
    Kopf KopfLesen()
    {
        qsizetype spalte = -1;
        while (!leser_.Dateiende() && spalte < 0)
            spalte = leser_.Lesen().indexOf(QStringLiteral("[Thema]"));
        if (spalte < 0)
            return Kopf::KeineFragen;
        Protokollieren([&](LadeProtokoll& p) {
            p.ThemaZeile = leser_.LetzteZeile();
            p.ThemaSpalte = static_cast<int>(spalte) + 1;
        });
        if (spalte >= 5)
            return Kopf::KeineFragen;

        QString zeile;
        bool fragenzeile = false;
        while (!leser_.Dateiende() && !fragenzeile) {
            zeile = GetrimmteZeileLesen();
            if (BeginntInSpalte1Bis5(zeile, u"Thema")) {
                const QStringView wert = NachGleichheitszeichen(zeile);
                bestand_.Thema = wert.left(kThemaMax).toString();
                Kuerzung(u"Thema", bestand_.Thema, wert);
                ziel_.TitelzeileSetzen(bestand_.Thema);
            }
            AutorPruefen(zeile);
            fragenzeile = zeile.startsWith(u"Fragen");
        }
        if (!fragenzeile)
            return Kopf::KeineFragen;

        Protokollieren([&](LadeProtokoll& p) { p.FragenZeile = leser_.LetzteZeile(); });
        const QStringView wert = NachGleichheitszeichen(zeile);
        const qint32 zahl = StrToInt(Getrimmt(wert.left(kFragenMax)).toString());
        Protokollieren([&](LadeProtokoll& p) { p.FragenWert = zahl; });
        if (zahl > kFragenKapazitaet) {
            // The table has no room for it; Fragenzahl keeps its value so that nothing
            // reads beyond the last slot.
            GrenzeMelden(QStringLiteral("Die Fragendatei gibt %1 Fragen an, die Fragentabelle fasst höchstens %2.")
                             .arg(zahl)
                             .arg(kFragenKapazitaet));
            return Kopf::Abgebrochen;
        }
        bestand_.Fragenzahl = std::max(zahl, 0);  // a negative count means no questions
        return Kopf::Fragen;
    }

    void AutorPruefen(QStringView zeile)
    {
        if (!BeginntInSpalte1Bis5(zeile, u"Autor"))
            return;
        const QStringView wert = NachGleichheitszeichen(zeile);
        bestand_.Autor = Getrimmt(wert.left(kAutorMax)).toString();
        Kuerzung(u"Autor", bestand_.Autor, Getrimmt(wert));
        ziel_.AutorZeileSetzen(bestand_.Autor);
    }

    // Reads on to the next line that begins with "[". Empty when the file ended
    // without one.
    std::optional<QString> AbschnittSuchen()
    {
        QString zeile;
        do {
            zeile = GetrimmteZeileLesen();
            if (!zeile.startsWith(u'['))
                AutorPruefen(zeile);
        } while (!zeile.startsWith(u'[') && !leser_.Dateiende());
        if (leser_.Dateiende() && !zeile.contains(u'['))
            return std::nullopt;
        return zeile;
    }

    // Reads the section whose header line is kopf and its nine lines. False when the
    // load stops (after the message).
    bool AbschnittLesen(QString kopf)
    {
        const int kopfzeile = leser_.LetzteZeile();
        for (const QChar klammer : {QChar(u'['), QChar(u']')})
            if (const qsizetype stelle = kopf.indexOf(klammer); stelle >= 0)
                kopf.remove(stelle, 1);
        const qint32 nummer = StrToInt(Getrimmt(kopf));
        LadeProtokoll::Abschnitt* abschnitt = nullptr;
        if (protokoll_) {
            protokoll_->Abschnitte.push_back({});
            abschnitt = &protokoll_->Abschnitte.back();
            abschnitt->Nummer = nummer;
            abschnitt->Zeile = kopfzeile;
        }
        if (nummer < 1 || nummer > kFragenKapazitaet) {
            GrenzeMelden(QStringLiteral("Die Frage %1 liegt außerhalb der Fragentabelle: erlaubt sind die Nummern 1 bis %2.")
                             .arg(nummer)
                             .arg(kFragenKapazitaet));
            return false;
        }
        aktuelleNummer_ = nummer;

        Frage& frage = bestand_.AktuelleFrage;
        frage = bestand_.LeereFrage;
        for (int i = 0; i < 9; ++i) {
            const QString& zeile = leser_.Lesen();
            const Schluessel schluessel = WertUebernehmen(zeile, frage);
            if (abschnitt && schluessel != Schluessel::Keiner)
                abschnitt->SchluesselZeile[static_cast<size_t>(schluessel)] = leser_.LetzteZeile();
        }
        frage.Benutzt = false;
        frage.Nummer = nummer;
        for (int i = 1; i <= 4; ++i) {
            QString& antwort = frage.Antwort[i];
            if (antwort.isEmpty() || (antwort[0] != u'0' && antwort[0] != u'1')) {
                FrageFehlerMelden(bestand_, dialoge_, ziel_);
                return false;
            }
            antwort = TabsInZeilenumbrueche(antwort);
        }
        if (frage.Min == kMinGesperrt)
            frage.Benutzt = true;
        bestand_.Slot(nummer) = frage;
        if (abschnitt)
            abschnitt->Gespeichert = true;
        return true;
    }

    // Stores the value of one of the nine lines of a section into frage.
    Schluessel WertUebernehmen(const QString& zeile, Frage& frage)
    {
        const qsizetype gleich = zeile.indexOf(u'=');
        if (gleich < 0)
            return Schluessel::Keiner;
        const Schluessel schluessel = SchluesselErkennen(QStringView(zeile).left(gleich + 1));
        const QStringView wert = QStringView(zeile).sliced(gleich + 1);
        switch (schluessel) {
        case Schluessel::Keiner:
            break;
        case Schluessel::FZ1:
        case Schluessel::FZ2:
        case Schluessel::FZ3: {
            const int i = static_cast<int>(schluessel) - static_cast<int>(Schluessel::FZ1) + 1;
            QString& ziel = i == 1 ? frage.FZ1 : i == 2 ? frage.FZ2 : frage.FZ3;
            ziel = Fragezeile(Getrimmt(wert.left(kFragezeileRohMax)).toString());
            Kuerzung(u"FZ", i, ziel, Getrimmt(wert));
            break;
        }
        case Schluessel::Min:
        case Schluessel::Max: {
            const bool min = schluessel == Schluessel::Min;
            if (!zeile.contains(u'0')) {
                (min ? frage.Min : frage.Max) = min ? kMinGesperrt : 0;
                break;
            }
            const QStringView zahl = Getrimmt(wert.left(kBetragMax));
            Kuerzung(min ? u"Min" : u"Max", zahl, Getrimmt(wert));
            (min ? frage.Min : frage.Max) = StrToInt(zahl.toString());
            break;
        }
        case Schluessel::Antwort_1:
        case Schluessel::Antwort_2:
        case Schluessel::Antwort_3:
        case Schluessel::Antwort_4: {
            const int i = static_cast<int>(schluessel) - static_cast<int>(Schluessel::Antwort_1) + 1;
            frage.Antwort[i] = Getrimmt(wert.left(kAntwortMax)).toString();
            Kuerzung(u"Antwort_", i, frage.Antwort[i], Getrimmt(wert));
            break;
        }
        }
        return schluessel;
    }

    // Counts the available questions, extends the title and places the mouse pointer.
    void Abschliessen()
    {
        const int bis = std::clamp(bestand_.Fragenzahl, 0, kFragenKapazitaet);
        qint32 frei = 0;
        for (int n = 1; n <= bis; ++n) {
            const Frage& f = bestand_.Slot(n);
            if (!f.Benutzt && f.Min < kMinGesperrt)
                ++frei;
        }
        bestand_.UnbenutzteFragen = frei;
        if (ziel_.FragenzahlZeigen())
            ziel_.TitelzeileSetzen(ziel_.Titelzeile() + QStringLiteral(", ") + FragenzahlText(frei));
        ziel_.MauszeigerSetzen();
        Protokollieren([](LadeProtokoll& p) { p.RegulaerBeendet = true; });
    }

    // The next line without blanks and control characters at its ends, as a copy: a
    // text sharing the reader's buffer would make the next read allocate a new one.
    QString GetrimmteZeileLesen() { return Getrimmt(QStringView(leser_.Lesen())).toString(); }

    // A number beyond the table's capacity stops the load like a faulty question:
    // message, play buttons hidden, what was stored before stays.
    void GrenzeMelden(const QString& text)
    {
        dialoge_.Information(text + QStringLiteral("\nDas Laden der Fragendatei wurde abgebrochen."));
        ziel_.SpielknoepfeVerbergen();
    }

    // Records a value that lost characters at a length limit: gespeichert is what was
    // kept, voll what the same rule gives without the limit.
    void Kuerzung(QStringView feld, QStringView gespeichert, QStringView voll)
    {
        if (protokoll_ && gespeichert.size() < voll.size())
            protokoll_->Kuerzungen.push_back(
                {leser_.LetzteZeile(), aktuelleNummer_, feld.toString(), voll.size(), gespeichert.size()});
    }
    // The same for a numbered field ("FZ" 2 is FZ2); the name is built only when it is
    // recorded, since this runs for nearly every line of a file.
    void Kuerzung(QStringView stamm, int nummer, QStringView gespeichert, QStringView voll)
    {
        if (protokoll_ && gespeichert.size() < voll.size())
            Kuerzung(stamm.toString() + QString::number(nummer), gespeichert, voll);
    }

    template <typename F>
    void Protokollieren(F&& f)
    {
        if (protokoll_)
            f(*protokoll_);
    }

    Zeilenleser leser_;
    Fragenbestand& bestand_;
    Dialoge& dialoge_;
    LadeZiel& ziel_;
    LadeProtokoll* protokoll_;
    qint32 aktuelleNummer_ = 0;  // number of the section being read, 0 in the header
};

}  // namespace

Schluessel SchluesselErkennen(QStringView schluesselteil)
{
    // Checked from the highest priority down; in file order a later match would
    // replace an earlier one. Every line of a file passes here, so the key part is
    // searched as a plain character sequence, and the common part of the names first.
    using namespace std::string_view_literals;
    static constexpr std::array<std::pair<std::u16string_view, Schluessel>, 4> kAntworten = {
        {{u"Antwort_4"sv, Schluessel::Antwort_4}, {u"Antwort_3"sv, Schluessel::Antwort_3},
         {u"Antwort_2"sv, Schluessel::Antwort_2}, {u"Antwort_1"sv, Schluessel::Antwort_1}}};
    static constexpr std::array<std::pair<std::u16string_view, Schluessel>, 3> kFragezeilen = {
        {{u"FZ3"sv, Schluessel::FZ3}, {u"FZ2"sv, Schluessel::FZ2}, {u"FZ1"sv, Schluessel::FZ1}}};
    const std::u16string_view teil(schluesselteil.utf16(), static_cast<size_t>(schluesselteil.size()));
    const auto enthaelt = [&](std::u16string_view wort) { return teil.find(wort) != std::u16string_view::npos; };
    if (enthaelt(u"Antwort_"sv))
        for (const auto& [name, schluessel] : kAntworten)
            if (enthaelt(name))
                return schluessel;
    if (teil.starts_with(u"Max"sv))
        return Schluessel::Max;
    if (teil.starts_with(u"Min"sv))
        return Schluessel::Min;
    if (enthaelt(u"FZ"sv))
        for (const auto& [name, schluessel] : kFragezeilen)
            if (enthaelt(name))
                return schluessel;
    return Schluessel::Keiner;
}

QString TabsInZeilenumbrueche(const QString& text)
{
    if (!text.contains(u'\t'))
        return text;
    QString ergebnis = text;
    return ergebnis.replace(u'\t', QStringLiteral("\r\n"));
}

void FrageFehlerMelden(const Fragenbestand& bestand, Dialoge& dialoge, LadeZiel& ziel)
{
    dialoge.Information(QStringLiteral("Fehler in Frage %1!!!").arg(bestand.AktuelleFrage.Nummer, 2));
    ziel.SpielknoepfeVerbergen();
}

void FragenEinlesenBytes(QByteArrayView bytes, const QString& dateiname, Fragenbestand& bestand,
                         Dialoge& dialoge, LadeZiel& ziel, LadeProtokoll* protokoll)
{
    Q_UNUSED(dateiname);
    Lader lader(bytes, bestand, dialoge, ziel, protokoll);
    struct Zaehlen {
        const Lader& lader;
        LadeProtokoll* protokoll;
        ~Zaehlen()
        {
            if (protokoll)
                protokoll->GeleseneZeilen = lader.Gelesen();
        }
    } zaehlen{lader, protokoll};
    lader.Laden();
}

void FragenEinlesenBytes(QByteArrayView bytes, const QString& dateiname, Fragenbestand& bestand,
                         Dialoge& dialoge, LadeZiel& ziel)
{
    FragenEinlesenBytes(bytes, dateiname, bestand, dialoge, ziel, nullptr);
}

QString FragendateiLesefehler(const QString& dateiname, const Dateiinhalt& inhalt)
{
    if (inhalt.Ok())
        return {};
    if (inhalt.Status == Lesestatus::ZuGross)
        return QStringLiteral("Die angegebene Fragendatei ist zu groß!\n%1\n"
                              "Eine Fragendatei darf höchstens %2 MB groß sein; diese Datei wird nicht geladen.")
            .arg(dateiname)
            .arg(kFragendateiGrenze / (1024 * 1024));
    QString text = QStringLiteral("Die angegebene Fragendatei existiert nicht!\n%1\n"
                                  "Bitte das Programm beenden und den Aufruf korrigieren.")
                       .arg(dateiname);
    if (const QString grund = LesefehlerGrund(inhalt); !grund.isEmpty())
        text += u'\n' + grund;
    return text;
}

void FragenEinlesen(const QString& dateiname, Fragenbestand& bestand, Dialoge& dialoge, LadeZiel& ziel)
{
    const Dateiinhalt inhalt = DateiLesen(dateiname, kFragendateiGrenze);
    if (!inhalt.Ok()) {
        dialoge.Information(FragendateiLesefehler(dateiname, inhalt));
        return;
    }
    FragenEinlesenBytes(inhalt.Bytes, dateiname, bestand, dialoge, ziel);
}

}  // namespace quivora
