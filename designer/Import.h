#pragma once

#include "questions/Fragenbestand.h"

#include <QByteArrayView>
#include <QStringList>

namespace quivora {

struct Importergebnis {
    qint32 Fragenzahl = 0;    // the number of questions after the import
    qint32 Importiert = 0;    // questions read from the file
    bool TabelleVoll = false;  // the import stopped at slot 5000 with questions left unread
    // Why the file was not imported: the faults the game would trip over, with their
    // question and line. Nothing is imported from a file with faults.
    QStringList Maengel;
};

// Reads the questions of a question file (already in memory) into the slots after
// Fragenzahl, in file order, without changing Fragenzahl. The file's header and
// section numbers are not used. The file is checked first as the game's loader would
// read it; a file with any fault, or one that is no question file, imports nothing.
Importergebnis FragenImportierenBytes(QByteArrayView bytes, Fragenbestand& bestand);

}  // namespace quivora
