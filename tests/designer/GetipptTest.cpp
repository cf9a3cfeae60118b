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

// Searching and importing take over what was typed into the question on screen first.
TEST(Getippt, SuchenUndImportierenUebernehmenDieFelderZuerst)
{
    QTemporaryDir ordner;
    const QString importdatei = ordner.filePath(QStringLiteral("import.txt"));
    {
        QFile datei(importdatei);
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
        datei.write("[Thema]\r\nThema=I\r\nFragen=1\r\nAutor=A\r\n\r\n[1]\r\nFZ1=Importiert\r\nFZ2=\r\nFZ3=\r\n"
                    "Min=0\r\nMax=0\r\nAntwort_1=1a\r\nAntwort_2=0b\r\nAntwort_3=0c\r\nAntwort_4=0d\r\n\r\n");
    }
    const std::pair<const char*, std::function<void(DesignerUmgebung&)>> befehle[] = {
        {"Suchen",
         [](DesignerUmgebung& u) {
             u.designer.Button_SuchenClick();
             u.form.SuchBegriffE.Caption = QStringLiteral("Q3");
             u.designer.Button_SuchenClick();
         }},
        {"Importieren",
         [&](DesignerUmgebung& u) {
             u.dialoge.Dateien.push_back(importdatei);
             u.designer.Importieren1Click();
         }},
    };
    for (const auto& [name, befehl] : befehle) {
        SCOPED_TRACE(name);
        DesignerUmgebung u;
        u.Fuellen(3);
        u.form.Fragentext.Caption = QStringLiteral("Getippt");
        befehl(u);
        EXPECT_EQ(u.bestand.Slot(1).FZ1, "Getippt");
        EXPECT_NE(u.designer.Zustand.FragenNummer, 1);
    }
}

// "Öffnen" and the window's close box ask before they drop changes that are not saved.
TEST(Getippt, OeffnenUndSchliessenFragenVorDemVerwerfen)
{
    using Wahl = Dialoge::Wahl;
    struct Fall {
        const char* name;
        bool schliessen;  // the close box, else "Öffnen"
        bool tippen;
        std::optional<Wahl> wahl;  // the answer to the box; none: no box expected
        bool gespeichert;
        bool weiter;  // the open dialog appeared, or the window closed
    };
    const Fall faelle[] = {
        {"OeffnenUnveraendert", false, false, std::nullopt, false, true},
        {"OeffnenJa", false, true, Wahl::Ja, true, true},
        {"OeffnenNein", false, true, Wahl::Nein, false, true},
        {"OeffnenAbbrechen", false, true, Wahl::Abbrechen, false, false},
        {"SchliessenJa", true, true, Wahl::Ja, true, true},
        {"SchliessenNein", true, true, Wahl::Nein, false, true},
        {"SchliessenAbbrechen", true, true, Wahl::Abbrechen, false, false},
    };
    const QString frage = QStringLiteral("Änderungen an der Fragendatei speichern?");
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        DesignerUmgebung u;
        QTemporaryDir ordner;
        u.bestand.Fragendatei = ordner.filePath(QStringLiteral("f.txt"));
        u.Fuellen(3);
        u.designer.Anzeigen();
        if (fall.tippen)
            u.form.E_Antwort_B.Caption = QStringLiteral("geändert");
        if (fall.wahl)
            u.dialoge.Wahlen.push_back(*fall.wahl);
        if (fall.schliessen)
            u.designer.FormClose();
        else
            u.designer.ffnen1Click();

        EXPECT_EQ(u.dialoge.Texte(), fall.wahl ? QStringList{frage} : QStringList{});
        EXPECT_EQ(QFile::exists(u.bestand.Fragendatei), fall.gespeichert);
        if (fall.schliessen)
            EXPECT_EQ(u.SpielGezeigt, fall.weiter ? 1 : 0);
        else
            EXPECT_EQ(u.dialoge.Protokoll.back().Art == u"Oeffnen", fall.weiter);
    }
}

