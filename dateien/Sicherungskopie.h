#pragma once

#include "dateien/Dateispeicher.h"

#include <QByteArray>
#include <QString>

namespace quivora {

// The hidden files ".NAME.XXXXXX" that a save keeps beside the file NAME while it runs:
// the new content on its way to replacing the file, or, for a file written in place, a
// copy of its old content that lives until the new content is durable. A save holds a
// lock (flock) on its file for as long as it uses it, so a file of that name that nobody
// holds was left by a save that was killed.

// Creates a new file from vorlage (a path ending in "XXXXXX", which gets the name),
// open for reading and writing and locked. The descriptor, or -1 with errno set.
int TemporaereDateiAnlegen(QByteArray& vorlage);

// The template ".NAME.XXXXXX" in ordner for the file ziel.
QByteArray TemporaereVorlage(const QString& ordner, const QString& ziel);

// Writes inhalt over the regular file ziel (open as fd for reading and writing), without
// a new name for it, so that owner, group, rights and hard links stay as they are. First
// a complete copy of the old content goes to a file ".NAME.XXXXXX" beside it (or, where
// the folder allows no new file, in the system's folder for temporary files) and is made
// durable; only then is the file written. A failure writes the old content back; a kill
// at any point leaves the copy, from which the next read or save of ziel restores the old
// file. Memory stays bounded whatever the size of the old file. Throws SpeicherFehler.
void AnOrtSchreiben(const QString& pfad, const QByteArray& ziel, int fd, QByteArrayView inhalt,
                    const Schreibweg& weg);

// Restores ziel from the copy of its old content that a killed in-place save left (see
// AnOrtSchreiben), and removes that copy. Does nothing when there is none or when the
// file cannot be written. True when the old content was put back.
bool UnterbrochenesSpeichernBeheben(const QString& ziel);

// Before a save of ziel: restores as above, then removes the own files ".NAME.XXXXXX"
// beside ziel that a killed save left and nobody holds.
void VerwaisteDateienEntfernen(const QString& ziel);

}  // namespace quivora
