// Feeds arbitrary bytes to the spreadsheet-table reader. Checked: nothing crashes, the
// questions stay within the 5000 slots and the messages within their bound; a table
// that converts without a fault or a replaced character gives a question file that the
// game's loader reads without a message into the same questions; and those questions,
// written as a table in either layout and read again, give the same question file.
#include "bench/Testtabelle.h"
#include "fuzz/FuzzHilfen.h"
#include "dateien/Fehler.h"
#include "questions/Fragenlader.h"
#include "tabellen/Tabelle.h"

namespace {

using namespace quivora;
using fuzz::Pruefen;

Fragenbestand Startzustand()
{
    Fragenbestand b;
    ProgrammstartZustand(b);
    DesignerErstellregel(b);
    b.Fragenzahl = 0;
    b.LeereFrage = LeereFrageBauen();
    return b;
}

bool MeldungenBegrenzt(const QStringList& meldungen)
{
    if (meldungen.size() > kMeldungenMax + 1)
        return false;
    for (const QString& m : meldungen)
        if (m.size() > 1000)
            return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(daten), static_cast<qsizetype>(groesse));
    const CsvEinlesung e = CsvEinlesen(bytes, QString(), QStringLiteral("Fuzz"));
    Pruefen(e.Fragen.size() <= static_cast<size_t>(kFragenKapazitaet), "höchstens 5000 Fragen");
    Pruefen(MeldungenBegrenzt(e.Fehler) && MeldungenBegrenzt(e.Ersetzungen) && MeldungenBegrenzt(e.Hinweise),
            "Meldungen begrenzt");
    (void)IstTabelle(bytes);
    if (e.Fragen.empty() || !e.Fehler.isEmpty() || !e.Ersetzungen.isEmpty())
        return 0;

    const QByteArray datei = CsvAlsFragendatei(e);
    static Fragenbestand bestand = Startzustand();
    static const Fragenbestand start = Startzustand();
    bestand = start;
    bench::StilleDialoge dialoge;
    bench::StillesLadeZiel ziel;
    try {
        FragenEinlesenBytes(datei, QStringLiteral("fuzz.txt"), bestand, dialoge, ziel);
    } catch (const Programmfehler&) {
        Pruefen(false, "eine saubere Umwandlung lädt ohne Umwandlungsfehler");
    }
    Pruefen(dialoge.Meldungen == 0, "eine saubere Umwandlung lädt ohne Meldung");
    Pruefen(bestand.Fragenzahl == static_cast<qint32>(e.Fragen.size()), "alle Fragen geladen");
    for (int n = 1; n <= bestand.Fragenzahl; ++n) {
        Frage erwartet = e.Fragen[static_cast<size_t>(n) - 1].Inhalt;
        erwartet.Nummer = n;
        Pruefen(bestand.Slot(n) == erwartet, "geladen wie umgewandelt");
    }

    for (const Tabellenform form : {e.Form, TabellenformFuer(bestand)}) {
        const QByteArray tabelle = FragendateiAlsCsv(bestand, TabellenformFuer(bestand, form));
        const CsvEinlesung wieder = CsvEinlesen(tabelle, QString(), QStringLiteral("Fuzz"));
        Pruefen(wieder.Fehler.isEmpty() && wieder.Ersetzungen.isEmpty(), "die geschriebene Tabelle liest sich sauber");
        Pruefen(CsvAlsFragendatei(wieder) == FragenSchreiben(bestand), "hin und zurück dieselbe Fragendatei");
    }
    return 0;
}
