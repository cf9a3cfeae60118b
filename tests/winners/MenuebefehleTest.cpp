/*
 * Checks the menu commands against a form model and a fake dialog object, without a real window. A
 * test first queues the answer the fake is to give, then calls a click handler, then reads the
 * result from the form's fields and from what the fake recorded. The font tests compare the
 * controls by name, using a shared table and a list of the seven names that the font choice
 * applies to. One test runs inside a whole game environment, because it needs the game's reset and
 * start sequence to work on the same form.
 */
#include "game/Form1Modell.h"
#include "game/Menuebefehle.h"
#include "hilfen/FakeDialoge.h"
#include "hilfen/SpielUmgebung.h"

#include <gtest/gtest.h>

#include <vector>

namespace quivora {
namespace {

// The order of the members matters: menue is built from form and dialoge, and C++ initialises
// members in the order they are declared, so both must stand before it. GoogleTest builds a new
// fixture for each test, so no font or visible help text carries over from one test to the next.
class Menue : public ::testing::Test {
protected:
    Form1Modell form;
    test::FakeDialoge dialoge;
    Menuebefehle menue{form, dialoge};
};

TEST_F(Menue, HilfeZeilenWortgetreu)
{
    const QStringList zeilen = Menuebefehle::HilfeZeilen(QStringLiteral("/usr/share/doc/quivora/handbuch.html"));
    // An ASSERT, not an EXPECT: the checks below index up to zeilen[22], so a shorter list has to
    // end the test here.
    ASSERT_EQ(zeilen.size(), 23);
    const std::pair<int, QString> faelle[] = {
        {1, QStringLiteral("Hinweise zum Programm")},
        {3, QStringLiteral("*Spielweise*")},
        {4, QStringLiteral("Nach Programmstart wird man automatisch zum Laden einer Fragendatei aufgefordert. Hat man "
                           "eine Datei ausgewählt, kann")},
        {5, QStringLiteral("man durch abwechselndes Klicken auf [Frage], auf die richtige Antwort und auf [Richtig] spielen.")},
        {6, QStringLiteral("Eine falsche Antwort führt zum Programmabbruch, die Gewinnsumme schrumpft auf  32.000, 1.000 "
                           "oder 0 €. Der erzielte")},
        {7, QStringLiteral("Gewinn kann jederzeit 'mitgenommen' werden, der Durchgang ist damit beendet. Durch Klicken auf "
                           "[Noch einmal]")},
        {8, QStringLiteral("beginnt ein neues Spiel: Die Fragendatei wird neu geöffnet, und alle Fragen können wieder "
                           "gestellt werden.")},
        {11, QStringLiteral("*Joker*")},
        {12, QStringLiteral("Jeder Joker kann nur einmal eingesetzt werden.")},
        {13, QStringLiteral("50:50      : Zwei falsche Antworten werden ausgeblendet")},
        {14, QStringLiteral("Telefon    : Ein (vorher festgelegter) Mitschüler darf helfen")},
        {15, QStringLiteral("Ablehnen: Die aktuelle Frage darf abgelehnt werden (mit Schalter J: Publikum – die Klasse "
                            "stimmt ab)")},
        // The keys a player can use.
        {16, QStringLiteral("*Tastatur*: A, B, C, D wählen die Antwort; Enter oder Leertaste drückt den Knopf mit dem "
                            "orangen Rahmen,")},
        {17, QStringLiteral("Tab wählt einen anderen Knopf; 5, 6, 7 setzen die drei Joker ein; F11 schaltet das "
                            "Vollbild ein und aus (Schalter V), Esc verlässt es.")},
        {19, QStringLiteral("Weitere Hinweise siehe im 'Handbuch', zu finden in der")},
    };
    for (const auto& [zeile, text] : faelle)
        EXPECT_EQ(zeilen[zeile - 1], text) << "Zeile " << zeile;
    for (const int zeile : {2, 9, 10, 18, 21, 22, 23})
        EXPECT_TRUE(zeilen[zeile - 1].isEmpty()) << "Zeile " << zeile;
    // Line 20 completes line 19 with the handbook's name, a comma and where it lies.
    EXPECT_EQ(zeilen[19], QStringLiteral("Quivora-Hilfedatei, /usr/share/doc/quivora/handbuch.html"));
}

TEST_F(Menue, HilfeZeigenUndWegklicken)
{
    EXPECT_FALSE(form.HilfeMemo1.Visible);
    // Set before the click, since the text shown must contain this path. The expected value below
    // is built from the same field.
    menue.Handbuchort = QStringLiteral("C:\\Programme\\Quivora\\handbuch.html");
    menue.Hilfe1Click();
    EXPECT_TRUE(form.HilfeMemo1.Visible);
    EXPECT_EQ(form.HilfeMemo1.Caption, Menuebefehle::HilfeZeilen(menue.Handbuchort).join(QStringLiteral("\r\n")));
    menue.Hilfe1Click();  // again: stays shown
    EXPECT_TRUE(form.HilfeMemo1.Visible);
    menue.HilfeMemo1Click();
    EXPECT_FALSE(form.HilfeMemo1.Visible);
    // Showing and hiding the help asks the user nothing, so the fake has recorded no dialog.
    EXPECT_TRUE(dialoge.Protokoll.empty());
}

// Every control of the game window with a font, by name.
std::vector<std::pair<const char*, Steuerelement*>> Steuerelemente(Form1Modell& f)
{
    // The pointers lead into f itself, so f must outlive the result. The fixed order lets two
    // forms be compared index by index. A control added to the form needs an entry here, or the
    // font test will not notice a change to it.
    return {{"Hintergrundbild", &f.Hintergrundbild}, {"CGelb", &f.CGelb}, {"CGruen", &f.CGruen},
            {"Antwort_C", &f.Antwort_C}, {"DGelb", &f.DGelb}, {"DGruen", &f.DGruen}, {"Antwort_D", &f.Antwort_D},
            {"BGelb", &f.BGelb}, {"BGruen", &f.BGruen}, {"Antwort_B", &f.Antwort_B}, {"Click_C", &f.Click_C},
            {"AGelb", &f.AGelb}, {"AGruen", &f.AGruen}, {"Antwort_A", &f.Antwort_A}, {"Anz_FZ1", &f.Anz_FZ1},
            {"Anz_FZ2", &f.Anz_FZ2}, {"Anz_FZ3", &f.Anz_FZ3}, {"Gewinnzeiger", &f.Gewinnzeiger},
            {"ButtonHintergrund", &f.ButtonHintergrund}, {"Click_B", &f.Click_B}, {"Click_D", &f.Click_D},
            {"Joker_50_weg", &f.Joker_50_weg}, {"Joker_tel_weg", &f.Joker_tel_weg},
            {"Joker_pub_weg", &f.Joker_pub_weg}, {"Click_Jo_50", &f.Click_Jo_50}, {"Click_Jo_Tel", &f.Click_Jo_Tel},
            {"Click_Jo_Pub", &f.Click_Jo_Pub}, {"Copyright2", &f.Copyright2}, {"TitelZeileBack", &f.TitelZeileBack},
            {"Titelzeile", &f.Titelzeile}, {"Gewinntafel", &f.Gewinntafel}, {"SicherZeiger", &f.SicherZeiger},
            {"AutorZeile", &f.AutorZeile}, {"GGAnzeiger", &f.GGAnzeiger}, {"Copyright1", &f.Copyright1},
            {"Click_A", &f.Click_A}, {"Button_Frage", &f.Button_Frage}, {"Button_Richtig", &f.Button_Richtig},
            {"Button_Ende", &f.Button_Ende}, {"Button_nochmal", &f.Button_nochmal},
            {"Button_aufhoeren", &f.Button_aufhoeren}, {"HilfeMemo1", &f.HilfeMemo1},
            {"Gewinnerliste", &f.Gewinnerliste}, {"NamenEingabe", &f.NamenEingabe}};
}

bool GehoertZuDenSieben(const QString& name)
{
    static const QStringList sieben = {QStringLiteral("Antwort_A"), QStringLiteral("Antwort_B"),
                                       QStringLiteral("Antwort_C"), QStringLiteral("Antwort_D"),
                                       QStringLiteral("Anz_FZ1"),   QStringLiteral("Anz_FZ2"),
                                       QStringLiteral("Anz_FZ3")};
    return sieben.contains(name);
}

TEST_F(Menue, SchriftGiltGenauFuerAntwortenUndFragezeilen)
{
    // Gives Antwort_A a colour of its own, so that the check of the start font can tell that the
    // dialog was opened with this control's font.
    form.Antwort_A.Font.Farbe_ = kBlau;
    // A full copy taken before the click; it supplies the expected values for what must stay as it
    // was.
    Form1Modell vorher = form;
    const Schrift gewaehlt{QStringLiteral("Arial"), 14, true, true, false, false, kRot};
    dialoge.Schriften.push_back(gewaehlt);

    menue.Schriftart1Click();

    EXPECT_EQ(dialoge.LetzteStartschrift, vorher.Antwort_A.Font);
    const auto alt = Steuerelemente(vorher);
    const auto neu = Steuerelemente(form);
    for (size_t i = 0; i < neu.size(); ++i) {
        const auto& [name, element] = neu[i];
        // Both tables come from the same function, so index i names the same control in the old
        // and the new form.
        const Steuerelement& frueher = *alt[i].second;
        EXPECT_EQ(element->Font, GehoertZuDenSieben(QString::fromLatin1(name)) ? gewaehlt : frueher.Font) << name;
        // Position and size are compared for the seven as well: a larger font must not move or
        // resize a control.
        EXPECT_EQ(element->Left, frueher.Left) << name;
        EXPECT_EQ(element->Top, frueher.Top) << name;
        EXPECT_EQ(element->Width, frueher.Width) << name;
        EXPECT_EQ(element->Height, frueher.Height) << name;
    }

    // The next dialog starts from the font chosen the first time.
    menue.Schriftart1Click();
    EXPECT_EQ(dialoge.LetzteStartschrift, gewaehlt);
}

TEST_F(Menue, AbgebrocheneSchriftwahlAendertNichts)
{
    // One font serves as the expected value for all seven, which requires that a new form gives
    // them the same font.
    const Schrift vorher = form.Antwort_B.Font;
    // An empty optional is the fake's answer for a dialog closed without a choice.
    dialoge.Schriften.push_back(std::nullopt);
    menue.Schriftart1Click();
    for (auto& [name, element] : Steuerelemente(form))
        if (GehoertZuDenSieben(QString::fromLatin1(name))) {
            EXPECT_EQ(element->Font, vorher) << name;
        }
}

TEST(MenueSchrift, HaeltBisZurNaechstenStartfolge)
{
    test::SpielUmgebung u;
    Menuebefehle menue(u.form, u.dialoge);
    // Name and size both differ from the Arial 10 expected later, so the test can tell a kept font
    // from one that was set again.
    const Schrift gewaehlt{QStringLiteral("Courier New"), 14, true, true, false, false, kRot};
    u.dialoge.Schriften.push_back(gewaehlt);
    menue.Schriftart1Click();

    u.spiel.SpielZuruecksetzen();  // a new game keeps the fonts
    for (auto& [name, element] : Steuerelemente(u.form))
        if (GehoertZuDenSieben(QString::fromLatin1(name))) {
            EXPECT_EQ(element->Font, gewaehlt) << name;
        }

    // The start sequence sets Arial 10 again and keeps style and colour.
    u.spiel.SitzungBeginnen();
    // Starts from the chosen font and replaces just name and size: Courier New 14 becomes Arial
    // 10, while the four flags and kRot stay.
    Schrift danach = gewaehlt;
    danach.Name = QStringLiteral("Arial");
    danach.Groesse = 10;
    for (auto& [name, element] : Steuerelemente(u.form))
        if (GehoertZuDenSieben(QString::fromLatin1(name))) {
            EXPECT_EQ(element->Font, danach) << name;
        }
}

TEST_F(Menue, BeendenNurNachJa)
{
    struct Fall {
        const char* befehl;
        // A pointer to the handler lets both ways of quitting run through the same checks, each
        // with yes and with no.
        void (Menuebefehle::*handler)();
        bool ja;
    };
    const Fall faelle[] = {
        {"Beenden", &Menuebefehle::Beende1Click, true},
        {"Beenden", &Menuebefehle::Beende1Click, false},
        {"Ende", &Menuebefehle::Button_EndeClick, true},
        {"Ende", &Menuebefehle::Button_EndeClick, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.befehl) + (f.ja ? " / Ja" : " / Nein"));
        // New objects for each case: SchliessenAngefordert left true by a yes would make the
        // following no case fail, and the recorded questions would add up.
        Form1Modell fenster;
        test::FakeDialoge fake;
        Menuebefehle befehle(fenster, fake);
        fake.Antworten.push_back(f.ja);
        (befehle.*f.handler)();
        // Compares the whole list, so a second question or a missing one fails too.
        EXPECT_EQ(fake.Texte(), QStringList{QStringLiteral("Willst du das Programm wirklich beenden?")});
        EXPECT_EQ(fake.Protokoll.at(0).Art, QStringLiteral("Bestaetigen"));
        EXPECT_EQ(fenster.SchliessenAngefordert, f.ja);
    }
}

}  // namespace
}  // namespace quivora
