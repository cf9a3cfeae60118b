// The designer window on the offscreen platform: opened from the game window's menu
// with the program's own wiring, then looked at and clicked as a teacher would.
#include "hilfen/FakeDialoge.h"
#include "shell/spielfenster/Form1Fenster.h"
#include "shell/designerfenster/Form2Fenster.h"
#include "shell/start/Programm.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QClipboard>
#include <QGuiApplication>
#include <QAbstractItemView>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <QToolButton>
#include <gtest/gtest.h>

#include <memory>

namespace quivora::test {
namespace {

// Drives the whole program on this two-question file and compares three views of one state: the
// widgets, the form model and the stored questions. The fixture writes the text to disk, starts
// the program and opens the designer; the tests then read the window or act on it by mouse, key,
// menu and clipboard. The digit before an answer's text marks the right one, so "1drei" makes
// answer 3 the green field at the start. Tests also count on the two questions, the title and the
// author given here.
constexpr const char* kDatei =
    "[Thema]\r\nThema=Werkstatt\r\nFragen=2\r\nAutor=Frau Lehmann\r\n\r\n"
    "[1]\r\nFZ1=Erste Frage\r\nFZ2=\r\nFZ3=\r\nMin=0\r\nMax=0\r\n"
    "Antwort_1=0eins\r\nAntwort_2=0zwei\r\nAntwort_3=1drei\r\nAntwort_4=0vier\r\n\r\n"
    "[2]\r\nFZ1=Zweite Frage\r\nFZ2=\r\nFZ3=\r\nMin=100\r\nMax=1000\r\n"
    "Antwort_1=1eins\r\nAntwort_2=0zwei\r\nAntwort_3=0drei\r\nAntwort_4=0vier\r\n\r\n";

// Gives each test its own folder, program and open designer, so a test may change questions,
// colours or the window's place without touching the next one.
class DesignerFensterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A failed ASSERT ends SetUp, and gtest then skips the test body, so the tests can use
        // programm_ without checking it.
        ASSERT_TRUE(ordner_.isValid());
        const QString datei = ordner_.filePath(QStringLiteral("Werkstatt.txt"));
        QFile f(datei);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(kDatei);
        // Closing writes out the buffered bytes; the program opens the same path next and must
        // find the complete text.
        f.close();
        // The path is joined directly to "/D" as a single list element, so blanks in the temporary
        // folder's name cannot split it. The fake dialogs are handed over by pointer and have to
        // live as long as the program.
        programm_ = std::make_unique<Programm>(QStringList{QStringLiteral("/F"), QStringLiteral("/D") + datei},
                                               &dialoge_);
        programm_->Starten();
        // Runs the event loop while it waits, for 5 seconds at most, so loading may finish after
        // Starten has returned. Opening the designer earlier could show it without the two
        // questions.
        ASSERT_TRUE(QTest::qWaitFor([this] { return programm_->Bestand().Fragenzahl == 2; }, 5000));
        // "Fragendatei bearbeiten"; its open dialog is cancelled.
        programm_->Spielfenster().Menuebefehl(QStringLiteral("Fragendateibearbeiten1"))->trigger();
        ASSERT_TRUE(Fenster().isVisible());
    }

