#pragma once

#include "dateien/Fehler.h"

#include <QByteArrayView>
#include <QFileDevice>
#include <QString>

#include <functional>

namespace quivora {

// A failed save. Nummer() is the input/output error number and the first line of
// Text() its standard German text; the second line names the file and, where known,
// the reason in plain words.
class SpeicherFehler : public EinAusgabeFehler {
public:
    SpeicherFehler(int nummer, const QString& datei, const QString& grund, bool nichtAngelegt);
    const QString& Datei() const { return datei_; }
    // The reason as a German clause ("der Ordner schreibgeschützt ist"), empty when unknown.
    const QString& Grund() const { return grund_; }
    // True when the file could not even be created: nothing was written anywhere.
    bool NichtAngelegt() const { return nichtAngelegt_; }
    // The same fault under another error number, for a caller with its own number for it.
    // The first line keeps the standard German text of the fault, so that every tool
    // names a cause in the same words: "I/O-Fehler 105: Dateizugriff verweigert."
    SpeicherFehler MitNummer(int nummer) const;

private:
    SpeicherFehler(int nummer, const QString& ersteZeile, const QString& datei, const QString& grund,
                   bool nichtAngelegt);
    QString datei_;
    QString grund_;
    bool nichtAngelegt_;
};

// The system calls through which the save routine writes; tests replace them to fail
// at a chosen byte or to die half way. Only on POSIX systems: elsewhere the routine
// writes through Qt's file API, and these two functions are not built.
struct Schreibweg {
    // Writes up to laenge bytes to the open file: the number written, or -1 with errno set.
    std::function<qint64(int fd, const char* daten, qint64 laenge)> Schreiben;
    // Makes what was written durable: 0, or -1 with errno set.
    std::function<int(int fd)> Synchronisieren;
};
Schreibweg SystemSchreibweg();

// Writes inhalt as the whole file pfad. The bytes go to a new file beside the old one,
// every write and the final sync are checked, and only then does it replace the old file
// (which a power cut cannot leave half written). Where the folder allows no new file but
// the file itself is writable, it writes the file in place, checked the same way, after
// reserving the room it needs. The saved file keeps the permissions of the old one.
// On failure the old file stays byte for byte, no temporary file is left, and it throws
// SpeicherFehler.
void DateiSpeichern(const QString& pfad, QByteArrayView inhalt);
void DateiSpeichern(const QString& pfad, QByteArrayView inhalt, const Schreibweg& weg);

// The input/output error number of a failed file operation: 3 path or name not usable,
// 4 too many open files, 5 access denied, 101 disk or file size exhausted, other
// numbers for other faults. systemfehler is the errno of the failing call (0 unknown);
// art is what the file device reported.
int EinAusgabeNummer(int systemfehler, QFileDevice::FileError art);

}  // namespace quivora
