// End of a game: the board, the running total, the amounts' format and the next-game button.
#include "hilfen/SpielUmgebung.h"
#include "hilfen/Testfragen.h"

#include <gtest/gtest.h>

namespace quivora {
namespace {

using test::SpielUmgebung;

// Plays games on a test window and checks what the end of a game leaves in the captions, colours,
// buttons and state. The base fixture starts a session from the given switches and fills in the
// questions; its helpers answer questions, let the pointer run after each answer, take the money
// and prepare the next game. The total carries over between games and is what the board shows, so
// several tests play two games in a row. Parameterized suites vary the amount, the /B switch and
// the starting total.
struct BetragFall {
    qint64 betrag;
    const char* text;
};

// Needs no game window, because the formatter is called on the class without an object.
class BetragFormatieren : public ::testing::TestWithParam<BetragFall> {};

TEST_P(BetragFormatieren, TrenntTausenderMitPunkt)
{
    EXPECT_EQ(Spiel::BetragFormatieren(GetParam().betrag), QString::fromUtf8(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(
    Spielende, BetragFormatieren,
    ::testing::Values(BetragFall{0, "0"}, BetragFall{100, "100"}, BetragFall{999, "999"}, BetragFall{1000, "1.000"},
                      BetragFall{32000, "32.000"}, BetragFall{500000, "500.000"}, BetragFall{1000000, "1.000.000"},
                      BetragFall{13000000, "13.000.000"}, BetragFall{999999999, "999.999.999"},
                      // Totals of ten digits and more, beyond the signed 32-bit range too.
                      BetragFall{1234567890, "1.234.567.890"}, BetragFall{3000000000LL, "3.000.000.000"},
                      BetragFall{123456789012LL, "123.456.789.012"}));

// A fresh load with one question per ladder step, in winners-list mode or not.
struct Spielende : ::testing::Test {
    // The switches must be evaluated before the session begins, since the session takes its number
    // of games per player from them.
    explicit Spielende(QStringList parameter = {}) : u(std::move(parameter))
    {
        u.spiel.ParameterAuswerten();
        u.spiel.SitzungBeginnen();
        test::TestfragenFuellen(u.bestand, test::LeiterBereiche());
    }
    // Plays one game up to the given level, then takes the money.
    void SpielMitnehmen(int stufen)
    {
        // With 0 steps the loop is skipped and the money is taken before a question was asked. The
        // pointer has to run after each answer before the next question can follow.
        for (int i = 0; i < stufen; ++i) {
            u.FrageBeantworten(true);
            u.ZeigerLaufenLassen();
        }
        u.spiel.Button_aufhoerenClick();
    }
    // What "Noch einmal" does while the player has games left.
    void NaechstesSpiel()
    {
        // There is one question per ladder step, so a game uses up the questions of the steps it
        // played. Without clearing the marks, the next game would find none for its first step.
        // Slots count from 1.
        u.spiel.SpielZuruecksetzen();
        for (int n = 1; n <= u.bestand.Fragenzahl; ++n)
            u.bestand.Slot(n).Benutzt = false;
    }

    SpielUmgebung u;
};

TEST_F(Spielende, ZeigtTafelRichtigeAntwortUndNochmal)
{
    // A question is drawn but not answered, so a right slot exists that the end of the game can
    // reveal. The lines after it put the window into a state that SpielBeenden has to undo.
    u.spiel.Button_FrageClick();
    u.form.Antwort_C.Hide();
    u.form.Gewinntafel.Font.Farbe_ = kRot;
    u.form.Gewinntafel.Font.Groesse = 12;
    u.form.SicherZeiger.Show();
    u.spiel.SpielBeenden();

    EXPECT_TRUE(u.form.Gewinntafel.Visible);
    EXPECT_EQ(u.form.Gewinntafel.Font.Farbe_, kSchwarz);
    EXPECT_EQ(u.form.Gewinntafel.Font.Groesse, 37);
    EXPECT_FALSE(u.form.SicherZeiger.Visible);
    EXPECT_FALSE(u.form.Button_Frage.Visible || u.form.Button_Richtig.Visible || u.form.Button_aufhoeren.Visible);
    EXPECT_TRUE(u.form.Button_nochmal.Visible);
    EXPECT_EQ(u.SichtbareAntworten().count(QStringLiteral("-")), 0);
    // RichtigeAntwort counts from 1 and the arrays from 0, so slot 3 reads index 2, the C entry.
    const int richtig = u.zustand.RichtigeAntwort;
    EXPECT_TRUE((std::array{u.form.AGruen.Visible, u.form.BGruen.Visible, u.form.CGruen.Visible,
                            u.form.DGruen.Visible})[static_cast<size_t>(richtig - 1)]);
    EXPECT_EQ((std::array{&u.form.Antwort_A, &u.form.Antwort_B, &u.form.Antwort_C,
                          &u.form.Antwort_D})[static_cast<size_t>(richtig - 1)]->Color,
              kGruen);
    EXPECT_EQ(u.zustand.AnzeigeRestzeit, 300000);
    EXPECT_EQ(u.zustand.RestSpiele, -1);
    // Outside winners-list mode the button keeps its caption.
    EXPECT_EQ(u.form.Button_nochmal.Caption, QStringLiteral("Noch einmal"));
}

TEST_F(Spielende, FalscheAntwortBei8000BehaeltTausend)
{
    // A first game without a win makes the tested game the second one, and the total then grows
    // from 0 to 1.000 €.
    SpielMitnehmen(0);
    NaechstesSpiel();
    for (int i = 0; i < 8; ++i) {
        u.FrageBeantworten(true);
        u.ZeigerLaufenLassen();
    }
    // After eight right answers a wrong one drops the win to 1.000 €, the amount of step 5.
    u.FrageBeantworten(false);
    u.ZeigerLaufenLassen();
    EXPECT_EQ(u.form.Gewinntafel.Caption, QStringLiteral("Gewinn:  1.000 €"));
    EXPECT_EQ(u.form.GGAnzeiger.Caption, QStringLiteral(" Gesamtgewinn:  1.000 €"));
    EXPECT_TRUE(u.form.GGAnzeiger.Visible);
}

TEST_F(Spielende, OhneFrageInDiesemSpielIstKeineAntwortGruen)
{
    // The previous game ends on a question; the next one ends before its first question.
    SpielMitnehmen(2);
    // The earlier game's right slot may still be stored, and it must not be marked green in a game
    // that asked nothing.
    NaechstesSpiel();
    u.spiel.Button_aufhoerenClick();
    // The board shows the total: 200 € from the first game plus 0 € from this one.
    EXPECT_EQ(u.form.Gewinntafel.Caption, QStringLiteral("Gewinn:  200 €"));
    for (const Steuerelement* bild : {&u.form.AGruen, &u.form.BGruen, &u.form.CGruen, &u.form.DGruen})
        EXPECT_FALSE(bild->Visible);
    for (const Steuerelement* label : {&u.form.Antwort_A, &u.form.Antwort_B, &u.form.Antwort_C, &u.form.Antwort_D})
        EXPECT_NE(label->Color, kGruen);
}

// The length of knopf also sets how many games the test plays.
struct SpielerFall {
    const char* schalter;
    std::vector<const char*> knopf;  // caption after each game
};

// Spielende already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class SpieleJeSpieler : public Spielende, public ::testing::WithParamInterface<SpielerFall> {
public:
    // GetParam is static, so it can be called here before the bases are built.
    SpieleJeSpieler() : Spielende({GetParam().schalter}) {}
};

TEST_P(SpieleJeSpieler, KnopfNenntDasNaechsteSpielOderDenNamen)
{
    // With /B3 the first two games leave "Noch einmal" and the third asks for the name. /B without
    // a number acts like one game per player, so each game ends with the name.
    for (const char* knopf : GetParam().knopf) {
        SpielMitnehmen(1);
        EXPECT_EQ(u.form.Button_nochmal.Caption, QString::fromUtf8(knopf));
        NaechstesSpiel();
    }
}

INSTANTIATE_TEST_SUITE_P(Spielende, SpieleJeSpieler,
                         ::testing::Values(SpielerFall{"/B3", {"Noch einmal", "Noch einmal", "Namen eingeben"}},
                                           SpielerFall{"/B2", {"Noch einmal", "Namen eingeben"}},
                                           SpielerFall{"/B1", {"Namen eingeben"}},
                                           SpielerFall{"/B", {"Namen eingeben", "Namen eingeben"}}));

class Bestenlistenmodus : public Spielende {
public:
    Bestenlistenmodus() : Spielende({"/B2"}) {}
};

TEST_F(Bestenlistenmodus, TafelZeigtDieSummeDerSpieleDesSpielers)
{
    // Ten steps win 32.000 € and the second game adds 0 €, so the board must still show the sum
    // and not this game's own result.
    SpielMitnehmen(10);
    EXPECT_EQ(u.form.Gewinntafel.Caption, QStringLiteral("Gewinn:  32.000 €"));
    NaechstesSpiel();
    SpielMitnehmen(0);
    EXPECT_EQ(u.form.Gewinntafel.Caption, QStringLiteral("Gewinn:  32.000 €"));
    EXPECT_EQ(u.form.GGAnzeiger.Caption, QStringLiteral(" Gesamtgewinn:  32.000 €"));
    EXPECT_TRUE(u.form.GGAnzeiger.Visible);
    EXPECT_EQ(u.zustand.Gesamtgewinn, 32000);
}

struct GesamtFall {
    // 64 bits wide, because 2147000000 + 1000000 = 2148000000 is above the signed 32-bit limit of
    // 2147483647.
    qint64 vorher;
    const char* anzeige;
    int breite;
};

class GrosseSummen : public Spielende, public ::testing::WithParamInterface<GesamtFall> {};

TEST_P(GrosseSummen, WerdenVollstaendigUndBreitGenugGezeigt)
{
    // The earlier total is set directly, which saves playing the many games it would take.
    u.zustand.Gesamtgewinn = GetParam().vorher;
    // The fifteenth right answer ends the game by itself and books the top amount, so the money is
    // not taken by button here.
    for (int i = 0; i < 15; ++i) {
        u.FrageBeantworten(true);
        u.ZeigerLaufenLassen();
    }
    EXPECT_EQ(u.zustand.Gesamtgewinn, GetParam().vorher + 1000000);
    EXPECT_EQ(u.form.GGAnzeiger.Caption, QString::fromUtf8(GetParam().anzeige));
    EXPECT_EQ(u.form.GGAnzeiger.Width, GetParam().breite);
    // "Gewinn:  " has 9 characters and " Gesamtgewinn:  " has 16, so both cuts start at the amount
    // and the two labels must agree on it.
    EXPECT_EQ(u.form.Gewinntafel.Caption.mid(9), QString::fromUtf8(GetParam().anzeige).mid(16));
    // The next game's reset narrows it again and keeps the text.
    NaechstesSpiel();
    EXPECT_EQ(u.form.GGAnzeiger.Width, 220);
    EXPECT_EQ(u.form.GGAnzeiger.Caption, QString::fromUtf8(GetParam().anzeige));
}

INSTANTIATE_TEST_SUITE_P(
    Spielende, GrosseSummen,
    ::testing::Values(GesamtFall{8000000, " Gesamtgewinn:  9.000.000 €", 220},
                      GesamtFall{9000000, " Gesamtgewinn:  10.000.000 €", 230},
                      GesamtFall{12000000, " Gesamtgewinn:  13.000.000 €", 230},
                      // Past the signed 32-bit range the total neither wraps nor saturates.
                      GesamtFall{2147000000LL, " Gesamtgewinn:  2.148.000.000 €", 230},
                      GesamtFall{5000000000LL, " Gesamtgewinn:  5.001.000.000 €", 230}));

}  // namespace
}  // namespace quivora
