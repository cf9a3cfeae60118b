#include "shell/Plattform.h"

#include "shell/Kunstwerk.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QStandardPaths>
#include <QTranslator>
#include <QUrl>

#include <cmath>

namespace quivora {
namespace {

struct Ersatz {
    const char* programm;
    const char* system;
};
constexpr Ersatz kSchriftersatz[] = {
    {"Arial", "Liberation Sans"},
    {"MS Sans Serif", "Liberation Sans"},
    {"Courier New", "Liberation Mono"},
};

constexpr auto kVeroeffentlichung = "Dez. 2026";

}  // namespace

void AnwendungEinrichten()
{
    QCoreApplication::setApplicationName(QStringLiteral("Quivora"));
    QApplication::setWindowIcon(kunst::Programmsymbol());
    SchriftersatzEinrichten();
    auto* uebersetzer = new QTranslator(qApp);
    if (uebersetzer->load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(uebersetzer);
    else
        delete uebersetzer;
}

void SchriftersatzEinrichten()
{
    for (const auto& e : kSchriftersatz)
        QFont::insertSubstitution(QString::fromLatin1(e.programm), QString::fromLatin1(e.system));
}

int PixelAusPunkten(int punkte) { return static_cast<int>(std::lround(punkte * 96.0 / 72.0)); }

QString Schriftfamilie(const QString& programmname)
{
    for (const auto& e : kSchriftersatz)
        if (programmname.compare(QLatin1String(e.programm), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(e.system);
    return programmname;
}

namespace {

QFont GrundSchrift(const Schrift& schrift)
{
    QFont f(Schriftfamilie(schrift.Name));
    f.setBold(schrift.Fett);
    f.setItalic(schrift.Kursiv);
    f.setUnderline(schrift.Unterstrichen);
    f.setStrikeOut(schrift.Durchgestrichen);
    return f;
}

}  // namespace

QFont QtSchrift(const Schrift& schrift)
{
    QFont f = GrundSchrift(schrift);
    f.setPixelSize(std::max(1, PixelAusPunkten(schrift.Groesse)));
    return f;
}

QFont QtSchriftInPunkten(const Schrift& schrift)
{
    QFont f = GrundSchrift(schrift);
    f.setPointSize(std::max(1, schrift.Groesse));
    // The style by the name the font database uses, so that the font dialog preselects
    // it (the dialog would look for the translated name, "Fett", and miss).
    const QString familie = QFontInfo(f).family();
    for (const QString& stil : QFontDatabase::styles(familie)) {
        if (QFontDatabase::bold(familie, stil) == schrift.Fett && QFontDatabase::italic(familie, stil) == schrift.Kursiv) {
            f.setStyleName(stil);
            break;
        }
    }
    return f;
}

Schrift ProgrammSchrift(const QFont& font, Farbe farbe)
{
    Schrift s;
    s.Name = font.family();
    // Back to the program's own face names, so that the logic keeps speaking of them.
    if (s.Name == QLatin1String("Liberation Sans"))
        s.Name = QStringLiteral("Arial");
    else if (s.Name == QLatin1String("Liberation Mono"))
        s.Name = QStringLiteral("Courier New");
    if (font.pointSize() > 0)
        s.Groesse = font.pointSize();
    else if (font.pixelSize() > 0)
        s.Groesse = static_cast<int>(std::lround(font.pixelSize() * 72.0 / 96.0));
    s.Fett = font.bold();
    s.Kursiv = font.italic();
    s.Unterstrichen = font.underline();
    s.Durchgestrichen = font.strikeOut();
    s.Farbe_ = farbe;
    return s;
}

QColor QtFarbe(const Farbe& farbe) { return QColor(farbe.r, farbe.g, farbe.b); }

QString Assetsordner()
{
    const QString umgebung = qEnvironmentVariable("QUIVORA_ASSETS");
    if (!umgebung.isEmpty())
        return QDir::cleanPath(umgebung);
    const QString programmordner = QCoreApplication::applicationDirPath();
    for (const QString& kandidat : {programmordner + QStringLiteral("/assets"),
                                    programmordner + QStringLiteral("/../assets"),
                                    programmordner + QStringLiteral("/../share/quivora/assets")}) {
        if (QFileInfo(kandidat).isDir())
            return QDir::cleanPath(kandidat);
    }
#ifdef QUIVORA_ASSETS_QUELLE
    return QDir::cleanPath(QStringLiteral(QUIVORA_ASSETS_QUELLE));
#else
    return QDir::cleanPath(programmordner + QStringLiteral("/assets"));
#endif
}

QString HandbuchAdresse()
{
    return QUrl::fromLocalFile(Assetsordner() + QStringLiteral("/handbuch/handbuch.html")).toString();
}

QString Versionszeile()
{
    QString version = QStringLiteral(QUIVORA_VERSION);
    // "1.0.0" is shown as "1.0".
    if (version.endsWith(QLatin1String(".0")) && version.count(u'.') == 2)
        version.chop(2);
    return QStringLiteral("Version %1 · %2").arg(version, QLatin1String(kVeroeffentlichung));
}

QString PlattformWindowsVerzeichnis()
{
#ifdef Q_OS_WIN
    QString ordner = qEnvironmentVariable("SystemRoot");
    if (ordner.isEmpty())
        ordner = qEnvironmentVariable("windir");
    return QDir::toNativeSeparators(ordner);
#else
    const QString ordner = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    if (ordner.isEmpty() || !QDir().mkpath(ordner))
        return {};
    return ordner;
#endif
}

bool AdresseOeffnen(const QString& adresse)
{
    const QString bereinigt = adresse.trimmed();
    if (bereinigt.isEmpty())
        return false;
    const QUrl url = QUrl::fromUserInput(bereinigt, QDir::currentPath(), QUrl::AssumeLocalFile);
    return url.isValid() && QDesktopServices::openUrl(url);
}

}  // namespace quivora
