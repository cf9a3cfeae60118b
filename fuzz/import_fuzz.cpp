// Runs the designer's "Importieren" on arbitrary files over a table of 0 to 5000
// questions (the last two bytes of the input choose the count; the rest is the file).
// Checked: only the slots after the old count are written, each numbered by its slot;
// Fragenzahl stays within 0 to 5000 and only grows by the questions read; the tables
// keep their size; a file with a fault imports nothing, with one message; and the
// imported questions, saved as the designer saves them and imported again, come back
// the same up to what the reader normalises.
#include "designer/Designer.h"
#include "designer/Import.h"
#include "dateien/Fehler.h"
#include "questions/Textregeln.h"

#include "bench/Testtabelle.h"
#include "fuzz/FuzzHilfen.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <QTemporaryDir>

namespace {

using namespace quivora;
using fuzz::Pruefen;

// Fields that never wrap.
class OhneUmbruch : public ZeilenQuelle {
public:
    QStringList Umbrechen(const Feld&, const QString& zeile) const override { return {zeile}; }
};

// The table before each import: 5000 questions (the slots above the count hold
// questions too, as after loading a shorter file over a longer one).
const Fragenbestand& Start()
{
    static const Fragenbestand start = [] {
        Fragenbestand b = bench::TesttabelleBauen(kFragenKapazitaet);
        b.AktuelleFrage = b.Slot(17);
        for (auto& platz : b.Ablage)
            platz = b.LeereFrage;
        b.AblageZeiger = 1;
        return b;
    }();
    return start;
}

// Small counts, counts near a full table, or any count.
int Anfangszahl(quint16 wahl)
{
    switch (wahl >> 14) {
    case 0: return (wahl & 0xFF) % 20;
    case 1: return kFragenKapazitaet - (wahl & 0xFF) % 20;
    default: return wahl % (kFragenKapazitaet + 1);
    }
}

// A question after saving and importing it again: question lines trimmed, Min and Max
// without a digit 0 read as 1000000 and 0.
Frage NachRundreise(const Frage& f, int n)
{
    Frage e = f;
    e.FZ1 = Getrimmt(f.FZ1);
    e.FZ2 = Getrimmt(f.FZ2);
    e.FZ3 = Getrimmt(f.FZ3);
    e.Min = QString::number(f.Min).contains(u'0') ? f.Min : kMinGesperrt;
    e.Max = QString::number(f.Max).contains(u'0') ? f.Max : 0;
    e.Nummer = n;
    e.Benutzt = e.Min == kMinGesperrt;
    return e;
}

// The imported questions saved as the designer saves a table of just them, then
// imported into an empty table.
void Rundreise(const Fragenbestand& bestand, int von, int bis)
{
    static Fragenbestand rund = [] {
        Fragenbestand b;
        b.Thema = QStringLiteral("Rundreise");
        b.Autor = QStringLiteral("Fuzz");
        return b;
    }();
    const int anzahl = bis - von;
    for (int i = 1; i <= anzahl; ++i)
        rund.Slot(i) = bestand.Slot(von + i);
    rund.Fragenzahl = anzahl;
    const QByteArray datei = FragenSchreiben(rund);
    for (int i = 1; i <= anzahl; ++i)
        rund.Slot(i) = Frage();
    rund.Fragenzahl = 0;
    Importergebnis ergebnis;
    try {
        ergebnis = FragenImportierenBytes(datei, rund);
    } catch (const Programmfehler&) {
        Pruefen(false, "eine gespeicherte Tabelle importiert ohne Fehler");
    }
    Pruefen(ergebnis.Fragenzahl == anzahl && ergebnis.Importiert == anzahl && !ergebnis.TabelleVoll,
            "jede gespeicherte Frage wird importiert, keine weitere");
    for (int i = 1; i <= anzahl; ++i)
        Pruefen(rund.Slot(i) == NachRundreise(bestand.Slot(von + i), i), "gleiche Frage nach der Rundreise");
    for (int i = 1; i <= anzahl + 1 && i <= kFragenKapazitaet; ++i)
        rund.Slot(i) = Frage();
}

// Equal to the slot of the start table. A slot that was not written still shares its
// texts with the start table, which is checked first: comparing all 5000 slots text by
// text would slow every input down.
bool WieAmStart(const Frage& f, const Frage& s)
{
    auto geteilt = [](const QString& a, const QString& b) { return a.constData() == b.constData() && a.size() == b.size(); };
    const bool texteGeteilt = geteilt(f.FZ1, s.FZ1) && geteilt(f.FZ2, s.FZ2) && geteilt(f.FZ3, s.FZ3) &&
                              geteilt(f.Antwort[1], s.Antwort[1]) && geteilt(f.Antwort[2], s.Antwort[2]) &&
                              geteilt(f.Antwort[3], s.Antwort[3]) && geteilt(f.Antwort[4], s.Antwort[4]);
    if (texteGeteilt)
        return f.Min == s.Min && f.Max == s.Max && f.Nummer == s.Nummer && f.Benutzt == s.Benutzt;
    return f == s;
}

bool Einzeilig(const QString& text) { return !text.contains(u'\r') && !text.contains(QChar(26)); }

// Larger imports only repeat the same checks on more slots.
constexpr int kRundreiseBis = 300;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    static QTemporaryDir ordner;
    static const QString pfad = ordner.filePath(QStringLiteral("import.txt"));
    const Fragenbestand& start = Start();
    static Fragenbestand bestand = start;

