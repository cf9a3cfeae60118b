// The save routine on POSIX systems: a new file beside the old one, renamed over it, or
// the file written in place where a new name would lose its owner, group or hard links.
#include "dateien/Dateispeicher.h"

#include "dateien/Schreibhilfen.h"
#include "dateien/Sicherungskopie.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quivora {
namespace {

mode_t Umask()
{
    const mode_t maske = ::umask(0);
    ::umask(maske);
    return maske;
}

}  // namespace

namespace schreiben {

Deskriptor::~Deskriptor()
{
    if (fd_ >= 0)
        ::close(fd_);
}

int Deskriptor::Schliessen()
{
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0 ? 0 : errno;
}

int AllesSchreiben(const Schreibweg& weg, int fd, QByteArrayView daten)
{
    for (qsizetype geschrieben = 0; geschrieben < daten.size();) {
        errno = 0;
        const qint64 stueck = weg.Schreiben(fd, daten.data() + geschrieben, daten.size() - geschrieben);
        if (stueck < 0 && errno == EINTR)
            continue;
        if (stueck <= 0)
            return errno != 0 ? errno : EIO;
        geschrieben += static_cast<qsizetype>(stueck);
    }
    return 0;
}

int Synchron(const Schreibweg& weg, int fd)
{
    errno = 0;
    if (weg.Synchronisieren(fd) == 0)
        return 0;
    const int fehler = errno != 0 ? errno : EIO;
    return fehler == EINVAL ? 0 : fehler;
}

}  // namespace schreiben

using namespace schreiben;

Schreibweg SystemSchreibweg()
{
    return {[](int fd, const char* daten, qint64 laenge) -> qint64 {
                return ::write(fd, daten, static_cast<size_t>(laenge));
            },
            [](int fd) { return ::fsync(fd); }};
}

void DateiSpeichern(const QString& pfad, QByteArrayView inhalt) { DateiSpeichern(pfad, inhalt, SystemSchreibweg()); }

void DateiSpeichern(const QString& pfad, QByteArrayView inhalt, const Schreibweg& weg)
{
    if (pfad.isEmpty())
        throw SpeicherFehler(3, pfad, QString(), true);
    // A link is followed: the file it names is replaced, the link stays.
    const QFileInfo info(pfad);
    const QString ziel = info.exists() ? info.canonicalFilePath() : info.absoluteFilePath();
    const QByteArray name = QFile::encodeName(ziel);

    struct stat alt {};
    const bool vorhanden = ::stat(name.constData(), &alt) == 0;
    if (vorhanden && S_ISDIR(alt.st_mode))
        Scheitern(pfad, EISDIR, false, true);
    // A device, pipe or socket under the name is neither written to nor replaced.
    if (vorhanden && !S_ISREG(alt.st_mode))
        throw SpeicherFehler(5, pfad, QStringLiteral("unter diesem Namen keine gewöhnliche Datei steht"), true);

    // A write-protected file stays as it is, even where the folder would let it be replaced.
    if (vorhanden && ::access(name.constData(), W_OK) != 0 && (errno == EACCES || errno == EPERM))
        throw SpeicherFehler(5, pfad, Grund(EACCES, false), true);

    // What a killed save left beside the file goes first: an interrupted in-place save
    // gets its old content back, and own temporary files that nobody holds are removed.
    VerwaisteDateienEntfernen(ziel);
    const bool root = ::geteuid() == 0;
    // A new file under the name would break the other names of a hard-linked file, and
    // would belong to the saver instead of the file's owner (only root may give a file
    // away): such a file is written in place, which keeps all of that.
    const auto anOrt = [&] {
        Deskriptor datei(::open(name.constData(), O_RDWR | O_CLOEXEC));
        if (datei.Fd() < 0)
            Scheitern(pfad, errno, false, true);
        AnOrtSchreiben(pfad, name, datei.Fd(), inhalt, weg);
        if (const int fehler = datei.Schliessen(); fehler != 0)
            Scheitern(pfad, fehler, false, false);
    };
    if (vorhanden && (alt.st_nlink > 1 || (!root && alt.st_uid != ::geteuid()))) {
        anOrt();
        return;
    }

    QByteArray vorlage = TemporaereVorlage(QFileInfo(ziel).absolutePath(), ziel);
    Deskriptor neu(TemporaereDateiAnlegen(vorlage));
    if (neu.Fd() < 0) {
        const int fehler = errno;
        if (vorhanden && fehler != ENOENT && fehler != ENOTDIR && ::access(name.constData(), W_OK) == 0) {
            anOrt();
            return;
        }
        Scheitern(pfad, fehler, true, true);
    }
    // The lock lives with a second descriptor until the rename is done, so that closing
    // the first one (which reports late write errors) does not leave the file unheld.
    const Deskriptor halter(::dup(neu.Fd()));
    // From here on the new file is removed again on every failure.
    const auto verwerfen = [&](int fehler) {
        ::unlink(vorlage.constData());
        Scheitern(pfad, fehler, false, false);
    };
    const mode_t rechte = vorhanden ? (alt.st_mode & 07777) : (0666 & ~Umask());
    if (::fchmod(neu.Fd(), rechte) != 0)
        verwerfen(errno);
    if (vorhanden && (alt.st_uid != ::geteuid() || alt.st_gid != ::getegid())) {
        // The group of a shared file: a member may hand the new file to it; where that is
        // refused, the file is written in place and keeps its group so.
        if (::fchown(neu.Fd(), alt.st_uid, alt.st_gid) != 0) {
            if (errno != EPERM)
                verwerfen(errno);
            ::unlink(vorlage.constData());
            neu.Schliessen();
            anOrt();
            return;
        }
    }
    if (const int fehler = AllesSchreiben(weg, neu.Fd(), inhalt); fehler != 0)
        verwerfen(fehler);
    if (const int fehler = Synchron(weg, neu.Fd()); fehler != 0)
        verwerfen(fehler);
    if (const int fehler = neu.Schliessen(); fehler != 0)
        verwerfen(fehler);
    if (::rename(vorlage.constData(), name.constData()) != 0)
        verwerfen(errno);
    // The new name is durable once the folder is synced; a folder that cannot be opened
    // or synced leaves that to the system.
    Deskriptor ordner(::open(QFile::encodeName(QFileInfo(ziel).absolutePath()).constData(),
                             O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (ordner.Fd() >= 0)
        (void)::fsync(ordner.Fd());
}

}  // namespace quivora