    Form2Fenster& Fenster() { return programm_->Designerfenster(); }
    Form2Modell& Modell() { return programm_->Form2(); }
    template <class T = QWidget>
    T* Element(const char* name)
    {
        // The cast gives null for an unknown name as well as for a control of another type, hence
        // the name in the message. It is EXPECT because ASSERT cannot be used in a function that
        // returns a value.
        auto* w = qobject_cast<T*>(Fenster().Steuerelement(QLatin1String(name)));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    // The colour in the lower left corner of a control, where no text stands.
    QColor Grundfarbe(const char* name)
    {
        Fenster().Zeichnen();
        QWidget* w = Element(name);
        // For an answer field 52 pixels high this reads the point 3, 48: inside the frame, but
        // below a single row of text. A longer text that fills the field could reach the point and
        // falsify the colour.
        return w->grab().toImage().pixelColor(3, w->height() - 4);
    }

    // Sends the press and the release straight to the given widget, at its centre, so it does not
    // matter what is stacked above it.
    void Klicken(QWidget* w)
    {
        QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
        QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
    }

    // Members are destroyed from the bottom up: the program goes first, while the dialogs it
    // points to and the folder with its file still exist.
    QTemporaryDir ordner_;
    FakeDialoge dialoge_;
    std::unique_ptr<Programm> programm_;
};

TEST_F(DesignerFensterTest, OeffnetSichAusDemSpielAufFrageEins)
{
    // The two windows take turns: the game window is hidden while the designer is open and comes
    // back when the designer is left.
    EXPECT_FALSE(programm_->Spielfenster().isVisible());
    EXPECT_EQ(Fenster().windowTitle(), "Quivora - Fragendesigner");
    // The field joins FZ1, FZ2 and FZ3 with line breaks. Only FZ1 has text here, so the two empty
    // rows remain as the two breaks at the end.
    EXPECT_EQ(Element<QTextEdit>("Fragentext")->toPlainText(), "Erste Frage\n\n");
    EXPECT_EQ(Element<QLineEdit>("FragenPointer")->text(), "1");
    EXPECT_EQ(Element<QLineEdit>("FragenZahlAnz")->text(), "2");
    // Cancelled "Öffnen": the loaded file's title and author, not the prompts.
    EXPECT_EQ(Element<QLineEdit>("E_TitelZeile")->text(), "Werkstatt");
    EXPECT_EQ(Element<QLineEdit>("E_AutorZeile")->text(), "Frau Lehmann");
    EXPECT_EQ(Element<QLabel>("Hinweis_3_Zeilen")->text(),
              "Achtung!!!\nBei Frage und den Antworten\nmaximal 3 Zeilen eingeben!");
    // Steuerelement finds these controls although they are hidden; they exist from the start and
    // are merely not shown yet.
    EXPECT_FALSE(Element("HilfeMemoEdit")->isVisible());
    EXPECT_FALSE(Element("SuchBegriffE")->isVisible());
    EXPECT_FALSE(Element("FragenPointer10")->isVisible());
}

TEST_F(DesignerFensterTest, MenueleisteSchreibtWieIhreMenues)
{
    // As in the game window: the window's own small font stays with the window.
    const QFontInfo leiste(Fenster().menuBar()->font());
    const QFontInfo menue(Fenster().menuBar()->actions().at(0)->menu()->font());
    EXPECT_EQ(leiste.family(), menue.family());
    EXPECT_EQ(leiste.pixelSize(), menue.pixelSize());
}

TEST_F(DesignerFensterTest, SteuerelementeStehenAnIhrenPlaetzenUeberDenBeschriftungen)
{
    // Each rectangle is x, y, width, height within the parent. Note the crossing in the middle:
    // the letter C at 5, 414 stands beside E_Antwort_B at 40, 400, and the letter B at 312, 342
    // beside E_Antwort_C at 345, 329. The colour and click tests below depend on it.
    const std::pair<const char*, QRect> plaetze[] = {
        {"ButtonHintergrund", {0, 0, 800, 600}},   {"A_richtig", {5, 342, 33, 33}},
        {"B_Richtig", {312, 342, 33, 33}},          {"D_Richtig", {312, 414, 33, 33}},
        {"C_Richtig", {5, 414, 33, 33}},            {"Label2", {43, 196, 36, 16}},
        {"E_AutorZeile", {160, 80, 441, 22}},       {"E_TitelZeile", {21, 113, 580, 22}},
        {"Fragentext", {40, 240, 545, 49}},         {"FragenPointer", {112, 197, 33, 19}},
        {"UpDownFragen", {100, 197, 12, 19}},       {"Button_Frage_einfuegen", {35, 510, 182, 25}},
        {"FragenZahlAnz", {168, 197, 41, 19}},      {"Button_Frage_ausschneiden", {35, 480, 182, 25}},
        {"UpDown_Fragen_10", {87, 197, 12, 19}},    {"E_DateiName", {21, 40, 705, 22}},
        {"Button_Suchen", {345, 480, 121, 25}},     {"SuchBegriffE", {345, 510, 262, 25}},
        {"ComboBoxMin", {296, 192, 110, 24}},       {"ComboBoxMax", {475, 192, 110, 24}},
        {"ComboBoxFVerteilung", {136, 152, 657, 24}}, {"Button_Frage_loeschen", {35, 540, 182, 25}},
        {"E_Antwort_C", {345, 329, 257, 52}},       {"E_Antwort_B", {40, 400, 257, 52}},
        {"E_Antwort_D", {345, 400, 257, 52}},       {"E_Antwort_A", {40, 329, 257, 52}},
        {"HilfeMemoEdit", {1, 1, 798, 577}},
    };
    for (const auto& [name, platz] : plaetze)
        EXPECT_EQ(Element(name)->geometry(), platz) << name;

    // Stacking: every windowed control lies above every label.
    const QObjectList kinder = Fenster().Flaeche()->children();
    EXPECT_LT(kinder.indexOf(Element("Hinweis_richtige_Antwort")), kinder.indexOf(Element("E_AutorZeile")));
    EXPECT_LT(kinder.indexOf(Element("E_Antwort_C")), kinder.indexOf(Element("HilfeMemoEdit")));
}

TEST_F(DesignerFensterTest, BereichslistenZeigenAlleEintraegeSechzehnPixelHoch)
{
    // The number is the count of entries expected in each list; the upper limit has one fewer than
    // the lower.
    const std::pair<const char*, int> listen[] = {{"ComboBoxMin", 16}, {"ComboBoxMax", 15}};
    for (const auto& [name, eintraege] : listen) {
        SCOPED_TRACE(name);
        auto* liste = Element<QComboBox>(name);
        ASSERT_EQ(liste->count(), eintraege);
        EXPECT_FALSE(liste->isEditable());
        // With at least as many visible rows as entries, the opened list shows everything without
        // scrolling.
        EXPECT_GE(liste->maxVisibleItems(), eintraege);
        for (int i = 0; i < eintraege; ++i)
            EXPECT_EQ(liste->view()->sizeHintForRow(i), 16) << i;
    }
}

TEST_F(DesignerFensterTest, RichtigeAntwortGruenFalscheRot)
{
    // The expected colours follow from question 1 in kDatei, where only the third answer begins
    // with 1.
    const QColor lime(0, 255, 0), rot(255, 0, 0);
    EXPECT_EQ(Grundfarbe("E_Antwort_A"), rot);
    EXPECT_EQ(Grundfarbe("E_Antwort_B"), rot);
    EXPECT_EQ(Grundfarbe("E_Antwort_C"), lime);  // answer 3, beside the letter B
    EXPECT_EQ(Grundfarbe("E_Antwort_D"), rot);
    EXPECT_EQ(Element<QTextEdit>("E_Antwort_C")->toPlainText(), "drei");
}

TEST_F(DesignerFensterTest, KlickAufBuchstabenMarkiertDasFeldDaneben)
{
    // The letter C lies beside the field E_Antwort_B, so that field turns green. E_Antwort_C,
    // green until now, must turn red again, which shows that the mark moves and is not added.
    Klicken(Element("C_Richtig"));
    EXPECT_EQ(Grundfarbe("E_Antwort_B"), QColor(0, 255, 0));
    EXPECT_EQ(Grundfarbe("E_Antwort_C"), QColor(255, 0, 0));
    // The pixel shows what the teacher sees, this line what the form model holds; a click has to
    // change both.
    EXPECT_EQ(Modell().E_Antwort_B.Color, kGruen);
}

TEST_F(DesignerFensterTest, PfeilZeigtDieNaechsteFrageUndSpeichertDieAenderung)
{
    auto* fragentext = Element<QTextEdit>("Fragentext");
    fragentext->setPlainText(QStringLiteral("Geänderte Frage"));
    auto* pfeile = Element("UpDownFragen");
    // Button 0 is the upper arrow and leads to the next question, from 1 to 2. Moving on is also
    // what stores the edited text; no save command is given here.
    pfeile->findChildren<QToolButton*>().at(0)->click();
    EXPECT_EQ(Element<QLineEdit>("FragenPointer")->text(), "2");
    EXPECT_EQ(fragentext->toPlainText(), "Zweite Frage\n\n");
    // Slot counts from 1 like the number shown in the window, so this is the question that was
    // just left. Its first row is stored without the line breaks of the field.
    EXPECT_EQ(programm_->Bestand().Slot(1).FZ1, "Geänderte Frage");
}

TEST_F(DesignerFensterTest, ZeilenSindDieZeilenDesFeldes)
{
    const QString satz = QStringLiteral("Welcher deutsche Dichter schrieb das Drama Wilhelm Tell und lebte "
                                        "lange in Weimar, wo er Goethe begegnete und mit ihm arbeitete?");
    // A word without blanks, too long for a row of the answer field, so the break has to fall
    // inside the word. The other texts break at blanks.
    const QString wort = QStringLiteral("Donaudampfschifffahrtsgesellschaftskapitaenswitwenrentenversicherung");
    const std::tuple<const char*, Feld*, QString> faelle[] = {
        {"Fragentext", &Modell().Fragentext, satz},
        {"E_Antwort_B", &Modell().E_Antwort_B, satz.left(90)},  // an answer takes three rows
        {"E_Antwort_D", &Modell().E_Antwort_D, wort},
    };
    // The expected rows come from the widget's own layout, not from fixed strings, so the test
    // holds for whatever font the machine supplies.
    for (const auto& [name, feld, zeile] : faelle) {
        SCOPED_TRACE(name);
        auto* widget = Element<QTextEdit>(name);
        widget->setPlainText(zeile);
        widget->document()->documentLayout()->documentSize();  // lays the text out now
        const QTextLayout* layout = widget->document()->firstBlock().layout();
        QStringList gezeigt;
        // A row's length includes the blank at which it breaks, so Umbrechen must keep that blank
        // at the end of its row to give equal strings.
        for (int i = 0; i < layout->lineCount(); ++i)
            gezeigt << zeile.mid(layout->lineAt(i).textStart(), layout->lineAt(i).textLength());
        // With a single row the comparison would pass without any wrapping having been tested.
        ASSERT_GE(gezeigt.size(), 2);
        EXPECT_EQ(Fenster().Umbrechen(*feld, zeile), gezeigt);
    }
}

TEST_F(DesignerFensterTest, ZurueckMitJaZeigtDasSpielWieder)
{
    // Supplies the answer to the question that leaving the designer asks; true stands for yes. It
    // has to be set before the command runs, because the fake dialog answers at once.
    dialoge_.Antworten = {true};
    Fenster().Menuebefehl(QStringLiteral("Beenden1"))->trigger();
    EXPECT_FALSE(Fenster().isVisible());
    EXPECT_TRUE(programm_->Spielfenster().isVisible());
    EXPECT_EQ(dialoge_.Texte().last(), "Wollen Sie den Fragendesigner wirklich beenden?\n"
                                       "(Haben Sie Ihre Änderungen auch gesichert ?)");
}

// A double click pastes twice: the second press arrives as a double-click event.
TEST_F(DesignerFensterTest, JederDruckAufEinfuegenFuegtEin)
{
    auto* einfuegen = Element("Button_Frage_einfuegen");
    const QPoint mitte = einfuegen->rect().center();
    QTest::mousePress(einfuegen, Qt::LeftButton, Qt::NoModifier, mitte);
    QTest::mouseRelease(einfuegen, Qt::LeftButton, Qt::NoModifier, mitte);
    QTest::mouseDClick(einfuegen, Qt::LeftButton, Qt::NoModifier, mitte);
    QTest::mouseRelease(einfuegen, Qt::LeftButton, Qt::NoModifier, mitte);
    // Two questions from the file plus one for the press and one for the double-click event.
    EXPECT_EQ(programm_->Bestand().Fragenzahl, 4);
    EXPECT_EQ(Element<QLineEdit>("FragenZahlAnz")->text(), "4");
}

// Every activation puts the window back at 1, 1 in its full size, also after the
// teacher moved or shrank it.
TEST_F(DesignerFensterTest, JedeAktivierungSetztPlatzUndGroesse)
{
    // The frame geometry includes the window's border, as pos does, so place and size are compared
    // on the same basis.
    const QRect erst = Fenster().frameGeometry();
    Fenster().move(300, 200);
    Fenster().resize(400, 300);
    // Leaving and reopening through the menus causes the new activation; moving and resizing alone
    // would leave the window where it is.
    dialoge_.Antworten = {true};
    Fenster().Menuebefehl(QStringLiteral("Beenden1"))->trigger();
    ASSERT_FALSE(Fenster().isVisible());
    programm_->Spielfenster().Menuebefehl(QStringLiteral("Fragendateibearbeiten1"))->trigger();
    ASSERT_TRUE(Fenster().isVisible());
    EXPECT_EQ(Fenster().frameGeometry(), erst);
    EXPECT_EQ(Fenster().pos(), QPoint(1, 1));
}

// Types text key by key; characters without a key of their own come as the text of a
// key event, as an input method or a keyboard layout sends them.
void Tippen(QWidget* feld, const QString& text)
{
    for (const QChar c : text) {
        // Only the blank gets a real key code. For the rest the field has to go by the event's
        // text, since Key_unknown says nothing about the character.
        QKeyEvent druck(QEvent::KeyPress, c == u' ' ? Qt::Key_Space : Qt::Key_unknown, Qt::NoModifier, QString(c));
        QKeyEvent los(QEvent::KeyRelease, c == u' ' ? Qt::Key_Space : Qt::Key_unknown, Qt::NoModifier, QString(c));
        // sendEvent returns after the field has handled the event, so the events may live on the
        // stack and the caller can read the result at once.
        QApplication::sendEvent(feld, &druck);
        QApplication::sendEvent(feld, &los);
    }
}

// Typed and pasted characters that a question file cannot hold are not taken; those
// with a stand-in come in as the stand-in. Either way a hint says so.
TEST_F(DesignerFensterTest, ZeichenOhneWindows1252WerdenNichtGenommen)
{
    auto* fragentext = Element<QTextEdit>("Fragentext");
    auto* titel = Element<QLineEdit>("E_TitelZeile");
    // One field is a QTextEdit, the other a QLineEdit; the same input must give the same result in
    // both.
    for (QWidget* feld : {static_cast<QWidget*>(fragentext), static_cast<QWidget*>(titel)}) {
        SCOPED_TRACE(feld->objectName().toStdString());
        fragentext->clear();
        titel->clear();
        feld->setFocus();
        Tippen(feld, QStringLiteral("5 − 3 π"));
        const QString getippt = feld == titel ? titel->text() : fragentext->toPlainText();
        // The minus sign U+2212 comes in as a hyphen and π is dropped, while the blank typed
        // before it stays: "5 − 3 π" becomes "5 - 3 ".
        EXPECT_EQ(getippt, "5 - 3 ");
        EXPECT_TRUE(Fenster().Eingabehinweis().contains(QStringLiteral("π"))) << Fenster().Eingabehinweis().toStdString();

        QGuiApplication::clipboard()->setText(QStringLiteral("x≈y Ж"));
        QTest::keySequence(feld, QKeySequence::Paste);
        const QString eingefuegt = feld == titel ? titel->text() : fragentext->toPlainText();
        // The paste goes in at the cursor behind the typed text. "x≈y Ж" turns into "x~y ", which
        // added to "5 - 3 " gives the whole string, again with the blank before the refused
        // character.
        EXPECT_EQ(eingefuegt, "5 - 3 x~y ");
        EXPECT_TRUE(Fenster().Eingabehinweis().contains(QStringLiteral("Ж")));
    }
}

// The question field holds no more than three rows: typing on in the third row of a
// new question, or pasting a long text, stops where a fourth row would begin.
TEST_F(DesignerFensterTest, EinVierterZeilenumbruchWirdAbgewiesen)
{
    auto* fragentext = Element<QTextEdit>("Fragentext");
    const QString lang = QStringLiteral("Bitte geben Sie hier den Namen des Autors und den Titel der Datei an, "
                                        "bitte Autor und Titel.");
    // The first round types the text, the second pastes it; each starts from the same empty field.
    for (const bool einfuegen : {false, true}) {
        SCOPED_TRACE(einfuegen);
        fragentext->setFocus();
        // Two line breaks make three empty rows, the state of a new question. With the cursor at
        // the end, all input begins in the third row, so any further wrap would make a fourth.
        fragentext->setPlainText(QStringLiteral("\n\n"));
        QTextCursor cursor = fragentext->textCursor();
        cursor.movePosition(QTextCursor::End);
        fragentext->setTextCursor(cursor);
        // Removes the hint left from the round before, so the check below can only be met by a
        // hint from this one.
        Fenster().EingabehinweisLoeschen();
        if (einfuegen) {
            QGuiApplication::clipboard()->setText(lang + lang);
            QTest::keySequence(fragentext, QKeySequence::Paste);
        } else {
            QTest::keyClicks(fragentext, lang + lang);
        }
        // A line break is tried as well, and then one more letter, because a fourth row can come
        // from a break just as from wrapping.
        QTest::keyClick(fragentext, Qt::Key_Return);
        QTest::keyClicks(fragentext, QStringLiteral("x"));
        // Works on a copy, so the model keeps its own caption. The widget separates rows with \n,
        // the model's text with \r\n, hence the replacement before FeldZeilen counts the rows.
        Feld feld = Modell().Fragentext;
        feld.Caption = fragentext->toPlainText().replace(u'\n', QStringLiteral("\r\n"));
        EXPECT_LE(FeldZeilen(feld, Fenster()).size(), 3) << fragentext->toPlainText().toStdString();
        EXPECT_FALSE(Fenster().Eingabehinweis().isEmpty());
        // Typed letters are judged one at a time, so the beginning of the text must have arrived
        // in the third row. For the paste only the row limit and the hint are checked.
        if (!einfuegen) {
            EXPECT_TRUE(fragentext->toPlainText().startsWith(QStringLiteral("\n\nBitte geben")));
        }
    }
}

}  // namespace
}  // namespace quivora::test
