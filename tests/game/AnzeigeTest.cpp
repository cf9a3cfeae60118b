// Placing the question and answers by their line counts, and the brief display.
#include "hilfen/SpielUmgebung.h"
#include "hilfen/Testfragen.h"

#include <gtest/gtest.h>

namespace quivora {
namespace {

using test::SpielUmgebung;

// Drives the game object step by step and reads the result back from the form: tops, colours,
// visibility and timer state. The line counts are pinned first, then the tops that follow from
// them, then the clearing of marks, and last the countdown that hides the answers. Time passes
// only when a test calls KurzAnzeigeTimer by hand, one call per tick. Tests of the countdown call
// ParameterAuswerten before the first question, so that the switch has become the display time by
// then.
struct ZeilenFall {
    QString text;
    int zeilen;
};

class ZeilenZaehlen : public ::testing::TestWithParam<ZeilenFall> {};

TEST_P(ZeilenZaehlen, ZaehltHoechstensDreiZeilen)
{
    EXPECT_EQ(Spiel::ZeilenZaehlen(GetParam().text), GetParam().zeilen);
}

INSTANTIATE_TEST_SUITE_P(
    Anzeige, ZeilenZaehlen,
    ::testing::Values(ZeilenFall{"", 0}, ZeilenFall{"eine", 1}, ZeilenFall{QString(500, u'x'), 1},
                      ZeilenFall{"a\r\nb", 2}, ZeilenFall{"a\r\nb\r\nc", 3}, ZeilenFall{"a\r\nb\r\nc\r\nd", 3},
                      ZeilenFall{"\r\n", 2}, ZeilenFall{"a\nb", 1}, ZeilenFall{"a\rb", 1},
                      // A lone LF before a CR LF ends the first line when counting.
                      ZeilenFall{"a\nb\r\nc", 3}));

// Expected tops for one text put into all five labels. The upper value holds for answers A and C,
// the lower one for B and D.
struct PlatzFall {
    QString text;
    int frageOben, obenOben, untenOben;
};

class FrageAnzeigen : public ::testing::TestWithParam<PlatzFall> {};

TEST_P(FrageAnzeigen, SetztDieOberkantenNachDenZeilen)
{
    SpielUmgebung u;
    u.spiel.SpielZuruecksetzen();
    for (auto* s : {&u.form.Anz_FZ1, &u.form.Antwort_A, &u.form.Antwort_B, &u.form.Antwort_C, &u.form.Antwort_D}) {
        s->Caption = GetParam().text;
        s->Top = 7;  // stays where the text is empty
        // Hidden and red beforehand, so the checks below prove that FrageAnzeigen itself shows the
        // labels and turns the answers black.
        s->Hide();
        s->Font.Farbe_ = kRot;
    }
    u.spiel.FrageAnzeigen();
    EXPECT_EQ(u.form.Anz_FZ1.Top, GetParam().frageOben);
    EXPECT_EQ(u.form.Antwort_A.Top, GetParam().obenOben);
    EXPECT_EQ(u.form.Antwort_C.Top, GetParam().obenOben);
    EXPECT_EQ(u.form.Antwort_B.Top, GetParam().untenOben);
    EXPECT_EQ(u.form.Antwort_D.Top, GetParam().untenOben);
    for (auto* s : {&u.form.Anz_FZ1, &u.form.Antwort_A, &u.form.Antwort_B, &u.form.Antwort_C, &u.form.Antwort_D})
        EXPECT_TRUE(s->Visible);
    for (auto* s : {&u.form.Antwort_A, &u.form.Antwort_B, &u.form.Antwort_C, &u.form.Antwort_D})
        EXPECT_EQ(s->Font.Farbe_, kSchwarz);
    EXPECT_FALSE(u.form.KurzAnzeige.Enabled);
}

// Each line after the first moves a label up by 8: the question goes 268, 260, 252. Four lines
// give the tops of three because the count stops there, and an empty text keeps the 7 set
// beforehand.
INSTANTIATE_TEST_SUITE_P(Anzeige, FrageAnzeigen,
                         ::testing::Values(PlatzFall{"eins", 268, 345, 417}, PlatzFall{"eins\r\nzwei", 260, 337, 409},
                                           PlatzFall{"1\r\n2\r\n3", 252, 329, 401},
                                           PlatzFall{"1\r\n2\r\n3\r\n4", 252, 329, 401}, PlatzFall{"", 7, 7, 7}));

TEST(Anzeige, PlatziertNachDenZeilenAufDemBildschirm)
{
    // The screen says how many rows a caption takes there (here: one row per word).
    SpielUmgebung u;
    u.spiel.SpielZuruecksetzen();
    // With this callback set, its row count decides the place instead of the line breaks in the
    // caption. None of the captions here has a break, so counting breaks would place them all as
    // single lines.
    u.spiel.Anbindung.Zeilenzahl = [](const Steuerelement& s) {
        return s.Caption.isEmpty() ? 0 : static_cast<int>(s.Caption.count(u' ')) + 1;
    };
    u.form.Anz_FZ1.Caption = QStringLiteral("zwei Reihen");
    u.form.Antwort_A.Caption = QStringLiteral("eine");
    u.form.Antwort_B.Caption = QStringLiteral("drei Reihen hier");
    u.form.Antwort_C.Caption.clear();
    u.form.Antwort_C.Top = 7;
    // Five rows by the callback, yet placed like three: the limit must also hold for counts that
    // come from the screen.
    u.form.Antwort_D.Caption = QStringLiteral("mehr als drei Reihen hier");
    u.spiel.FrageAnzeigen();
    EXPECT_EQ(u.form.Anz_FZ1.Top, 260);
    EXPECT_EQ(u.form.Antwort_A.Top, 345);
    EXPECT_EQ(u.form.Antwort_B.Top, 401);
    EXPECT_EQ(u.form.Antwort_C.Top, 7) << "an empty caption stays where it was";
    EXPECT_EQ(u.form.Antwort_D.Top, 401);
}

TEST(Anzeige, MarkierungenLoeschen)
{
    SpielUmgebung u;
    // One picture per answer is enough to start with, yellow and green in turn; the check
    // afterwards covers all eight.
    for (auto* bild : {&u.form.AGelb, &u.form.BGruen, &u.form.CGelb, &u.form.DGruen})
        bild->Show();
    u.form.Antwort_B.Color = kGelb;
    u.form.Antwort_D.Font.Farbe_ = kRot;
    u.spiel.MarkierungenLoeschen();
    for (auto* bild : {&u.form.AGelb, &u.form.BGelb, &u.form.CGelb, &u.form.DGelb, &u.form.AGruen, &u.form.BGruen,
                       &u.form.CGruen, &u.form.DGruen})
        EXPECT_FALSE(bild->Visible);
    for (auto* s : {&u.form.Antwort_A, &u.form.Antwort_B, &u.form.Antwort_C, &u.form.Antwort_D}) {
        // No value means the label has no fill colour of its own, which is different from being
        // set to some neutral colour.
        EXPECT_FALSE(s->Color.has_value());
        EXPECT_EQ(s->Font.Farbe_, kSchwarz);
    }
}

// Brief display (switch K): ticks of 100 milliseconds until the answers vanish.
struct KurzFall {
    const char* schalter;
    int ticksBisVerschwinden;
};

class Kurzanzeige : public ::testing::TestWithParam<KurzFall> {};

TEST_P(Kurzanzeige, AntwortenVerschwindenNachDerAnzeigedauer)
{
    SpielUmgebung u({GetParam().schalter});
    u.spiel.ParameterAuswerten();
    u.spiel.SpielZuruecksetzen();
    test::TestfragenFuellen(u.bestand, test::LeiterBereiche());
    u.spiel.Button_FrageClick();
    ASSERT_TRUE(u.form.KurzAnzeige.Enabled);
    EXPECT_EQ(u.form.KurzAnzeige.Interval, 100);

    int ticks = 0;
    // The bound turns a countdown that never ends into a failed tick count instead of a hanging
    // test.
    while (u.form.KurzAnzeige.Enabled && ticks < 1000) {
        // Checked before each tick, so the answers must all stay visible until the very tick that
        // ends the countdown.
        EXPECT_EQ(u.SichtbareAntworten().count(QStringLiteral("-")), 0) << ticks;
        u.spiel.KurzAnzeigeTimer();
        ++ticks;
    }
    EXPECT_EQ(ticks, GetParam().ticksBisVerschwinden);
    EXPECT_EQ(u.SichtbareAntworten(), (QStringList{"-", "-", "-", "-"}));
    EXPECT_TRUE(u.form.Anz_FZ1.Visible);
    // The remaining time is back at the full duration once the answers are gone, ready for the
    // next question.
    EXPECT_EQ(u.zustand.AnzeigeRestzeit, u.einstellungen.AnzeigeDauer);
    // The reveal shows them again.
    u.AntwortKlicken(1);
    u.spiel.Button_RichtigClick();
    EXPECT_EQ(u.SichtbareAntworten().count(QStringLiteral("-")), 0);
}

// A tick takes 100 off the remaining time, and the answers vanish on the tick that finds nothing
// left. So 3000 needs 30 ticks to reach zero and a 31st to hide; 50 and 100 both need two, while
// zero and negative values hide on the first.
INSTANTIATE_TEST_SUITE_P(Anzeige, Kurzanzeige,
                         ::testing::Values(KurzFall{"/K3000", 31}, KurzFall{"/K0", 1}, KurzFall{"/K50", 2},
                                           KurzFall{"/K100", 2}, KurzFall{"/K-300", 1}));

TEST(Anzeige, KurzanzeigeNachDerAufloesungVerbirgtNichts)
{
    SpielUmgebung u({"/K200"});
    u.spiel.ParameterAuswerten();
    u.spiel.SpielZuruecksetzen();
    test::TestfragenFuellen(u.bestand, test::LeiterBereiche());
    u.spiel.Button_FrageClick();
    u.spiel.KurzAnzeigeTimer();
    u.AntwortKlicken(u.zustand.RichtigeAntwort);
    u.spiel.Button_RichtigClick();
    // Of the three ticks that 200 milliseconds need, one has passed, so five more would surely
    // hide the answers if the countdown still ran after the reveal. The handler is called
    // directly, so it must do no harm even with the timer off.
    for (int i = 0; i < 5; ++i)
        u.spiel.KurzAnzeigeTimer();
    EXPECT_FALSE(u.form.KurzAnzeige.Enabled);
    EXPECT_EQ(u.SichtbareAntworten().count(QStringLiteral("-")), 0);
}

TEST(Anzeige, NeueFrageStartetDenCountdownNeu)
{
    SpielUmgebung u({"/K300"});
    u.spiel.ParameterAuswerten();
    u.spiel.SpielZuruecksetzen();
    // Two questions with the same range, so that a second fitting one is left for the joker.
    test::TestfragenFuellen(u.bestand, {{0, 0}, {0, 0}});
    u.spiel.Button_FrageClick();
    u.spiel.KurzAnzeigeTimer();
    u.spiel.KurzAnzeigeTimer();
    EXPECT_EQ(u.zustand.AnzeigeRestzeit, 100);
    u.zustand.JokerPubBenutzt = false;
    u.spiel.Click_Jo_PubMouseDown();  // the next-question joker shows a new question
    // Back to the full 300, neither going on from the remaining 100 nor adding to it.
    EXPECT_EQ(u.zustand.AnzeigeRestzeit, 300);
    EXPECT_TRUE(u.form.KurzAnzeige.Enabled);
}

TEST(Anzeige, OhneKurzanzeigeBleibenDieAntwortenStehen)
{
    SpielUmgebung u;
    u.spiel.SpielZuruecksetzen();
    test::TestfragenFuellen(u.bestand, test::LeiterBereiche());
    u.spiel.Button_FrageClick();
    EXPECT_FALSE(u.form.KurzAnzeige.Enabled);
    EXPECT_EQ(u.SichtbareAntworten().count(QStringLiteral("-")), 0);
}

}  // namespace
}  // namespace quivora
