// Journeys through the real windows on a real display server, X11 or Wayland: a question
// played to its result, and the designer opening a file, taking an edit and saving it.
// Clicks and keys go to the windows through Qt (Wayland has no way to inject input);
// what the display server then shows is checked on its own screenshots.
#include "Bildschirm.h"

#include "hilfen/FakeDialoge.h"
#include "shell/spielfenster/Form1Fenster.h"
#include "shell/designerfenster/Form2Fenster.h"
#include "shell/start/Programm.h"
#include "shell/spielfenster/Spielflaeche.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>

// Texts in failure messages as text, not as bytes.
inline void PrintTo(const QString& text, std::ostream* aus) { *aus << '"' << text.toStdString() << '"'; }

namespace quivora::test {
namespace {

// Bounds for waiting on the windows, generous for the sanitizer build.
constexpr int kFrist = 20000;

QString Asset(const char* name) { return QStringLiteral(QUIVORA_TEST_ASSETS "/") + QLatin1String(name); }

QByteArray Inhalt(const QString& datei)
{
    QFile f(datei);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Types text key by key; a letter without a key of its own on the US layout comes as
// the text of a key event, as a German keyboard layout sends it.
void Tippen(QWidget* feld, const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() < 0x80) {
            QTest::keyClick(feld, c.toLatin1());
        } else {
            QTest::sendKeyEvent(QTest::Press, feld, Qt::Key_unknown, QString(c), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, feld, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
}

class Fahrt : public ::testing::Test {
protected:
    // Starts the program as the game does, with the scripted dialogs, and waits until
    // its game window is on the screen and the start sequence has loaded a file.
    void Starten(const QStringList& schalter)
    {
        programm_ = std::make_unique<Programm>(schalter, &dialoge_, Programm::Starttabellen());
        programm_->Starten();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Spielfenster(), kFrist)) << "the game window is not shown";
        ASSERT_TRUE(QTest::qWaitFor([this] { return programm_->Bestand().Fragenzahl > 0; }, kFrist))
            << "the start sequence loaded no file";
    }

    Form1Fenster& Spielfenster() { return programm_->Spielfenster(); }
    Form1Modell& Modell() { return programm_->Form1(); }
    QWidget* Steuerelement(const char* name) { return Spielfenster().Fenstersteuerelement(QLatin1String(name)); }

    // A click on the game screen at a point of the model, wherever the screen stands.
    void Klicken(QPoint modellpunkt)
    {
        Spielflaeche& flaeche = Spielfenster().Flaeche();
        const QPoint punkt = flaeche.Abbildung().Transformation().map(QPointF(modellpunkt)).toPoint();
        QTest::mouseClick(&flaeche, Qt::LeftButton, Qt::NoModifier, punkt);
    }

    // The colour of a model point on the game screen as the window draws it.
    QRgb Farbe(QPoint modellpunkt)
    {
        Spielflaeche& flaeche = Spielfenster().Flaeche();
        const QImage bild = flaeche.grab().toImage();
        const QPointF punkt = flaeche.Abbildung().Transformation().map(QPointF(modellpunkt));
        return bild.pixel((punkt * bild.devicePixelRatio()).toPoint()) & 0xffffff;
    }

    QTemporaryDir ordner_;
    FakeDialoge dialoge_;
    std::unique_ptr<Programm> programm_;
};

TEST_F(Fahrt, EineFrageWirdGespieltBisZumErgebnis)
{
    ASSERT_NO_FATAL_FAILURE(Starten({QStringLiteral("/D") + Asset("Allgemeinwissen.txt")}));
    EXPECT_TRUE(Modell().Titelzeile.Caption.startsWith(u"Allgemeinwissen")) << Modell().Titelzeile.Caption.toStdString();

    // Per answer slot: where the player clicks, and a spot of the field away from its text.
    const QPoint klick[] = {{}, {150, 355}, {150, 427}, {460, 355}, {460, 427}};
    const QPoint innen[] = {{}, {60, 372}, {60, 444}, {370, 372}, {370, 444}};
    constexpr QRgb gelb = 0xffff00, gruen = 0x00ff00, zeigergelb = 0xffff27;

    // An answer field holds about 14 000 pixels of its colour; the game screen shows
    // yellow of its own as well, behind the question.
    constexpr int kFeld = 10000;

    auto* frage = static_cast<QPushButton*>(Steuerelement("Button_Frage"));
    ASSERT_TRUE(frage->isVisible());
    QTest::mouseClick(frage, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !Modell().Anz_FZ1.Caption.isEmpty(); }, kFrist)) << "no question shown";
    const int richtig = programm_->Zustand().RichtigeAntwort;
    ASSERT_GE(richtig, 1);
    ASSERT_LE(richtig, 4);
    int grundgelb = 0;
    ASSERT_TRUE(BildschirmZeigt("frage", [&](const QImage& bild) {
        grundgelb = Pixelzahl(bild, gelb);
        return grundgelb > 0 && Pixelzahl(bild, gruen) == 0;
    })) << "the screen does not show the game";

