/*
 * Appends the questions of a file held in memory to the table, or nothing if the file has faults.
 * The bytes are parsed completely before any slot is written. The new count is only returned;
 * bestand keeps its old one.
 */
#include "designer/Import.h"

#include "designer/Designerdatei.h"

#include <algorithm>

namespace quivora {
namespace {

constexpr int kGenannteMaengel = 12;  // faults listed; the rest are counted

}  // namespace

Importergebnis FragenImportierenBytes(QByteArrayView bytes, Fragenbestand& bestand)
{
    const Designerdatei datei = DesignerdateiLesen(bytes);
    Importergebnis ergebnis;
    ergebnis.Fragenzahl = bestand.Fragenzahl;
    if (!datei.Maengel.empty()) {
        ergebnis.Maengel = datei.MaengelZeilen(kGenannteMaengel);
        return ergebnis;
    }
    qint32 n = std::clamp(bestand.Fragenzahl, 0, kFragenKapazitaet);
    for (const Frage& gelesen : datei.Fragen) {
        // With 4998 questions and three read, slots 4999 and 5000 are filled and the third sets
        // TabelleVoll.
        if (n >= kFragenKapazitaet) {
            ergebnis.TabelleVoll = true;
            break;
        }
        ++n;
        Frage& frage = bestand.Slot(n);
        frage = gelesen;
        frage.Nummer = n;
        bestand.AktuelleFrage = frage;
        ++ergebnis.Importiert;
    }
    if (ergebnis.Importiert > 0)
        ergebnis.Fragenzahl = n;
    return ergebnis;
}

}  // namespace quivora
