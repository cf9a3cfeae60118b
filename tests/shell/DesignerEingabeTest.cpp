// Every edit of the designer's text fields, whatever key or command makes it, keeps the
// field to what the question file stores: the rows the field shows are the rows saved.
#include "hilfen/FakeDialoge.h"
#include "shell/designerfenster/Form2Fenster.h"
#include "shell/spielfenster/Form1Fenster.h"
#include "shell/start/Programm.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLineEdit>
#include <QMimeData>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <QToolButton>
#include <gtest/gtest.h>

#include <memory>

namespace quivora::test {
namespace {

constexpr const char* kDatei =
    "[Thema]\r\nThema=Werkstatt\r\nFragen=2\r\nAutor=Frau Lehmann\r\n\r\n"
    "[1]\r\nFZ1=Erste Frage\r\nFZ2=\r\nFZ3=\r\nMin=0\r\nMax=0\r\n"
    "Antwort_1=1eins\r\nAntwort_2=0zwei\r\nAntwort_3=0drei\r\nAntwort_4=0vier\r\n\r\n"
    "[2]\r\nFZ1=Zweite Frage\r\nFZ2=\r\nFZ3=\r\nMin=100\r\nMax=1000\r\n"
    "Antwort_1=1eins\r\nAntwort_2=0zwei\r\nAntwort_3=0drei\r\nAntwort_4=0vier\r\n\r\n";

class DesignerEingabeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(ordner_.isValid());
        pfad_ = ordner_.filePath(QStringLiteral("Werkstatt.txt"));
        QFile f(pfad_);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(kDatei);
        f.close();
        programm_ = std::make_unique<Programm>(QStringList{QStringLiteral("/F"), QStringLiteral("/D") + pfad_}, &dialoge_);
        programm_->Starten();
        ASSERT_TRUE(QTest::qWaitFor([this] { return programm_->Bestand().Fragenzahl == 2; }, 5000));
        programm_->Spielfenster().Menuebefehl(QStringLiteral("Fragendateibearbeiten1"))->trigger();
        ASSERT_TRUE(Fenster().isVisible());
    }

