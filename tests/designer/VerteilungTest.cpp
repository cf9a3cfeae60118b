/*
 * Checks how the designer counts, for 15 prize amounts, the questions whose Min to Max range
 * covers the amount, and how the two range lists feed the table. The counting tests fill the slots
 * and the question count directly, call VerteilungBerechnen and read the counters or the rows
 * shown. The range tests set a list's index and call its change handler themselves; the chosen
 * values reach the table when the question is taken over, by paging or by EditorUebernehmen.
 */
#include "DesignerUmgebung.h"

#include <gtest/gtest.h>

namespace quivora::test {
namespace {

// Counts per line (0 to 14) for a table of the given ranges.
std::vector<int> Zaehler(const std::vector<std::pair<qint32, qint32>>& bereiche)
{
    DesignerUmgebung u;
    int k = 0;
    for (const auto& [min, max] : bereiche) {
        ++k;
        u.bestand.Slot(k) = DesignerFrage(k, min, max);
    }
    u.bestand.Slot(k + 1) = DesignerFrage(k + 1, 0, 500000);  // above the count: not counted
    u.bestand.Fragenzahl = k;
    u.designer.VerteilungBerechnen();
    return {u.designer.Zustand.VerteilungZaehler.begin(), u.designer.Zustand.VerteilungZaehler.end()};
}

TEST(Verteilung, ZaehltJedeFrageFuerJedenBetragInIhremBereich)
{
    using V = std::vector<int>;
    EXPECT_EQ(Zaehler({{0, 500000}}), V(15, 1));
    EXPECT_EQ(Zaehler({{32000, 32000}}), V({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0}));
    // Both questions miss every row: the first range lies above 500000, the second has its Min
    // above its Max.
    EXPECT_EQ(Zaehler({{1000000, 1000000}, {1000000, 0}}), V(15, 0));
    EXPECT_EQ(Zaehler({{8000, 4000}}), V(15, 0));
    EXPECT_EQ(Zaehler({}), V(15, 0));
    // 150 to 250 covers only 200, 100 to 300 covers 100, 200 and 300, and 0 to 0 covers only the
    // first row, so 200 is counted twice.
    EXPECT_EQ(Zaehler({{150, 250}, {100, 300}, {0, 0}}), V({1, 1, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST(Verteilung, ZeilenformatMitBetragZahlUndSternen)
{
    DesignerUmgebung u;
    for (int k = 1; k <= 3; ++k)
        u.bestand.Slot(k) = DesignerFrage(k, 1000, 1000);
    for (int k = 4; k <= 1003; ++k)
        u.bestand.Slot(k) = DesignerFrage(k, 500000, 500000);
    u.bestand.Fragenzahl = 1003;
    u.designer.VerteilungBerechnen();
    const QStringList& zeilen = u.form.ComboBoxFVerteilung.Items;
    ASSERT_EQ(zeilen.size(), 15);
    EXPECT_EQ(zeilen[0], "     0 €:   0 ");
    EXPECT_EQ(zeilen[5], "  1000 €:   3 ***");
    EXPECT_EQ(zeilen[13], "250000 €:   0 ");
    // The count is padded to three places, so 1000 makes the row one character wider, and the
    // stars are not capped.
    EXPECT_EQ(zeilen[14], "500000 €: 1000 " + QString(1000, u'*'));
}

TEST(Verteilung, ListenZeigenVorDemErstenFuellenEinsen)
{
    Form2Modell form;
    EXPECT_EQ(form.ComboBoxFVerteilung.Items, QStringList(15, QStringLiteral("1")));
}

TEST(Bereich, MinSetztMaxMitUndMaxWirdErstBeimVerlassenGezaehlt)
{
    DesignerUmgebung u;
    u.Fuellen(2);
    u.form.ComboBoxMin.ItemIndex = 8;  // "  8.000 €"
    u.designer.ComboBoxMinChange();
    EXPECT_EQ(u.form.ComboBoxMax.ItemIndex, 8);
    u.form.ComboBoxMax.ItemIndex = 13;  // "250.000 €"
    u.designer.ComboBoxMaxChange();
    EXPECT_EQ(u.designer.Zustand.VerteilungZaehler[8], 0);  // not yet in the table

    u.designer.UpDownFragenPfeil(true);
    EXPECT_EQ(u.bestand.Slot(1).Min, 8000);
    EXPECT_EQ(u.bestand.Slot(1).Max, 250000);
    // Question 1 now covers 8000 to 250000, which are rows 8 to 13; the one left in row 0 comes
    // from question 2.
    const std::vector<int> erwartet{1, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 0};
    EXPECT_EQ(std::vector<int>(u.designer.Zustand.VerteilungZaehler.begin(),
                               u.designer.Zustand.VerteilungZaehler.end()),
              erwartet);
}

TEST(Bereich, EineMillionAlsMinLaesstMaxOhneAuswahl)
{
    DesignerUmgebung u;
    u.Fuellen(1);
    u.form.ComboBoxMin.ItemIndex = 15;
    u.designer.ComboBoxMinChange();
    EXPECT_EQ(u.form.ComboBoxMax.ItemIndex, -1);
    u.designer.EditorUebernehmen(1);
    EXPECT_EQ(u.bestand.Slot(1).Min, 1000000);
    // A Max list without a selection (-1) is stored as 1000000.
    EXPECT_EQ(u.bestand.Slot(1).Max, 1000000);
}

TEST(Bereich, MaxUnterMinWirdAngenommen)
{
    DesignerUmgebung u;
    u.Fuellen(1);
    u.form.ComboBoxMin.ItemIndex = 10;
    u.designer.ComboBoxMinChange();
    u.form.ComboBoxMax.ItemIndex = 2;
    u.designer.ComboBoxMaxChange();
    u.designer.EditorUebernehmen(1);
    u.designer.EditorFuellen(1);
    EXPECT_EQ(u.bestand.Slot(1).Min, 32000);
    EXPECT_EQ(u.bestand.Slot(1).Max, 200);
    // No amount is at least 32000 and at most 200, so the question counts nowhere although it is
    // stored as entered.
    for (const qint32 zahl : u.designer.Zustand.VerteilungZaehler)
        EXPECT_EQ(zahl, 0);
}

}  // namespace
}  // namespace quivora::test
