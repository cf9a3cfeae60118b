/*
 * Works out the paths of the bundled files and of the user's files, and the version text. The
 * handbook's path and address build on the assets folder. For the selection file, the platform
 * functions gather the real folders and hand them to AuswahldateiPfad, which takes all its folders
 * as arguments and so can be run with any system's layout.
 */
#include "game/Programmorte.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

namespace quivora {
namespace {

const QString kAuswahldatei = QStringLiteral("DURUDOVU.INI");

}  // namespace

QString Assetsordner()
{
    // A variable that is set but empty counts as unset.
    const QString umgebung = qEnvironmentVariable("QUIVORA_ASSETS");
    if (!umgebung.isEmpty())
        return QDir::cleanPath(umgebung);
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + u'/' + QStringLiteral(QUIVORA_DATEN_RELATIV));
}

QString Handbuchdatei() { return Assetsordner() + QStringLiteral("/handbuch/handbuch.html"); }

// Going through QUrl adds the file scheme and escapes characters such as "#", which would
// otherwise begin a fragment.
QString HandbuchAdresse() { return QUrl::fromLocalFile(Handbuchdatei()).toString(); }

QString Versionszeile()
{
    const QString version = QStringLiteral(QUIVORA_VERSION);
    // Both values go into one arg call, so a "%2" inside the version would not be replaced.
    return QStringLiteral("Version %1 · %2").arg(version, QString::fromUtf8(QUIVORA_VEROEFFENTLICHUNG));
}

QString Benutzerordner(Systemart system)
{
    const QString ordner = QStandardPaths::writableLocation(
        system == Systemart::Windows ? QStandardPaths::AppDataLocation : QStandardPaths::AppConfigLocation);
    // Made when needed; a folder that cannot be made (a read-only home, no HOME) is still
    // named, so that a save there says which folder and why.
    if (!ordner.isEmpty())
        QDir().mkpath(ordner);
    return ordner;
}

QString WindowsVerzeichnisDesSystems()
{
    QString ordner = qEnvironmentVariable("SystemRoot");
    if (ordner.isEmpty())
        ordner = qEnvironmentVariable("windir");
    return ordner;
}

QString AuswahldateiPfad(Systemart system, const QString& benutzerordner, const QStringList& systemordner,
                         const QString& windowsVerzeichnis)
{
    // Without the test, an empty folder would give a path at the file system's root.
    const auto pfad = [](const QString& ordner) { return ordner.isEmpty() ? QString() : ordner + u'/' + kAuswahldatei; };
    QStringList reihe{benutzerordner};
    reihe += systemordner;
    // The environment gives backslashes, while pfad joins with "/".
    if (system == Systemart::Windows)
        reihe += QDir::fromNativeSeparators(windowsVerzeichnis);
    for (const QString& ordner : reihe) {
        // isFile also rejects a folder that happens to bear the file's name.
        if (!ordner.isEmpty() && QFileInfo(pfad(ordner)).isFile())
            return pfad(ordner);
    }
    return pfad(benutzerordner);
}

QString PlattformWindowsVerzeichnis() { return Benutzerordner(); }

QString PlattformAuswahldatei()
{
    // The system's configuration folders for the program after the user's own
    // (/etc/xdg/Quivora on Linux, as XDG_CONFIG_DIRS names them).
    QStringList systemordner = QStandardPaths::standardLocations(QStandardPaths::AppConfigLocation);
    // The list includes the writable folder, which is no system folder; the user's own is passed
    // separately as the first choice.
    systemordner.removeAll(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation));
    return AuswahldateiPfad(kDiesesSystem, Benutzerordner(), systemordner, WindowsVerzeichnisDesSystems());
}

}  // namespace quivora
