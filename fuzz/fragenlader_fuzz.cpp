// Feeds arbitrary bytes to the question loader as a file on a freshly started program:
// nothing crashes or reads outside the table, the count stays within the 5000 slots, and
// the table the load leaves, written with FragenSchreiben, loads back into the same
// slots up to what the reader normalises.
#include "bench/Testtabelle.h"
#include "fuzz/FuzzHilfen.h"
#include "dateien/Fehler.h"
#include "questions/Fragenlader.h"
#include "questions/Ladeprotokoll.h"
#include "questions/Textregeln.h"

#include <vector>

namespace {

using namespace quivora;
using fuzz::Pruefen;

const Fragenbestand& Startzustand()
{
    static const Fragenbestand start = [] {
        Fragenbestand b;
        ProgrammstartZustand(b);
        DesignerErstellregel(b);
        b.Fragenzahl = 0;
        b.LeereFrage = LeereFrageBauen();
        return b;
    }();
    return start;
}

// The title is the rest of the trimmed line "Thema=...": only its right end loses the
// blanks and control characters.
QString RechtsGetrimmt(const QString& text)
{
    qsizetype ende = text.size();
    while (ende > 0 && text[ende - 1].unicode() <= 32)
        --ende;
    return text.left(ende);
}

bool HatNull(qint32 wert) { return QString::number(wert).contains(u'0'); }

// Slot n after writing and reading it again: question lines and answers trimmed (an
// answer's line breaks travel as TABs), Min and Max without a digit 0 read as 1000000
// and 0, numbered by its slot.
Frage NachRundreise(const Frage& f, int n)
{
    Frage e = f;
    e.FZ1 = Getrimmt(f.FZ1);
    e.FZ2 = Getrimmt(f.FZ2);
    e.FZ3 = Getrimmt(f.FZ3);
    e.Min = HatNull(f.Min) ? f.Min : kMinGesperrt;
    e.Max = HatNull(f.Max) ? f.Max : 0;
    for (int i = 1; i <= 4; ++i) {
        QString alsZeile = f.Antwort[i];
        alsZeile.replace(QStringLiteral("\r\n"), QStringLiteral("\t"));
        e.Antwort[i] = TabsInZeilenumbrueche(Getrimmt(alsZeile.left(254)));
    }
    e.Nummer = n;
    e.Benutzt = e.Min == kMinGesperrt;
    return e;
}

bool Geladen(QByteArrayView bytes, Fragenbestand& bestand, bench::StilleDialoge& dialoge,
             bench::StillesLadeZiel& ziel, LadeProtokoll* protokoll)
{
    try {
        FragenEinlesenBytes(bytes, QStringLiteral("fuzz.txt"), bestand, dialoge, ziel, protokoll);
    } catch (const Programmfehler&) {
        return false;
    }
    return dialoge.Meldungen == 0;
}

// Puts the slots that the load filled, and the other fields it sets, back to the start
// state, so that the big table is not copied for each input.
void Zuruecksetzen(Fragenbestand& bestand, const LadeProtokoll& protokoll)
{
    const Fragenbestand& start = Startzustand();
    for (const auto& abschnitt : protokoll.Abschnitte)
        if (abschnitt.Gespeichert)
            bestand.Slot(abschnitt.Nummer) = start.Slot(abschnitt.Nummer);
    bestand.Fragenzahl = start.Fragenzahl;
    bestand.UnbenutzteFragen = start.UnbenutzteFragen;
    bestand.Thema = start.Thema;
    bestand.Autor = start.Autor;
    bestand.AktuelleFrage = start.AktuelleFrage;
}

// Larger counts only add more of the same never-filled slots to the round trip; the
// full table is covered by the writer's tests.
constexpr int kRundreiseBis = 300;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    const Fragenbestand& start = Startzustand();
    static Fragenbestand bestand = start;
    static Fragenbestand wieder = start;
    static LadeProtokoll protokoll;
    static LadeProtokoll protokollWieder;
    Zuruecksetzen(bestand, protokoll);
    Zuruecksetzen(wieder, protokollWieder);
    protokoll = {};
    protokollWieder = {};

    bench::StilleDialoge dialoge;
    bench::StillesLadeZiel ziel;
    Geladen(QByteArrayView(reinterpret_cast<const char*>(daten), static_cast<qsizetype>(groesse)), bestand, dialoge,
            ziel, &protokoll);

    Pruefen(bestand.Fragenzahl >= 0 && bestand.Fragenzahl <= kFragenKapazitaet, "Fragenzahl in 0 bis 5000");
    Pruefen(bestand.UnbenutzteFragen >= 0 && bestand.UnbenutzteFragen <= bestand.Fragenzahl,
            "UnbenutzteFragen in 0 bis Fragenzahl");
    Pruefen(bestand.Fragentabelle.size() == start.Fragentabelle.size() &&
                bestand.Kandidaten.size() == start.Kandidaten.size() && bestand.Ablage.size() == start.Ablage.size(),
            "Tabellen behalten ihre Größe");
    std::vector<bool> gefuellt(start.Fragentabelle.size());
    for (const auto& abschnitt : protokoll.Abschnitte) {
        if (!abschnitt.Gespeichert)
            continue;
        Pruefen(abschnitt.Nummer >= 1 && abschnitt.Nummer <= kFragenKapazitaet, "nur Plätze 1 bis 5000 werden gefüllt");
        gefuellt[static_cast<size_t>(abschnitt.Nummer)] = true;
    }
    for (size_t n = 0; n < gefuellt.size(); ++n)
        Pruefen(gefuellt[n] || bestand.Fragentabelle[n] == start.Fragentabelle[n],
                "nur Plätze aus gelesenen Abschnitten ändern sich");

    if (bestand.Fragenzahl < 1 || bestand.Fragenzahl > kRundreiseBis)
        return 0;
    bench::StilleDialoge dialoge2;
    bench::StillesLadeZiel ziel2;
    Pruefen(Geladen(FragenSchreiben(bestand), wieder, dialoge2, ziel2, &protokollWieder),
            "geschriebene Tabelle lädt ohne Meldung");
    Pruefen(wieder.Fragenzahl == bestand.Fragenzahl, "gleiche Fragenzahl");
    Pruefen(static_cast<int>(protokollWieder.Abschnitte.size()) == bestand.Fragenzahl,
            "jeder geschriebene Abschnitt wird gelesen, kein anderer");
    Pruefen(wieder.Thema == RechtsGetrimmt(bestand.Thema), "gleicher Titel");
    Pruefen(wieder.Autor == bestand.Autor, "gleicher Autor");
    for (int n = 1; n <= bestand.Fragenzahl; ++n) {
        Pruefen(protokollWieder.Abschnitte[static_cast<size_t>(n - 1)].Nummer == n, "Abschnitte 1 bis Fragenzahl");
        Pruefen(wieder.Slot(n) == NachRundreise(bestand.Slot(n), n), "gleiche Frage nach der Rundreise");
    }
    return 0;
}
