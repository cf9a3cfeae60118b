// What the teacher types into a question is kept and counted, wherever the question
// stands and whichever command leaves it.
#include "DesignerUmgebung.h"

#include <QFile>
#include <QTemporaryDir>

#include <functional>

#include <gtest/gtest.h>

namespace quivora::test {
namespace {

TEST(Getippt, FrageHinterDerZahlWirdBehaltenUndGezaehlt)
{
    struct Fall {
        const char* name;
        int fragenzahl;  // questions Q1.. in the table
        int gezeigt;     // the slot typed into: the first one of an empty table, or just beyond the count
        std::function<void(Designer&)> befehl;
        int zahlDanach;
    };
    const Fall faelle[] = {
        {"LeereTabellePfeilHoch", 0, 1, [](Designer& d) { d.UpDownFragenPfeil(true); }, 2},
        {"LeereTabellePfeilRunter", 0, 1, [](Designer& d) { d.UpDownFragenPfeil(false); }, 1},
        {"HinterDemEndePfeilRunter", 3, 4, [](Designer& d) { d.UpDownFragenPfeil(false); }, 4},
        {"HinterDemEndeLoeschenDesVorigen", 3, 4,
         [](Designer& d) {
             d.UpDownFragenPfeil(false);
             d.Button_Frage_loeschenClick();
         },
         3},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        DesignerUmgebung u;
        u.Fuellen(fall.fragenzahl);
        u.form.FragenPointer.Caption = QString::number(fall.gezeigt);
        u.Zeigen(fall.gezeigt);
        u.form.Fragentext.Caption = QStringLiteral("Neu getippt");
        fall.befehl(u.designer);
        EXPECT_EQ(u.bestand.Fragenzahl, fall.zahlDanach);
        EXPECT_TRUE(u.Tabelle().contains(QStringLiteral("Neu getippt"))) << u.Tabelle().toStdString();
    }
}

TEST(Getippt, SpeichernEinerLeerenTabelleSchreibtDieGetippteFrage)
{
    DesignerUmgebung u;
    QTemporaryDir ordner;
    u.bestand.Fragendatei = ordner.filePath(QStringLiteral("neu.txt"));
    u.Fuellen(0);
    u.form.Fragentext.Caption = QStringLiteral("Erste Frage");
    u.designer.Speichern1Click();

    QFile datei(u.bestand.Fragendatei);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    const QByteArray inhalt = datei.readAll();
    EXPECT_TRUE(inhalt.contains("Fragen=1\r\n")) << inhalt.toStdString();
    EXPECT_TRUE(inhalt.contains("[1]\r\nFZ1=Erste Frage\r\n")) << inhalt.toStdString();
    EXPECT_EQ(u.form.FragenZahlAnz.Caption, "1");
}

}  // namespace
}  // namespace quivora::test
