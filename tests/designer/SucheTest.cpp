/*
 * Checks the search button of the designer, whose effect depends on whether the field SuchBegriffE
 * is open. With the field closed, a click only opens it with a prompt; with it open, a click looks
 * for the next question containing the text. A hit keeps the field open, a miss closes it and
 * leaves the shown question in place. Stepping to another question closes it too, and the next
 * search starts from question 1.
 */
#include "DesignerUmgebung.h"

#include <gtest/gtest.h>

namespace quivora::test {
namespace {

TEST(Suche, ErsterKlickOeffnetDasFeldOhneEtwasZuAendern)
{
    DesignerUmgebung u;
    u.Fuellen(5);
    u.Zeigen(4);
    u.form.Fragentext.Caption = QStringLiteral("ungesichert");
    u.designer.Button_SuchenClick();
    EXPECT_TRUE(u.form.SuchBegriffE.Visible);
    EXPECT_EQ(u.form.SuchBegriffE.Caption, "Bitte_den_Suchbegriff_eingeben");
    EXPECT_TRUE(u.form.SuchBegriffE.FokusAnfordern);
    EXPECT_EQ(u.designer.Zustand.FragenNummer, 4);
    EXPECT_EQ(u.form.Fragentext.Caption, "ungesichert");
    // The opening click must not write the fields back, so the table still holds the old text.
    EXPECT_EQ(u.bestand.Slot(4).FZ1, "Q4");
}

TEST(Suche, KlicksGehenVorwaertsUndSchliessenAmEnde)
{
    DesignerUmgebung u;
    u.Fuellen(10);
    u.bestand.Slot(3).FZ2 = QStringLiteral("Wo liegt die Zugspitze?");
    u.bestand.Slot(8).Antwort[3] = QStringLiteral("0zugspitze\r\nund Watzmann");
    u.Zeigen(5);
    u.designer.Button_SuchenClick();
    u.form.SuchBegriffE.Caption = QStringLiteral("ZUGspitze");

    QStringList verlauf;
    for (int i = 0; i < 3; ++i) {
        u.designer.Button_SuchenClick();
        verlauf << QStringLiteral("%1%2").arg(u.designer.Zustand.FragenNummer).arg(u.form.SuchBegriffE.Visible ? "+" : "-");
    }
    // The first search starts at the front, not at the shown question 5, and so finds 3 before 8.
    // The third finds nothing after 8, closes the field and stays there.
    EXPECT_EQ(verlauf, QStringList({"3+", "8+", "8-"}));
    EXPECT_EQ(u.form.E_Antwort_C.Caption, "zugspitze\r\nund Watzmann");
    EXPECT_EQ(u.form.FragenPointer.Caption, "8");
    EXPECT_EQ(u.form.FragenPointer10.Caption, "8");
}

TEST(Suche, GrossschreibungNurFuerAZUndUmlaute)
{
    const struct {
        const char16_t* begriff;
        const char16_t* text;
        bool gefunden;
    } faelle[] = {
        {u"köln", u"KÖLN", true},   {u"über", u"ÜBER", true},  {u"BÄR", u"bär", true},
        {u"café", u"CAFÉ", false},  {u"straße", u"STRASSE", false},
        {u"1", u"", false},  // the hidden flag of the answers is not searched
        {u"", u"", false},  // an empty text occurs nowhere
        {u"wort ende", u"wort\r\nende", false},
    };
    for (const auto& fall : faelle) {
        const QString begriff = QString::fromUtf16(fall.begriff);
        SCOPED_TRACE(begriff.toStdString());
        DesignerUmgebung u;
        u.Fuellen(2);
        u.bestand.Slot(2).FZ1 = QString::fromUtf16(fall.text);
        // Question 1 must not match any term; its filled-in text "Q1" would match the term "1".
        u.bestand.Slot(1).FZ1 = QStringLiteral("Erste");
        for (int k = 1; k <= 4; ++k)
            u.bestand.Slot(1).Antwort[static_cast<size_t>(k)] = QStringLiteral("0a");
        u.designer.Button_SuchenClick();
        u.form.SuchBegriffE.Caption = begriff;
        u.designer.Button_SuchenClick();
        EXPECT_EQ(u.form.SuchBegriffE.Visible, fall.gefunden);
        EXPECT_EQ(u.designer.Zustand.FragenNummer, fall.gefunden ? 2 : 1);
    }
    EXPECT_EQ(Designer::GrossSchreiben(QStringLiteral("aäöüzéß1")), QStringLiteral("AÄÖÜZéß1"));
}

TEST(Suche, NachEinemSchrittBeginntDieSucheWiederVorn)
{
    DesignerUmgebung u;
    u.Fuellen(6);
    u.designer.Button_SuchenClick();
    u.form.SuchBegriffE.Caption = QStringLiteral("Q");
    u.designer.Button_SuchenClick();
    u.designer.Button_SuchenClick();
    EXPECT_EQ(u.designer.Zustand.FragenNummer, 2);
    u.designer.UpDownFragenPfeil(true);
    EXPECT_FALSE(u.form.SuchBegriffE.Visible);
    u.designer.Button_SuchenClick();
    EXPECT_EQ(u.form.SuchBegriffE.Caption, "Bitte_den_Suchbegriff_eingeben");
    u.form.SuchBegriffE.Caption = QStringLiteral("q");
    u.designer.Button_SuchenClick();
    // Question 2 was the last hit and 3 was shown after the step, so landing on 1 proves that the
    // old search position was dropped.
    EXPECT_EQ(u.designer.Zustand.FragenNummer, 1);
}

}  // namespace
}  // namespace quivora::test
