// The platform layer: font faces and sizes, the dialogs' filters, the version line.
#include "Spielfenster.h"

#include "shell/Plattform.h"
#include "shell/QtDialoge.h"

#include <QFontDialog>
#include <QFontInfo>
#include <QFontMetrics>
#include <QTemporaryDir>

namespace quivora::test {
namespace {

// Checks the functions that turn the program's own notions of font, dialog filter, folder and file
// into what Qt and the system expect. Several tests run a table of inputs and expected results
// through one function, and the streamed input names the row that failed. The font tests start
// from a Schrift and look at the QFont made from it, or go on to turn that QFont back into a
// Schrift. The path tests build their folders in a temporary directory, while the environment test
// changes variables of the whole process and puts them back at its end.
TEST(Plattform, SchriftenWerdenErsetztUndInPixelnBemessen)
{
    const struct {
        const char* name;
        int punkte;
        const char* familie;
        // Expected size at 96 pixels and 72 points to the inch, rounded to the nearest pixel: 10
        // points give 13.33 and so 13, 11 give 14.67 and so 15, 36 give exactly 48.
        int pixel;
    } faelle[] = {
        {"Arial", 10, "Liberation Sans", 13},     {"Arial", 11, "Liberation Sans", 15},
        {"Arial", 36, "Liberation Sans", 48},     {"Arial", 37, "Liberation Sans", 49},
        {"Courier New", 11, "Liberation Mono", 15}, {"MS Sans Serif", 8, "Liberation Sans", 11},
    };
    for (const auto& f : faelle) {
        Schrift s;
        s.Name = QString::fromLatin1(f.name);
        s.Groesse = f.punkte;
        const QFont font = QtSchrift(s);
        // QFontInfo reports the family the font system really found, whereas the QFont itself
        // would only repeat the request. The Liberation fonts must therefore be installed for this
        // to pass.
        EXPECT_EQ(QFontInfo(font).family(), QLatin1String(f.familie)) << f.name;
        EXPECT_EQ(font.pixelSize(), f.pixel) << f.name << " " << f.punkte;
    }
}

TEST(Plattform, SchriftAusDemDialogBehaeltDieNamenDesProgramms)
{
    Schrift s;
    s.Name = QStringLiteral("Arial");
    s.Groesse = 14;
    s.Fett = true;
    s.Kursiv = true;
    s.Farbe_ = Farbe{255, 0, 0};
    // A QFont has no colour, so the colour travels beside it as the second argument. The
    // comparison also demands "Arial" back, whatever family the QFont used on the way.
    const Schrift zurueck = ProgrammSchrift(QtSchriftInPunkten(s), s.Farbe_);
    EXPECT_EQ(zurueck, s);
}

TEST(Plattform, SchriftdialogBeginntMitDemStilDerSchrift)
{
    // With Qt's German texts installed, as in the program.
    for (const auto& [fett, kursiv] : {std::pair{false, false}, std::pair{true, false}, std::pair{false, true},
                                       std::pair{true, true}}) {
        Schrift s;
        s.Fett = fett;
        s.Kursiv = kursiv;
        s.Groesse = 12;
        QFontDialog dialog;
        // Qt's own dialog chooses from its lists of families and styles, so currentFont() below
        // tells what it settled on for each pair of bold and italic.
        dialog.setOption(QFontDialog::DontUseNativeDialog);
        dialog.setCurrentFont(QtSchriftInPunkten(s));
        const QFont gezeigt = dialog.currentFont();
        EXPECT_EQ(gezeigt.bold(), fett) << fett << kursiv;
        EXPECT_EQ(gezeigt.italic(), kursiv) << fett << kursiv;
        EXPECT_EQ(gezeigt.pointSize(), 12);
    }
}

TEST(Plattform, DateifilterInQtsForm)
{
    // The program's form alternates description and patterns, all divided by "|". Qt wants the
    // patterns in brackets after their description, a space between patterns and ";;" between
    // filters, so "Texte|*.txt;*.ini" becomes "Texte (*.txt *.ini)".
    const struct {
        const char* programm;
        const char* qt;
    } faelle[] = {
        {"FragenDatei|*.txt", "FragenDatei (*.txt)"},
        {"Fragendateien|*.txt|alle Dateien|*.*", "Fragendateien (*.txt);;alle Dateien (*.*)"},
        {"Texte|*.txt;*.ini", "Texte (*.txt *.ini)"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(QtDialoge::QtFilter(QString::fromLatin1(f.programm)), QString::fromLatin1(f.qt)) << f.programm;
}

TEST(Plattform, VersionszeilePasstInIhrFeld)
{
    const QString zeile = Versionszeile();
    EXPECT_TRUE(zeile.startsWith(u"Version 1.0 ")) << zeile.toStdString();
    EXPECT_TRUE(zeile.contains(u"2026")) << zeile.toStdString();
    Schrift s;
    s.Groesse = 10;
    // The width is measured in pixels with the 10-point program font, so a longer text or a wider
    // font can break this limit.
    EXPECT_LE(QFontMetrics(QtSchrift(s)).horizontalAdvance(zeile), 161);
}

// The selection file on each kind of system: the user's own first, and on Windows the
// one an administrator left in the Windows directory only when the user has none.
TEST(Plattform, AuswahldateiZuerstImEigenenOrdner)
{
    QTemporaryDir wurzel;
    ASSERT_TRUE(wurzel.isValid());
    const QString mitDatei = wurzel.filePath(QStringLiteral("mit"));
    const QString ohneDatei = wurzel.filePath(QStringLiteral("ohne"));
    const QString windowsMitDatei = wurzel.filePath(QStringLiteral("windows"));
    for (const QString& ordner : {mitDatei, ohneDatei, windowsMitDatei})
        ASSERT_TRUE(QDir().mkpath(ordner));
    for (const QString& ordner : {mitDatei, windowsMitDatei}) {
        // The file stays empty: the choice under test depends on the file being there, not on its
        // content.
        QFile f(ordner + QStringLiteral("/DURUDOVU.INI"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // A folder of that name does not count as a file.
    const QString windowsMitOrdner = wurzel.filePath(QStringLiteral("windows2"));
    ASSERT_TRUE(QDir().mkpath(windowsMitOrdner + QStringLiteral("/DURUDOVU.INI")));

    // Expected paths are joined with a forward slash, also for the row that passes the Windows
    // folder with native separators.
    const auto in = [](const QString& ordner) { return ordner + QStringLiteral("/DURUDOVU.INI"); };
    // The Windows folder counts only if it holds a real file. When neither folder has one, the
    // answer is still the path in the user's folder, and it is empty when no folder is given.
    // Systemart::Andere ignores the Windows folder even if the user's folder is empty.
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

TEST(Plattform, BenutzerordnerLiegtBeimBenutzerUndEntstehtBeiBedarf)
{
    for (const Systemart system : {Systemart::Windows, Systemart::Andere}) {
        const QString ordner = Benutzerordner(system);
        ASSERT_FALSE(ordner.isEmpty());
        // This test creates no folder itself, so the check relies on Benutzerordner() making it or
        // on an earlier call having done so.
        EXPECT_TRUE(QFileInfo(ordner).isDir()) << ordner.toStdString();
        EXPECT_TRUE(ordner.startsWith(QDir::homePath() + u'/')) << ordner.toStdString();
        EXPECT_TRUE(ordner.endsWith(u"/Quivora")) << ordner.toStdString();
    }
    // The winners list and the selection file share the user's folder.
    EXPECT_EQ(PlattformWindowsVerzeichnis(), Benutzerordner());
    EXPECT_EQ(PlattformAuswahldatei(), Benutzerordner() + QStringLiteral("/DURUDOVU.INI"));
}

TEST(Plattform, WindowsVerzeichnisAusDerUmgebung)
{
    const QByteArray alteWurzel = qgetenv("SystemRoot");
    const QByteArray altesWindir = qgetenv("windir");
    // SystemRoot wins over windir, an empty SystemRoot lets windir through, and two empty
    // variables give an empty path.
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
    // The loop uses EXPECT rather than ASSERT so that a failed row still reaches these lines;
    // leaving early would keep the table's values for later tests in the same process.
    qputenv("SystemRoot", alteWurzel);
    qputenv("windir", altesWindir);
}

TEST(Plattform, HandbuchLiegtImAssetsordner)
{
    EXPECT_EQ(HandbuchAdresse(), QUrl::fromLocalFile(Assetsordner() + QStringLiteral("/handbuch/handbuch.html")).toString());
    // The comparison above would hold for any folder name, so a file known to belong there shows
    // that Assetsordner() points to the real one.
    EXPECT_TRUE(QFileInfo(Assetsordner() + QStringLiteral("/Allgemeinwissen.txt")).exists()) << Assetsordner().toStdString();
}

}  // namespace
}  // namespace quivora::test
