// Opening and reading a file through Qt's file API, for Windows, where names are UTF-16
// and there are no descriptors of the POSIX kind. The same rule as elsewhere: only a
// regular file is opened, so that a device name such as "CON" or a pipe is never read.
#include "dateien/Dateileser.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>

namespace quivora {

OffeneDatei::~OffeneDatei() = default;

Lesestatus OffeneDatei::Oeffnen(const QString& pfad, int& systemfehler)
{
    if (pfad.isEmpty())
        return Lesestatus::Fehlt;
    const QFileInfo info(pfad);
    if (!info.exists()) {
        systemfehler = ENOENT;
        return Lesestatus::Fehlt;
    }
    if (!info.isFile())
        return Lesestatus::KeineDatei;
    datei_ = std::make_unique<QFile>(pfad);
    if (!datei_->open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        // Qt names no cause; a file that is there but cannot be opened is one the user
        // may not read (or that another program holds without sharing).
        systemfehler = QFileInfo::exists(pfad) ? EACCES : ENOENT;
        datei_.reset();
        return systemfehler == ENOENT ? Lesestatus::Fehlt : Lesestatus::Unlesbar;
    }
    groesse_ = datei_->size();
    return Lesestatus::Gelesen;
}

qint64 OffeneDatei::Lesen(char* ziel, qint64 laenge)
{
    const qint64 n = datei_->read(ziel, laenge);
    if (n < 0)
        errno = EIO;
    return n;
}

}  // namespace quivora
