// The fonts, the dialogs' filters, the version line and the handbook's place.
#include "Spielfenster.h"

#include "shell/zeichnen/Schriften.h"
#include "game/Programmorte.h"
#include "shell/dialoge/QtDialoge.h"
#include "shell/start/Anwendung.h"

#include <QFile>
#include <QFontDialog>
#include <QProcess>
#include <QFontInfo>
#include <QFontMetrics>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace quivora::test {
namespace {

TEST(Anwendung, SchriftenWerdenErsetztUndInPixelnBemessen)
{
    // The expected pixels are the points times 96/72, rounded: 10 points give 13.3 and so 13, 11
    // give 14.7 and so 15, 37 give 49.3 and so 49.
    const struct {
        const char* name;
        int punkte;
        const char* familie;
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
        // QFontInfo names the family that is really used, where QFont::family would just repeat
        // the request, so this passes only where the Liberation fonts are available to Qt.
        EXPECT_EQ(QFontInfo(font).family(), QLatin1String(f.familie)) << f.name;
        EXPECT_EQ(font.pixelSize(), f.pixel) << f.name << " " << f.punkte;
    }
}

TEST(Anwendung, SchriftDesProgrammsWirdSelbstGenommenWoDasSystemSieHat)
{
    // Windows has Arial and Courier New themselves; Linux has their metric-compatible
    // faces; the bitmap face MS Sans Serif is drawn with a scalable face of its design.
    const QStringList windows{"Arial", "Courier New", "MS Sans Serif", "Microsoft Sans Serif"};
    const QStringList debian{"Liberation Sans", "Liberation Mono", "DejaVu Sans"};
    const struct {
        const char* name;
        QStringList installiert;
        const char* familie;
    } faelle[] = {
        {"Arial", windows, "Arial"},
        {"arial", windows, "Arial"},
        {"Courier New", windows, "Courier New"},
        {"MS Sans Serif", windows, "Microsoft Sans Serif"},
        {"Arial", debian, "Liberation Sans"},
        {"Courier New", debian, "Liberation Mono"},
        {"MS Sans Serif", debian, "Liberation Sans"},
        {"Arial", {}, "Liberation Sans"},
        {"Comic Sans MS", windows, "Comic Sans MS"},
    };
    for (const auto& f : faelle) {
        // Schriftfamilie asks this predicate which families exist, so each row plays a system
        // without its fonts being there. The comparison is case-sensitive, yet arial must come out
        // as Arial; with nothing installed Arial still becomes Liberation Sans, and Comic Sans MS,
        // which is not in the list, is passed through.
        const auto installiert = [&](const QString& familie) { return f.installiert.contains(familie); };
        EXPECT_EQ(Schriftfamilie(QString::fromLatin1(f.name), installiert), QLatin1String(f.familie))
            << f.name << " auf " << f.installiert.join(QLatin1Char(',')).toStdString();
    }
}

TEST(Anwendung, SchriftAusDemDialogBehaeltDieNamenDesProgramms)
{
    Schrift s;
    s.Name = QStringLiteral("Arial");
    s.Groesse = 14;
    s.Fett = true;
    s.Kursiv = true;
    s.Farbe_ = Farbe{255, 0, 0};
    // A QFont carries no colour, so it is handed over beside the font; without it the red would be
    // lost on the way back.
    const Schrift zurueck = ProgrammSchrift(QtSchriftInPunkten(s), s.Farbe_);
    EXPECT_EQ(zurueck, s);
}

TEST(Anwendung, SchriftdialogBeginntMitDemStilDerSchrift)
{
    // With Qt's German texts installed, as in the program.
    for (const auto& [fett, kursiv] : {std::pair{false, false}, std::pair{true, false}, std::pair{false, true},
                                       std::pair{true, true}}) {
        Schrift s;
        s.Fett = fett;
        s.Kursiv = kursiv;
        s.Groesse = 12;
        QFontDialog dialog;
        dialog.setOption(QFontDialog::DontUseNativeDialog);
        // The font is not taken from QtSchrift, which sizes in pixels and so leaves
        // QFont::pointSize at -1.
        dialog.setCurrentFont(QtSchriftInPunkten(s));
        const QFont gezeigt = dialog.currentFont();
        EXPECT_EQ(gezeigt.bold(), fett) << fett << kursiv;
        EXPECT_EQ(gezeigt.italic(), kursiv) << fett << kursiv;
        EXPECT_EQ(gezeigt.pointSize(), 12);
    }
}

TEST(Anwendung, DateifilterInQtsForm)
{
    // The program's form lists description and pattern in turn, split by bars; Qt wants the
    // pattern in brackets, pairs joined by two semicolons and several patterns split by blanks.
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

TEST(Anwendung, VersionszeilePasstInIhrFeld)
{
    const QString zeile = Versionszeile();
    EXPECT_TRUE(zeile.startsWith(u"Version ")) << zeile.toStdString();
    EXPECT_TRUE(zeile.contains(QRegularExpression(QStringLiteral("^Version [0-9]+\\.[0-9]+\\.[0-9]+ · \\S+ 20[0-9][0-9]$"))))
        << zeile.toStdString();
    Schrift s;
    s.Groesse = 10;
    // QtSchrift sizes in pixels, so the measured width can be held against a limit of 161 pixels.
    EXPECT_LE(QFontMetrics(QtSchrift(s)).horizontalAdvance(zeile), 161);
}

TEST(Anwendung, HandbuchLiegtImAssetsordner)
{
    EXPECT_EQ(HandbuchAdresse(), QUrl::fromLocalFile(Assetsordner() + QStringLiteral("/handbuch/handbuch.html")).toString());
    // The address check above uses Assetsordner on both sides and would hold for a wrong folder
    // too; a file expected in it shows that the folder is the right one.
    EXPECT_TRUE(QFileInfo(Assetsordner() + QStringLiteral("/Allgemeinwissen.txt")).exists()) << Assetsordner().toStdString();
}

// Opening the handbook reports when nothing opened it: at once for a file that is not
// there, and later when xdg-open finds no browser (it ends with 3) or the browser fails (4).
TEST(Anwendung, AdresseOeffnenMeldetWennKeinBrowserSieOeffnet)
{
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QString seite = ordner.filePath(QStringLiteral("handbuch.html"));
    QFile f(seite);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    const QByteArray alterPfad = qgetenv("PATH");
    // With just the temporary folder in PATH, the xdg-open found there is the script written
    // below, which names /bin/sh in full and needs no PATH itself. From here on the test uses
    // EXPECT, because a failing ASSERT would leave before PATH is restored.
    qputenv("PATH", QFile::encodeName(ordner.path()));
    const auto oeffner = [&ordner](int code) {
        QFile skript(ordner.filePath(QStringLiteral("xdg-open")));
        EXPECT_TRUE(skript.open(QIODevice::WriteOnly | QIODevice::Truncate));
        skript.write(QStringLiteral("#!/bin/sh\nexit %1\n").arg(code).toUtf8());
        // The script must be executable to be started; skript closes the file on leaving the
        // lambda, so its text is written out before the opener runs.
        skript.setPermissions(skript.permissions() | QFileDevice::ExeOwner);
    };
    const struct {
        int code;
        bool gemeldet;
    } faelle[] = {{3, true}, {4, true}, {0, false}};
    for (const auto& fall : faelle) {
        oeffner(fall.code);
        bool gemeldet = false;
        // The start succeeds even for exit codes 3 and 4, so the result is true; the failure
        // arrives later through the callback.
        EXPECT_TRUE(AdresseOeffnen(QUrl::fromLocalFile(seite).toString(), [&gemeldet] { gemeldet = true; }));
        // The opener's end is seen through the event loop, and then the process goes.
        const bool fertig = QTest::qWaitFor(
            [] {
                // Objects given to deleteLater go when this event is delivered; once no QProcess
                // is left under qApp, the opener has ended and gemeldet can be read.
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                return qApp->findChildren<QProcess*>().isEmpty();
            },
            5000);
        EXPECT_TRUE(fertig) << fall.code;
        EXPECT_EQ(gemeldet, fall.gemeldet) << fall.code;
    }
    EXPECT_FALSE(AdresseOeffnen(QUrl::fromLocalFile(ordner.filePath(QStringLiteral("fehlt.html"))).toString()));
    EXPECT_FALSE(AdresseOeffnen(QStringLiteral("  ")));
    qputenv("PATH", alterPfad);
}

}  // namespace
}  // namespace quivora::test
