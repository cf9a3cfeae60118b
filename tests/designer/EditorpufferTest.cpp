/*
 * Checks both directions between a table slot and the editor's fields: EditorFuellen shows a slot,
 * EditorUebernehmen writes the fields back. In a slot the first character of an answer says
 * whether it is right, while on screen the field's colour does; amounts become positions on a
 * ladder of steps. Showing a question also sets the state that FelderGeaendert compares with, so a
 * question that was just viewed is not rewritten. The letter buttons are tested through the
 * colours they leave.
 */
#include "DesignerUmgebung.h"

#include "game/Spielzustand.h"

#include <functional>

#include <gtest/gtest.h>

namespace quivora::test {
namespace {

const QString kZE = QStringLiteral("\r\n");

// One slot and the screen it must give. The indices are positions in the two range boxes, farben
// holds G or R for answers 1 to 4, and texte holds the answers without their leading mark.
struct FuellFall {
    const char* name;
    Frage frage;
    int minIndex, maxIndex;
    QString farben;
    std::array<QString, 4> texte;
    qint32 minDanach, maxDanach;  // the slot's range right after showing it: unchanged
};

// FZ2 stays empty, so the text shown is "Eins", a blank line, "Drei"; a display that skipped empty
// lines would fail. Each answer carries its own 1 or 0 in front.
Frage Mit(qint32 min, qint32 max, std::array<QString, 4> antworten)
{
    Frage f;
    f.FZ1 = QStringLiteral("Eins");
    f.FZ3 = QStringLiteral("Drei");
    f.Min = min;
    f.Max = max;
    // Antwort counts from 1 and the array from 0, hence the shift.
    for (int k = 1; k <= 4; ++k)
        f.Antwort[static_cast<size_t>(k)] = antworten[static_cast<size_t>(k - 1)];
    return f;
}

TEST(EditorFuellen, ZeigtDenSlotInDenFeldern)
{
    // A mark and 300 characters, of which the field shows the first 254.
    const QString lang = QStringLiteral("0") + QString(300, u'x');
    // An amount off the ladder, such as 150 or 2500, shows as index 0. Two million falls on the
    // top step, 15: the minimum box has that entry, but the maximum box ends at index 14 and so
    // has no selection, -1. An answer with no characters at all has no mark either and shows as
    // wrong.
    const FuellFall faelle[] = {
        {"Leerfrage", LeereFrageBauen(), 15, 0, "GRRR", {kZE, kZE, kZE, kZE}, 1000000, 0},
        {"NichtAufDerLeiter", Mit(150, 2500, {"1a", "0b", "0c", "0d"}), 0, 0, "GRRR", {"a", "b", "c", "d"}, 150, 2500},
        {"MaxZweiMillionen", Mit(1000, 2000000, {"0a", "1b", "0c", "0d"}), 5, -1, "RGRR", {"a", "b", "c", "d"}, 1000,
         2000000},
        {"MinZweiMillionen", Mit(2000000, 0, {"0a", "0b", "1c", "0d"}), 15, 0, "RRGR", {"a", "b", "c", "d"}, 2000000,
         0},
        {"ZweiRichtige", Mit(0, 500000, {"1a", "1b", "0c", "0d"}), 0, 14, "GGRR", {"a", "b", "c", "d"}, 0, 500000},
        {"KeineRichtige", Mit(100, 100, {"0a", "0b", "0c", "0d"}), 1, 1, "RRRR", {"a", "b", "c", "d"}, 100, 100},
        {"AntwortOhneZeichen", Mit(0, 0, {"1a", "", "0c", "0d"}), 0, 0, "GRRR", {"a", "", "c", "d"}, 0, 0},
        {"TabWirdZeilenumbruch", Mit(0, 0, {"1a\tb", "0c", "0d", "0e"}), 0, 0, "GRRR", {"a\r\nb", "c", "d", "e"}, 0,
         0},
        {"Hoechstens254Zeichen", Mit(0, 0, {lang, "0b", "0c", "1d"}), 0, 0, "RRRG", {QString(254, u'x'), "b", "c", "d"},
         0, 0},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        DesignerUmgebung u;
        // Slot 7 in a table of 9 keeps the question number and the count apart in the captions.
        u.bestand.Slot(7) = fall.frage;
        u.bestand.Fragenzahl = 9;
        u.bestand.Fragendatei = QStringLiteral("/tmp/fragen.txt");
        u.designer.Zustand.FragenNummer = 7;
        u.designer.EditorFuellen(7);

        EXPECT_EQ(u.form.Fragentext.Caption, fall.frage.FZ1 + kZE + fall.frage.FZ2 + kZE + fall.frage.FZ3);
        EXPECT_EQ(u.form.ComboBoxMin.ItemIndex, fall.minIndex);
        EXPECT_EQ(u.form.ComboBoxMax.ItemIndex, fall.maxIndex);
        EXPECT_EQ(u.Farben(), fall.farben);
        for (int k = 1; k <= 4; ++k)
            EXPECT_EQ(u.form.AntwortFeld(k).Caption, fall.texte[static_cast<size_t>(k - 1)]) << k;
        // The boxes may show another range than the slot holds: 150 appears as step 0, yet the
        // slot keeps 150.
        EXPECT_EQ(u.bestand.Slot(7).Min, fall.minDanach);
        EXPECT_EQ(u.bestand.Slot(7).Max, fall.maxDanach);
        EXPECT_EQ(u.form.FragenPointer.Caption, "7");
        EXPECT_EQ(u.form.FragenPointer10.Caption, "7");
        EXPECT_EQ(u.form.FragenZahlAnz.Caption, "9");
        EXPECT_EQ(u.form.E_DateiName.Caption, "/tmp/fragen.txt");
    }
}

// The members down to maxStufe are put into the editor; those after it are what the slot must hold
// afterwards.
struct UebernahmeFall {
    const char* name;
    int breite;  // wrap width of the fields in characters
    QString fragentext;
    std::array<QString, 4> felder;
    QString farben;
    quint8 minStufe, maxStufe;
    std::array<QString, 3> zeilen;
    std::array<QString, 4> antworten;
    qint32 min, max;
};

// The question's first three lines as displayed, counting automatic wraps, become FZ1 to FZ3,
// trimmed at both ends. At width 20 "Welcher Fluss fliesst" would need 21 characters, so the text
// breaks before "fliesst" and "Drei" is already the third line.
TEST(EditorUebernehmen, SchreibtDieFelderWieSieAngezeigtWerden)
{
    // Used at width 200, so nothing wraps and the cut to 120 characters per question line is what
    // shortens it.
    const QString z150 = QString(150, u'z');
    // The same 250 characters as a right and a wrong answer: the right one is cut to 200, the
    // wrong one kept whole.
    const QString a250 = QString(250, u'a');
    // Answers also keep three displayed lines, but blank ones are then left out: "Wort", an empty
    // line and "zweites" become two lines, and "drei" and "vier" are lost. Steps turn into
    // amounts, 5 into 1000 and 14 into 500000. The last case has step 3 over step 2 and two right
    // answers; 300 and 200 are stored without swapping, and both marks stay.
    const UebernahmeFall faelle[] = {
        {"DreiZeilenRestWeg", 40, "Eins\r\nZwei\r\nDrei\r\nVier", {"a", "b", "c", "d"}, "GRRR", 5, 14,
         {"Eins", "Zwei", "Drei"}, {"1a", "0b", "0c", "0d"}, 1000, 500000},
        {"UmbrochenIstZweiZeilen", 20, "Welcher Fluss fliesst durch Koeln\r\nDrei", {"a", "b", "c", "d"}, "GRRR", 0, 0,
         {"Welcher Fluss", "fliesst durch Koeln", "Drei"}, {"1a", "0b", "0c", "0d"}, 0, 0},
        {"LeereZeilenBleibenRaenderNicht", 40, "\r\n  Mitte  \r\n", {"a", "b", "c", "d"}, "GRRR", 0, 0, {"", "Mitte", ""},
         {"1a", "0b", "0c", "0d"}, 0, 0},
        {"Zeile120Zeichen", 200, z150, {"a", "b", "c", "d"}, "GRRR", 0, 0, {QString(120, u'z'), "", ""},
         {"1a", "0b", "0c", "0d"}, 0, 0},
        {"SechszeiligeAntwort", 40, "F", {"Wort\r\n\r\n  zweites  \r\n\r\ndrei\r\nvier", "b", "c", "d"}, "RGRR", 0, 0,
         {"F", "", ""}, {"0Wort\r\nzweites", "1b", "0c", "0d"}, 0, 0},
        {"UmbrocheneAntwort", 10, "F", {"abcdefghij klmnop", "b", "c", "d"}, "GRRR", 0, 0, {"F", "", ""},
         {"1abcdefghij\r\nklmnop", "0b", "0c", "0d"}, 0, 0},
        {"RichtigeAntwort200Zeichen", 300, "F", {a250, a250, "c", "d"}, "GRRR", 0, 0, {"F", "", ""},
         {"1" + QString(200, u'a'), "0" + a250, "0c", "0d"}, 0, 0},
        {"UnberuehrteLeerfrage", 40, "\r\n\r\n", {kZE, kZE, kZE, kZE}, "GRRR", 15, 0, {"", "", ""},
         {"1", "0", "0", "0"}, 1000000, 0},
        {"ZweiRichtigeBleiben", 40, "F", {"a", "b", "c", "d"}, "GRRG", 3, 2, {"F", "", ""},
         {"1a", "0b", "0c", "1d"}, 300, 200},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        DesignerUmgebung u;
        u.umbrueche.Breite = fall.breite;
        // Must still be set after the fields have been written into the slot.
        u.bestand.Slot(3).Benutzt = true;
        u.form.Fragentext.Caption = fall.fragentext;
        for (int k = 1; k <= 4; ++k) {
            u.form.AntwortFeld(k).Caption = fall.felder[static_cast<size_t>(k - 1)];
            u.form.AntwortFeld(k).Color = fall.farben[k - 1] == u'G' ? kGruen : kRot;
        }
        // The range is read from these steps; the boxes' ItemIndex is not set here.
        u.designer.Zustand.MinStufe = fall.minStufe;
        u.designer.Zustand.MaxStufe = fall.maxStufe;
        u.designer.EditorUebernehmen(3);

        const Frage& f = u.bestand.Slot(3);
        EXPECT_EQ(f.FZ1, fall.zeilen[0]);
        EXPECT_EQ(f.FZ2, fall.zeilen[1]);
        EXPECT_EQ(f.FZ3, fall.zeilen[2]);
        for (int k = 1; k <= 4; ++k)
            EXPECT_EQ(f.Antwort[static_cast<size_t>(k)], fall.antworten[static_cast<size_t>(k - 1)]) << k;
        EXPECT_EQ(f.Min, fall.min);
        EXPECT_EQ(f.Max, fall.max);
        EXPECT_EQ(f.Nummer, 3);
        EXPECT_TRUE(f.Benutzt);
    }
}

TEST(EditorUebernehmen, NurEineBearbeiteteFrageWirdZurueckgeschrieben)
{
    DesignerUmgebung u;
    u.Fuellen(3);
    // Amounts off the ladder, set after Fuellen, so that a needless write-back would show as a
    // changed range.
    u.bestand.Slot(2).Min = 150;
    u.bestand.Slot(2).Max = 2000000;
    const Frage geladen = u.bestand.Slot(2);
    u.Zeigen(2);
    u.designer.EditorUebernehmen(2);
    EXPECT_EQ(u.bestand.Slot(2), geladen);
    EXPECT_FALSE(u.designer.FelderGeaendert());

    // Any change counts: a letter clicked, a range picked, a text typed.
    const std::pair<const char*, std::function<void()>> aenderungen[] = {
        {"Buchstabe", [&] { u.designer.D_RichtigClick(); }},
        {"Bereich", [&] { u.designer.Zustand.MaxStufe = 3; }},
        {"Text", [&] { u.form.E_Antwort_C.Caption += u'!'; }},
    };
    for (const auto& [name, aendern] : aenderungen) {
        SCOPED_TRACE(name);
        // Showing the question again sets a fresh basis for comparison; without it the previous
        // change would still be in the fields.
        u.Zeigen(2);
        aendern();
        EXPECT_TRUE(u.designer.FelderGeaendert());
        u.designer.EditorUebernehmen(2);
        EXPECT_NE(u.bestand.Slot(2), geladen);
        // Writing back makes the current fields the new basis, so the same change is not reported
        // twice.
        EXPECT_FALSE(u.designer.FelderGeaendert());
        u.bestand.Slot(2) = geladen;
    }

    // Once edited, a range that is not on the ladder becomes the ladder's.
    u.Zeigen(2);
    // The field showed "Q2" with two line breaks after it. Dropping them counts as an edit
    // although the stored lines stay the same, so the range is what changes: 150 becomes 0 and
    // 2000000 becomes 1000000.
    u.form.Fragentext.Caption = QStringLiteral("Q2");
    u.designer.EditorUebernehmen(2);
    EXPECT_EQ(u.bestand.Slot(2).Min, 0);
    EXPECT_EQ(u.bestand.Slot(2).Max, 1000000);
    EXPECT_EQ(u.bestand.Slot(2).FZ1, "Q2");
    EXPECT_EQ(u.bestand.Slot(2).Antwort[1], "1A2");
}

TEST(Buchstaben, MarkierenGenauDasFeldDaneben)
{
    const std::pair<void (Designer::*)(), const char*> faelle[] = {
        {&Designer::A_richtigClick, "GRRR"},
        {&Designer::B_RichtigClick, "RRGR"},  // the letter B stands beside answer 3
        {&Designer::C_RichtigClick, "RGRR"},  // the letter C stands beside answer 2
        {&Designer::D_RichtigClick, "RRRG"},
    };
    for (const auto& [klick, farben] : faelle) {
        DesignerUmgebung u;
        // Starting with four green fields proves that a click also turns the other three red.
        for (int k = 1; k <= 4; ++k)
            u.form.AntwortFeld(k).Color = kGruen;
        (u.designer.*klick)();
        EXPECT_EQ(u.Farben(), farben);
    }
}

}  // namespace
}  // namespace quivora::test
