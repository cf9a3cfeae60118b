// Where the program keeps the user's files: the user's own folder, the selection file on
// each kind of system, the Windows directory.
#include "game/Programmorte.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace quivora {
namespace {

// The selection file on each kind of system: the user's own first, then one that an
// administrator left in the system's folders, and on Windows then the one in the Windows
// directory.
TEST(Programmorte, AuswahldateiZuerstImEigenenOrdner)
{
    QTemporaryDir wurzel;
    ASSERT_TRUE(wurzel.isValid());
    const QString mitDatei = wurzel.filePath(QStringLiteral("mit"));
    const QString ohneDatei = wurzel.filePath(QStringLiteral("ohne"));
    const QString windowsMitDatei = wurzel.filePath(QStringLiteral("windows"));
    for (const QString& ordner : {mitDatei, ohneDatei, windowsMitDatei})
        ASSERT_TRUE(QDir().mkpath(ordner));
    for (const QString& ordner : {mitDatei, windowsMitDatei}) {
        QFile f(ordner + QStringLiteral("/DURUDOVU.INI"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // A folder of that name does not count as a file.
    const QString windowsMitOrdner = wurzel.filePath(QStringLiteral("windows2"));
    ASSERT_TRUE(QDir().mkpath(windowsMitOrdner + QStringLiteral("/DURUDOVU.INI")));

    const auto in = [](const QString& ordner) { return ordner + QStringLiteral("/DURUDOVU.INI"); };
    const QStringList keine;
    const QStringList systemOhne{ohneDatei, windowsMitOrdner};
    const QStringList systemMit{ohneDatei, windowsMitDatei};
    const struct {
        Systemart system;
        QString benutzer;
        QStringList systemordner;
        QString windows;
        QString erwartet;
    } faelle[] = {
        {Systemart::Windows, mitDatei, keine, windowsMitDatei, in(mitDatei)},
        {Systemart::Windows, ohneDatei, keine, windowsMitDatei, in(windowsMitDatei)},
        {Systemart::Windows, ohneDatei, keine, QDir::toNativeSeparators(windowsMitDatei), in(windowsMitDatei)},
        {Systemart::Windows, ohneDatei, keine, ohneDatei + QStringLiteral("x"), in(ohneDatei)},
        {Systemart::Windows, ohneDatei, keine, windowsMitOrdner, in(ohneDatei)},
        {Systemart::Windows, ohneDatei, keine, QString(), in(ohneDatei)},
        {Systemart::Windows, QString(), keine, windowsMitDatei, in(windowsMitDatei)},
        {Systemart::Windows, QString(), keine, QString(), QString()},
        {Systemart::Andere, ohneDatei, keine, windowsMitDatei, in(ohneDatei)},
        {Systemart::Andere, QString(), keine, windowsMitDatei, QString()},
        // The system's folders come after the user's own and before the Windows directory.
        {Systemart::Andere, ohneDatei, systemMit, QString(), in(windowsMitDatei)},
        {Systemart::Andere, mitDatei, systemMit, QString(), in(mitDatei)},
        {Systemart::Andere, ohneDatei, systemOhne, QString(), in(ohneDatei)},
        {Systemart::Windows, ohneDatei, {mitDatei}, windowsMitDatei, in(mitDatei)},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(AuswahldateiPfad(f.system, f.benutzer, f.systemordner, f.windows), f.erwartet)
            << (f.system == Systemart::Windows ? "Windows " : "andere ") << f.benutzer.toStdString() << " | "
            << f.systemordner.join(u',').toStdString() << " | " << f.windows.toStdString();
}

TEST(Programmorte, BenutzerordnerLiegtBeimBenutzerUndEntstehtBeiBedarf)
{
    // In a home of its own, as the program names itself.
    QTemporaryDir heim;
    ASSERT_TRUE(heim.isValid());
    const QByteArray altesHeim = qgetenv("HOME");
    const QByteArray alteKonfiguration = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", QFile::encodeName(heim.path()));
    qunsetenv("XDG_CONFIG_HOME");
    QCoreApplication::setApplicationName(QStringLiteral("Quivora"));
    for (const Systemart system : {Systemart::Windows, Systemart::Andere}) {
        const QString ordner = Benutzerordner(system);
        ASSERT_FALSE(ordner.isEmpty());
        EXPECT_TRUE(QFileInfo(ordner).isDir()) << ordner.toStdString();
        EXPECT_TRUE(ordner.startsWith(QDir::homePath() + u'/')) << ordner.toStdString();
        EXPECT_TRUE(ordner.endsWith(u"/Quivora")) << ordner.toStdString();
    }
    // The winners list and the selection file share the user's folder.
    EXPECT_EQ(PlattformWindowsVerzeichnis(), Benutzerordner());
    EXPECT_EQ(PlattformAuswahldatei(), Benutzerordner() + QStringLiteral("/DURUDOVU.INI"));
    qputenv("HOME", altesHeim);
    if (!alteKonfiguration.isNull())
        qputenv("XDG_CONFIG_HOME", alteKonfiguration);
}

// An administrator's selection file in the system's configuration folders (on Linux
// /etc/xdg/Quivora, as XDG_CONFIG_DIRS names them) counts for every user who has none
// of their own; the first of those folders that has one wins.
TEST(Programmorte, AuswahldateiDesAdministratorsInDenSystemordnern)
{
    QTemporaryDir wurzel;
    ASSERT_TRUE(wurzel.isValid());
    const QByteArray altesHeim = qgetenv("HOME");
    const QByteArray alteKonfiguration = qgetenv("XDG_CONFIG_HOME");
    const QByteArray alteSystemordner = qgetenv("XDG_CONFIG_DIRS");
    qputenv("HOME", QFile::encodeName(wurzel.filePath(QStringLiteral("heim"))));
    qunsetenv("XDG_CONFIG_HOME");
    const QString leer = wurzel.filePath(QStringLiteral("etc1"));
    const QString schule = wurzel.filePath(QStringLiteral("etc2"));
    const QString spaeter = wurzel.filePath(QStringLiteral("etc3"));
    qputenv("XDG_CONFIG_DIRS", QFile::encodeName(leer + u':' + schule + u':' + spaeter));
    QCoreApplication::setApplicationName(QStringLiteral("Quivora"));
    const auto anlegen = [](const QString& ordner) {
        EXPECT_TRUE(QDir().mkpath(ordner + QStringLiteral("/Quivora")));
        QFile f(ordner + QStringLiteral("/Quivora/DURUDOVU.INI"));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        return f.fileName();
    };
    ASSERT_TRUE(QDir().mkpath(leer + QStringLiteral("/Quivora")));
    const QString fuerAlle = anlegen(schule);
    anlegen(spaeter);

    EXPECT_EQ(PlattformAuswahldatei(), fuerAlle);
    const QString eigene = anlegen(QDir::homePath() + QStringLiteral("/.config"));
    EXPECT_EQ(PlattformAuswahldatei(), eigene);

    qputenv("HOME", altesHeim);
    if (!alteKonfiguration.isNull())
        qputenv("XDG_CONFIG_HOME", alteKonfiguration);
    if (alteSystemordner.isNull())
        qunsetenv("XDG_CONFIG_DIRS");
    else
        qputenv("XDG_CONFIG_DIRS", alteSystemordner);
}

TEST(Programmorte, WindowsVerzeichnisAusDerUmgebung)
{
    const QByteArray alteWurzel = qgetenv("SystemRoot");
    const QByteArray altesWindir = qgetenv("windir");
    const struct {
        const char* systemRoot;
        const char* windir;
        const char* erwartet;
    } faelle[] = {
        {"C:\\Windows", "D:\\WINNT", "C:\\Windows"},
        {"", "D:\\WINNT", "D:\\WINNT"},
        {"", "", ""},
    };
    for (const auto& f : faelle) {
        qputenv("SystemRoot", f.systemRoot);
        qputenv("windir", f.windir);
        EXPECT_EQ(WindowsVerzeichnisDesSystems(), QString::fromLatin1(f.erwartet)) << f.systemRoot << " " << f.windir;
    }
    qputenv("SystemRoot", alteWurzel);
    qputenv("windir", altesWindir);
}

}  // namespace
}  // namespace quivora
