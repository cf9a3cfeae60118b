/*
 * Checks paging through the questions in the designer form, by one and by ten. A step first writes
 * the fields back to the question in Zustand.FragenNummer, then works out the target from the
 * number in FragenPointer, then shows that target. The typed number thus picks the target but not
 * the slot that is written. A step of one past the last question appends a blank one, whereas a
 * step of ten stops at the last.
 */
#include "DesignerUmgebung.h"

#include "dateien/Fehler.h"

#include <gtest/gtest.h>

namespace quivora::test {
namespace {

TEST(Navigation, HinterDieLetzteFrageHaengtEineLeereAn)
{
    DesignerUmgebung u;
    u.Fuellen(3);
    u.form.FragenPointer.Caption = QStringLiteral("3");
    u.designer.UpDownFragenPfeil(false);  // typed 3, one down: shows 2
    EXPECT_EQ(u.designer.Zustand.FragenNummer, 2);
    u.form.FragenPointer.Caption = QStringLiteral("3");
    u.form.Fragentext.Caption = QStringLiteral("Q3 neu");
    u.designer.UpDownFragenPfeil(true);

    // The typed 3 plus one gives 4, which is past the three existing questions, so the table grows
    // by one blank question.
    EXPECT_EQ(u.bestand.Fragenzahl, 4);
    EXPECT_EQ(u.designer.Zustand.FragenNummer, 4);
    EXPECT_EQ(u.bestand.Slot(4), u.bestand.LeereFrage);
    EXPECT_EQ(u.form.FragenZahlAnz.Caption, "4");
    EXPECT_EQ(u.form.FragenPointer.Caption, "4");
    EXPECT_EQ(u.form.FragenPointer10.Caption, "4");
    EXPECT_EQ(u.form.UpDown_Fragen_10.Max, 4);
    EXPECT_EQ(u.form.ComboBoxMin.ItemIndex, 15);
    EXPECT_EQ(u.form.ComboBoxMax.ItemIndex, 0);
    EXPECT_EQ(u.Farben(), "GRRR");
    EXPECT_EQ(u.form.E_Antwort_A.Caption, "\r\n");
    // The fields belonged to the shown question 2, whatever number was typed.
    EXPECT_EQ(u.bestand.Slot(2).FZ1, "Q3 neu");
    EXPECT_EQ(u.bestand.Slot(3).FZ1, "Q3");

    // Leaving the new question untouched keeps it blank, and counted.
    u.designer.UpDownFragenPfeil(false);
    EXPECT_EQ(u.bestand.Slot(4), u.bestand.LeereFrage);
    EXPECT_EQ(u.bestand.Fragenzahl, 4);
}

TEST(Navigation, AnDenEndenWirdNurZurueckgeschriebenUndNeuGezeigt)
{
    DesignerUmgebung u;
    u.Fuellen(5000);
    // Question 1 has nothing below it and 5000 is the upper limit, so neither step moves or
    // appends. The edit is still stored, and the field is filled afresh from the table, which adds
    // the line breaks of the two empty lines.
    for (const auto& [nummer, hoch] : {std::pair{1, false}, std::pair{5000, true}}) {
        u.Zeigen(nummer);
        u.form.Fragentext.Caption = QStringLiteral("geaendert");
        u.designer.UpDownFragenPfeil(hoch);
        EXPECT_EQ(u.designer.Zustand.FragenNummer, nummer);
        EXPECT_EQ(u.bestand.Slot(nummer).FZ1, "geaendert");
        EXPECT_EQ(u.form.Fragentext.Caption, "geaendert\r\n\r\n");
        EXPECT_EQ(u.bestand.Fragenzahl, 5000);
    }
}

TEST(Navigation, EingetippteNummernBleibenImBereich)
{
    struct Fall {
        const char* getippt;
        bool hoch;
        int gezeigt;
        int fragenzahl;
    };
    // Numbers below 1 count as 1, so "-5" and up gives 2. One past the end is taken as typed: "11"
    // and up gives 12, and the count follows to 12. Anything further out falls back to the last
    // question, so "25" and up gives 11, and "7000" and down gives 9.
    const Fall faelle[] = {
        {"7", true, 8, 10},    {"0", false, 1, 10},   {"-5", true, 2, 10},
        {"11", true, 12, 12},  {"25", true, 11, 11},  {"7000", false, 9, 10},
        {"1000", false, 9, 10},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.getippt);
        DesignerUmgebung u;
        u.Fuellen(10);
        u.form.FragenPointer.Caption = QString::fromLatin1(fall.getippt);
        u.designer.UpDownFragenPfeil(fall.hoch);
        EXPECT_EQ(u.designer.Zustand.FragenNummer, fall.gezeigt);
        EXPECT_EQ(u.bestand.Fragenzahl, fall.fragenzahl);
    }
}

TEST(Navigation, AufEinerLeerenTabelleEntstehtFrageEins)
{
    DesignerUmgebung u;
    u.Fuellen(0);
    u.form.FragenPointer.Caption = QStringLiteral("9");
    // Even a step down has to end on a real question, so the empty table gains question 1 whatever
    // was typed.
    u.designer.UpDownFragenPfeil(false);
    EXPECT_EQ(u.designer.Zustand.FragenNummer, 1);
    EXPECT_EQ(u.bestand.Fragenzahl, 1);
}

TEST(Navigation, Frage1000ZeigtSichOhneTrennzeichen)
{
    DesignerUmgebung u;
    u.Fuellen(2000);
    u.form.FragenPointer.Caption = QStringLiteral("999");
    u.designer.UpDownFragenPfeil(true);
    EXPECT_EQ(u.form.FragenPointer.Caption, "1000");
    // This step reads back the caption that the previous one wrote, so "1000" must stay readable
    // as a plain number.
    u.designer.UpDownFragenPfeil(true);
    EXPECT_EQ(u.form.FragenPointer.Caption, "1001");
    EXPECT_EQ(u.form.Fragentext.Caption, "Q1001\r\n\r\n");
}

TEST(Navigation, KeineZahlGibtDenKonvertierungsfehlerNachDemZurueckschreiben)
{
    DesignerUmgebung u;
    u.Fuellen(5);
    u.Zeigen(3);
    u.form.Fragentext.Caption = QStringLiteral("neu");
    u.form.FragenPointer.Caption = QStringLiteral("abc");
    try {
        u.designer.UpDownFragenPfeil(true);
        ADD_FAILURE() << "keine Ausnahme";
    } catch (const KonvertierungsFehler& f) {
        EXPECT_EQ(f.Text(), "'abc' ist kein gültiger Integerwert");
    }
    EXPECT_EQ(u.bestand.Slot(3).FZ1, "neu");
    EXPECT_EQ(u.designer.Zustand.FragenNummer, 3);
    EXPECT_EQ(u.bestand.Fragenzahl, 5);
    // The missing line breaks show that the question was not displayed again: the error stops the
    // step after the write-back but before the move.
    EXPECT_EQ(u.form.Fragentext.Caption, "neu");
}

TEST(Navigation, ZehnerschritteEndenAmMaximumUndVerlaengernNie)
{
    DesignerUmgebung u;
    u.Fuellen(25);
    u.form.SuchBegriffE.Show();
    QStringList gezeigt;
    for (int i = 0; i < 4; ++i) {
        u.designer.UpDown_Fragen_10Pfeil(true);
        gezeigt << u.form.FragenPointer.Caption;
    }
    // From question 1 the steps reach 11 and 21; 31 is cut to 25, where the last step stays.
    EXPECT_EQ(gezeigt, QStringList({"11", "21", "25", "25"}));
    EXPECT_EQ(u.bestand.Fragenzahl, 25);
    EXPECT_FALSE(u.form.SuchBegriffE.Visible);
    u.designer.UpDown_Fragen_10Pfeil(false);
    EXPECT_EQ(u.designer.Zustand.FragenNummer, 15);
    EXPECT_EQ(u.form.Fragentext.Caption, "Q15\r\n\r\n");
}

TEST(Navigation, SchrittNachObenSchliesstDasSuchfeld)
{
    DesignerUmgebung u;
    u.Fuellen(5);
    u.form.SuchBegriffE.Show();
    u.designer.UpDownFragenPfeil(true);
    EXPECT_FALSE(u.form.SuchBegriffE.Visible);
    EXPECT_EQ(u.form.FragenPointer10.Caption, "2");
}

}  // namespace
}  // namespace quivora::test
