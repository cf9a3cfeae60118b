// The keyboard in the game window: after every step the focus stands on the button a
// player takes next and shows a frame; a held key does not repeat; closing the window
// with winners-list entries not saved asks first.
#include "Spielfenster.h"

#include "shell/spielfenster/Tastatur.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace quivora::test {
namespace {

// The click spots of the four answer fields, by slot.
const QPoint kAntwort[] = {{}, {150, 355}, {150, 427}, {460, 355}, {460, 427}};

class Tastatur : public SpielfensterTest {
protected:
    void SetUp() override
    {
        SpielfensterTest::SetUp();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Fenster()));
    }
    QWidget* Knopf(const char* name) { return Fenster().Fenstersteuerelement(QLatin1String(name)); }
    QWidget* Fokus() const { return QApplication::focusWidget(); }
    void Enter(bool wiederholt = false)
    {
        QKeyEvent druck(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), wiederholt);
        QApplication::sendEvent(Fokus(), &druck);
        QKeyEvent los(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), wiederholt);
        QApplication::sendEvent(Fokus(), &los);
    }
    // Whether the button shows the focus frame at its edge (as drawn now: a redraw of
    // the window is a step of its own and would put the focus back).
    bool Gerahmt(const char* name)
    {
        const QImage bild = Knopf(name)->grab().toImage();
        return bild.pixel(1, bild.height() / 2) == Spielknopf::kRahmenfarbe &&
               bild.pixel(bild.width() / 2, 1) == Spielknopf::kRahmenfarbe;
    }
};

class TastaturImBestenlistenmodus : public Tastatur {
protected:
    QStringList Schalter() const override { return {QStringLiteral("/B")}; }
};

TEST_F(Tastatur, NachDerAufloesungStehtDerFokusAufFrage)
{
    EXPECT_EQ(Fokus(), Knopf("Button_Frage"));
    EXPECT_TRUE(Gerahmt("Button_Frage"));
    Enter();
    ASSERT_EQ(Modell().Anz_FZ1.Caption.isEmpty(), false);
    Druecken(kAntwort[programm_->Zustand().RichtigeAntwort]);
    EXPECT_EQ(Fokus(), Knopf("Button_Richtig")) << "once an answer is chosen";
    EXPECT_TRUE(Gerahmt("Button_Richtig"));
    EXPECT_FALSE(Gerahmt("Button_Frage"));

    // The reveal by Enter, then Enter twice: the next question, never the exit box.
    Enter();
    EXPECT_EQ(programm_->Zustand().Gewinnstufe, 1);
    EXPECT_EQ(Fokus(), Knopf("Button_Frage"));
    EXPECT_TRUE(Gerahmt("Button_Frage"));
    Enter();
    Enter();
    EXPECT_EQ(Modell().Anz_FZ1.Caption, QStringLiteral("Dritte Frage"));
    EXPECT_TRUE(dialoge_.Protokoll.empty()) << dialoge_.Texte().join(u'|').toStdString();

    // The reveal by mouse: the same.
    Druecken(kAntwort[programm_->Zustand().RichtigeAntwort % 4 + 1]);
    QTest::mouseClick(Knopf("Button_Richtig"), Qt::LeftButton);
    EXPECT_EQ(Fokus(), &Flaeche()) << "not \"Ende\", not \"Gewinn mitnehmen\"";
    Enter();
    EXPECT_TRUE(dialoge_.Protokoll.empty()) << "while the pointer falls no key leads anywhere";
}

TEST_F(TastaturImBestenlistenmodus, GewinnMitnehmenNurMitSichtbaremFokus)
{
    Enter();
    Druecken(kAntwort[programm_->Zustand().RichtigeAntwort]);
    Enter();
    Enter();  // would take the money if the focus had moved on to "Gewinn mitnehmen"
    EXPECT_FALSE(Modell().Gewinntafel.Visible);
    EXPECT_FALSE(programm_->Zustand().FrageErledigt) << "the next question is open";

    // Tab shows the focus on "Gewinn mitnehmen"; then Enter takes the money.
    QTest::keyClick(Fokus(), Qt::Key_Tab);
    ASSERT_EQ(Fokus(), Knopf("Button_aufhoeren"));
    EXPECT_TRUE(Gerahmt("Button_aufhoeren"));
    Enter();
    EXPECT_TRUE(Modell().Gewinntafel.Visible);
    EXPECT_EQ(Fokus(), Knopf("Button_nochmal")) << "\"Namen eingeben\"";
    EXPECT_TRUE(Gerahmt("Button_nochmal"));
    Enter();
    EXPECT_EQ(Fokus(), Knopf("NamenEingabe"));
}

