#include "shell/Plattform.h"

#include "shell/Kunstwerk.h"
#include "shell/Programmstil.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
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

#ifdef QUIVORA_MIT_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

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

const QString kAuswahldatei = QStringLiteral("DURUDOVU.INI");

}  // namespace

void SchriftenEinlesen()
{
#ifdef QUIVORA_MIT_FONTCONFIG
    FcInit();
#endif
}

void AnwendungEinrichten()
{
    QCoreApplication::setApplicationName(QStringLiteral("Quivora"));
    // The desktop entry's name ties the running window to its menu entry and icon (on
    // Wayland the window has no other link to it).
    QGuiApplication::setDesktopFileName(QStringLiteral("de.quivora.Quivora"));
    SchriftersatzEinrichten();
    QApplication::setStyle(new Programmstil);
    // The menu bars stay in their windows, also on desktops with a bar of their own for
    // programs' menus: in full screen the game's menu stays at the top of the screen.
    // Asking the desktop for such a bar would also hold up every start.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    auto* uebersetzer = new QTranslator(qApp);
    if (uebersetzer->load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(uebersetzer);
    else
        delete uebersetzer;
}

void ProgrammsymbolSetzen()
{
    // The installed icon, or the painted one where the program is not installed.
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("quivora"), kunst::Programmsymbol()));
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

bool AdresseOeffnen(const QString& adresse)
{
    const QString bereinigt = adresse.trimmed();
    if (bereinigt.isEmpty())
        return false;
    const QUrl url = QUrl::fromUserInput(bereinigt, QDir::currentPath(), QUrl::AssumeLocalFile);
    return url.isValid() && QDesktopServices::openUrl(url);
}

}  // namespace quivora
