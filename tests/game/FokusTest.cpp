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

// Keys by what the screen shows and where the focus frame stands: Enter and Space press
// the framed button, whatever else is shown; letters and digits name their place.
TEST(Tasten, EnterUndLeertasteDrueckenDenGerahmtenKnopf)
{
    enum class Bild { VorDerFrage, RichtigZuSehen, ZeigerFaellt, Hilfetext };
    struct Fall {
        Bild bild;
        Steuerelement Form1Modell::*gerahmt;  // nullptr: the frame rests on no button
        int taste;
        Qt::KeyboardModifiers zusatz;
        const char* ziel;
    };
    const Fall faelle[] = {
        {Bild::VorDerFrage, &Form1Modell::Button_Frage, Qt::Key_Return, Qt::NoModifier, "Button_Frage"},
        {Bild::VorDerFrage, &Form1Modell::Button_Frage, Qt::Key_Space, Qt::NoModifier, "Button_Frage"},
        {Bild::VorDerFrage, &Form1Modell::Button_Ende, Qt::Key_Return, Qt::NoModifier, "Button_Ende"},
        {Bild::RichtigZuSehen, &Form1Modell::Button_Richtig, Qt::Key_Return, Qt::NoModifier, "Button_Richtig"},
        {Bild::RichtigZuSehen, &Form1Modell::Button_Richtig, Qt::Key_Enter, Qt::KeypadModifier, "Button_Richtig"},
        {Bild::RichtigZuSehen, &Form1Modell::Button_Richtig, Qt::Key_Space, Qt::NoModifier, "Button_Richtig"},
        // Tab, Tab onto "Gewinn mitnehmen": the player keeps the money, nothing is revealed.
        {Bild::RichtigZuSehen, &Form1Modell::Button_aufhoeren, Qt::Key_Return, Qt::NoModifier, "Button_aufhoeren"},
        {Bild::RichtigZuSehen, &Form1Modell::Button_aufhoeren, Qt::Key_Space, Qt::NoModifier, "Button_aufhoeren"},
        {Bild::RichtigZuSehen, &Form1Modell::Button_Frage, Qt::Key_Return, Qt::NoModifier, "Button_Frage"},
        {Bild::RichtigZuSehen, &Form1Modell::Button_Ende, Qt::Key_Space, Qt::NoModifier, "Button_Ende"},
        {Bild::RichtigZuSehen, nullptr, Qt::Key_Return, Qt::NoModifier, ""},
        {Bild::RichtigZuSehen, &Form1Modell::Button_Richtig, Qt::Key_Return, Qt::ControlModifier, ""},
        {Bild::RichtigZuSehen, &Form1Modell::Button_aufhoeren, Qt::Key_A, Qt::NoModifier, "Click_A"},
        {Bild::RichtigZuSehen, &Form1Modell::Button_aufhoeren, Qt::Key_B, Qt::ShiftModifier, "Click_C"},
        {Bild::RichtigZuSehen, nullptr, Qt::Key_7, Qt::NoModifier, "Click_Jo_Pub"},
        {Bild::ZeigerFaellt, nullptr, Qt::Key_Return, Qt::NoModifier, ""},
        {Bild::ZeigerFaellt, nullptr, Qt::Key_Space, Qt::NoModifier, ""},
        // A hidden button keeps no frame that a key could press.
        {Bild::ZeigerFaellt, &Form1Modell::Button_aufhoeren, Qt::Key_Return, Qt::NoModifier, ""},
        {Bild::ZeigerFaellt, &Form1Modell::Button_Ende, Qt::Key_Return, Qt::NoModifier, "Button_Ende"},
        {Bild::Hilfetext, &Form1Modell::Button_Frage, Qt::Key_Return, Qt::NoModifier, ""},
    };
    for (const Fall& f : faelle) {
        test::SpielUmgebung u;
        u.spiel.SitzungBeginnen();
        test::TestfragenFuellen(u.bestand, test::LeiterBereiche());
        switch (f.bild) {
        case Bild::VorDerFrage: break;
        case Bild::RichtigZuSehen:
            u.spiel.Button_FrageClick();
            u.AntwortKlicken(u.FalscherSlot());
            break;
        case Bild::ZeigerFaellt:
            u.FrageBeantworten(false);
            break;
        case Bild::Hilfetext: u.form.HilfeMemo1.Show(); break;
        }
        const Steuerelement* gerahmt = f.gerahmt ? &(u.form.*f.gerahmt) : nullptr;
        EXPECT_EQ(u.form.Tastenziel(f.taste, f.zusatz, gerahmt), QLatin1String(f.ziel))
            << "case " << (&f - faelle) << ": " << u.form.Knopfname(gerahmt).toStdString() << ", key 0x" << std::hex << f.taste;
    }
}

}  // namespace
}  // namespace quivora
