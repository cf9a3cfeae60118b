// The save routine through Qt's file API, for Windows: QSaveFile writes the new content
// to a new file beside the old one, flushes it to the disk and only then puts it in the
// old one's place (MoveFileEx with replace), so that the old file stays whole until the
// new one is. There is no writing in place here: where the folder allows no new file, the
// save fails and the old file stays as it is.
#include "dateien/Dateispeicher.h"

#include "dateien/Schreibhilfen.h"

#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>

#include <cerrno>

namespace quivora {
namespace {

using namespace schreiben;

// The likely cause of a failed QSaveFile, which reports only the kind of failure: a
// disk without room for the content, a folder without rights to create the new file,
// or else what the device reported.
int Ursache(const QSaveFile& datei, const QString& ordner, qsizetype groesse)
{
    const QStorageInfo platz(ordner);
    if (platz.isValid() && platz.bytesAvailable() >= 0 && platz.bytesAvailable() < groesse)
        return ENOSPC;
    switch (datei.error()) {
    case QFileDevice::OpenError:
    case QFileDevice::PermissionsError:
        return EACCES;
    case QFileDevice::ResourceError:
        return ENOSPC;
    default:
        return EIO;
    }
}

}  // namespace

void DateiSpeichern(const QString& pfad, QByteArrayView inhalt)
{
    if (pfad.isEmpty())
        throw SpeicherFehler(3, pfad, QString(), true);
    // A link is followed: the file it names is replaced, the link stays.
    const QFileInfo info(pfad);
    const QString ziel = info.exists() ? info.canonicalFilePath() : info.absoluteFilePath();
    const QFileInfo alt(ziel);
    const QString ordner = alt.absolutePath();

    if (alt.exists()) {
        if (alt.isDir())
            Scheitern(pfad, EISDIR, false, true);
        // A device or anything else under the name is neither written to nor replaced.
        if (!alt.isFile())
            throw SpeicherFehler(5, pfad, QStringLiteral("unter diesem Namen keine gewöhnliche Datei steht"), true);
        // A write-protected file stays as it is, even where the folder would let it be replaced.
        if (!alt.isWritable())
            throw SpeicherFehler(5, pfad, Grund(EACCES, false), true);
    } else if (!QFileInfo(ordner).isDir()) {
        Scheitern(pfad, ENOENT, true, true);
    }

    QSaveFile datei(ziel);
    if (!datei.open(QIODevice::WriteOnly))
        Scheitern(pfad, Ursache(datei, ordner, inhalt.size()), true, true);
    // QSaveFile removes its new file when it is destroyed without a commit.
    if (datei.write(inhalt.data(), inhalt.size()) != inhalt.size()) {
        const int fehler = Ursache(datei, ordner, inhalt.size());
        datei.cancelWriting();
        Scheitern(pfad, fehler, false, false);
    }
    if (!datei.commit()) {
        // The rename itself failed: the old file is in use or protected.
        const int fehler = datei.error() == QFileDevice::RenameError ? EACCES : Ursache(datei, ordner, inhalt.size());
        Scheitern(pfad, fehler, false, false);
    }
}

}  // namespace quivora
