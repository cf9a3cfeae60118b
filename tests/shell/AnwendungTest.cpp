// The fonts, the dialogs' filters, the version line and the handbook's place.
#include "Spielfenster.h"

#include "shell/zeichnen/Schriften.h"
#include "game/Programmorte.h"
#include "shell/dialoge/QtDialoge.h"

#include <QFontDialog>
#include <QFontInfo>
#include <QFontMetrics>

namespace quivora::test {
namespace {

TEST(Anwendung, SchriftenWerdenErsetztUndInPixelnBemessen)
{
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
        EXPECT_EQ(QFontInfo(font).family(), QLatin1String(f.familie)) << f.name;
        EXPECT_EQ(font.pixelSize(), f.pixel) << f.name << " " << f.punkte;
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
        dialog.setCurrentFont(QtSchriftInPunkten(s));
        const QFont gezeigt = dialog.currentFont();
        EXPECT_EQ(gezeigt.bold(), fett) << fett << kursiv;
        EXPECT_EQ(gezeigt.italic(), kursiv) << fett << kursiv;
        EXPECT_EQ(gezeigt.pointSize(), 12);
    }
}

TEST(Anwendung, DateifilterInQtsForm)
{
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
    EXPECT_TRUE(zeile.startsWith(u"Version 1.0 ")) << zeile.toStdString();
    EXPECT_TRUE(zeile.contains(u"2026")) << zeile.toStdString();
    Schrift s;
    s.Groesse = 10;
    EXPECT_LE(QFontMetrics(QtSchrift(s)).horizontalAdvance(zeile), 161);
}

TEST(Anwendung, HandbuchLiegtImAssetsordner)
{
    EXPECT_EQ(HandbuchAdresse(), QUrl::fromLocalFile(Assetsordner() + QStringLiteral("/handbuch/handbuch.html")).toString());
    EXPECT_TRUE(QFileInfo(Assetsordner() + QStringLiteral("/Allgemeinwissen.txt")).exists()) << Assetsordner().toStdString();
}

}  // namespace
}  // namespace quivora::test
