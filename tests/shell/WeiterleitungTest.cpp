// How the game window hands the player's input to the handlers: a mouse press alone
// chooses an answer or uses a joker, the link opens on a whole click, Enter in the
// name field is the name field's key, and picking an entry in the winners list hides it.
#include "Spielfenster.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace quivora::test {
namespace {

TEST_F(SpielfensterTest, EinMausdruckOhneLoslassenWaehltUndSetztJokerEin)
{
    QTest::mouseClick(Fenster().Fenstersteuerelement(QStringLiteral("Button_Frage")), Qt::LeftButton);
    ASSERT_FALSE(programm_->Zustand().FrageErledigt);

    QTest::mousePress(&Flaeche(), Qt::LeftButton, Qt::NoModifier, QPoint(460, 355));  // upper right
    EXPECT_TRUE(Modell().CGelb.Visible) << "the press chooses, the release is not waited for";
    EXPECT_EQ(programm_->Zustand().GewaehlteAntwort, 3);
    QTest::mouseRelease(&Flaeche(), Qt::LeftButton, Qt::NoModifier, QPoint(460, 355));

    QTest::mousePress(&Flaeche(), Qt::LeftButton, Qt::NoModifier, QPoint(715, 460));  // telephone
    EXPECT_TRUE(Modell().Joker_tel_weg.Visible);
    EXPECT_TRUE(programm_->Zustand().JokerTelBenutzt);
    QTest::mouseRelease(&Flaeche(), Qt::LeftButton, Qt::NoModifier, QPoint(715, 460));
}

TEST_F(SpielfensterTest, VerweisOeffnetErstBeimLoslassenAufIhm)
{
    QTest::mousePress(&Flaeche(), Qt::LeftButton, Qt::NoModifier, QPoint(700, 10));
    EXPECT_TRUE(geoeffnet_.isEmpty()) << "a press alone is no click";
    QTest::mouseRelease(&Flaeche(), Qt::LeftButton, Qt::NoModifier, QPoint(700, 10));
    EXPECT_EQ(geoeffnet_.size(), 1);

    // Pressed on the link, released on the title box: no click on the link.
    QTest::mousePress(&Flaeche(), Qt::LeftButton, Qt::NoModifier, QPoint(700, 10));
    QTest::mouseRelease(&Flaeche(), Qt::LeftButton, Qt::NoModifier, QPoint(300, 120));
    EXPECT_EQ(geoeffnet_.size(), 1);

    Druecken({700, 10}, Qt::RightButton);  // a click is the left button's
    EXPECT_EQ(geoeffnet_.size(), 1);
}

class BestenlistenfensterTest : public SpielfensterTest {
protected:
    QStringList Schalter() const override { return {QStringLiteral("/B")}; }
};

TEST_F(BestenlistenfensterTest, EingabetasteImNamensfeldTraegtDenNamenEin)
{
    auto* feld = static_cast<QLineEdit*>(Fenster().Fenstersteuerelement(QStringLiteral("NamenEingabe")));
    auto* nochmal = static_cast<QPushButton*>(Fenster().Fenstersteuerelement(QStringLiteral("Button_nochmal")));
    ASSERT_TRUE(programm_->Schalterwerte().BestenlistenModus);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Fenster()));

    // The player's only game is over with a total that ranks first in any list.
    programm_->Zustand().Gesamtgewinn = 9999999;
    Fenster().Ereignis([this] { programm_->SpielLogik().Button_aufhoerenClick(); });
    ASSERT_EQ(nochmal->text(), QStringLiteral("Namen eingeben"));
    QTest::mouseClick(nochmal, Qt::LeftButton);
    ASSERT_TRUE(feld->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), feld);

    QTest::keyClick(feld, Qt::Key_Return);  // the prompt is no name: the field stays
    EXPECT_TRUE(feld->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), feld);

    QTest::keyClicks(feld, QStringLiteral("Anna"));  // replaces the selected prompt
    QTest::keyClick(feld, Qt::Key_Enter);            // the keypad's Enter is Enter too
    EXPECT_FALSE(feld->isVisible());
    EXPECT_EQ(Modell().Gewinnerliste.Items[0], QStringLiteral("9999999 €            Anna: Testshow"));
    EXPECT_EQ(programm_->Zustand().Gesamtgewinn, 0);
}

TEST_F(BestenlistenfensterTest, EintragWaehlenVerbirgtDieListe)
{
    auto* liste = static_cast<QComboBox*>(Fenster().Fenstersteuerelement(QStringLiteral("Gewinnerliste")));
    Fenster().Menuebefehl(QStringLiteral("anzeigen1"))->trigger();
    ASSERT_TRUE(liste->view()->isVisible());

    // The player clicks place 2 in the dropped-down list.
    QAbstractItemView* ansicht = liste->view();
    const QRect platz = ansicht->visualRect(ansicht->model()->index(2, 0));
    QTest::mouseClick(ansicht->viewport(), Qt::LeftButton, Qt::NoModifier, platz.center());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !Modell().Gewinnerliste.Visible; }, 2000));
    EXPECT_FALSE(liste->isVisible());
    EXPECT_EQ(Modell().Gewinnerliste.ItemIndex, 2);
}

}  // namespace
}  // namespace quivora::test
