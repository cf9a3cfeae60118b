// Whole games through the handlers and timer ticks: climb, fall, taking the money.
#include "hilfen/SpielUmgebung.h"
#include "hilfen/Testfragen.h"

#include <gtest/gtest.h>

namespace quivora {
namespace {

using test::SpielUmgebung;

// A fresh load of the fifteen-step ladder file.
struct Spielablauf : ::testing::Test {
    Spielablauf()
    {
        u.spiel.SitzungBeginnen();
        test::TestfragenFuellen(u.bestand, test::LeiterBereiche());
    }
    void Klettern(int stufen)
    {
        for (int i = 0; i < stufen; ++i) {
            u.FrageBeantworten(true);
            u.ZeigerLaufenLassen();
        }
    }
    bool Spielknoepfe() const
    {
        return u.form.Button_Frage.Visible || u.form.Button_Richtig.Visible || u.form.Button_aufhoeren.Visible;
    }

    SpielUmgebung u;
};

TEST_F(Spielablauf, FuenfzehnRichtigeAntwortenBisZurMillion)
{
    for (int stufe = 1; stufe <= 15; ++stufe) {
        u.spiel.Button_FrageClick();
        EXPECT_EQ(u.form.Anz_FZ1.Caption, QStringLiteral("Frage %1").arg(stufe));
        u.AntwortKlicken(u.zustand.RichtigeAntwort);
        u.spiel.Button_RichtigClick();
        EXPECT_EQ(u.zustand.Gewinnstufe, stufe);
        EXPECT_EQ(u.zustand.AktuellerGewinn, kGewinnbetraege[static_cast<size_t>(stufe)]);
        EXPECT_TRUE(u.form.Gewinnzeiger.Visible);

        const int ticks = u.ZeigerLaufenLassen();
        EXPECT_EQ(ticks, kZeigerPositionen[static_cast<size_t>(stufe - 1)] -
                             kZeigerPositionen[static_cast<size_t>(stufe)] + 1);
        EXPECT_EQ(u.form.Gewinnzeiger.Top, kZeigerPositionen[static_cast<size_t>(stufe)]);

        // The safety pointer from 2 000 €, on the 32 000 € row once the pointer got there;
        // the author line from 2 000 € to 32 000 €.
        if (stufe < 15) {
            EXPECT_EQ(u.form.SicherZeiger.Visible, stufe >= 6) << stufe;
            EXPECT_EQ(u.form.SicherZeiger.Top, stufe >= 10 ? 178 : 305) << stufe;
            EXPECT_EQ(u.form.AutorZeile.Visible, stufe >= 6 && stufe <= 10) << stufe;
            EXPECT_TRUE(u.form.Button_Frage.Visible && u.form.Button_aufhoeren.Visible);
            EXPECT_FALSE(u.form.Gewinntafel.Visible);
        }
    }
    EXPECT_EQ(u.form.Gewinntafel.Caption, QStringLiteral("Gewinn:  1.000.000 €"));
    EXPECT_TRUE(u.form.Gewinntafel.Visible);
    EXPECT_TRUE(u.form.Button_nochmal.Visible);
    EXPECT_EQ(u.zustand.Gesamtgewinn, 1000000);
}

TEST_F(Spielablauf, MillionenfrageNimmtDieKnoepfeSofortUndEndetOben)
{
    Klettern(14);
    u.FrageBeantworten(true);
    EXPECT_FALSE(Spielknoepfe());
    EXPECT_FALSE(u.form.AutorZeile.Visible);
    EXPECT_FALSE(u.form.Gewinntafel.Visible);
    EXPECT_FALSE(u.form.Button_nochmal.Visible);
    for (int tick = 0; tick < 25; ++tick)
        u.spiel.Timer1Timer();
    EXPECT_EQ(u.form.Gewinnzeiger.Top, 51);
    EXPECT_FALSE(u.form.Gewinntafel.Visible);
    u.spiel.Timer1Timer();  // arrived: the game ends
    EXPECT_FALSE(u.form.Timer1.Enabled);
    EXPECT_TRUE(u.form.Gewinntafel.Visible);
    EXPECT_TRUE(u.form.Button_nochmal.Visible);
}

struct FallFall {
    int stufe;            // level reached before the wrong answer
    int zielOben;
    qint32 behalten;
    int ticks;            // ticks of Timer2 including the one that ends the game
};

class FalscheAntwort : public Spielablauf, public ::testing::WithParamInterface<FallFall> {};

TEST_P(FalscheAntwort, FaelltAufDieSicherheitsstufe)
{
    const FallFall& fall = GetParam();
    Klettern(fall.stufe);
    const qint64 gesamt = u.zustand.Gesamtgewinn;
    u.FrageBeantworten(false);

    EXPECT_FALSE(Spielknoepfe());
    EXPECT_EQ(u.form.Gewinntafel.Font.Groesse, 37);
    EXPECT_EQ(u.zustand.ZielPosition, fall.zielOben);
    EXPECT_EQ(u.zustand.AktuellerGewinn, fall.behalten);
    EXPECT_EQ(u.zustand.Gewinnstufe, fall.stufe);
    EXPECT_TRUE(u.form.Timer2.Enabled);
    EXPECT_TRUE(u.form.Gewinnzeiger.Visible);
    EXPECT_FALSE(u.form.Gewinntafel.Visible);
    // The right answer green, the chosen one stays yellow.
    const int richtig = u.zustand.RichtigeAntwort;
    EXPECT_EQ((std::array{u.form.AGruen.Visible, u.form.BGruen.Visible, u.form.CGruen.Visible,
                          u.form.DGruen.Visible})[static_cast<size_t>(richtig - 1)],
              true);
    EXPECT_EQ((std::array{u.form.AGelb.Visible, u.form.BGelb.Visible, u.form.CGelb.Visible,
                          u.form.DGelb.Visible})[static_cast<size_t>(u.FalscherSlot() - 1)],
              true);

    EXPECT_EQ(u.ZeigerLaufenLassen(), fall.ticks);
    EXPECT_EQ(u.form.Gewinnzeiger.Top, fall.zielOben);
    EXPECT_EQ(u.form.Gewinnzeiger.Visible, fall.behalten > 0);
    EXPECT_EQ(u.form.Gewinntafel.Caption, "Gewinn:  " + Spiel::BetragFormatieren(fall.behalten) + " €");
    EXPECT_EQ(u.zustand.Gesamtgewinn, gesamt + fall.behalten);
    EXPECT_TRUE(u.form.Button_nochmal.Visible);
    EXPECT_FALSE(u.form.SicherZeiger.Visible);
}

INSTANTIATE_TEST_SUITE_P(Spielablauf, FalscheAntwort,
                         ::testing::Values(FallFall{0, 431, 0, 1}, FallFall{4, 431, 0, 102},
                                           FallFall{5, 305, 1000, 1}, FallFall{8, 305, 1000, 77},
                                           FallFall{9, 305, 1000, 103}, FallFall{10, 178, 32000, 1},
                                           FallFall{14, 178, 32000, 103}));

TEST_F(Spielablauf, GeldMitnehmenVorDerErstenFrage)
{
    u.spiel.Button_aufhoerenClick();
    EXPECT_EQ(u.form.Gewinntafel.Caption, QStringLiteral("Gewinn:  0 €"));
    EXPECT_TRUE(u.form.Gewinntafel.Visible);
    EXPECT_FALSE(u.form.GGAnzeiger.Visible);
    EXPECT_EQ(u.zustand.Gesamtgewinn, 0);
    EXPECT_TRUE(u.form.Button_nochmal.Visible);
    EXPECT_FALSE(Spielknoepfe());
    EXPECT_TRUE(u.zustand.GewinnMitgenommen);
}

TEST_F(Spielablauf, GeldMitnehmenWaehrendDesAufstiegs)
{
    Klettern(3);
    u.FrageBeantworten(true);  // 500 €, the pointer starts from 356 to 330
    u.spiel.Timer1Timer();
    u.spiel.Button_aufhoerenClick();
    EXPECT_EQ(u.form.Gewinntafel.Caption, QStringLiteral("Gewinn:  500 €"));
    EXPECT_EQ(u.zustand.RestSpiele, -1);
    // The climb finishes without ending the game again.
    u.ZeigerLaufenLassen();
    EXPECT_EQ(u.form.Gewinnzeiger.Top, 330);
    EXPECT_EQ(u.zustand.RestSpiele, -1);
    EXPECT_EQ(u.zustand.Gesamtgewinn, 500);
}

TEST_F(Spielablauf, GeldMitnehmenBeiOffenerFrage)
{
    Klettern(6);
    u.spiel.Button_FrageClick();
    u.spiel.Button_aufhoerenClick();
    EXPECT_EQ(u.form.Gewinntafel.Caption, QStringLiteral("Gewinn:  2.000 €"));
    const int richtig = u.zustand.RichtigeAntwort;
    EXPECT_TRUE((std::array{u.form.AGruen.Visible, u.form.BGruen.Visible, u.form.CGruen.Visible,
                            u.form.DGruen.Visible})[static_cast<size_t>(richtig - 1)]);
    // The question stays open: a choice still turns yellow, but no reveal is offered.
    u.AntwortKlicken(u.FalscherSlot());
    EXPECT_EQ(u.zustand.GewaehlteAntwort, u.FalscherSlot());
    EXPECT_FALSE(u.form.Button_Richtig.Visible);
    u.spiel.Click_Jo_TelMouseDown();
    EXPECT_TRUE(u.zustand.JokerTelBenutzt);
}

TEST_F(Spielablauf, AufstiegUndFallZugleich)
{
    // A right answer at 16 000 € starts the climb to the 32 000 € row; the player
    // asks at once and answers wrong while the pointer still climbs.
    Klettern(9);
    u.FrageBeantworten(true);
    for (int i = 0; i < 5; ++i)
        u.spiel.Timer1Timer();
    EXPECT_EQ(u.form.Gewinnzeiger.Top, 198);
    u.FrageBeantworten(false);
    EXPECT_EQ(u.zustand.ZielPosition, 178);
    EXPECT_EQ(u.zustand.AktuellerGewinn, 32000);
    EXPECT_TRUE(u.form.Timer1.Enabled && u.form.Timer2.Enabled);

    // The fall stops at once (the target lies above), the game ends with 32 000 €.
    u.spiel.Timer2Timer();
    EXPECT_FALSE(u.form.Timer2.Enabled);
    EXPECT_EQ(u.form.Gewinntafel.Caption, QStringLiteral("Gewinn:  32.000 €"));
    // The climb goes on to the row and moves the hidden safety pointer there.
    EXPECT_EQ(u.ZeigerLaufenLassen(), 21);
    EXPECT_EQ(u.form.Gewinnzeiger.Top, 178);
    EXPECT_EQ(u.form.SicherZeiger.Top, 178);
    EXPECT_FALSE(u.form.SicherZeiger.Visible);
    EXPECT_EQ(u.zustand.RestSpiele, -1);
}

TEST_F(Spielablauf, FallNachAbgebrochenemAufstieg)
{
    // Climbing from 1 000 € (305) to 2 000 € (280), a wrong answer after three ticks:
    // the climb stops at its next tick, the pointer falls back to 305.
    Klettern(5);
    u.FrageBeantworten(true);
    for (int i = 0; i < 3; ++i)
        u.spiel.Timer1Timer();
    u.FrageBeantworten(false);
    EXPECT_EQ(u.zustand.ZielPosition, 305);
    EXPECT_EQ(u.ZeigerLaufenLassen(), 4);
    EXPECT_EQ(u.form.Gewinnzeiger.Top, 305);
    EXPECT_EQ(u.form.Gewinntafel.Caption, QStringLiteral("Gewinn:  1.000 €"));
}

TEST_F(Spielablauf, FrageWaehrendDesAufstiegsGiltDerNeuenStufe)
{
    Klettern(2);
    u.FrageBeantworten(true);
    u.spiel.Timer1Timer();
    u.spiel.Button_FrageClick();
    EXPECT_EQ(u.form.Anz_FZ1.Caption, QStringLiteral("Frage 4"));
    EXPECT_EQ(u.zustand.AktuellerGewinn, 300);
    EXPECT_EQ(u.ZeigerLaufenLassen(), 25);
    EXPECT_EQ(u.form.Gewinnzeiger.Top, 356);
}

TEST_F(Spielablauf, WahlWandertBisZurAufloesung)
{
    u.spiel.Button_FrageClick();
    const int richtig = u.zustand.RichtigeAntwort;
    const int falsch = u.FalscherSlot();
    u.AntwortKlicken(falsch);
    u.AntwortKlicken(richtig);
    EXPECT_EQ(u.zustand.GewaehlteAntwort, richtig);
    const std::array gelb{u.form.AGelb.Visible, u.form.BGelb.Visible, u.form.CGelb.Visible, u.form.DGelb.Visible};
    for (int slot = 1; slot <= 4; ++slot)
        EXPECT_EQ(gelb[static_cast<size_t>(slot - 1)], slot == richtig);
    const std::array labels{&u.form.Antwort_A, &u.form.Antwort_B, &u.form.Antwort_C, &u.form.Antwort_D};
    EXPECT_EQ(labels[static_cast<size_t>(richtig - 1)]->Color, kGelb);
    EXPECT_EQ(labels[static_cast<size_t>(falsch - 1)]->Color, kWeiss);
    EXPECT_TRUE(u.form.Button_Richtig.Visible);
    u.spiel.Button_RichtigClick();
    EXPECT_EQ(u.zustand.Gewinnstufe, 1);
    EXPECT_EQ(labels[static_cast<size_t>(richtig - 1)]->Color, kGruen);
    EXPECT_FALSE(u.form.Button_Richtig.Visible);
}

TEST_F(Spielablauf, KlicksAusserhalbIhresZustandsBleibenOhneWirkung)
{
    // No question open: answer fields and the reveal do nothing but show the labels.
    u.AntwortKlicken(1);
    EXPECT_FALSE(u.form.AGelb.Visible);
    EXPECT_FALSE(u.form.Button_Richtig.Visible);
    u.form.Antwort_B.Hide();
    u.spiel.Button_RichtigClick();
    EXPECT_TRUE(u.form.Antwort_B.Visible);
    EXPECT_FALSE(u.form.Gewinnzeiger.Visible);
    EXPECT_FALSE(u.form.Timer1.Enabled || u.form.Timer2.Enabled);

    // With a question open the question button is ignored.
    u.spiel.Button_FrageClick();
    const Frage offen = u.bestand.AktuelleFrage;
    u.spiel.Button_FrageClick();
    EXPECT_EQ(u.bestand.AktuelleFrage, offen);
    EXPECT_FALSE(u.bestand.Slot(2).Benutzt);
}

// "Keine passenden Fragen mehr." after a right answer (the question button) or in the
// middle of a question (the next-question joker): no answer can be chosen or judged
// any more, and taking the money ends the game with the amount held.
struct SackgassenFall {
    const char* name;
    std::vector<std::pair<qint32, qint32>> bereiche;
    bool joker;
    const char* tafel;
};

class KeinePassendeFrage : public ::testing::TestWithParam<SackgassenFall> {};

TEST_P(KeinePassendeFrage, NichtsMehrZuBeantwortenAberDerGewinnBleibt)
{
    const SackgassenFall& fall = GetParam();
    SpielUmgebung u({"/B1"});
    u.spiel.ParameterAuswerten();
    u.spiel.SitzungBeginnen();
    test::TestfragenFuellen(u.bestand, fall.bereiche);
    if (fall.joker) {
        u.spiel.Button_FrageClick();
        u.AntwortKlicken(u.FalscherSlot());
        u.spiel.Click_Jo_PubMouseDown();
    } else {
        u.FrageBeantworten(true);
        u.ZeigerLaufenLassen();
        u.spiel.Button_FrageClick();
    }
    ASSERT_EQ(u.dialoge.Texte(),
              QStringList{"Keine passenden Fragen mehr.\nBitte das Programm beenden und neu starten!"});
    const quint8 stufe = u.zustand.Gewinnstufe;
    const int gewaehlt = u.zustand.GewaehlteAntwort;
    EXPECT_FALSE(u.form.Button_Frage.Visible || u.form.Button_Richtig.Visible);
    EXPECT_TRUE(u.form.Button_aufhoeren.Visible);

    // The right answer of the last question would raise the level if it were judged.
    u.AntwortKlicken(u.zustand.RichtigeAntwort);
    EXPECT_EQ(u.zustand.GewaehlteAntwort, gewaehlt);
    EXPECT_FALSE(u.form.Button_Richtig.Visible);
    u.spiel.Button_RichtigClick();
    EXPECT_EQ(u.zustand.Gewinnstufe, stufe);
    EXPECT_FALSE(u.form.Timer1.Enabled || u.form.Timer2.Enabled);
    u.spiel.Click_Jo_TelMouseDown();
    EXPECT_FALSE(u.zustand.JokerTelBenutzt);

    u.spiel.Button_aufhoerenClick();
    EXPECT_EQ(u.form.Gewinntafel.Caption, QString::fromUtf8(fall.tafel));
    EXPECT_TRUE(u.form.Button_nochmal.Visible);
    EXPECT_EQ(u.form.Button_nochmal.Caption, QStringLiteral("Namen eingeben"));
}

INSTANTIATE_TEST_SUITE_P(
    Spielablauf, KeinePassendeFrage,
    ::testing::Values(SackgassenFall{"NachRichtigerAntwort", {{0, 0}, {0, 0}}, false, "Gewinn:  100 €"},
                      SackgassenFall{"NaechsteFrageJoker", {{0, 0}, {100, 100}}, true, "Gewinn:  0 €"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quivora
