#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QFileDevice>
#include <QString>
#include <QStringList>

namespace quivora {

// Name of the list file in the program's configuration folder.
inline const QString kBestenlistenDatei = QStringLiteral("QVBestenliste.TXT");

// Places 0 to 15 from the bytes of a list file (Windows-1252, lines ending at CR):
// the first 16 lines, each taken whole as it stands; further lines are ignored.
// A place for which the file has no line gets its placeholder. Place 16 and any
// place beyond the file's reach stay as in plaetze; the result always has 17 places
// (a shorter plaetze is filled up with placeholders).
QStringList BestenlisteLesen(QByteArrayView bytes, QStringList plaetze);

// The bytes of the list file: places 0 to 15, each followed by CR LF, in Windows-1252
// (a character it cannot hold becomes "?"). Missing places are written as placeholders.
QByteArray BestenlisteSchreiben(const QStringList& plaetze);

// Reads the list file into places 0 to 15. False, with plaetze unchanged, when the file
// cannot be opened or read.
bool BestenlisteLaden(const QString& pfad, QStringList& plaetze);

// Writes the list file through a temporary file in the same folder that replaces the
// old file only when everything is written. Throws EinAusgabeFehler on failure; the
// old file then stays as it was.
void BestenlisteSpeichern(const QString& pfad, const QStringList& plaetze);

// Writes bytes to pfad as described for BestenlisteSpeichern; an empty path fails with 3.
void DateiSicherSchreiben(const QString& pfad, const QByteArray& bytes);

// The input/output error number of a failed write: 3 path or name not usable,
// 4 too many open files, 5 access denied, 101 disk or file size exhausted, other
// numbers for other faults. systemfehler is the errno of the failing call (0 unknown);
// art is what the file device reported.
int EinAusgabeNummer(int systemfehler, QFileDevice::FileError art);

}  // namespace quivora
