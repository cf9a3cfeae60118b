#pragma once

#include "questions/Fragenbestand.h"

#include <QByteArrayView>

namespace quivora {

struct Importergebnis {
    qint32 Fragenzahl = 0;    // the number of questions after the import
    qint32 Importiert = 0;    // questions read from the file
    bool TabelleVoll = false;  // the import stopped at slot 5000 with questions left unread
};

// Reads the questions of a question file (already in memory) into the slots after
// Fragenzahl, in file order, without changing Fragenzahl. The file's header and
// section numbers are not used. Each section is taken as its header, nine key lines
// and one empty line. AktuelleFrage is the work record and is not cleared between
// sections. A "Min" or "Max" value that is not a decimal integer throws
// KonvertierungsFehler; the questions stored before stay.
Importergebnis FragenImportierenBytes(QByteArrayView bytes, Fragenbestand& bestand);

}  // namespace quivora