// Tab walks the buttons as the screen shows them, left to right, and Enter presses the
// one with the frame, also while "Richtig ?" is shown.
TEST_F(Tastatur, TabFolgtDemBildschirmEnterDemRahmen)
{
    Enter();
    Druecken(kAntwort[programm_->Zustand().RichtigeAntwort]);
    Enter();
    Enter();
    ASSERT_EQ(programm_->Zustand().AktuellerGewinn, 100);
    const int falsch = programm_->Zustand().RichtigeAntwort % 4 + 1;
    Druecken(kAntwort[falsch]);
    ASSERT_EQ(Fokus(), Knopf("Button_Richtig"));

    QStringList folge;
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(Fokus(), Qt::Key_Tab);
        folge << Fokus()->objectName();
    }
    EXPECT_EQ(folge, (QStringList{"Button_aufhoeren", "Button_Ende", "Button_Frage", "Button_Richtig"}));

    for (int i = 0; i < 8 && Fokus() != Knopf("Button_aufhoeren"); ++i)
        QTest::keyClick(Fokus(), Qt::Key_Tab);
    ASSERT_EQ(Fokus(), Knopf("Button_aufhoeren"));
    ASSERT_TRUE(Gerahmt("Button_aufhoeren"));
    Enter();
    EXPECT_EQ(programm_->Zustand().AktuellerGewinn, 100) << "the money is kept, not lost";
    EXPECT_TRUE(Modell().Gewinntafel.Visible);
    EXPECT_FALSE(programm_->Zustand().FrageErledigt) << "the chosen answer is not revealed";
    EXPECT_TRUE(dialoge_.Protokoll.empty()) << dialoge_.Texte().join(u'|').toStdString();
}

TEST_F(Tastatur, GehalteneTasteWiederholtNichts)
{
    Enter(true);
    EXPECT_TRUE(Modell().Anz_FZ1.Caption.isEmpty()) << "an auto-repeated Enter presses nothing";
    Enter();
    EXPECT_FALSE(Modell().Anz_FZ1.Caption.isEmpty());

    // In the name field held keys still type; only a held Enter is dropped.
    auto* feld = static_cast<QLineEdit*>(Knopf("NamenEingabe"));
    Modell().NamenEingabe.Caption.clear();
    Modell().NamenEingabe.Show();
    Modell().NamenEingabe.FokusAnfordern = true;
    Fenster().Zeichnen();
    ASSERT_EQ(Fokus(), feld);
    QTest::keyClick(feld, Qt::Key_A);
    QTest::keyClick(feld, Qt::Key_A);
    QKeyEvent gehalten(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"), true);
    QApplication::sendEvent(feld, &gehalten);
    EXPECT_EQ(feld->text(), QStringLiteral("aaa"));
}

// Full screen on and off while a name is typed: the text typed stays as it is.
TEST_F(Tastatur, VollbildWechselLaesstDenGetipptenNamen)
{
    auto* feld = static_cast<QLineEdit*>(Knopf("NamenEingabe"));
    Modell().NamenEingabe.Caption.clear();
    Modell().NamenEingabe.Show();
    Modell().NamenEingabe.FokusAnfordern = true;
    Fenster().Zeichnen();
    ASSERT_EQ(Fokus(), feld);
    QTest::keyClicks(feld, QStringLiteral("Klasse 7b"));
    for (Qt::Key taste : {Qt::Key_F11, Qt::Key_Escape, Qt::Key_F11, Qt::Key_F11}) {
        QTest::keyClick(feld, taste);
        QCoreApplication::processEvents();
        EXPECT_EQ(feld->text(), QStringLiteral("Klasse 7b")) << QKeySequence(taste).toString().toStdString();
    }
}

TEST_F(TastaturImBestenlistenmodus, SchliessenMitUngespeichertenEintraegenFragtErst)
{
    // One game, the name entry: an entry that is not saved.
    Enter();
    Druecken(kAntwort[programm_->Zustand().RichtigeAntwort]);
    Enter();
    QTest::mouseClick(Knopf("Button_aufhoeren"), Qt::LeftButton);
    QTest::mouseClick(Knopf("Button_nochmal"), Qt::LeftButton);
    QTest::keyClicks(Knopf("NamenEingabe"), QStringLiteral("Anna"));
    QTest::keyClick(Knopf("NamenEingabe"), Qt::Key_Return);
    ASSERT_TRUE(programm_->Gewinner().UngespeicherteEintraege());

    dialoge_.Wahlen.push_back(Dialoge::Wahl::Abbrechen);
    Fenster().close();
    EXPECT_TRUE(Fenster().isVisible()) << "Abbrechen keeps the program running";
    ASSERT_FALSE(dialoge_.Protokoll.empty());
    EXPECT_EQ(dialoge_.Protokoll.back().Art, QStringLiteral("JaNeinAbbrechen"));
    EXPECT_EQ(dialoge_.Protokoll.back().Text,
              QStringLiteral("Die Bestenliste enthält Einträge, die noch nicht gespeichert sind. Jetzt speichern?"));

    dialoge_.Wahlen.push_back(Dialoge::Wahl::Nein);
    Fenster().close();
    EXPECT_FALSE(Fenster().isVisible());
}

}  // namespace
}  // namespace quivora::test
