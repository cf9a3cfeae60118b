#include "dateien/Sicherungskopie.h"

#include "dateien/Schreibhilfen.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quivora {
namespace {

using namespace schreiben;

constexpr qint64 kStueck = 64 * 1024;

// The copy of an old content starts with one line: "QVR-ALT", its state, the length of
// the old content in 20 digits, the length of the file's name in 10 digits and the name
// (as its bytes, so that the copy in the folder for temporary files is found for the
// right file), then the old content. The state byte is written last for each step.
constexpr char kKennung[] = "QVR-ALT ";
constexpr qsizetype kZustandStelle = 8;
constexpr char kUnvollstaendig = '0';  // the copy is being written: the file is untouched
constexpr char kVollstaendig = '1';    // the copy is whole: the file may be half written
constexpr char kErledigt = '2';        // the new content is durable: the copy is of no use

QByteArray Kopfzeile(const QByteArray& ziel, qint64 laenge)
{
    return QByteArray(kKennung) + kUnvollstaendig + ' ' + QByteArray::number(laenge).rightJustified(20, '0') + ' ' +
           QByteArray::number(ziel.size()).rightJustified(10, '0') + ' ' + ziel + '\n';
}

struct Kopf {
    char Zustand = 0;
    qint64 Laenge = 0;
    QByteArray Ziel;
    qint64 Groesse = 0;  // of the line itself
};

// The first line of a copy, or a Kopf with Zustand 0 when the file is none.
Kopf KopfLesen(int fd)
{
    Kopf kopf;
    char anfang[8 + 1 + 1 + 20 + 1 + 10 + 1];
    if (::pread(fd, anfang, sizeof anfang, 0) != static_cast<ssize_t>(sizeof anfang) ||
        QByteArrayView(anfang, 8) != QByteArrayView(kKennung))
        return kopf;
    bool ok1 = false;
    bool ok2 = false;
    const qint64 laenge = QByteArray(anfang + 10, 20).toLongLong(&ok1);
    const qint64 namenslaenge = QByteArray(anfang + 31, 10).toLongLong(&ok2);
    if (!ok1 || !ok2 || namenslaenge <= 0 || namenslaenge > 65536)
        return kopf;
    QByteArray ziel(namenslaenge, Qt::Uninitialized);
    if (::pread(fd, ziel.data(), static_cast<size_t>(namenslaenge), sizeof anfang) != namenslaenge)
        return kopf;
    kopf.Zustand = anfang[kZustandStelle];
    kopf.Laenge = laenge;
    kopf.Ziel = ziel;
    kopf.Groesse = static_cast<qint64>(sizeof anfang) + namenslaenge + 1;
    return kopf;
}

int ZustandSetzen(int fd, char zustand)
{
    for (;;) {
        if (::pwrite(fd, &zustand, 1, kZustandStelle) == 1)
            return 0;
        if (errno != EINTR)
            return errno != 0 ? errno : EIO;
    }
}

// Copies laenge bytes from von (at vonStelle) to nach (at nachStelle) through weg, in
// pieces of bounded size: 0, or the errno of the failing call.
int Kopieren(int von, qint64 vonStelle, qint64 laenge, int nach, qint64 nachStelle, const Schreibweg& weg)
{
    QByteArray puffer(kStueck, Qt::Uninitialized);
    if (::lseek(nach, static_cast<off_t>(nachStelle), SEEK_SET) != static_cast<off_t>(nachStelle))
        return errno;
    for (qint64 stelle = 0; stelle < laenge;) {
        const ssize_t n = ::pread(von, puffer.data(), static_cast<size_t>(std::min(kStueck, laenge - stelle)),
                                  static_cast<off_t>(vonStelle + stelle));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        if (n == 0)
            return EIO;  // shorter than it was a moment ago
        if (const int fehler = AllesSchreiben(weg, nach, QByteArrayView(puffer.constData(), n)); fehler != 0)
            return fehler;
        stelle += n;
    }
    return 0;
}

// Writes the old content from the copy back into the file and makes it durable.
int Zurueckschreiben(int kopie, const Kopf& kopf, int datei)
{
    const Schreibweg system = SystemSchreibweg();
    if (const int fehler = Kopieren(kopie, kopf.Groesse, kopf.Laenge, datei, 0, system); fehler != 0)
        return fehler;
    if (::ftruncate(datei, static_cast<off_t>(kopf.Laenge)) != 0)
        return errno;
    return Synchron(system, datei);
}

// The own files ".NAME.XXXXXX" for ziel in ordner.
QStringList Kandidaten(const QString& ordner, const QString& ziel)
{
    const QString praefix = QStringLiteral(".") + QFileInfo(ziel).fileName() + QStringLiteral(".");
    QStringList namen;
    for (const QString& name : QDir(ordner).entryList({praefix + QStringLiteral("*")},
                                                      QDir::Files | QDir::Hidden | QDir::System))
        if (name.size() == praefix.size() + 6)
            namen << QDir(ordner).filePath(name);
    return namen;
}

// Opens the file at pfad when it is the own regular file of a save that nobody holds any
// more; -1 otherwise. A file of no bytes may still be in the moment between its creation
// and its lock, so it counts only when it has not changed for a while.
int VerwaistOeffnen(const QString& pfad)
{
    const QByteArray name = QFile::encodeName(pfad);
    struct stat st {};
    if (::lstat(name.constData(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid())
        return -1;
    if (st.st_size == 0 && std::time(nullptr) - st.st_mtime < 10)
        return -1;
    const int fd = ::open(name.constData(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return -1;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Restores ziel from a left copy at pfad (open as fd); true when the copy has served
// (restored, or of no use) and may go.
bool KopieAnwenden(int fd, const QByteArray& ziel, bool& zurueck)
{
    const Kopf kopf = KopfLesen(fd);
    if (kopf.Zustand == 0 || kopf.Ziel != ziel)
        return false;
    if (kopf.Zustand != kVollstaendig)
        return true;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || st.st_size != kopf.Groesse + kopf.Laenge)
        return false;
    Deskriptor datei(::open(ziel.constData(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC));
    if (datei.Fd() < 0 || Zurueckschreiben(fd, kopf, datei.Fd()) != 0)
        return false;
    zurueck = true;
    return true;
}

bool Beheben(const QString& ziel, bool aufraeumen)
{
    const QByteArray name = QFile::encodeName(ziel);
    bool zurueck = false;
    const QString ordner = QFileInfo(ziel).absolutePath();
    // A copy goes to the folder for temporary files only where the file's own folder
    // allows no new file, so only then is it looked for there.
    QStringList orte{ordner};
    if (::access(QFile::encodeName(ordner).constData(), W_OK) != 0 && QDir(QDir::tempPath()) != QDir(ordner))
        orte << QDir::tempPath();
    for (const QString& ort : orte) {
        for (const QString& kandidat : Kandidaten(ort, ziel)) {
            Deskriptor kopie(VerwaistOeffnen(kandidat));
            if (kopie.Fd() < 0)
                continue;
            // In the folder for temporary files only copies named for this file are touched;
            // beside the file, a save's left new content goes as well when tidying up.
            const bool erledigt = KopieAnwenden(kopie.Fd(), name, zurueck);
            if (erledigt || (aufraeumen && ort == ordner && KopfLesen(kopie.Fd()).Zustand == 0))
                ::unlink(QFile::encodeName(kandidat).constData());
        }
    }
    return zurueck;
}

}  // namespace

QByteArray TemporaereVorlage(const QString& ordner, const QString& ziel)
{
    return QFile::encodeName(ordner + QStringLiteral("/.") + QFileInfo(ziel).fileName() + QStringLiteral(".XXXXXX"));
}

int TemporaereDateiAnlegen(QByteArray& vorlage)
{
    const int fd = ::mkostemp(vorlage.data(), O_CLOEXEC);
    if (fd < 0)
        return -1;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Nobody else can have it yet; a file system without locks is used as it is.
        if (errno != ENOLCK && errno != EINVAL && errno != EOPNOTSUPP) {
            const int fehler = errno;
            ::unlink(vorlage.constData());
            ::close(fd);
            errno = fehler;
            return -1;
        }
    }
    return fd;
}

void AnOrtSchreiben(const QString& pfad, const QByteArray& ziel, int fd, QByteArrayView inhalt, const Schreibweg& weg)
{
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        Scheitern(pfad, errno, false, true);
    const qint64 altLaenge = st.st_size;

    // The copy of the old content, beside the file or else in the folder for temporary files.
    const QString zielname = QFile::decodeName(ziel);
    QByteArray vorlage = TemporaereVorlage(QFileInfo(zielname).absolutePath(), zielname);
    int kopieFd = TemporaereDateiAnlegen(vorlage);
    int anlegeFehler = errno;
    // Only a folder that allows no new file sends the copy elsewhere (where the next
    // read looks for it); a full disk beside the file is reported as such.
    if (kopieFd < 0 && ::access(QFile::encodeName(QFileInfo(zielname).absolutePath()).constData(), W_OK) != 0) {
        vorlage = TemporaereVorlage(QDir::tempPath(), zielname);
        kopieFd = TemporaereDateiAnlegen(vorlage);
        anlegeFehler = errno;
    }
    Deskriptor kopie(kopieFd);
    if (kopie.Fd() < 0)
        throw SpeicherFehler(EinAusgabeNummer(anlegeFehler, QFileDevice::OpenError), pfad,
                             QStringLiteral("sich keine Sicherungskopie der alten Datei anlegen lässt, die sie vor "
                                            "einem Abbruch beim Überschreiben schützt"),
                             true);
    // The file itself is untouched until the copy is whole; the failure is still one of
    // writing (a full disk is reported as such, not as a file that could not be created).
    const auto kopieVerwerfen = [&](int fehler) {
        ::unlink(vorlage.constData());
        Scheitern(pfad, fehler, false, false);
    };
    const Kopf kopf{kVollstaendig, altLaenge, ziel, Kopfzeile(ziel, altLaenge).size()};
    if (const int fehler = AllesSchreiben(weg, kopie.Fd(), Kopfzeile(ziel, altLaenge)); fehler != 0)
        kopieVerwerfen(fehler);
    if (const int fehler = Kopieren(fd, 0, altLaenge, kopie.Fd(), kopf.Groesse, weg); fehler != 0)
        kopieVerwerfen(fehler);
    if (const int fehler = Synchron(weg, kopie.Fd()); fehler != 0)
        kopieVerwerfen(fehler);
    if (const int fehler = ZustandSetzen(kopie.Fd(), kVollstaendig); fehler != 0)
        kopieVerwerfen(fehler);
    if (const int fehler = Synchron(weg, kopie.Fd()); fehler != 0)
        kopieVerwerfen(fehler);

    // The room for a longer file is reserved first, so that a full disk fails before a
    // byte of the file changes.
    if (inhalt.size() > altLaenge &&
        ::fallocate(fd, FALLOC_FL_KEEP_SIZE, static_cast<off_t>(altLaenge), static_cast<off_t>(inhalt.size() - altLaenge)) != 0 &&
        errno != EOPNOTSUPP && errno != ENOSYS)
        kopieVerwerfen(errno);
    int fehler = ::lseek(fd, 0, SEEK_SET) == 0 ? AllesSchreiben(weg, fd, inhalt) : errno;
    if (fehler == 0 && ::ftruncate(fd, static_cast<off_t>(inhalt.size())) != 0)
        fehler = errno;
    if (fehler == 0)
        fehler = Synchron(weg, fd);
    if (fehler != 0) {
        // Back to the old bytes; where even that fails, the copy stays for the next read.
        if (Zurueckschreiben(kopie.Fd(), kopf, fd) == 0)
            ::unlink(vorlage.constData());
        Scheitern(pfad, fehler, false, false);
    }
    (void)ZustandSetzen(kopie.Fd(), kErledigt);
    ::unlink(vorlage.constData());
}

bool UnterbrochenesSpeichernBeheben(const QString& ziel) { return Beheben(ziel, false); }

void VerwaisteDateienEntfernen(const QString& ziel) { (void)Beheben(ziel, true); }

}  // namespace quivora
