#pragma once

#include "questions/Frage.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <vector>

namespace quivora {

// A fault of a question file: something the game would load wrongly or refuse.
struct Dateimangel {
    int Zeile = 0;     // line of the file, from 1; 0 when the fault has no line of its own
    qint32 Frage = 0;  // question number, 0 for the header
    QString Text;
};

// Everything a question file holds, read by the designer's own rules: every section is
// read, also those after a fault that stops the game's loader, and no text is dropped
// (an answer without its flag keeps its text as a wrong answer). What the game would
// refuse or read wrongly is listed in Maengel.
struct Designerdatei {
    bool IstFragendatei = false;  // has a "[Thema]" line
    bool Utf8 = false;            // the bytes were UTF-8, not Windows-1252
    bool NurLf = false;           // lines end with LF alone
    QString Thema;
    QString Autor;
    qint32 Fragenzahl = 0;
    std::vector<Frage> Fragen;  // question 1 first, numbered 1 to Fragen.size()
    std::vector<Dateimangel> Maengel;

    // The faults as lines "Frage 10, Zeile 123: ...", at most hoechstens of them, then
    // how many more there are.
    QStringList MaengelZeilen(int hoechstens) const;
};

// Reads a question file already in memory. Sections are placed by their numbers; a
// number that is missing, doubled or outside the table puts the section behind the
// others, so that nothing is lost.
Designerdatei DesignerdateiLesen(QByteArrayView bytes);

}  // namespace quivora
