#pragma once

#include "questions/Fragenlader.h"

#include <QString>
#include <QtGlobal>

#include <array>
#include <vector>

namespace quivora {

// What the loader did with a file, line by line, for the question-file checker, which
// explains to teachers what loads silently wrong. Line indexes count the file's lines
// as the loader splits them, from 0.
struct LadeProtokoll {
    // The first line containing "[Thema]" and the column (from 1) where it begins; -1 without.
    int ThemaZeile = -1;
    int ThemaSpalte = -1;
    // The line beginning with "Fragen" that ended the header; -1 without.
    int FragenZeile = -1;
    // The "Fragen" value as converted (before a negative one is read as 0).
    qint32 FragenWert = 0;

    struct Abschnitt {
        qint32 Nummer = 0;
        int Zeile = 0;  // the section's header line
        // Per key: the line that set it last, -1 when none of the nine lines has it.
        std::array<int, 10> SchluesselZeile{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
        bool Gespeichert = false;  // reached the table
        int Zeile9(Schluessel s) const { return SchluesselZeile[static_cast<size_t>(s)]; }
    };
    std::vector<Abschnitt> Abschnitte;

    // A value cut at a length limit. Frage is 0 for the header.
    struct Kuerzung {
        int Zeile = 0;
        qint32 Frage = 0;
        QString Feld;  // "Thema", "Autor", "Fragen", "FZ1", "Min", "Antwort_2", ...
        qsizetype Laenge = 0;    // characters the value has in the file (trimmed)
        qsizetype Behalten = 0;  // characters the loader keeps
    };
    std::vector<Kuerzung> Kuerzungen;

    // Number of lines consumed when the loader stopped (lines read past the end count too).
    int GeleseneZeilen = 0;
    // The load ended at its regular end (steps after the sections ran).
    bool RegulaerBeendet = false;
};

// As FragenEinlesenBytes, recording into protokoll what the loader did.
void FragenEinlesenBytes(QByteArrayView bytes, const QString& dateiname, Fragenbestand& bestand,
                         Dialoge& dialoge, LadeZiel& ziel, LadeProtokoll* protokoll);

}  // namespace quivora