// Without changes the close box works like "Zurück", with its own box.
TEST(Getippt, SchliessenOhneAenderungFragtWieZurueck)
{
    DesignerUmgebung u;
    u.Fuellen(3);
    u.designer.Anzeigen();
    u.designer.UpDownFragenPfeil(true);  // only viewing
    u.dialoge.Antworten.push_back(true);
    u.designer.FormClose();
    EXPECT_EQ(u.SpielGezeigt, 1);
    EXPECT_EQ(u.dialoge.Protokoll.back().Art, "Bestaetigen");
}

}  // namespace
}  // namespace quivora::test

namespace quivora::test {
namespace {

// A save that would write "?" for some characters names them first and lets the
// teacher cancel; on "Ja" the stand-ins are used and the rest becomes "?".
TEST(Getippt, SpeichernNenntZeichenDieDieDateiNichtHaltenKann)
{
    for (const bool ja : {false, true}) {
        SCOPED_TRACE(ja);
        DesignerUmgebung u;
        QTemporaryDir ordner;
        u.bestand.Fragendatei = ordner.filePath(QStringLiteral("f.txt"));
        u.Fuellen(3);
        u.bestand.Slot(3).FZ2 = QStringLiteral("Wurzel √2 ≈ 1,41");
        u.form.E_TitelZeile.Caption = QStringLiteral("Mathe − Physik");
        u.dialoge.Antworten.push_back(ja);
        u.designer.Speichern1Click();

        ASSERT_EQ(u.dialoge.Texte().size(), 1);
        const QString text = u.dialoge.Texte().constFirst();
        EXPECT_TRUE(text.contains(QStringLiteral("Titel: − (wird zu -)"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("Frage 3: √, ≈ (wird zu ~)"))) << text.toStdString();
        QFile datei(u.bestand.Fragendatei);
        EXPECT_EQ(datei.exists(), ja);
        if (!ja)
            continue;
        ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
        const QByteArray inhalt = datei.readAll();
        EXPECT_TRUE(inhalt.contains("Thema=Mathe - Physik\r\n")) << inhalt.toStdString();
        EXPECT_TRUE(inhalt.contains("FZ2=Wurzel ?2 ~ 1,41\r\n")) << inhalt.toStdString();
        EXPECT_EQ(u.form.E_TitelZeile.Caption, "Mathe - Physik");
    }
}

}  // namespace
}  // namespace quivora::test

namespace quivora::test {
namespace {

// Typing may not make a field need a fourth row; text loaded with longer lines may
// stay as it is but not grow. The test fields wrap at 40 characters.
TEST(Getippt, EingabeBleibtInDreiZeilen)
{
    DesignerUmgebung u;
    const QString zeile40(40, u'x');
    const struct {
        const char* name;
        QString alt, neu;
        bool passt;
    } faelle[] = {
        {"LeereFrageDritteZeile", "\r\n\r\n", "\r\n\r\nabc", true},
        {"DritteZeileBrichtUm", "\r\n\r\n" + zeile40, "\r\n\r\n" + zeile40 + "y", false},
        {"ZweiteZeileBrichtUm", "a\r\n" + zeile40 + "\r\nc", "a\r\n" + zeile40 + "y\r\nc", false},
        {"VierterUmbruch", "a\r\nb\r\nc", "a\r\nb\r\nc\r\n", false},
        {"LangGeladenBleibtBearbeitbar", QString(100, u'w') + "\r\nb\r\nc", QString(99, u'w') + "\r\nb\r\nc", true},
        {"LangGeladenWaechstNicht", QString(100, u'w') + "\r\nb\r\nc", QString(100, u'w') + "\r\nb\r\nc\r\nd", false},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        EXPECT_EQ(u.designer.EingabePasst(u.form.Fragentext, fall.alt, fall.neu), fall.passt);
        EXPECT_EQ(u.designer.EingabePasst(u.form.E_Antwort_B, fall.alt, fall.neu), fall.passt);
    }
}

}  // namespace
}  // namespace quivora::test
