#include "game/Programmorte.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

namespace quivora {
namespace {

constexpr auto kVeroeffentlichung = "Dez. 2026";

const QString kAuswahldatei = QStringLiteral("DURUDOVU.INI");

}  // namespace

QString Assetsordner()
{
    const QString umgebung = qEnvironmentVariable("QUIVORA_ASSETS");
    if (!umgebung.isEmpty())
        return QDir::cleanPath(umgebung);
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + u'/' + QStringLiteral(QUIVORA_DATEN_RELATIV));
}

QString Handbuchdatei()
{
    const QString umgebung = qEnvironmentVariable("QUIVORA_ASSETS");
    const QString ordner = !umgebung.isEmpty()
                               ? umgebung + QStringLiteral("/handbuch")
                               : QCoreApplication::applicationDirPath() + u'/' + QStringLiteral(QUIVORA_HANDBUCH_RELATIV);
    return QDir::cleanPath(ordner + QStringLiteral("/handbuch.html"));
}

QString HandbuchAdresse() { return QUrl::fromLocalFile(Handbuchdatei()).toString(); }

QString Versionszeile()
{
    QString version = QStringLiteral(QUIVORA_VERSION);
    // "1.0.0" is shown as "1.0".
    if (version.endsWith(QLatin1String(".0")) && version.count(u'.') == 2)
        version.chop(2);
    return QStringLiteral("Version %1 · %2").arg(version, QLatin1String(kVeroeffentlichung));
}

QString Benutzerordner(Systemart system)
{
    const QString ordner = QStandardPaths::writableLocation(
        system == Systemart::Windows ? QStandardPaths::AppDataLocation : QStandardPaths::AppConfigLocation);
    if (ordner.isEmpty() || !QDir().mkpath(ordner))
        return {};
    return ordner;
}

QString WindowsVerzeichnisDesSystems()
{
    QString ordner = qEnvironmentVariable("SystemRoot");
    if (ordner.isEmpty())
        ordner = qEnvironmentVariable("windir");
    return ordner;
}

QString AuswahldateiPfad(Systemart system, const QString& benutzerordner, const QString& windowsVerzeichnis)
{
    const auto pfad = [](const QString& ordner) { return ordner.isEmpty() ? QString() : ordner + u'/' + kAuswahldatei; };
    const QString eigene = pfad(benutzerordner);
    if (system == Systemart::Windows && !windowsVerzeichnis.isEmpty() && !(QFileInfo(eigene).isFile())) {
        const QString gemeinsame = pfad(QDir::fromNativeSeparators(windowsVerzeichnis));
        if (QFileInfo(gemeinsame).isFile())
            return gemeinsame;
    }
    return eigene;
}

QString PlattformWindowsVerzeichnis() { return Benutzerordner(); }

QString PlattformAuswahldatei()
{
    return AuswahldateiPfad(kDiesesSystem, Benutzerordner(), WindowsVerzeichnisDesSystems());
}

}  // namespace quivora
