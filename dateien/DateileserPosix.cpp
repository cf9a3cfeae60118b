// Opening and reading a file on POSIX systems: the type is checked by stat before open
// and again on the descriptor, and a device or pipe is never opened.
#include "dateien/Dateileser.h"

#include "dateien/Sicherungskopie.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quivora {

OffeneDatei::~OffeneDatei()
{
    if (fd_ >= 0)
        ::close(fd_);
}

Lesestatus OffeneDatei::Oeffnen(const QString& pfad, int& systemfehler)
{
    const auto fehler = [&systemfehler](Lesestatus status) {
        systemfehler = errno;
        return status;
    };
    if (pfad.isEmpty())
        return Lesestatus::Fehlt;
    // A save that was killed while writing the file in place left a copy of the old
    // content: it is put back before anyone reads the half-written file.
    if (const QString echt = QFileInfo(pfad).canonicalFilePath(); !echt.isEmpty())
        UnterbrochenesSpeichernBeheben(echt);
    const QByteArray name = QFile::encodeName(pfad);
    // The type is checked before opening, and again on the open descriptor, in case the
    // name was swapped in between.
    struct stat st {};
    if (::stat(name.constData(), &st) != 0)
        return fehler(Lesestatus::Fehlt);
    if (!S_ISREG(st.st_mode))
        return Lesestatus::KeineDatei;
    fd_ = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd_ < 0)
        return fehler(errno == ENOENT ? Lesestatus::Fehlt : Lesestatus::Unlesbar);
    if (::fstat(fd_, &st) != 0)
        return fehler(Lesestatus::Unlesbar);
    if (!S_ISREG(st.st_mode))
        return Lesestatus::KeineDatei;
    groesse_ = st.st_size;
    return Lesestatus::Gelesen;
}

qint64 OffeneDatei::Lesen(char* ziel, qint64 laenge)
{
    for (;;) {
        const ssize_t n = ::read(fd_, ziel, static_cast<size_t>(laenge));
        if (n >= 0 || errno != EINTR)
            return n;
    }
}

}  // namespace quivora
