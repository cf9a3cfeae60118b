#pragma once

#include "questions/Frage.h"

#include <QString>
#include <vector>

namespace quivora {

inline constexpr int kAblagePlaetze = 51;  // slots 0 to 50 of the designer's cut store

// The question table and its companions: program-wide state owned by one object.
// Slots are 1-based; index 0 of Fragentabelle and Kandidaten is unused.
struct Fragenbestand {
    std::vector<Frage> Fragentabelle = std::vector<Frage>(kFragenKapazitaet + 1);
    qint32 Fragenzahl = 0;
    qint32 UnbenutzteFragen = 0;
    QString Thema;
    QString Autor;
    QString Fragendatei;
    Frage AktuelleFrage;
    Frage LeereFrage;
    std::vector<Frage> Kandidaten = std::vector<Frage>(kFragenKapazitaet + 1);
    qint32 KandidatenZahl = 0;
    std::vector<Frage> Ablage = std::vector<Frage>(kAblagePlaetze);
    qint32 AblageZeiger = 0;

    Frage& Slot(int n) { return Fragentabelle.at(static_cast<size_t>(n)); }
    const Frage& Slot(int n) const { return Fragentabelle.at(static_cast<size_t>(n)); }
};

// The blank record: empty lines, Min 1000000, Max 0, Nummer 0, answer 1 "1" CR LF,
// answers 2 to 4 "0" CR LF, not used. Fits no amount.
Frage LeereFrageBauen();

// Program-start state of all slots: everything zero or empty.
void ProgrammstartZustand(Fragenbestand& bestand);

// Applied when the designer window is created: every empty answer of slots 1 to 5000
// becomes "0", so a never-filled slot reads as four wrong, empty answers.
void DesignerErstellregel(Fragenbestand& bestand);

}  // namespace quivora
