// The command-line switches, evaluated at every start sequence.
#include "hilfen/SpielUmgebung.h"

#include <gtest/gtest.h>

#include <functional>

namespace quivora {

// Checks how command-line switches turn into the game's settings and into changes on the form. The
// table test runs one parameter list per case through ParameterAuswerten, compares the settings as
// a whole, then calls SchalterfehlerMelden and compares the texts of the boxes. Expected values
// come from Mit, which starts from the defaults, so a case names only the fields it changes. The
// single tests cover menu items, the question file, the running countdown and a repeated
// evaluation. GoogleTest finds PrintTo through the namespace of Einstellungen, so it has to stand
// outside the unnamed namespace to make failures readable.
void PrintTo(const Einstellungen& e, std::ostream* os)
{
    *os << "{D=" << e.DateiVorgegeben << " R=" << e.FragenzahlZeigen << " Joker=" << e.NaechsteFrageJoker
        << " B=" << e.BestenlistenModus << " Spiele=" << e.SpieleJeSpieler << " N=" << e.OhneWiederholung
        << " K=" << e.KurzanzeigeAktiv << " Dauer=" << e.AnzeigeDauer << " V=" << e.Vollbild << "}";
}

namespace {

using test::SpielUmgebung;

// Applies aendern to a default-constructed value and returns the result. An empty function must
// not be passed, since calling it throws.
Einstellungen Mit(const std::function<void(Einstellungen&)>& aendern)
{
    Einstellungen e;
    aendern(e);
    return e;
}

struct SchalterFall {
    const char* name;
    QStringList parameter;
    Einstellungen erwartet;
    QStringList fehler;  // texts of the conversion error boxes
};

class SchalterTabelle : public ::testing::TestWithParam<SchalterFall> {};

TEST_P(SchalterTabelle, SetztDieEinstellungen)
{
    const SchalterFall& fall = GetParam();
    SpielUmgebung u(fall.parameter);
    u.spiel.ParameterAuswerten();
    EXPECT_EQ(u.einstellungen, fall.erwartet);
    // Called after the settings were compared, so a conversion error must already have left them
    // complete. For cases with an empty fehler list, no box at all may appear.
    u.spiel.SchalterfehlerMelden();
    EXPECT_EQ(u.dialoge.Texte(), fall.fehler);
}

// The conversion error, and on a second line what the switch expects.
const QString kKeinInteger = QStringLiteral("'%1' ist kein gültiger Integerwert\n%2");
// Fills %2 of kKeinInteger, while %1 takes the rejected text exactly as it was given.
const QString kSchalterB = QStringLiteral("Schalter B: Anzahl der Spiele je Spieler, zum Beispiel /B3");
const QString kSchalterK = QStringLiteral("Schalter K: Anzeigedauer in Millisekunden, zum Beispiel /K3000");

// The cases fix the reading rule: the first character is skipped whatever it is, the second names
// the switch in either case, and the rest is its value. So xR sets R, a lone R has no letter left,
// and RX asks for the unknown switch X. A missing number is allowed for B but is an error for K.
// When a switch is repeated, the later one wins.
INSTANTIATE_TEST_SUITE_P(
    Schalter, SchalterTabelle,
    ::testing::Values(
        SchalterFall{"ohne", {}, Einstellungen{}, {}},
        SchalterFall{"SchraegstrichKlein", {"/r"}, Mit([](auto& e) { e.FragenzahlZeigen = true; }), {}},
        SchalterFall{"Bindestrich", {"-R"}, Mit([](auto& e) { e.FragenzahlZeigen = true; }), {}},
        SchalterFall{"BeliebigesErstesZeichen", {"xR"}, Mit([](auto& e) { e.FragenzahlZeigen = true; }), {}},
        SchalterFall{"NurEinZeichen", {"R"}, Einstellungen{}, {}},
        SchalterFall{"RGefolgtVonX", {"RX"}, Einstellungen{}, {}},
        SchalterFall{"LeererParameter", {""}, Einstellungen{}, {}},
        SchalterFall{"UnbekannterBuchstabe", {"/Q7"}, Einstellungen{}, {}},
        SchalterFall{"BOhneZahl", {"/B"}, Mit([](auto& e) { e.BestenlistenModus = true; }), {}},
        SchalterFall{"BMitDrei", {"/b3"}, Mit([](auto& e) { e.BestenlistenModus = true; e.SpieleJeSpieler = 3; }), {}},
        SchalterFall{"BMitBlanks", {"/B 4 "}, Mit([](auto& e) { e.BestenlistenModus = true; e.SpieleJeSpieler = 4; }), {}},
        SchalterFall{"SpaeteresBGewinnt", {"/B2", "/B5"},
                     Mit([](auto& e) { e.BestenlistenModus = true; e.SpieleJeSpieler = 5; }), {}},
        SchalterFall{"D", {"/Dfragen.txt"}, Mit([](auto& e) { e.DateiVorgegeben = true; }), {}},
        SchalterFall{"J", {"/j"}, Mit([](auto& e) { e.NaechsteFrageJoker = false; }), {}},
        SchalterFall{"K", {"/K3000"}, Mit([](auto& e) { e.KurzanzeigeAktiv = true; e.AnzeigeDauer = 3000; }), {}},
        SchalterFall{"SpaeteresKGewinnt", {"/K100", "/k200"},
                     Mit([](auto& e) { e.KurzanzeigeAktiv = true; e.AnzeigeDauer = 200; }), {}},
        SchalterFall{"N", {"/N"}, Mit([](auto& e) { e.OhneWiederholung = true; e.FragenzahlZeigen = true; }), {}},
        SchalterFall{"V", {"-v"}, Mit([](auto& e) { e.Vollbild = true; }), {}},
        SchalterFall{"Alle", {"/B2", "/Dx.txt", "/F", "/J", "/K50", "/N", "/R"}, Mit([](auto& e) {
                         // /F has no field in this list. Its effect is on the menu item for
                         // editing the question file, which SetzenMenueUndKnoepfe checks.
                         e.BestenlistenModus = true;
                         e.SpieleJeSpieler = 2;
                         e.DateiVorgegeben = true;
                         e.NaechsteFrageJoker = false;
                         e.KurzanzeigeAktiv = true;
                         e.AnzeigeDauer = 50;
                         e.OhneWiederholung = true;
                         // /N alone already turns this on, as the case N shows, so /R adds nothing
                         // here.
                         e.FragenzahlZeigen = true;
                     }), {}},
        // A number that is not a decimal integer: the error box, the setting at 0,
        // and the evaluation goes on with the next parameter.
        SchalterFall{"BMitBuchstaben", {"/Bx", "/R"},
                     Mit([](auto& e) { e.BestenlistenModus = true; e.FragenzahlZeigen = true; }),
                     {kKeinInteger.arg("x", kSchalterB)}},
        SchalterFall{"KOhneZahl", {"/K", "/J"},
                     Mit([](auto& e) { e.KurzanzeigeAktiv = true; e.NaechsteFrageJoker = false; }),
                     {kKeinInteger.arg("", kSchalterK)}},
        SchalterFall{"KZuGross", {"/K99999999999"}, Mit([](auto& e) { e.KurzanzeigeAktiv = true; }),
                     {kKeinInteger.arg("99999999999", kSchalterK)}},
        SchalterFall{"KMitEinheit", {"/K3s"}, Mit([](auto& e) { e.KurzanzeigeAktiv = true; }),
                     {kKeinInteger.arg("3s", kSchalterK)}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Schalter, SetzenMenueUndKnoepfe)
{
    SpielUmgebung u({"/B", "/Dc:\\qvr\\erdkunde.txt", "/F", "/J"});
    int geladen = 0;
    // Has to be set before the evaluation, because the winners list is loaded from within
    // ParameterAuswerten.
    u.spiel.Anbindung.BestenlisteLaden = [&] { ++geladen; };
    u.spiel.ParameterAuswerten();

    EXPECT_EQ(geladen, 1);
    EXPECT_TRUE(u.form.Bestenliste2.Visible);
    EXPECT_FALSE(u.form.Button_Ende.Visible);
    EXPECT_EQ(u.bestand.Fragendatei, QStringLiteral("c:\\qvr\\erdkunde.txt"));
    EXPECT_FALSE(u.form.Fragendateiauswaehlen1.Enabled);
    EXPECT_TRUE(u.form.Fragendateibearbeiten1.Enabled);
    EXPECT_TRUE(u.form.Fragendateibearbeiten1.Visible);
    EXPECT_EQ(u.form.Click_Jo_Pub.Hint, QStringLiteral("Publikumsjoker"));
}

TEST(Schalter, OhneSchalterGeltenDieGrundwerte)
{
    SpielUmgebung u;
    // Touches all nine fields that PrintTo shows, so that the comparison after an evaluation
    // without parameters reveals which of them are reset.
    u.einstellungen = Mit([](auto& e) {
        e.DateiVorgegeben = e.FragenzahlZeigen = e.BestenlistenModus = e.OhneWiederholung = true;
        e.KurzanzeigeAktiv = true;
        e.NaechsteFrageJoker = false;
        e.SpieleJeSpieler = 7;
        e.AnzeigeDauer = 500;
        e.Vollbild = true;
    });
    // The form gets the state that switches of an earlier evaluation would leave, since the
    // evaluation has to take this back as well.
    u.form.Fragendateiauswaehlen1.Enabled = false;
    u.form.Fragendateibearbeiten1 = {QStringLiteral("Fragendatei bearbeiten"), true, true};
    u.form.Bestenliste2.Visible = true;
    u.bestand.Fragendatei = QStringLiteral("alt.txt");
    u.spiel.ParameterAuswerten();

    // The display time and the file name are not reset.
    EXPECT_EQ(u.einstellungen, Mit([](auto& e) { e.AnzeigeDauer = 500; }));
    EXPECT_EQ(u.bestand.Fragendatei, QStringLiteral("alt.txt"));
    // The old file name stays, but it no longer counts as prescribed, so another file may be
    // chosen again.
    EXPECT_TRUE(u.form.Fragendateiauswaehlen1.Enabled);
    EXPECT_FALSE(u.form.Fragendateibearbeiten1.Enabled);
    EXPECT_FALSE(u.form.Fragendateibearbeiten1.Visible);
    EXPECT_FALSE(u.form.Bestenliste2.Visible);
}

// The window must know before it is first shown whether to open full screen; the
// answer has to agree with what the evaluation sets.
TEST(Schalter, VollbildIstSchonVorDerAuswertungBekannt)
{
    // The same reading rule as in the table: a lone V is only the skipped first character, and the
    // V in /DV.txt belongs to the value of D.
    const struct {
        QStringList parameter;
        bool vollbild;
    } faelle[] = {
        {{}, false},          {{"/V"}, true},          {{"-v"}, true},     {{"xV"}, true},
        {{"V"}, false},       {{"/DV.txt"}, false},    {{"/R", "/v"}, true}, {{""}, false},
    };
    for (const auto& f : faelle) {
        SpielUmgebung u(f.parameter);
        u.spiel.ParameterAuswerten();
        // VollbildVerlangt works on the parameter list alone, without a game object. Both answers
        // are held against the same expected value, so the two readings cannot drift apart
        // unnoticed.
        EXPECT_EQ(Spiel::VollbildVerlangt(f.parameter), f.vollbild) << f.parameter.join(u' ').toStdString();
        EXPECT_EQ(u.einstellungen.Vollbild, f.vollbild) << f.parameter.join(u' ').toStdString();
    }
}

TEST(Schalter, KSetztAuchDenLaufendenCountdown)
{
    SpielUmgebung u({"/K3000"});
    // A countdown with 100 left must be replaced by the full 3000, not merely take the new time at
    // the next question.
    u.zustand.AnzeigeRestzeit = 100;
    u.spiel.ParameterAuswerten();
    EXPECT_EQ(u.zustand.AnzeigeRestzeit, 3000);
}

TEST(Schalter, WerteWerdenGekuerzt)
{
    // At most 240 characters after the leading one; the value at most 200 of them.
    const QString pfad(300, u'p');
    SpielUmgebung u({"/D" + pfad});
    u.spiel.ParameterAuswerten();
    // Of the 301 characters after the slash 240 remain, the D and 239 letters p. The value is then
    // cut from 239 to 200, so the second limit decides here.
    EXPECT_EQ(u.bestand.Fragendatei, pfad.left(200));
}

}  // namespace
}  // namespace quivora