    Form2Fenster& Fenster() { return programm_->Designerfenster(); }
    template <class T = QTextEdit>
    T* Element(const char* name)
    {
        auto* w = qobject_cast<T*>(Fenster().Steuerelement(QLatin1String(name)));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    void Pfeil(bool hoch)
    {
        Element<QWidget>("UpDownFragen")->findChildren<QToolButton*>().at(hoch ? 0 : 1)->click();
    }
    void Einfuegen(QTextEdit* feld, QMimeData* daten)
    {
        feld->setFocus();
        QGuiApplication::clipboard()->setMimeData(daten);
        QTest::keySequence(feld, QKeySequence::Paste);
    }
    void Einfuegen(QTextEdit* feld, const QString& text)
    {
        auto* daten = new QMimeData;
        daten->setText(text);
        Einfuegen(feld, daten);
    }
    // The rows the field shows now.
    static QStringList Reihen(QTextEdit* feld)
    {
        feld->document()->documentLayout()->documentSize();
        QStringList reihen;
        for (QTextBlock b = feld->document()->begin(); b.isValid(); b = b.next())
            for (int i = 0; i < b.layout()->lineCount(); ++i)
                reihen << b.text().mid(b.layout()->lineAt(i).textStart(), b.layout()->lineAt(i).textLength());
        return reihen;
    }
    static QString OhneLeerraum(QString text)
    {
        text.remove(QRegularExpression(QStringLiteral("\\s")));
        return text;
    }

    QTemporaryDir ordner_;
    QString pfad_;
    FakeDialoge dialoge_;
    std::unique_ptr<Programm> programm_;
};

// Deleting the blanks at the ends of the first two rows would make the words run into
// a fourth row: Delete, Backspace and cut are refused there like typing, and what the
// question leaves in the table is all of its text.
TEST_F(DesignerEingabeTest, LoeschenAmZeilenendeBleibtInDreiReihen)
{
    const QString satz = QStringLiteral(
        "Welcher Dichter schrieb das Drama Wilhelm Tell und lebte lange Zeit in Weimar, wo er mit Goethe "
        "arbeitete, Balladen schrieb und Geschichte lehrte, bevor er dort im Jahr achtzehnhundertfuenf "
        "starb und in der Fuerstengruft lag, nach vielen Jahren als Professor in Jena und Leipzig?");
    enum class Art { Entfernen, Ruecktaste, Ausschneiden };
    for (const Art art : {Art::Entfernen, Art::Ruecktaste, Art::Ausschneiden}) {
        SCOPED_TRACE(static_cast<int>(art));
        auto* feld = Element("Fragentext");
        feld->setFocus();
        // Filled to the brim of the third row, as a teacher fills the field.
        QString text;
        for (const QChar c : satz) {
            if (Fenster().Umbrechen(programm_->Form2().Fragentext, text + c).size() > 3)
                break;
            text += c;
        }
        feld->setPlainText(text);
        ASSERT_EQ(Reihen(feld).size(), 3);
        for (int reihe = 0; reihe < 2; ++reihe) {
            const QTextLine linie = feld->document()->firstBlock().layout()->lineAt(reihe);
            const int blank = linie.textStart() + linie.textLength() - 1;  // the blank where the row breaks
            QTextCursor cursor = feld->textCursor();
            cursor.setPosition(art == Art::Ruecktaste ? blank + 1 : blank);
            if (art == Art::Ausschneiden)
                cursor.setPosition(blank + 1, QTextCursor::KeepAnchor);
            feld->setTextCursor(cursor);
            if (art == Art::Entfernen)
                QTest::keyClick(feld, Qt::Key_Delete);
            else if (art == Art::Ruecktaste)
                QTest::keyClick(feld, Qt::Key_Backspace);
            else
                QTest::keySequence(feld, QKeySequence::Cut);
            EXPECT_LE(Reihen(feld).size(), 3) << feld->toPlainText().toStdString();
        }
        const QString gezeigt = feld->toPlainText();
        Pfeil(true);
        const Frage& frage = programm_->Bestand().Slot(1);
        EXPECT_EQ(OhneLeerraum(frage.FZ1 + frage.FZ2 + frage.FZ3), OhneLeerraum(gezeigt));
        Pfeil(false);
    }
}

// A TAB pasted into an answer would be a line break in the file: it comes in as a
// blank, with a hint, so the field, the file and the game show the same rows.
TEST_F(DesignerEingabeTest, TabulatorInDerAntwortWirdZumLeerzeichen)
{
    auto* antwort = Element("E_Antwort_A");
    antwort->selectAll();
    Fenster().EingabehinweisLoeschen();
    Einfuegen(antwort, QStringLiteral("Berlin\tHamburg\tMünchen\tKöln"));
    EXPECT_EQ(antwort->toPlainText(), "Berlin Hamburg München Köln");
    EXPECT_TRUE(Fenster().Eingabehinweis().contains(QStringLiteral("Tabulator")));

    programm_->Designerfenster().Menuebefehl(QStringLiteral("Speichern1"))->trigger();
    QFile datei(pfad_);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    EXPECT_TRUE(datei.readAll().contains("Antwort_1=1Berlin Hamburg M\xfcnchen K\xf6ln\r\n"));
}

// Pasted text as it comes from web pages, word processors and PDFs.
TEST_F(DesignerEingabeTest, EingefuegterTextWirdWieGezeigtGespeichert)
{
    struct Fall {
        QString eingabe;
        QString gezeigt;
        QString hinweis;  // part of the hint; empty: none
    };
    const Fall faelle[] = {
        {QStringLiteral("Cafe\u0301"), QStringLiteral("Café"), QString()},
        {QStringLiteral("Gdańsk, Łódź, Čapek, STRAẞE"), QStringLiteral("Gdansk, Lódz, Capek, STRASSE"), QStringLiteral("„ń“")},
        {QStringLiteral("a\u000Bb\u000Cc\u0007d"), QStringLiteral("abcd"), QStringLiteral("Steuerzeichen")},
        {QStringLiteral("\u200Bx\u202Ey\u200Ez\u2066"), QStringLiteral("xyz"), QStringLiteral("Unsichtbare")},
    };
    auto* feld = Element("E_Antwort_B");
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.eingabe.toStdString());
        feld->clear();
        Fenster().EingabehinweisLoeschen();
        Einfuegen(feld, fall.eingabe);
        EXPECT_EQ(feld->toPlainText(), fall.gezeigt);
        if (fall.hinweis.isEmpty())
            EXPECT_EQ(Fenster().Eingabehinweis(), "");
        else
            EXPECT_TRUE(Fenster().Eingabehinweis().contains(fall.hinweis)) << Fenster().Eingabehinweis().toStdString();
    }

    // A clipboard that holds only HTML gives its text.
    feld->clear();
    auto* html = new QMimeData;
    html->setHtml(QStringLiteral("<p><b>Rhein</b> und Main</p>"));
    Einfuegen(feld, html);
    EXPECT_EQ(feld->toPlainText(), "Rhein und Main");
}

// The game keeps 200 characters of the title: the field holds no more, and a pasted
// line break becomes a blank.
TEST_F(DesignerEingabeTest, TitelHaeltZweihundertZeichenInEinerZeile)
{
    auto* titel = Element<QLineEdit>("E_TitelZeile");
    titel->setFocus();
    titel->clear();
    QGuiApplication::clipboard()->setText(QStringLiteral("Erdkunde\nKlasse 7\n") + QString(250, u'x'));
    QTest::keySequence(titel, QKeySequence::Paste);
    EXPECT_EQ(titel->text().size(), 200);
    EXPECT_TRUE(titel->text().startsWith(QStringLiteral("Erdkunde Klasse 7 "))) << titel->text().toStdString();
}

// Undo works within the question being edited: after moving to another question whose
// answer reads the same, it does not bring back the first question's editing.
TEST_F(DesignerEingabeTest, RueckgaengigBleibtInDerFrage)
{
    auto* antwort = Element("E_Antwort_A");
    antwort->setFocus();
    QTextCursor cursor = antwort->textCursor();
    cursor.movePosition(QTextCursor::End);
    antwort->setTextCursor(cursor);
    QTest::keyClicks(antwort, QStringLiteral("xyz"));
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(antwort, Qt::Key_Backspace);
    ASSERT_EQ(antwort->toPlainText(), "eins");
    Pfeil(true);
    ASSERT_EQ(Element<QLineEdit>("FragenPointer")->text(), "2");
    ASSERT_EQ(antwort->toPlainText(), "eins");
    antwort->setFocus();
    QTest::keySequence(antwort, QKeySequence::Undo);
    EXPECT_EQ(antwort->toPlainText(), "eins");
}

}  // namespace
}  // namespace quivora::test
