// Where the keyboard focus belongs after each step of a game: on the control the
// player takes next, never on "Ende" or "Gewinn mitnehmen" by accident.
#include "hilfen/SpielUmgebung.h"
#include "hilfen/Testfragen.h"

#include <gtest/gtest.h>

namespace quivora {
namespace {

TEST(Fokus, StehtNachJedemSchrittAufDemNaechstenKnopf)
{
    test::SpielUmgebung u({"/B2"});
    u.spiel.ParameterAuswerten();
    u.spiel.SitzungBeginnen();
    test::TestfragenFuellen(u.bestand, test::LeiterBereiche());
    Form1Modell& f = u.form;
    const auto ziel = [&f] { return f.Fokusziel(); };

    EXPECT_EQ(ziel(), &f.Button_Frage);
    u.spiel.Button_FrageClick();
    EXPECT_EQ(ziel(), &f.Button_Frage);
    u.AntwortKlicken(u.zustand.RichtigeAntwort);
    EXPECT_EQ(ziel(), &f.Button_Richtig);
    u.spiel.Button_RichtigClick();
    EXPECT_EQ(ziel(), &f.Button_Frage) << "after the reveal";
    u.ZeigerLaufenLassen();
    EXPECT_EQ(ziel(), &f.Button_Frage);

    f.HilfeMemo1.Show();
    EXPECT_EQ(ziel(), &f.HilfeMemo1) << "the help text covers the buttons";
    f.HilfeMemo1.Hide();

    u.spiel.Button_FrageClick();
    u.AntwortKlicken(u.FalscherSlot());
    u.spiel.Button_RichtigClick();
    EXPECT_EQ(ziel(), nullptr) << "while the pointer falls no button leads on";
    u.ZeigerLaufenLassen();
    EXPECT_EQ(ziel(), &f.Button_nochmal);

    // The next game finds no fitting question: taking the money is the only way on.
    u.spiel.SpielZuruecksetzen();
    u.spiel.Button_FrageClick();
    ASSERT_FALSE(u.dialoge.Texte().isEmpty());
    EXPECT_EQ(ziel(), &f.Button_aufhoeren);
    u.spiel.Button_aufhoerenClick();
    EXPECT_EQ(ziel(), &f.Button_nochmal);

    f.NamenEingabe.Show();
    EXPECT_EQ(ziel(), &f.NamenEingabe);
}

}  // namespace
}  // namespace quivora