    FuzzedDataProvider eingabe(daten, groesse);
    const int vorher = Anfangszahl(eingabe.ConsumeIntegral<quint16>());
    const std::string inhalt = eingabe.ConsumeRemainingBytesAsString();
    fuzz::DateiSchreiben(pfad, QByteArrayView(inhalt.data(), static_cast<qsizetype>(inhalt.size())),
                         "Importdatei geschrieben");

    bestand.Fragenzahl = vorher;
    bestand.AktuelleFrage = start.AktuelleFrage;
    Form2Modell form;
    bench::Dateidialoge dialoge;
    dialoge.Datei = pfad;  // the open dialog picks the file of this input
    bench::StillesLadeZiel ziel;
    OhneUmbruch umbruch;
    Designer designer(form, bestand, dialoge, ziel, umbruch);
    designer.Zustand.FragenNummer = 1;
    // The designer always shows a question before any command, as its window does on
    // activation; the import first takes over what is shown.
    designer.EditorFuellen(1);

    try {
        designer.Importieren1Click();
    } catch (...) {
        Pruefen(false, "der Import wirft nicht");
    }

    const int nachher = bestand.Fragenzahl;
    Pruefen(nachher >= vorher && nachher <= kFragenKapazitaet, "Fragenzahl wächst höchstens bis 5000");
    Pruefen(bestand.Fragentabelle.size() == start.Fragentabelle.size() &&
                bestand.Kandidaten.size() == start.Kandidaten.size() && bestand.Ablage.size() == start.Ablage.size(),
            "Tabellen behalten ihre Größe");
    Pruefen(bestand.Ablage == start.Ablage && bestand.Thema == start.Thema && bestand.Autor == start.Autor,
            "Ablage, Titel und Autor bleiben");
    Pruefen(dialoge.Meldungen <= 1, "höchstens eine Meldung");
    Pruefen(nachher > vorher || dialoge.Meldungen == 1, "ein Import ohne Fragen sagt warum");
    if (nachher > vorher) {
        Pruefen(designer.Zustand.FragenNummer == nachher, "der Designer zeigt die letzte Frage");
        Pruefen(form.FragenZahlAnz.Caption == QString::number(nachher), "der Designer zeigt die neue Fragenzahl");
    }

    // Slots up to the old count and slot 0 stay; a written slot carries its number and
    // fields as the reader makes them.
    for (int n = 0; n <= kFragenKapazitaet; ++n) {
        const Frage& f = bestand.Fragentabelle[static_cast<size_t>(n)];
        if (WieAmStart(f, start.Fragentabelle[static_cast<size_t>(n)]))
            continue;
        Pruefen(n > vorher && n <= nachher, "nur Plätze hinter der alten Fragenzahl ändern sich");
        Pruefen(f.Nummer == n, "eine importierte Frage trägt ihre Platznummer");
        Pruefen(n == nachher || f.Benutzt == (f.Min == kMinGesperrt), "gesperrte Fragen gelten als benutzt");
        Pruefen(f.FZ1.size() <= kFragezeileMax && f.FZ2.size() <= kFragezeileMax && f.FZ3.size() <= kFragezeileMax,
                "Fragezeilen höchstens 120 Zeichen");
        Pruefen(Einzeilig(f.FZ1) && Einzeilig(f.FZ2) && Einzeilig(f.FZ3), "Fragezeilen einzeilig");
        for (int i = 1; i <= 4; ++i)
            Pruefen(f.Antwort[i].size() <= 254 + 2 * f.Antwort[i].count(QStringLiteral("\r\n")) &&
                        (f.Antwort[i].startsWith(u'0') || f.Antwort[i].startsWith(u'1')),
                    "Antworten mit ihrer Marke, höchstens 254 Zeichen");
    }

    if (nachher > vorher && nachher - vorher <= kRundreiseBis)
        Rundreise(bestand, vorher, nachher);

    for (int n = 0; n <= kFragenKapazitaet; ++n)
        if (!WieAmStart(bestand.Fragentabelle[static_cast<size_t>(n)], start.Fragentabelle[static_cast<size_t>(n)]))
            bestand.Fragentabelle[static_cast<size_t>(n)] = start.Fragentabelle[static_cast<size_t>(n)];
    return 0;
}
