#include "winners/Bestenlistendatei.h"

#include "questions/Fehler.h"
#include "questions/Win1252.h"
#include "winners/Rangliste.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

namespace quivora {
namespace {

// Numbers of the faults that have no standard text of their own.
constexpr int kSchreibfehler = 29;
constexpr int kGesperrt = 32;
constexpr int kAllgemeinerFehler = 31;

QStringList AufSiebzehnPlaetze(QStringList plaetze)
{
    while (plaetze.size() < kBestenlistenPlaetze)
        plaetze << Platzhalter(static_cast<int>(plaetze.size()));
    while (plaetze.size() > kBestenlistenPlaetze)
        plaetze.removeLast();
    return plaetze;
}

// An open that fails without errno is one of the file device's own checks (the name is
// a folder, the old file is write-protected) or a folder that is not there.
[[noreturn]] void Scheitern(int systemfehler, QFileDevice::FileError art, const QString& pfad, bool beimOeffnen)
{
    if (systemfehler == 0 && beimOeffnen)
        throw EinAusgabeFehler(QFileInfo(QFileInfo(pfad).absolutePath()).isDir() ? 5 : 3);
    throw EinAusgabeFehler(EinAusgabeNummer(systemfehler, art));
}

}  // namespace

QStringList BestenlisteLesen(QByteArrayView bytes, QStringList plaetze)
{
    plaetze = AufSiebzehnPlaetze(std::move(plaetze));
    const auto zeilen = ZeilenTeilen(bytes);
    for (int platz = 0; platz < kGespeichertePlaetze; ++platz)
        plaetze[platz] = static_cast<size_t>(platz) < zeilen.size() ? VonWin1252(zeilen[static_cast<size_t>(platz)])
                                                                    : Platzhalter(platz);
    return plaetze;
}

QByteArray BestenlisteSchreiben(const QStringList& plaetze)
{
    QByteArray bytes;
    for (int platz = 0; platz < kGespeichertePlaetze; ++platz) {
        bytes += NachWin1252(platz < plaetze.size() ? plaetze[platz] : Platzhalter(platz));
        bytes += "\r\n";
    }
    return bytes;
}

bool BestenlisteLaden(const QString& pfad, QStringList& plaetze)
{
    QFile datei(pfad);
    if (pfad.isEmpty() || !datei.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = datei.readAll();
    if (datei.error() != QFileDevice::NoError)
        return false;
    plaetze = BestenlisteLesen(bytes, std::move(plaetze));
    return true;
}

void BestenlisteSpeichern(const QString& pfad, const QStringList& plaetze)
{
    DateiSicherSchreiben(pfad, BestenlisteSchreiben(plaetze));
}

void DateiSicherSchreiben(const QString& pfad, const QByteArray& bytes)
{
    if (pfad.isEmpty())
        throw EinAusgabeFehler(3);
    QSaveFile datei(pfad);
    // Unbuffered, so that a short write is seen here: a buffered flush would let the
    // rest of the data go unwritten and still replace the old file.
    errno = 0;
    if (!datei.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        Scheitern(errno, datei.error(), pfad, true);
    for (qsizetype geschrieben = 0; geschrieben < bytes.size();) {
        errno = 0;
        const qint64 stueck = datei.write(bytes.constData() + geschrieben, bytes.size() - geschrieben);
        if (stueck <= 0) {
            const int systemfehler = errno;
            const auto art = datei.error();
            datei.cancelWriting();
            Scheitern(systemfehler, art, pfad, false);
        }
        geschrieben += stueck;
    }
    errno = 0;
    if (!datei.commit())
        Scheitern(errno, datei.error(), pfad, false);
}

int EinAusgabeNummer(int systemfehler, QFileDevice::FileError art)
{
    switch (systemfehler) {
    case ENOENT:
    case ENOTDIR:
    case ENAMETOOLONG:
    case EINVAL:
#ifdef ELOOP
    case ELOOP:
#endif
        return 3;
    case EMFILE:
    case ENFILE:
        return 4;
    case EACCES:
    case EPERM:
    case EISDIR:
#ifdef EROFS
    case EROFS:
#endif
        return 5;
    case ENOSPC:
    case EFBIG:
#ifdef EDQUOT
    case EDQUOT:
#endif
        return 101;
    case EIO:
        return kSchreibfehler;
    case EBUSY:
#ifdef ETXTBSY
    case ETXTBSY:
#endif
        return kGesperrt;
    case 0:
        break;
    default:
        return kAllgemeinerFehler;
    }
    switch (art) {
    case QFileDevice::OpenError:
    case QFileDevice::PermissionsError:
    case QFileDevice::RenameError:
        return 5;
    case QFileDevice::ResourceError:
        return 101;
    case QFileDevice::WriteError:
        return kSchreibfehler;
    default:
        return kAllgemeinerFehler;
    }
}

}  // namespace quivora
