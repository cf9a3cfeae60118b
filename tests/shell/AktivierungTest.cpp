// When the start sequence runs: on the first showing, on return from the designer,
// but not after a box or another window over the game, and cancelling its open
// dialog ends the program. The designer window is built only when the designer opens;
// the program's icon, and the controls hidden at the start, come once the first frame
// is on the screen, or as soon as the game shows such a control.
#include "Spielfenster.h"

#include "shell/zeichnen/Schriften.h"

#include <QApplication>
#include <QIcon>
#include <QLineEdit>
#include <QSignalSpy>

namespace quivora::test {
namespace {

class AktivierungTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(ordner_.isValid());
        datei_ = ordner_.filePath(QStringLiteral("Testshow.txt"));
        QFile f(datei_);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(kTestshow);
        f.close();
        programm_ = std::make_unique<Programm>(QStringList{}, &dialoge_);
    }

    int OeffnenGezeigt() const
    {
        return int(std::count_if(dialoge_.Protokoll.begin(), dialoge_.Protokoll.end(),
                                 [](const FakeDialoge::Eintrag& e) { return e.Art == QLatin1String("Oeffnen"); }));
    }

    // Lets queued work run; the start sequence is deferred out of the activation.
    static void Abarbeiten()
    {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }

    // The designer's top-level window, if one has been built.
    static QWidget* GebautesDesignerfenster()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("Form2"))
                return w;
        return nullptr;
    }

    Form1Fenster& Fenster() { return programm_->Spielfenster(); }

    QTemporaryDir ordner_;
    QString datei_;
    FakeDialoge dialoge_;
    std::unique_ptr<Programm> programm_;
};

TEST_F(AktivierungTest, ErstesZeigenLaedtEinmalUndEinFensterDarueberNichtNochmal)
{
    dialoge_.Dateien = {datei_, datei_};
    QApplication::setWindowIcon(QIcon());
    programm_->Starten();
    EXPECT_TRUE(QApplication::windowIcon().isNull()) << "the icon waits for the first frame";
    ASSERT_TRUE(QTest::qWaitFor([this] { return OeffnenGezeigt() == 1; }, 5000));
    Abarbeiten();
    EXPECT_EQ(OeffnenGezeigt(), 1);
    EXPECT_EQ(programm_->Form1().Titelzeile.Caption, QStringLiteral("Testshow"));
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Fenster()));
    EXPECT_TRUE(QTest::qWaitFor([] { return !QApplication::windowIcon().isNull(); }, 5000))
        << "after its first frame the program has its icon";

    // A box or dialog of the program over the game window, then back.
    QWidget kasten;
    kasten.show();
    kasten.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&kasten));
    kasten.hide();
    Fenster().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Fenster()));
    Abarbeiten();
    EXPECT_EQ(OeffnenGezeigt(), 1);
}

TEST_F(AktivierungTest, RueckkehrVomDesignerStartetNeu)
{
    // The start sequence's file, the designer's own open dialog (cancelled), the file again.
    dialoge_.Dateien = {datei_, std::nullopt, datei_};
    dialoge_.Antworten = {true};  // leaving the designer: yes
    programm_->Starten();
    ASSERT_TRUE(QTest::qWaitFor([this] { return OeffnenGezeigt() == 1; }, 5000));
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Fenster()));
    EXPECT_EQ(GebautesDesignerfenster(), nullptr) << "a start that only plays builds no designer window";

    Fenster().Ereignis([this] { programm_->SpielLogik().Fragendateibearbeiten1Click(); });
    EXPECT_FALSE(Fenster().isVisible()) << "the designer takes the game window's place";
    EXPECT_EQ(GebautesDesignerfenster(), &programm_->Designerfenster());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&programm_->Designerfenster()));
    Abarbeiten();
    EXPECT_EQ(OeffnenGezeigt(), 2) << "only the designer's own open dialog";

    programm_->Designerfenster().close();  // its close box leads back to the game
    EXPECT_TRUE(Fenster().isVisible());
    ASSERT_TRUE(QTest::qWaitFor([this] { return OeffnenGezeigt() == 3; }, 5000));
    Abarbeiten();
    EXPECT_EQ(OeffnenGezeigt(), 3);
}

// Shown by the game right after the start, the name field is there at once: in its
// place and font, with its text, and with the focus the game asks for.
TEST_F(AktivierungTest, NamensfeldDasDasSpielZeigtEntstehtSofort)
{
    dialoge_.Dateien = {datei_};
    programm_->Starten();
    Eingabefeld& feld = programm_->Form1().NamenEingabe;
    feld.Caption = QStringLiteral("Gib hier deinen Namen ein!");
    feld.Show();
    feld.FokusAnfordern = true;
    Fenster().Zeichnen();
    auto* namensfeld = qobject_cast<QLineEdit*>(Fenster().focusWidget());
    ASSERT_NE(namensfeld, nullptr);
    EXPECT_EQ(namensfeld->objectName(), QStringLiteral("NamenEingabe"));
    EXPECT_FALSE(namensfeld->isHidden());
    EXPECT_EQ(namensfeld->geometry(), QRect(feld.Left, feld.Top, feld.Width, feld.Height));
    EXPECT_EQ(namensfeld->font(), QtSchrift(feld.Font));
    EXPECT_EQ(namensfeld->text(), feld.Caption);
    EXPECT_EQ(namensfeld->selectedText(), feld.Caption);
    QTest::keyClicks(namensfeld, QStringLiteral("Annabella Mustermann"));
    EXPECT_EQ(namensfeld->text(), QStringLiteral("Annabella Muste")) << "the typing limit is in place";
}

TEST_F(AktivierungTest, AbbrechenDesOeffnenDialogsBeendetDasProgramm)
{
    dialoge_.Dateien = {std::nullopt};
    QSignalSpy geschlossen(&Fenster(), &Form1Fenster::geschlossen);
    programm_->Starten();
    ASSERT_TRUE(QTest::qWaitFor([&] { return geschlossen.count() == 1; }, 5000));
    EXPECT_FALSE(Fenster().isVisible());
}

}  // namespace
}  // namespace quivora::test