    Klicken(klick[richtig]);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Farbe(innen[richtig]) == gelb; }, kFrist)) << "the choice is not yellow";
    auto* aufloesen = static_cast<QPushButton*>(Steuerelement("Button_Richtig"));
    ASSERT_TRUE(aufloesen->isVisible()) << "a choice offers the reveal";
    EXPECT_TRUE(BildschirmZeigt("gewaehlt", [&](const QImage& bild) { return Pixelzahl(bild, gelb) > grundgelb + kFeld; }))
        << "the screen does not show the chosen field in yellow";

    QTest::mouseClick(aufloesen, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Farbe(innen[richtig]) == gruen; }, kFrist)) << "the answer is not green";
    // The prize pointer climbs to the 100 € row on the window's own timers.
    QTimer* timer1 = Spielfenster().Zeitgeber(QStringLiteral("Timer1"));
    QTimer* timer2 = Spielfenster().Zeitgeber(QStringLiteral("Timer2"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !timer1->isActive() && !timer2->isActive(); }, kFrist))
        << "the prize pointer does not stop";
    EXPECT_EQ(Farbe({700, 406}), zeigergelb) << "the prize pointer on the 100 € row";
    EXPECT_TRUE(frage->isVisible()) << "the next question is offered";
    EXPECT_TRUE(BildschirmZeigt("aufgeloest", [&](const QImage& bild) {
        return Pixelzahl(bild, gruen) > kFeld && Pixelzahl(bild, gelb) < grundgelb + 1000
               && Pixelzahl(bild, zeigergelb) > 500;
    })) << "the screen does not show the right answer in green and the prize pointer";
    EXPECT_TRUE(dialoge_.Protokoll.empty()) << dialoge_.Protokoll.front().Text.toStdString();
}

TEST_F(Fahrt, DesignerOeffnetBearbeitetUndSpeichertEineDatei)
{
    ASSERT_TRUE(ordner_.isValid());
    const QString datei = ordner_.filePath(QStringLiteral("Erdkunde.txt"));
    ASSERT_TRUE(QFile::copy(Asset("Beispiele/Erdkunde.txt"), datei));
    const QByteArray vorher = Inhalt(datei);
    dialoge_.Dateien = {datei};  // the designer's open dialog
    ASSERT_NO_FATAL_FAILURE(Starten({QStringLiteral("/F"), QStringLiteral("/D") + Asset("Allgemeinwissen.txt")}));

    Spielfenster().Menuebefehl(QStringLiteral("Fragendateibearbeiten1"))->trigger();
    Form2Fenster& designer = programm_->Designerfenster();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&designer, kFrist)) << "the designer is not shown";
    auto* titel = qobject_cast<QLineEdit*>(designer.Steuerelement(QStringLiteral("E_TitelZeile")));
    auto* fragentext = qobject_cast<QTextEdit*>(designer.Steuerelement(QStringLiteral("Fragentext")));
    ASSERT_TRUE(titel && fragentext);
    ASSERT_TRUE(QTest::qWaitFor([&] { return titel->text() == u"Erdkunde Klasse 7"; }, kFrist))
        << "the designer did not open the file: " << titel->text().toStdString();
    EXPECT_EQ(fragentext->toPlainText(), QStringLiteral("Welcher Fluss fließt\ndurch Köln?\n"));
    // The right answer's field green, the three others red.
    EXPECT_TRUE(BildschirmZeigt("designer", [](const QImage& bild) {
        return Pixelzahl(bild, 0x00ff00) > 8000 && Pixelzahl(bild, 0xff0000) > 3 * 8000;
    })) << "the screen does not show the designer's answer fields";

    // Question 1 gets a new text in two rows, with letters outside ASCII.
    QTest::mouseClick(fragentext->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 8));
    QTest::keyClick(fragentext, Qt::Key_A, Qt::ControlModifier);
    Tippen(fragentext, QStringLiteral("Welcher Strom fließt"));
    QTest::keyClick(fragentext, Qt::Key_Return);
    Tippen(fragentext, QStringLiteral("durch Köln?"));
    designer.Menuebefehl(QStringLiteral("Speichern1"))->trigger();
    EXPECT_TRUE(dialoge_.Texte().isEmpty()) << dialoge_.Texte().join(u'|').toStdString();

    // Only question 1 differs, with its new rows in Windows-1252; every other question
    // is written back byte for byte. The edited question's answers are written as the
    // designer takes them from their fields, each row ended (a TAB in the file), so only
    // their beginning is compared.
    QByteArray erwartet = vorher;
    erwartet.replace("FZ1=Welcher Fluss flie\xdft\r\nFZ2=durch K\xf6ln?\r\n",
                     "FZ1=Welcher Strom flie\xdft\r\nFZ2=durch K\xf6ln?\r\n");
    ASSERT_NE(erwartet, vorher) << "question 1 of the sample is not as expected";
    const QStringList soll = QString::fromLatin1(erwartet).split(QStringLiteral("\r\n"));
    const QStringList ist = QString::fromLatin1(Inhalt(datei)).split(QStringLiteral("\r\n"));
    ASSERT_EQ(ist.size(), soll.size());
    const qsizetype frage2 = soll.indexOf(QStringLiteral("[2]"));
    for (qsizetype i = 0; i < soll.size(); ++i) {
        if (i < frage2 && soll[i].startsWith(u"Antwort_"))
            ASSERT_TRUE(ist[i].startsWith(soll[i])) << "row " << i + 1 << ": " << ist[i].toStdString();
        else
            ASSERT_EQ(ist[i], soll[i]) << "row " << i + 1 << " of the saved file";
    }

    // "Zurück": the designer goes and the game window comes back on the screen.
    dialoge_.Antworten = {true};
    designer.Menuebefehl(QStringLiteral("Beenden1"))->trigger();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Spielfenster(), kFrist)) << "the game window does not come back";
    EXPECT_TRUE(QTest::qWaitFor([&] { return !designer.isVisible(); }, kFrist)) << "the designer stays";
}

}  // namespace
}  // namespace quivora::test
