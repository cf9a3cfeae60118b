// Keyboard play and full screen on the game window: the keys act like clicks on the
// places they name, and never while the player types a name or the help text is shown.
#include "Spielfenster.h"

#include "shell/spielfenster/Vollbild.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenuBar>

namespace quivora::test {
namespace {

class TastenspielTest : public SpielfensterTest {
protected:
    void SetUp() override
    {
        SpielfensterTest::SetUp();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Fenster()));
    }
    // A key as the player presses it: to the control with the focus.
    void Taste(Qt::Key taste)
    {
        QWidget* ziel = QApplication::focusWidget() ? QApplication::focusWidget() : &Fenster();
        QTest::keyClick(ziel, taste);
        Fenster().Zeichnen();
    }
    Spielzustand& Zustand() { return programm_->Zustand(); }
};

TEST_F(TastenspielTest, BuchstabenWaehlenDieAntwortImRahmenMitDiesemBuchstaben)
{
    Taste(Qt::Key_Return);  // "Frage" has the focus
    ASSERT_FALSE(Zustand().FrageErledigt) << "Enter asks the first question";
    // Reading order: the frame lettered B is the upper right one, control C (slot 3);
    // the frame lettered C is the lower left one, control B (slot 2).
    const std::pair<Qt::Key, int> faelle[] = {{Qt::Key_A, 1}, {Qt::Key_B, 3}, {Qt::Key_C, 2}, {Qt::Key_D, 4}};
    for (const auto& [taste, slot] : faelle) {
        Taste(taste);
        EXPECT_EQ(Zustand().GewaehlteAntwort, slot) << QKeySequence(taste).toString().toStdString();
    }
    EXPECT_TRUE(Modell().DGelb.Visible);
    EXPECT_FALSE(Modell().AGelb.Visible);
}

TEST_F(TastenspielTest, EnterLoestNurAufWennRichtigZuSehenIst)
{
    Taste(Qt::Key_Return);
    Taste(Qt::Key_Space);  // "Richtig ?" is not shown yet: Space presses "Frage", which ignores it
    EXPECT_FALSE(Zustand().FrageErledigt);
    EXPECT_FALSE(Modell().AGruen.Visible || Modell().BGruen.Visible || Modell().CGruen.Visible ||
                 Modell().DGruen.Visible);
    Taste(Qt::Key_A);
    ASSERT_TRUE(Modell().Button_Richtig.Visible);
    Taste(Qt::Key_Return);
    EXPECT_TRUE(Zustand().FrageErledigt) << "the answer is revealed";
    EXPECT_FALSE(Modell().Button_Richtig.Visible);
}

TEST_F(TastenspielTest, ZiffernSetzenDieJokerEinWieEinKlick)
{
    Taste(Qt::Key_6);
    EXPECT_FALSE(Modell().Joker_tel_weg.Visible) << "no question open: the joker stays";
    Taste(Qt::Key_Return);
    const std::pair<Qt::Key, const Steuerelement*> faelle[] = {
        {Qt::Key_5, &Modell().Joker_50_weg}, {Qt::Key_6, &Modell().Joker_tel_weg}, {Qt::Key_7, &Modell().Joker_pub_weg}};
    for (const auto& [taste, marke] : faelle) {
        Taste(taste);
        EXPECT_TRUE(marke->Visible) << QKeySequence(taste).toString().toStdString();
    }
}

TEST_F(TastenspielTest, KeineSpieltasteUeberDemHilfetextOderImNamensfeld)
{
    Taste(Qt::Key_Return);
    Modell().HilfeMemo1.Show();
    Fenster().Zeichnen();
    for (Qt::Key taste : {Qt::Key_A, Qt::Key_5})
        Taste(taste);
    EXPECT_EQ(Zustand().GewaehlteAntwort, 0);
    EXPECT_FALSE(Modell().Joker_50_weg.Visible);

    Modell().HilfeMemo1.Hide();
    Modell().NamenEingabe.Show();
    Modell().NamenEingabe.Caption.clear();
    Fenster().Zeichnen();
    auto* feld = static_cast<QLineEdit*>(Fenster().Fenstersteuerelement(QStringLiteral("NamenEingabe")));
    feld->setFocus();
    for (Qt::Key taste : {Qt::Key_A, Qt::Key_B, Qt::Key_6})
        QTest::keyClick(feld, taste);
    EXPECT_EQ(feld->text(), QStringLiteral("ab6")) << "the letters go into the name";
    EXPECT_EQ(Zustand().GewaehlteAntwort, 0);
    EXPECT_FALSE(Modell().Joker_tel_weg.Visible);
}

TEST_F(TastenspielTest, F11SchaltetVollbildEscVerlaesstEs)
{
    Taste(Qt::Key_F11);
    EXPECT_TRUE(Fenster().Vollbildmodus().Aktiv());
    EXPECT_TRUE(Fenster().isFullScreen());
    EXPECT_TRUE(Fenster().menuBar()->isVisible()) << "the menu bar stays reachable";
    Taste(Qt::Key_Escape);
    EXPECT_FALSE(Fenster().Vollbildmodus().Aktiv());
    EXPECT_EQ(Flaeche().size(), Spielflaeche::kModellgroesse);
    EXPECT_EQ(Fenster().minimumSize(), Fenster().maximumSize()) << "the normal window is fixed again";
    Taste(Qt::Key_F11);
    Taste(Qt::Key_F11);
    EXPECT_FALSE(Fenster().isFullScreen());
}

// Esc closes what stands open first: with the winners list dropped down one Esc closes
// the list and leaves full screen alone.
TEST_F(TastenspielTest, EscMitAufgeklappterListeSchliesstNurDieListe)
{
    Taste(Qt::Key_F11);
    ASSERT_TRUE(Fenster().Vollbildmodus().Aktiv());
    auto* liste = static_cast<QComboBox*>(Fenster().Fenstersteuerelement(QStringLiteral("Gewinnerliste")));
    Fenster().Menuebefehl(QStringLiteral("anzeigen1"))->trigger();
    ASSERT_TRUE(liste->view()->isVisible());
    QWidget* aufgeklappt = QApplication::activePopupWidget();
    ASSERT_NE(aufgeklappt, nullptr);
    QTest::keyClick(aufgeklappt->focusWidget() ? aufgeklappt->focusWidget() : aufgeklappt, Qt::Key_Escape);
    EXPECT_FALSE(liste->view()->isVisible()) << "Esc closes the list";
    EXPECT_TRUE(Fenster().Vollbildmodus().Aktiv()) << "and only the list";
    Taste(Qt::Key_Escape);
    EXPECT_FALSE(Fenster().Vollbildmodus().Aktiv()) << "the next Esc leaves full screen";
}

}  // namespace
}  // namespace quivora::test
