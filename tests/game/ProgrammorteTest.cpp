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

// The selection file on each kind of system: the user's own first, and on Windows the
// one an administrator left in the Windows directory only when the user has none.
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
    const struct {
        Systemart system;
        QString benutzer;
        QString windows;
        QString erwartet;
    } faelle[] = {
        {Systemart::Windows, mitDatei, windowsMitDatei, in(mitDatei)},
        {Systemart::Windows, ohneDatei, windowsMitDatei, in(windowsMitDatei)},
        {Systemart::Windows, ohneDatei, QDir::toNativeSeparators(windowsMitDatei), in(windowsMitDatei)},
        {Systemart::Windows, ohneDatei, ohneDatei + QStringLiteral("x"), in(ohneDatei)},
        {Systemart::Windows, ohneDatei, windowsMitOrdner, in(ohneDatei)},
        {Systemart::Windows, ohneDatei, QString(), in(ohneDatei)},
        {Systemart::Windows, QString(), windowsMitDatei, in(windowsMitDatei)},
        {Systemart::Windows, QString(), QString(), QString()},
        {Systemart::Andere, ohneDatei, windowsMitDatei, in(ohneDatei)},
        {Systemart::Andere, QString(), windowsMitDatei, QString()},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(AuswahldateiPfad(f.system, f.benutzer, f.windows), f.erwartet)
            << (f.system == Systemart::Windows ? "Windows " : "andere ") << f.benutzer.toStdString() << " | "
            << f.windows.toStdString();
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
