#pragma once

#include "dateien/Dateispeicher.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

namespace quivora {

// Name of the list file in the program's configuration folder.
inline const QString kBestenlistenDatei = QStringLiteral("QVBestenliste.TXT");

// Places 0 to 15 from the bytes of a list file (Windows-1252, lines ending at CR LF, CR
// or LF alone, as a list edited on another system has them): the first 16 lines, each
// taken whole as it stands; further lines are ignored.
// A place for which the file has no line gets its placeholder. Place 16 and any
// place beyond the file's reach stay as in plaetze; the result always has 17 places
// (a shorter plaetze is filled up with placeholders).
QStringList BestenlisteLesen(QByteArrayView bytes, QStringList plaetze);

// The bytes of the list file: places 0 to 15, each followed by CR LF, in Windows-1252
// (a character it cannot hold becomes "?"). Missing places are written as placeholders.
QByteArray BestenlisteSchreiben(const QStringList& plaetze);

// A line of the list file is read up to this many bytes: an entry the program writes
// is far shorter (amount, name and a title of at most 200 characters).
inline constexpr qsizetype kBestenlistenZeileMax = 1024;
// How far into the list file the reader looks for its 16 lines.
inline constexpr qint64 kBestenlistenDateiGrenze = 64 * 1024 * 1024;

// What a load of the list file could not take over.
struct Ladebericht {
    int GekuerzteZeilen = 0;     // lines longer than kBestenlistenZeileMax bytes
    bool WeitereZeilen = false;  // text after the 16th line
};

// Reads the list file into places 0 to 15: only a regular file, only its first 16 lines,
// each cut to kBestenlistenZeileMax bytes. False, with plaetze unchanged, when the file
// cannot be opened or read. bericht, when given, learns what was left out.
bool BestenlisteLaden(const QString& pfad, QStringList& plaetze, Ladebericht* bericht = nullptr);

// The message for a load that left something out, naming the file; empty when nothing was.
QString LadeberichtText(const QString& pfad, const Ladebericht& bericht);

// Writes the list file with DateiSpeichern: throws SpeicherFehler on failure, and the
// old file then stays as it was.
void BestenlisteSpeichern(const QString& pfad, const QStringList& plaetze);

// Ranks into plaetze the entries of datei (places 0 to 15 of the list file as it is now)
// that basis (the file as this program last loaded or saved it) does not hold: the
// results another program window saved in between. Placeholders and other entries
// without an amount are not taken. Returns how many entries were ranked in.
int FremdeEintraegeEinreihen(QStringList& plaetze, const QStringList& basis, const QStringList& datei);

// Saves the list of one of several program windows that share the list file: with the
// file locked against the others' saves, it ranks into plaetze what they saved since
// basis (see FremdeEintraegeEinreihen), then writes the file. Returns the number of
// entries taken over. Throws SpeicherFehler when the file cannot be written, or when
// another window holds the lock for longer than a save takes; plaetze then stays as it was.
int BestenlisteAbgleichenUndSpeichern(const QString& pfad, QStringList& plaetze, const QStringList& basis);

}  // namespace quivora
