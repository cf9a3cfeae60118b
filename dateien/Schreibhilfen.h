#pragma once

// Helpers the save routine and the in-place writer share; not for use outside dateien/.

#include "dateien/Dateispeicher.h"

#include <QByteArrayView>
#include <QString>

namespace quivora::schreiben {

// Closes a descriptor once; the error of close() is the caller's to check where it matters.
class Deskriptor {
public:
    explicit Deskriptor(int fd = -1) : fd_(fd) {}
    Deskriptor(const Deskriptor&) = delete;
    Deskriptor& operator=(const Deskriptor&) = delete;
    ~Deskriptor();
    int Fd() const { return fd_; }
    // Closes now: 0, or the errno of close().
    int Schliessen();

private:
    int fd_;
};

// Writes all of daten through weg: 0, or the errno of the failing write (EIO when a
// write reports no progress without an error).
int AllesSchreiben(const Schreibweg& weg, int fd, QByteArrayView daten);

// Syncs through weg: 0, or its errno. A file system that cannot sync (EINVAL) counts as synced.
int Synchron(const Schreibweg& weg, int fd);

// The reason for errno in plain words, as a clause after "weil"; imOrdner tells whether
// the fault came from creating a file in the folder rather than from the file itself.
QString Grund(int systemfehler, bool imOrdner);

// Throws the SpeicherFehler for errno.
[[noreturn]] void Scheitern(const QString& pfad, int systemfehler, bool imOrdner, bool nichtAngelegt);

}  // namespace quivora::schreiben
