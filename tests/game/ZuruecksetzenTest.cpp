// The reset before every game and the preparation of a load.
#include "hilfen/SpielUmgebung.h"
#include "hilfen/Testfragen.h"

#include <gtest/gtest.h>

#include <functional>

namespace quivora {
namespace {

using test::SpielUmgebung;

// Drives the game through its reset and its session start, and compares form, state and question
// store with fixed expectations. NachDemZuruecksetzen is the shared checklist: the parameterised
// test runs it after resets from five different states, and the session test runs it because
// starting a session must end in the same condition. It takes the expected places from
// Spielplaetze and finds the matching control through Nach, so a name has to be present in both.
// The other tests cover what a reset must leave alone, the ladder's two tables and the hiding of
// the play buttons. Each test builds its own SpielUmgebung, so none depends on another's order.
struct Platz {
    int l, t, w, h;
    bool operator==(const Platz&) const = default;
};
Platz PlatzVon(const Steuerelement& s) { return {s.Left, s.Top, s.Width, s.Height}; }

// Controls whose play-time place the reset restores, with the place it must give.
std::vector<std::pair<const char*, Platz>> Spielplaetze()
{
    // Numbers are left, top, width, height. The yellow and green picture of an answer share one
    // place, and the columns meet without a gap: AGelb starts at 4 and is 309 wide, so it ends at
    // 313, where CGelb begins. Click_D (304) and Antwort_D (262) are not as wide as their
    // neighbours, so don't even them out.
    return {{"ButtonHintergrund", {0, 479, 800, 121}},
            {"AGelb", {4, 323, 309, 65}},      {"AGruen", {4, 323, 309, 65}},
            {"BGelb", {4, 395, 309, 65}},      {"BGruen", {4, 395, 309, 65}},
            {"CGelb", {313, 323, 309, 65}},    {"CGruen", {313, 323, 309, 65}},
            {"DGelb", {313, 395, 309, 65}},    {"DGruen", {313, 395, 309, 65}},
            {"Click_A", {4, 323, 305, 65}},    {"Click_B", {4, 395, 305, 65}},
            {"Click_C", {313, 323, 305, 65}},  {"Click_D", {313, 395, 304, 65}},
            {"Antwort_A", {32, 329, 257, 51}}, {"Antwort_B", {32, 401, 257, 51}},
            {"Antwort_C", {340, 329, 257, 51}}, {"Antwort_D", {340, 401, 262, 51}},
            {"Anz_FZ1", {35, 250, 555, 54}},   {"Anz_FZ2", {35, 267, 555, 18}},
            {"Anz_FZ3", {35, 284, 555, 18}},   {"Copyright1", {632, 3, 161, 18}},
            {"Copyright2", {632, 21, 161, 18}}, {"AutorZeile", {160, 83, 451, 18}},
            {"Titelzeile", {21, 115, 582, 18}}, {"TitelZeileBack", {12, 104, 600, 40}},
            {"Gewinntafel", {12, 160, 600, 57}}, {"Gewinnzeiger", {632, 431, 162, 21}},
            {"SicherZeiger", {632, 305, 162, 21}}, {"Button_Frage", {40, 496, 73, 33}},
            {"Button_Richtig", {136, 496, 73, 33}}, {"Button_Ende", {680, 496, 97, 33}},
            {"Button_nochmal", {512, 496, 153, 33}}, {"Button_aufhoeren", {232, 496, 145, 33}},
            {"Joker_50_weg", {638, 442, 53, 36}}, {"Joker_tel_weg", {691, 442, 53, 36}},
            {"Joker_pub_weg", {744, 442, 54, 36}}, {"Click_Jo_50", {640, 440, 49, 41}},
            {"Click_Jo_Tel", {690, 440, 53, 41}}, {"Click_Jo_Pub", {744, 440, 53, 41}},
            {"GGAnzeiger", {36, 219, 220, 18}}};
}

// The reference returned points into f, not into the local map, so it stays valid for as long as
// the form does.
Steuerelement& Nach(Form1Modell& f, const std::string& name)
{
    // Built anew on each call because the pointers belong to the form passed in; a static map
    // would go on pointing at the form of the first call.
    const std::map<std::string, Steuerelement*> alle = {
        {"ButtonHintergrund", &f.ButtonHintergrund}, {"AGelb", &f.AGelb}, {"AGruen", &f.AGruen},
        {"BGelb", &f.BGelb}, {"BGruen", &f.BGruen}, {"CGelb", &f.CGelb}, {"CGruen", &f.CGruen},
        {"DGelb", &f.DGelb}, {"DGruen", &f.DGruen}, {"Click_A", &f.Click_A}, {"Click_B", &f.Click_B},
        {"Click_C", &f.Click_C}, {"Click_D", &f.Click_D}, {"Antwort_A", &f.Antwort_A},
        {"Antwort_B", &f.Antwort_B}, {"Antwort_C", &f.Antwort_C}, {"Antwort_D", &f.Antwort_D},
        {"Anz_FZ1", &f.Anz_FZ1}, {"Anz_FZ2", &f.Anz_FZ2}, {"Anz_FZ3", &f.Anz_FZ3},
        {"Copyright1", &f.Copyright1}, {"Copyright2", &f.Copyright2}, {"AutorZeile", &f.AutorZeile},
        {"Titelzeile", &f.Titelzeile}, {"TitelZeileBack", &f.TitelZeileBack}, {"Gewinntafel", &f.Gewinntafel},
        {"Gewinnzeiger", &f.Gewinnzeiger}, {"SicherZeiger", &f.SicherZeiger}, {"Button_Frage", &f.Button_Frage},
        {"Button_Richtig", &f.Button_Richtig}, {"Button_Ende", &f.Button_Ende},
        {"Button_nochmal", &f.Button_nochmal}, {"Button_aufhoeren", &f.Button_aufhoeren},
        {"Joker_50_weg", &f.Joker_50_weg}, {"Joker_tel_weg", &f.Joker_tel_weg},
        {"Joker_pub_weg", &f.Joker_pub_weg}, {"Click_Jo_50", &f.Click_Jo_50}, {"Click_Jo_Tel", &f.Click_Jo_Tel},
        {"Click_Jo_Pub", &f.Click_Jo_Pub}, {"GGAnzeiger", &f.GGAnzeiger}};
    // at() throws for a name missing from the map, so an entry added to Spielplaetze alone makes
    // the test fail instead of being skipped.
    return *alle.at(name);
}

// Everything that holds after a reset, whatever the state before.
void NachDemZuruecksetzen(SpielUmgebung& u)
{
    auto& f = u.form;
    auto& z = u.zustand;
    EXPECT_FALSE(f.Timer1.Enabled);
    EXPECT_FALSE(f.Timer2.Enabled);
    EXPECT_FALSE(f.KurzAnzeige.Enabled);
    for (const auto* bild : {&f.AGelb, &f.BGelb, &f.CGelb, &f.DGelb, &f.AGruen, &f.BGruen, &f.CGruen, &f.DGruen})
        EXPECT_FALSE(bild->Visible);
    for (const auto* label : {&f.Antwort_A, &f.Antwort_B, &f.Antwort_C, &f.Antwort_D, &f.Anz_FZ1, &f.Anz_FZ2,
                              &f.Anz_FZ3})
        EXPECT_TRUE(label->Caption.isEmpty());
    for (const auto* label : {&f.Antwort_A, &f.Antwort_B, &f.Antwort_C, &f.Antwort_D})
        EXPECT_EQ(label->Color, kWeiss);
    // Both tables are compared whole with the constants, so a single altered rung in the state is
    // enough to fail.
    EXPECT_EQ(z.ZeigerPositionen, kZeigerPositionen);
    EXPECT_EQ(z.Gewinnbetraege, kGewinnbetraege);
    EXPECT_EQ(z.Gewinnstufe, 0);
    EXPECT_EQ(z.AktuellerGewinn, 0);
    EXPECT_FALSE(f.Gewinnzeiger.Visible);
    EXPECT_FALSE(f.SicherZeiger.Visible);
    EXPECT_FALSE(f.Gewinnerliste.Visible);
    EXPECT_FALSE(f.NamenEingabe.Visible);
    // A fresh game counts its question as settled although none was asked, which goes with the
    // visible Button_Frage and the hidden Button_Richtig below.
    EXPECT_TRUE(z.FrageErledigt);
    EXPECT_FALSE(z.GewinnMitgenommen);
    EXPECT_FALSE(z.Joker50Benutzt || z.JokerTelBenutzt || z.JokerPubBenutzt);
    EXPECT_FALSE(f.Joker_50_weg.Visible || f.Joker_tel_weg.Visible || f.Joker_pub_weg.Visible);
    EXPECT_TRUE(f.Button_Frage.Visible);
    EXPECT_TRUE(f.Button_aufhoeren.Visible);
    EXPECT_FALSE(f.Button_Richtig.Visible);
    EXPECT_FALSE(f.Button_nochmal.Visible);
    EXPECT_FALSE(f.Gewinntafel.Visible);
    EXPECT_FALSE(f.AutorZeile.Visible);
    EXPECT_FALSE(f.HilfeMemo1.Visible);
    // Checked apart from Spielplaetze because only left, top and width are expected here, not the
    // height.
    EXPECT_EQ(f.HilfeMemo1.Left, 1);
    EXPECT_EQ(f.HilfeMemo1.Top, 1);
    EXPECT_EQ(f.HilfeMemo1.Width, 798);
    // The name is added to the message because Platz has no printer of its own, and googletest
    // would otherwise show only its bytes.
    for (const auto& [name, platz] : Spielplaetze())
        EXPECT_EQ(PlatzVon(Nach(f, name)), platz) << name;
    EXPECT_EQ(f.GGAnzeiger.Font.Groesse, 11);
    // The stored blank question is itself compared with a newly built one, so a blank that was
    // overwritten during play can't pass by matching its own copies.
    EXPECT_EQ(u.bestand.LeereFrage, LeereFrageBauen());
    EXPECT_EQ(u.bestand.AktuelleFrage, LeereFrageBauen());
    for (const Frage& platz : u.bestand.Ablage)
        EXPECT_EQ(platz, LeereFrageBauen());
    EXPECT_EQ(u.bestand.AblageZeiger, 1);
}

// Answers stufen questions correctly and lets the pointer run after each, so the next question
// doesn't start in the middle of a climb. With 0 it does nothing.
void Klettern(SpielUmgebung& u, int stufen)
{
    for (int i = 0; i < stufen; ++i) {
        u.FrageBeantworten(true);
        u.ZeigerLaufenLassen();
    }
}

// One state to reset from. herstellen receives a game that has been filled with questions and
// reset once. The name becomes part of the test's name, so it must be unique and hold only
// letters, digits and underscores.
struct Vorzustand {
    const char* name;
    std::function<void(SpielUmgebung&)> herstellen;
};

class Zuruecksetzen : public ::testing::TestWithParam<Vorzustand> {};

TEST_P(Zuruecksetzen, StelltDenSpielbeginnHer)
{
    SpielUmgebung u({"/K1000"});
    u.spiel.ParameterAuswerten();
    test::TestfragenFuellen(u.bestand, test::LeiterBereiche());
    // This first reset gives herstellen a regular game to play on; the reset under test is the
    // second one.
    u.spiel.SpielZuruecksetzen();
    GetParam().herstellen(u);

    int designer = 0;
    // Installed only after herstellen, so the count covers the reset under test alone.
    u.spiel.Anbindung.DesignerZuruecksetzen = [&] { ++designer; };
    // Read just before the reset, because earlier steps may have reseeded already; only the
    // difference of one matters.
    const int gesaet = u.zufall.Neugesaet;
    u.spiel.SpielZuruecksetzen();

    NachDemZuruecksetzen(u);
    EXPECT_EQ(designer, 1);
    EXPECT_EQ(u.zufall.Neugesaet, gesaet + 1);
}

// The last argument names the cases, giving for example
// Spiel/Zuruecksetzen.StelltDenSpielbeginnHer/MitsImFall.
INSTANTIATE_TEST_SUITE_P(
    Spiel, Zuruecksetzen,
    ::testing::Values(
        Vorzustand{"NachDemErstellen", [](SpielUmgebung& u) { u.form = Form1Modell(); }},
        Vorzustand{"FrageOffenMitJokern",
                   [](SpielUmgebung& u) {
                       Klettern(u, 6);
                       u.spiel.Button_FrageClick();
                       u.spiel.Click_Jo_50MouseDown();
                       u.spiel.Click_Jo_TelMouseDown();
                       u.spiel.Click_Jo_PubMouseDown();
                       u.AntwortKlicken(2);
                   }},
        Vorzustand{"MitsImAufstieg",
                   [](SpielUmgebung& u) {
                       Klettern(u, 3);
                       // Answered without ZeigerLaufenLassen and then ticked twice by hand, so the
                       // reset meets a pointer still on its way up.
                       u.FrageBeantworten(true);
                       u.spiel.Timer1Timer();
                       u.spiel.Timer1Timer();
                       u.spiel.Button_FrageClick();  // the brief display runs too
                   }},
        Vorzustand{"MitsImFall",
                   [](SpielUmgebung& u) {
                       Klettern(u, 9);
                       u.FrageBeantworten(false);
                       u.spiel.Timer2Timer();
                   }},
        Vorzustand{"SpielendeMitHilfeUndListe",
                   [](SpielUmgebung& u) {
                       Klettern(u, 11);
                       u.spiel.Button_aufhoerenClick();
                       u.form.HilfeMemo1.Show();
                       // Moved away from the expected 1, 1 and 798, as the panel's width and font
                       // size are below, so those checks can't pass on values that were never
                       // disturbed.
                       u.form.HilfeMemo1.Platz(5, 5, 100, 100);
                       u.form.Gewinnerliste.Show();
                       u.form.NamenEingabe.Show();  // a name entry under way
                       u.form.GGAnzeiger.Width = 230;
                       u.form.GGAnzeiger.Font.Groesse = 20;
                   }}),
    [](const auto& info) { return std::string(info.param.name); });

// Can share its suite name with the parameterised fixture, because that one is registered under
// the prefix Spiel/.
TEST(Zuruecksetzen, LaesstSpielerstandTexteUndSchriftenStehen)
{
    SpielUmgebung u({"/B3"});
    u.spiel.ParameterAuswerten();
    u.spiel.SitzungBeginnen();
    test::TestfragenFuellen(u.bestand, test::LeiterBereiche());
    u.FrageBeantworten(true);
    u.ZeigerLaufenLassen();
    u.spiel.Button_FrageClick();
    // Leaves a chosen answer behind, so the later check for 0 has something to clear.
    u.AntwortKlicken(u.FalscherSlot());
    u.spiel.Button_aufhoerenClick();
    u.form.Titelzeile.Caption = QStringLiteral("Erdkunde");
    u.form.AutorZeile.Caption = QStringLiteral("Fachschaft");
    u.form.Antwort_A.Font.Name = QStringLiteral("Courier New");
    u.zustand.AnzeigeRestzeit = 1234;

    // A copy, not a reference: the reset changes u.zustand, and the comparison needs the values
    // from before.
    const Spielzustand vorher = u.zustand;
    const QString ggText = u.form.GGAnzeiger.Caption;
    const QString knopf = u.form.Button_nochmal.Caption;
    u.spiel.SpielZuruecksetzen();

    // The fixed 100 shows that there were winnings to keep; comparing with vorher alone would also
    // pass for 0 and 0.
    EXPECT_EQ(u.zustand.Gesamtgewinn, 100);
    EXPECT_EQ(u.zustand.Gesamtgewinn, vorher.Gesamtgewinn);
    // Started with /B3 and one game played: 3 - 1 = 2. The session test with /B2 still expects 2,
    // so the reset inside SitzungBeginnen uses up no game.
    EXPECT_EQ(u.zustand.RestSpiele, 2);
    // The answers of the last game's question are forgotten: the new game has asked none.
    EXPECT_EQ(u.zustand.GewaehlteAntwort, 0);
    EXPECT_EQ(u.zustand.RichtigeAntwort, 0);
    EXPECT_EQ(u.zustand.ZielPosition, vorher.ZielPosition);
    EXPECT_EQ(u.zustand.AnzeigeRestzeit, 1234);
    // The questions asked in the last game stay marked as used across the reset.
    EXPECT_TRUE(u.bestand.Slot(1).Benutzt);
    EXPECT_TRUE(u.bestand.Slot(2).Benutzt);
    EXPECT_TRUE(u.form.GGAnzeiger.Visible);
    EXPECT_EQ(u.form.GGAnzeiger.Caption, ggText);
    EXPECT_EQ(u.form.Titelzeile.Caption, QStringLiteral("Erdkunde"));
    EXPECT_EQ(u.form.AutorZeile.Caption, QStringLiteral("Fachschaft"));
    EXPECT_EQ(u.form.Button_nochmal.Caption, knopf);
    EXPECT_EQ(u.form.Antwort_A.Font.Name, QStringLiteral("Courier New"));
}

TEST(Zuruecksetzen, LeiterStufenUndZeigerPassenZusammen)
{
    // Each rung is 25 or 26 pixels above the one below, from 431 below the ladder to 51.
    SpielUmgebung u;
    u.spiel.SpielZuruecksetzen();
    EXPECT_EQ(u.zustand.ZeigerPositionen[0], 431);
    EXPECT_EQ(u.zustand.ZeigerPositionen[15], 51);
    // Starts at 1 because each rung is compared with the one below. The ends fix the mix of steps:
    // 431 - 51 = 380 over 15 steps, which takes ten of 25 and five of 26.
    for (int stufe = 1; stufe < kStufen; ++stufe) {
        const int schritt = u.zustand.ZeigerPositionen[stufe - 1] - u.zustand.ZeigerPositionen[stufe];
        EXPECT_TRUE(schritt == 25 || schritt == 26) << stufe;
        EXPECT_GT(u.zustand.Gewinnbetraege[stufe], u.zustand.Gewinnbetraege[stufe - 1]);
    }
    EXPECT_EQ(u.zustand.Gewinnbetraege[0], 0);
    EXPECT_EQ(u.zustand.Gewinnbetraege[5], 1000);
    EXPECT_EQ(u.zustand.Gewinnbetraege[10], 32000);
    EXPECT_EQ(u.zustand.Gewinnbetraege[15], 1000000);
}

TEST(SitzungBeginnen, BereitetDasLadenVor)
{
    SpielUmgebung u({"/B2"});
    u.spiel.ParameterAuswerten();
    // Leftovers that differ from the expected values, here and in the lines below, so that the
    // checks prove SitzungBeginnen did the work.
    u.bestand.Fragenzahl = 40;
    u.zustand.Gesamtgewinn = 64000;
    u.form.GGAnzeiger.Show();
    u.form.Hintergrundbild.Hide();
    u.form.Hintergrundbild.Width = 10;
    for (auto* s : {&u.form.Antwort_A, &u.form.Anz_FZ1, &u.form.Button_Ende}) {
        s->Font.Name = QStringLiteral("Courier New");
        s->Font.Groesse = 20;
        s->Font.Kursiv = true;
    }
    u.form.Gewinntafel.Font.Name = QStringLiteral("Courier New");
    u.form.Gewinntafel.Font.Groesse = 37;
    u.form.Titelzeile.Font.Name = QStringLiteral("Courier New");
    u.spiel.SitzungBeginnen();

    EXPECT_EQ(u.zufall.Neugesaet, 2);  // the session and its reset
    EXPECT_EQ(u.form.OuterWidth, 800);
    EXPECT_EQ(u.form.OuterHeight, 600);
    EXPECT_TRUE(u.form.Hintergrundbild.Visible);
    // The extra parentheses keep the macro from splitting its arguments at the commas inside the
    // braces.
    EXPECT_EQ(PlatzVon(u.form.Hintergrundbild), (Platz{0, 0, 800, 480}));
    EXPECT_EQ(u.bestand.Fragenzahl, 0);
    EXPECT_EQ(u.zustand.Gesamtgewinn, 0);
    EXPECT_FALSE(u.form.GGAnzeiger.Visible);
    EXPECT_EQ(u.zustand.RestSpiele, 2);
    NachDemZuruecksetzen(u);

    // Face and size come back; the style stays.
    for (auto* s : {&u.form.Antwort_A, &u.form.Anz_FZ1, &u.form.Button_Ende}) {
        EXPECT_EQ(s->Font.Name, QStringLiteral("Arial"));
        EXPECT_EQ(s->Font.Groesse, 10);
        EXPECT_TRUE(s->Font.Kursiv);
    }
    EXPECT_EQ(u.form.Gewinntafel.Font.Name, QStringLiteral("Arial"));
    // Only the face is restored here: 37 stays, while the three controls above go from 20 back to
    // 10.
    EXPECT_EQ(u.form.Gewinntafel.Font.Groesse, 37);
    EXPECT_EQ(u.form.Titelzeile.Font.Name, QStringLiteral("Arial"));
}

TEST(SpielknoepfeVerbergen, NimmtDieSpielknoepfeUndDenAutor)
{
    SpielUmgebung u;
    // Shown first, like the author line, so that finding them hidden afterwards means something.
    u.form.Button_Richtig.Show();
    u.form.AutorZeile.Show();
    u.spiel.SpielknoepfeVerbergen();
    EXPECT_FALSE(u.form.Button_Frage.Visible || u.form.Button_Richtig.Visible || u.form.Button_aufhoeren.Visible ||
                 u.form.AutorZeile.Visible);
    // The end button must survive, since hiding the play buttons may not take away the way out.
    EXPECT_TRUE(u.form.Button_Ende.Visible);
}

}  // namespace
}  // namespace quivora
