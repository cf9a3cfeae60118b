// The three jokers: guards, 50:50 in both display modes, the third joker's two variants.
#include "hilfen/SpielUmgebung.h"
#include "hilfen/Testfragen.h"

#include <gtest/gtest.h>

#include <map>

namespace quivora {
namespace {

using test::SpielUmgebung;

// Drives the three jokers through the game's own click handlers and checks the state flag, the
// mark on the form and the answers left visible. A table of member pointers lets one parameterised
// test run the same guard sequence over each joker, while the separate tests pin the 50:50 draw
// and the two variants of the third joker. A joker works only while a question is open, so the
// tests reset the game, fill the question stock and open a question before the click that counts.
// Where the result must be exact, numbers are queued in zufall.Werte before the click that draws
// them.
struct JokerArt {
    const char* name;
    void (Spiel::*klick)();
    bool Spielzustand::*flag;
    Steuerelement Form1Modell::*marke;
};

class JokerWache : public ::testing::TestWithParam<JokerArt> {};

TEST_P(JokerWache, NurEinmalUndNurBeiOffenerFrage)
{
    const JokerArt& j = GetParam();
    SpielUmgebung u;
    u.spiel.SpielZuruecksetzen();
    // Three questions fit the first level: one is opened, the next-question joker takes another,
    // and one is left that a second click could still draw. Without that spare the unchanged
    // question below would prove little.
    test::TestfragenFuellen(u.bestand, {{0, 0}, {0, 0}, {0, 0}, {100, 100}});

    // Before the first question: nothing, and the joker stays available.
    (u.spiel.*j.klick)();
    EXPECT_FALSE(u.zustand.*j.flag);
    EXPECT_FALSE((u.form.*j.marke).Visible);

    u.spiel.Button_FrageClick();
    (u.spiel.*j.klick)();
    EXPECT_TRUE(u.zustand.*j.flag);
    EXPECT_TRUE((u.form.*j.marke).Visible);
    EXPECT_FALSE(u.zustand.FrageErledigt);

    // A second click does nothing: no further draw, no further hiding.
    const Frage frage = u.bestand.AktuelleFrage;
    const QStringList sichtbar = u.SichtbareAntworten();
    (u.spiel.*j.klick)();
    EXPECT_EQ(u.bestand.AktuelleFrage, frage);
    EXPECT_EQ(u.SichtbareAntworten(), sichtbar);
    EXPECT_TRUE((u.form.*j.marke).Visible);

    // After the reveal no question is open: an unused joker does nothing.
    u.AntwortKlicken(u.zustand.RichtigeAntwort);
    u.spiel.Button_RichtigClick();
    // Puts the joker back to unused by hand, so that only the closed question can stop the next
    // click, not the used flag.
    u.zustand.*j.flag = false;
    (u.form.*j.marke).Hide();
    (u.spiel.*j.klick)();
    EXPECT_FALSE(u.zustand.*j.flag);
}

INSTANTIATE_TEST_SUITE_P(
    Joker, JokerWache,
    ::testing::Values(JokerArt{"Fifty", &Spiel::Click_Jo_50MouseDown, &Spielzustand::Joker50Benutzt,
                               &Form1Modell::Joker_50_weg},
                      JokerArt{"Telefon", &Spiel::Click_Jo_TelMouseDown, &Spielzustand::JokerTelBenutzt,
                               &Form1Modell::Joker_tel_weg},
                      JokerArt{"Dritter", &Spiel::Click_Jo_PubMouseDown, &Spielzustand::JokerPubBenutzt,
                               &Form1Modell::Joker_pub_weg}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Joker, FiftyFiftyVerbirgtZweiFalscheGleichverteilt)
{
    SpielUmgebung u;
    test::TestfragenFuellen(u.bestand, {{0, 0}});
    std::map<QString, int> paare;
    for (int i = 0; i < 6000; ++i) {
        u.spiel.SpielZuruecksetzen();
        // The stock holds a single question, so it has to be free again before each round can ask
        // it.
        u.bestand.Slot(1).Benutzt = false;
        u.spiel.Button_FrageClick();
        u.spiel.Click_Jo_50MouseDown();
        const QStringList sichtbar = u.SichtbareAntworten();
        ASSERT_EQ(sichtbar.count(QStringLiteral("-")), 2);
        ASSERT_EQ(sichtbar[u.zustand.RichtigeAntwort - 1], test::RichtigerText(1));
        QStringList weg;
        // The pair is identified by its texts, because the slots of the answers can differ from
        // round to round. Empty entries are skipped so that they do not count as hidden answers.
        for (const QString& text : u.bestand.AktuelleFrage.Antwort)
            if (!text.isEmpty() && !sichtbar.contains(text))
                weg << text;
        // Sorting gives the same key whichever of the two answers comes first.
        weg.sort();
        ++paare[weg.join(u'+')];
    }
    // Three wrong pairs, each about a third of the time.
    ASSERT_EQ(paare.size(), 3u);
    // 6000 rounds over three pairs give 2000 each. The standard deviation is about 37, so the
    // tolerance of 200 is more than five deviations wide and a fair draw practically never fails.
    for (const auto& [paar, anzahl] : paare)
        EXPECT_NEAR(anzahl, 2000, 200) << paar.toStdString();
}

TEST(Joker, FiftyFiftyImKurzanzeigeModusFaerbtRot)
{
    SpielUmgebung u({"/K500"});
    u.spiel.ParameterAuswerten();
    u.spiel.SpielZuruecksetzen();
    test::TestfragenFuellen(u.bestand, {{0, 0}});
    u.spiel.Button_FrageClick();
    u.form.Antwort_A.Hide();  // the brief display may have hidden them already
    // A queued value v stands for slot v + 1, so slots 1, 2, 3 and 4 are offered in turn. With the
    // right answer in slot 2, for example, slots 1 and 3 turn red.
    u.zufall.Werte = {0, 1, 2, 3};
    const int richtig = u.zustand.RichtigeAntwort;
    u.spiel.Click_Jo_50MouseDown();

    std::vector<int> rot;
    for (int slot = 1; slot <= 4; ++slot) {
        const Steuerelement& label =
            *std::array{&u.form.Antwort_A, &u.form.Antwort_B, &u.form.Antwort_C, &u.form.Antwort_D}[slot - 1];
        if (label.Font.Farbe_ == kRot) {
            rot.push_back(slot);
            EXPECT_TRUE(label.Visible);
        }
    }
    ASSERT_EQ(rot.size(), 2u);
    EXPECT_EQ(std::count(rot.begin(), rot.end(), richtig), 0);

    // The brief display leaves the two red answers on screen.
    while (u.form.KurzAnzeige.Enabled)
        u.spiel.KurzAnzeigeTimer();
    const QStringList sichtbar = u.SichtbareAntworten();
    // Exactly the red slots stay visible. The right answer disappears with the remaining wrong
    // one, the reverse of the normal mode, where 50:50 hides the two wrong answers.
    for (int slot = 1; slot <= 4; ++slot)
        EXPECT_EQ(sichtbar[slot - 1] != QStringLiteral("-"), std::count(rot.begin(), rot.end(), slot) == 1) << slot;
}

TEST(Joker, FiftyFiftyZiehtNeuBisZweiVerschiedeneFalsche)
{
    SpielUmgebung u;
    u.spiel.SpielZuruecksetzen();
    test::TestfragenFuellen(u.bestand, {{0, 0}});
    u.zufall.Werte = {0, 0, 1, 2, 3};  // right answer in slot 1
    u.spiel.Button_FrageClick();
    ASSERT_EQ(u.zustand.RichtigeAntwort, 1);
    // w1: 1 (right) then 4; w2: 4 (taken), 1 (right), 2.
    u.zufall.Werte = {0, 3, 3, 0, 1};
    u.spiel.Click_Jo_50MouseDown();
    EXPECT_EQ(u.SichtbareAntworten(), (QStringList{"R1", "-", "F1-3", "-"}));
    // All five values must be used up: two for the first wrong answer, three for the second.
    // Accepting the right slot or a slot already taken would leave some over.
    EXPECT_TRUE(u.zufall.Werte.empty());
}

TEST(Joker, NaechsteFrageJokerZiehtEineAndereFrageDerStufe)
{
    SpielUmgebung u;
    u.spiel.SpielZuruecksetzen();
    test::TestfragenFuellen(u.bestand, {{0, 0}, {0, 0}});
    u.zufall.Werte = {0};
    u.spiel.Button_FrageClick();
    ASSERT_EQ(u.bestand.AktuelleFrage.Nummer, 1);
    // 50:50 comes first so that the new question has hidden answers to bring back.
    u.spiel.Click_Jo_50MouseDown();
    const int gewaehlt = u.FalscherSlot();
    u.AntwortKlicken(gewaehlt);

    u.spiel.Click_Jo_PubMouseDown();
    EXPECT_EQ(u.bestand.AktuelleFrage.Nummer, 2);
    EXPECT_EQ(u.form.Anz_FZ1.Caption, QStringLiteral("Frage 2"));
    // The question given up stays used, which leaves number 2 as the only one to draw.
    EXPECT_TRUE(u.bestand.Slot(1).Benutzt);
    // A new question starts with nothing chosen: all four answers in black on no colour,
    // no yellow field, and no reveal offered for an answer chosen for the old question.
    EXPECT_EQ(u.SichtbareAntworten().count(QStringLiteral("-")), 0);
    for (auto* s : {&u.form.Antwort_A, &u.form.Antwort_B, &u.form.Antwort_C, &u.form.Antwort_D}) {
        EXPECT_EQ(s->Font.Farbe_, kSchwarz);
        EXPECT_FALSE(s->Color.has_value());
    }
    for (auto* s : {&u.form.AGelb, &u.form.BGelb, &u.form.CGelb, &u.form.DGelb})
        EXPECT_FALSE(s->Visible);
    EXPECT_EQ(u.zustand.GewaehlteAntwort, 0);
    EXPECT_FALSE(u.form.Button_Richtig.Visible);
    EXPECT_EQ(u.form.Fokusziel(), &u.form.Button_Frage);
    // Makes sure an answer really was chosen, otherwise the check for 0 above would prove nothing.
    ASSERT_NE(gewaehlt, 0);
    EXPECT_FALSE(u.zustand.FrageErledigt);
    EXPECT_EQ(u.zustand.Gewinnstufe, 0);
}

TEST(Joker, NaechsteFrageJokerOhnePassendeFrage)
{
    SpielUmgebung u;
    u.spiel.SpielZuruecksetzen();
    test::TestfragenFuellen(u.bestand, {{0, 0}, {100, 100}});
    u.spiel.Button_FrageClick();
    u.spiel.Click_Jo_50MouseDown();
    const QString frage = u.form.Anz_FZ1.Caption;
    const QStringList antworten = u.SichtbareAntworten();
    ASSERT_EQ(antworten.count(QStringLiteral("-")), 2);
    u.spiel.Click_Jo_PubMouseDown();
    // The joker is spent even though no new question could be drawn.
    EXPECT_TRUE(u.form.Joker_pub_weg.Visible);
    EXPECT_EQ(u.dialoge.Texte(),
              QStringList{"Keine passenden Fragen mehr.\nBitte das Programm beenden und neu starten!"});
    // The old question stays as it was: the two answers that 50:50 took stay away.
    EXPECT_EQ(u.form.Anz_FZ1.Caption, frage);
    EXPECT_EQ(u.SichtbareAntworten(), antworten);
    EXPECT_FALSE(u.form.Button_Frage.Visible);
}

TEST(Joker, PublikumsjokerMarkiertNur)
{
    SpielUmgebung u({"/J"});
    u.spiel.ParameterAuswerten();
    u.spiel.SpielZuruecksetzen();
    // A second fitting question is in stock, so an unchanged question shows that /J really stops
    // the draw.
    test::TestfragenFuellen(u.bestand, {{0, 0}, {0, 0}});
    u.spiel.Button_FrageClick();
    const Frage frage = u.bestand.AktuelleFrage;
    u.spiel.Click_Jo_PubMouseDown();
    EXPECT_TRUE(u.form.Joker_pub_weg.Visible);
    EXPECT_EQ(u.bestand.AktuelleFrage, frage);
    EXPECT_EQ(u.form.Click_Jo_Pub.Hint, QStringLiteral("Publikumsjoker"));
}

}  // namespace
}  // namespace quivora
