/*
 * Builds the blank question record and brings the question tables into a defined state, either
 * wholly empty or with each empty answer flagged as wrong.
 */
#include "questions/Fragenbestand.h"

#include <algorithm>

namespace quivora {

Frage LeereFrageBauen()
{
    Frage f;
    // With Min 1000000 above Max 0, no amount passes the Min <= amount <= Max test in
    // FrageWaehlen.
    f.Min = kMinGesperrt;
    f.Max = 0;
    f.Nummer = 0;
    f.Antwort[1] = QStringLiteral("1\r\n");
    for (int i = 2; i <= 4; ++i)
        f.Antwort[i] = QStringLiteral("0\r\n");
    f.Benutzt = false;
    return f;
}

void ProgrammstartZustand(Fragenbestand& bestand)
{
    // In place: the tables keep their memory. A new Fragenbestand is already in this
    // state; the reset is for tables that have been used.
    const Frage leer;
    bestand.Fragentabelle.resize(kFragenKapazitaet + 1);
    bestand.Kandidaten.resize(kFragenKapazitaet + 1);
    bestand.Ablage.resize(kAblagePlaetze);
    std::fill(bestand.Fragentabelle.begin(), bestand.Fragentabelle.end(), leer);
    std::fill(bestand.Kandidaten.begin(), bestand.Kandidaten.end(), leer);
    std::fill(bestand.Ablage.begin(), bestand.Ablage.end(), leer);
    // A default Frage has Min 0 and empty answers; SpielZuruecksetzen later puts the record from
    // LeereFrageBauen here.
    bestand.AktuelleFrage = leer;
    bestand.LeereFrage = leer;
    bestand.Fragenzahl = 0;
    bestand.UnbenutzteFragen = 0;
    bestand.KandidatenZahl = 0;
    bestand.AblageZeiger = 0;
    bestand.Thema.clear();
    bestand.Autor.clear();
    bestand.Fragendatei.clear();
}

void DesignerErstellregel(Fragenbestand& bestand)
{
    // Answers that hold text keep their flag, so a second run changes nothing.
    for (int n = 1; n <= kFragenKapazitaet; ++n)
        for (int i = 1; i <= 4; ++i)
            if (bestand.Slot(n).Antwort[i].isEmpty())
                bestand.Slot(n).Antwort[i] = QStringLiteral("0");
}

}  // namespace quivora
