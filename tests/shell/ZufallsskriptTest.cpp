// Random edit scripts on the designer's real widgets: typing and pasting real-world
// texts, Delete, Backspace, cut, undo and redo anywhere (row ends included), moving
// between questions, cutting, pasting and deleting questions, saving, reopening and
// importing. After every step that leaves a question, and after every save and
// reopen, the designer must show what it showed, and every question the script did
// not touch must be saved byte for byte as it was read. The scripts are seeded: a
// failing seed prints its script. QUIVORA_SKRIPT_SAAT=n runs seed n alone, with
// QUIVORA_SKRIPT_SCHRITTE steps.
#include "hilfen/FakeDialoge.h"
#include "shell/designerfenster/Form2Fenster.h"
#include "shell/spielfenster/Form1Fenster.h"
#include "shell/start/Programm.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <QToolButton>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <random>

namespace quivora::test {
namespace {

// Drives the designer through seeded random steps and checks the screen, the table and the saved
// bytes against each other. A run writes a file of tagged questions, loads it into a whole
// Programm and opens the designer; Schritt then draws one action at a time. The steps share
// erwartet_: one that changes, cuts or deletes a question strikes its tag first, and
// SpeichernUndPruefen counts the remaining tags' sections in the file. Leaving a question compares
// the fields with the table slot, saving and reopening compare the display. The first failure is
// kept and ends the run.
constexpr int kFragen = 10;
constexpr int kSaaten = 10;
constexpr int kSchritte = 300;

// Texts as teachers paste them from web pages, word processors and PDFs.
QStringList Vorrat()
{
    // Bearbeiten draws from this list by index, so adding, removing or reordering a text changes
    // the scripts that the seeds give.
    QStringList v = {
        QStringLiteral("„Faust“ – ‚Der Tragödie erster Teil‘"),
        QStringLiteral("1\u00A0000\u00A0€ in bar"),
        QStringLiteral("Donau\u00ADdampf\u00ADschiff"),
        QStringLiteral("Berlin\tHamburg\tMünchen\tKöln"),
        QStringLiteral("erste Zeile\r\nzweite Zeile"),
        QStringLiteral("nur\rCR und\nnur LF"),
        QStringLiteral("Lächeln 😀 bitte 👍🏽"),
        QStringLiteral("Cafe\u0301 und Sto\u0308rche"),
        QStringLiteral("Ελληνικά: α β γ"),
        QStringLiteral("Gdańsk, Łódź, STRAẞE"),
        QStringLiteral("a\u000Bb\u000Cc\u0007"),
        QStringLiteral("\u200Bunsichtbar\u202Egespiegelt\u202C"),
        QStringLiteral("iiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiii"),
        QStringLiteral("WWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"),
        QStringLiteral(" "),
        QStringLiteral("Wer?"),
        QStringLiteral("\n"),
        QStringLiteral("Ja"),
    };
    v << QString(200, u'x');
    QString lang;
    // Whole sentences of 76 characters are added until 5000 is reached: 65 of them give 4940, the
    // 66th brings the text to 5016.
    while (lang.size() < 5000)
        lang += QStringLiteral("Ein langer Absatz aus einem Arbeitsblatt, der weit über drei Zeilen reicht. ");
    v << lang;
    return v;
}

// Builds one section without its header, exactly as it stands in the file. SpeichernUndPruefen
// builds it again from the tag as the reference, so the result must depend on the tag alone.
// Markierung reads the tag back from between the two # signs. Min varies with it: 7 % 5 = 2 gives
// Min=200, 10 gives 0.
QByteArray Abschnittsinhalt(int tag)
{
    const QByteArray t = QByteArray::number(tag);
    // A hex escape takes in all hex digits that follow it. These end where they should only
    // because t, S, ? and n come next; a letter from a to f would become part of the byte.
    return "FZ1=#" + t + "# Welcher Fluss\r\nFZ2=flie\xdft durch \x84Stadt " + t + "\x93?\r\nFZ3=\r\nMin=" +
           QByteArray::number((tag % 5) * 100) + "\r\nMax=32000\r\nAntwort_1=1Rhein\tam Ufer\r\nAntwort_2=0Elbe\r\n"
           "Antwort_3=0Do\xadnau\r\nAntwort_4=0Weser " + t + "\r\n";
}

// The headers count from 1 whatever von is, which only sets the tags: Datei(101, 3) gives [1] to
// [3] with the tags 101, 102 and 103.
QByteArray Datei(int von, int anzahl)
{
    QByteArray b = "[Thema]\r\nThema=Skript\r\nFragen=" + QByteArray::number(anzahl) + "\r\nAutor=Zufall\r\n\r\n";
    for (int k = 1; k <= anzahl; ++k)
        b += "[" + QByteArray::number(k) + "]\r\n" + Abschnittsinhalt(von + k - 1) + "\r\n";
    return b;
}

// The section bodies of a saved file (the lines after each header, up to the empty line).
QList<QByteArray> Abschnitte(const QByteArray& datei)
{
    QList<QByteArray> teile;
    static const QRegularExpression kopf(QStringLiteral("\r\n\\[\\d+\\]\r\n"));
    // Latin-1 turns each byte into exactly one character, so a position found in the text is the
    // same position in the bytes that are cut out below.
    const QString text = QString::fromLatin1(datei);
    auto treffer = kopf.globalMatch(text);
    while (treffer.hasNext()) {
        const auto t = treffer.next();
        const qsizetype anfang = t.capturedEnd();
        const qsizetype ende = text.indexOf(QStringLiteral("\r\n\r\n"), anfang);
        // ende + 2 keeps the line break of the last line but not the empty line, because
        // Abschnittsinhalt ends the same way. A section without an empty line after it runs to the
        // end of the file.
        teile << datei.mid(anfang, (ende < 0 ? text.size() : ende + 2) - anfang);
    }
    return teile;
}

class Skriptlauf {
public:
    Skriptlauf(unsigned saat, int schritte) : zufall_(saat), schritte_(schritte) {}

    // Runs the script; empty when every check held, else what broke.
    QString Ausfuehren()
    {
        if (!ordner_.isValid())
            return QStringLiteral("kein Ordner");
        pfad_ = ordner_.filePath(QStringLiteral("skript.txt"));
        importPfad_ = ordner_.filePath(QStringLiteral("import.txt"));
        DateiSchreiben(pfad_, Datei(1, kFragen));
        DateiSchreiben(importPfad_, Datei(101, 3));
        // The questions of the first file must appear once in each save until a step touches them;
        // those of the import file must not appear before an import raises their count.
        for (int t = 1; t <= kFragen; ++t)
            erwartet_[t] = 1;
        for (int t = 101; t <= 103; ++t)
            erwartet_[t] = 0;
        programm_ = std::make_unique<Programm>(QStringList{QStringLiteral("/F"), QStringLiteral("/D") + pfad_}, &dialoge_);
        programm_->Starten();
        if (!QTest::qWaitFor([this] { return programm_->Bestand().Fragenzahl == kFragen; }, 5000))
            return QStringLiteral("Datei nicht geladen");
        programm_->Spielfenster().Menuebefehl(QStringLiteral("Fragendateibearbeiten1"))->trigger();
        if (!Fenster().isVisible())
            return QStringLiteral("Designer nicht sichtbar");

        // A failure ends the script at once, so the last line of skript_ is the step that broke
        // the check.
        for (int schritt = 0; schritt < schritte_ && fehler_.isEmpty(); ++schritt)
            Schritt();
        if (fehler_.isEmpty())
            SpeichernUndPruefen();
        return fehler_;
    }

    const QStringList& Skript() const { return skript_; }

private:
    Form2Fenster& Fenster() { return programm_->Designerfenster(); }
    template <class T>
    T* Element(const char* name) { return qobject_cast<T*>(Fenster().Steuerelement(QLatin1String(name))); }
    // Draws 0 to bis - 1, so bis must be at least 1. All random choices go through here and use up
    // one sequence: a draw more or less changes the rest of the script for a seed. The C++
    // standard does not fix how the distribution computes its numbers, so another standard library
    // can give another script.
    int Zahl(int bis) { return std::uniform_int_distribution<int>(0, bis - 1)(zufall_); }

    static void DateiSchreiben(const QString& pfad, const QByteArray& bytes)
    {
        QFile f(pfad);
        if (f.open(QIODevice::WriteOnly))
            f.write(bytes);
    }

    void Fehler(const QString& text)
    {
        if (fehler_.isEmpty())
            fehler_ = text;
    }

    // The tag of the question on screen as the table holds it, 0 without one.
    int Markierung()
    {
        static const QRegularExpression muster(QStringLiteral("^#(\\d+)#"));
        const int c = programm_->DesignerLogik().Zustand.FragenNummer;
        if (c < 1 || c > kFragenKapazitaet)
            return 0;
        // An edit can destroy the marker at the start of FZ1. The question then gives 0 and
        // Beruehrt strikes nothing, which is enough because the tag was struck before the first
        // edit.
        const auto treffer = muster.match(programm_->Bestand().Slot(c).FZ1);
        return treffer.hasMatch() ? treffer.captured(1).toInt() : 0;
    }
    // The question on screen is changed or moved by the script: no longer checked.
    void Beruehrt()
    {
        // Striking a tag ends the check for all its copies: after two imports question 101 is
        // expected twice, and touching one copy means that the other is not counted either. A
        // struck tag does not come back.
        if (const int t = Markierung())
            erwartet_.erase(t);
    }

    // The rows of a text field as shown, trimmed; empty rows at the end of the question
    // and all empty rows of an answer do not count (the designer drops them).
    static QStringList Reihen(QTextEdit* feld, bool frage)
    {
        // Called for its side effect: the text layout works lazily and documentSize finishes it.
        // Without it lineCount could miss rows that are not laid out yet.
        feld->document()->documentLayout()->documentSize();
        QStringList reihen;
        for (QTextBlock b = feld->document()->begin(); b.isValid(); b = b.next())
            for (int i = 0; i < b.layout()->lineCount(); ++i)
                reihen << b.text().mid(b.layout()->lineAt(i).textStart(), b.layout()->lineAt(i).textLength()).trimmed();
        return Bereinigt(reihen, frage);
    }
    // From the rows a, empty, b, empty a question keeps a, empty, b and an answer keeps a, b.
    // Reihen and AusDerTabelle both go through here, so screen and table are compared under one
    // rule.
    static QStringList Bereinigt(QStringList reihen, bool frage)
    {
        if (frage) {
            while (!reihen.isEmpty() && reihen.last().isEmpty())
                reihen.removeLast();
        } else {
            reihen.removeAll(QString());
        }
        return reihen;
    }
    static constexpr const char* kFelder[] = {"Fragentext", "E_Antwort_A", "E_Antwort_B", "E_Antwort_C", "E_Antwort_D"};

    // Everything the designer shows of the question on screen.
    QString Anzeige()
    {
        QStringList teile;
        for (const char* name : kFelder) {
            auto* feld = Element<QTextEdit>(name);
            // The background colour goes into the text too, so a field that only changes its
            // colour counts as a changed display.
            teile << QString::fromLatin1(name) + QStringLiteral(": ") +
                         Reihen(feld, feld == Element<QTextEdit>("Fragentext")).join(QStringLiteral(" | ")) +
                         QStringLiteral(" [%1]").arg(feld->palette().color(QPalette::Base).name());
        }
        teile << Element<QComboBox>("ComboBoxMin")->currentText() + QStringLiteral(" .. ") +
                     Element<QComboBox>("ComboBoxMax")->currentText();
        return teile.join(u'\n');
    }

    // Key by key, each character as the text of its key event, as a keyboard layout
    // or an input method sends it.
    static void Tippen(QWidget* feld, const QString& text)
    {
        // The loop goes by UTF-16 unit, so an emoji arrives as two key events, one for each half
        // of its surrogate pair.
        for (const QChar c : text) {
            const int taste = c == u'\n' ? Qt::Key_Return : c == u' ' ? Qt::Key_Space : Qt::Key_unknown;
            QKeyEvent druck(QEvent::KeyPress, taste, Qt::NoModifier, QString(c));
            QKeyEvent los(QEvent::KeyRelease, taste, Qt::NoModifier, QString(c));
            QApplication::sendEvent(feld, &druck);
            QApplication::sendEvent(feld, &los);
        }
    }

    void Pfeil(bool hoch)
    {
        Element<QWidget>("UpDownFragen")->findChildren<QToolButton*>().at(hoch ? 0 : 1)->click();
    }

    // Shows every question from 1 to the count, as the spinner reaches them.
    QStringList AlleAnzeigen()
    {
        auto* zeiger = Element<QLineEdit>("FragenPointer");
        zeiger->setText(QStringLiteral("1"));
        Pfeil(false);
        QStringList alle;
        const int n = programm_->Bestand().Fragenzahl;
        for (int k = 1; k <= n; ++k) {
            alle << Anzeige();
            // No click after the last question: 10 questions take nine. The last one stays on
            // screen and the script goes on from there; without questions the list is empty.
            if (k < n)
                Pfeil(true);
        }
        return alle;
    }

    // Checks in a fixed order: the screen right after the save, then the untouched questions in
    // the file, then each question after reopening against its display from before. A failed check
    // returns at once and leaves out the rest.
    void SpeichernUndPruefen()
    {
        const QString vorher = Anzeige();
        const int c = programm_->DesignerLogik().Zustand.FragenNummer;
        skript_ << QStringLiteral("Speichern (Frage %1)").arg(c);
        // This count is also the mark for the reopening below, so a message shown while paging
        // through the questions is reported there.
        const qsizetype boxen = dialoge_.Texte().size();
        Fenster().Menuebefehl(QStringLiteral("Speichern1"))->trigger();
        if (dialoge_.Texte().size() != boxen)
            return Fehler(QStringLiteral("Speichern zeigte: ") + dialoge_.Texte().last());
        if (Anzeige() != vorher)
            return Fehler(QStringLiteral("Frage %1 nach dem Speichern:\n%2\nvorher:\n%3").arg(c).arg(Anzeige(), vorher));
        const QStringList gespeichert = AlleAnzeigen();

        QFile datei(pfad_);
        if (!datei.open(QIODevice::ReadOnly))
            return Fehler(QStringLiteral("Datei nicht lesbar"));
        const QList<QByteArray> abschnitte = Abschnitte(datei.readAll());
        for (const auto& [tag, anzahl] : erwartet_) {
            const QByteArray original = Abschnittsinhalt(tag);
            // Sections are compared as whole byte strings, so one changed blank is enough to miss.
            // Too many copies fail as well as too few, and an expected 0 means that no import
            // question may be there yet.
            const auto gleich = std::count(abschnitte.begin(), abschnitte.end(), original);
            if (gleich != anzahl)
                return Fehler(QStringLiteral("Unberührte Frage #%1# %2-mal unverändert gespeichert, erwartet %3")
                                  .arg(tag)
                                  .arg(gleich)
                                  .arg(anzahl));
        }

        skript_ << QStringLiteral("Öffnen");
        dialoge_.Dateien = {pfad_};
        Fenster().Menuebefehl(QStringLiteral("ffnen1"))->trigger();
        if (dialoge_.Texte().size() != boxen)
            return Fehler(QStringLiteral("Öffnen zeigte: ") + dialoge_.Texte().last());
        const QStringList geoeffnet = AlleAnzeigen();
        if (geoeffnet.size() != gespeichert.size())
            return Fehler(QStringLiteral("%1 Fragen gespeichert, %2 geöffnet").arg(gespeichert.size()).arg(geoeffnet.size()));
        for (qsizetype k = 0; k < geoeffnet.size(); ++k)
            if (geoeffnet[k] != gespeichert[k])
                return Fehler(QStringLiteral("Frage %1 nach dem Öffnen:\n%2\nvor dem Speichern:\n%3")
                                  .arg(k + 1)
                                  .arg(geoeffnet[k], gespeichert[k]));
    }

    // Rows a slot of the table gives, as the fields would show them.
    QString AusDerTabelle(int slot)
    {
        const Frage& f = programm_->Bestand().Slot(slot);
        Form2Modell& m = programm_->Form2();
        QStringList zeilen;
        // Each of the three lines is wrapped on its own, since a stored line may take several rows
        // on screen. Bereinigt drops the empty ones at the end, so a question that uses only FZ1
        // still matches its field.
        for (const QString& z : {f.FZ1, f.FZ2, f.FZ3})
            for (const QString& teil : Fenster().Umbrechen(m.Fragentext, z))
                zeilen << teil.trimmed();
        QStringList teile{Bereinigt(zeilen, true).join(QStringLiteral(" | "))};
        for (int k = 1; k <= 4; ++k) {
            QStringList reihen;
            // The first character of a stored answer is its mark, not text: 1Rhein is shown as
            // Rhein. An empty answer gives one empty row, which Bereinigt drops.
            for (const QString& z : f.Antwort[k].mid(1).split(QStringLiteral("\r\n")))
                for (const QString& teil : Fenster().Umbrechen(m.AntwortFeld(k), z))
                    reihen << teil.trimmed();
            teile << Bereinigt(reihen, false).join(QStringLiteral(" | "));
        }
        return teile.join(u'\n');
    }
    QString AusDenFeldern()
    {
        QStringList teile;
        for (const char* name : {"Fragentext", "E_Antwort_A", "E_Antwort_B", "E_Antwort_C", "E_Antwort_D"})
            teile << Reihen(Element<QTextEdit>(name), QByteArray(name) == "Fragentext").join(QStringLiteral(" | "));
        return teile.join(u'\n');
    }

    void Bearbeiten()
    {
        const char* name = kFelder[Zahl(5)];
        auto* feld = Element<QTextEdit>(name);
        feld->setFocus();
        QTextCursor cursor = feld->textCursor();
        // Qt counts the closing paragraph separator as a character, so an empty field has a count
        // of 1 and a length of 0, and position 0 is the only choice.
        const int laenge = static_cast<int>(feld->document()->characterCount()) - 1;
        // Often at the end of a row, where a deleted blank joins two rows.
        int stelle = Zahl(laenge + 1);
        // Line positions are relative to their block. Only in the first block, which starts at 0,
        // are they document positions too, so row ends are taken from that block alone.
        const QTextLayout* layout = feld->document()->firstBlock().layout();
        if (Zahl(2) == 0 && layout && layout->lineCount() > 0) {
            const QTextLine linie = layout->lineAt(Zahl(layout->lineCount()));
            // A row that starts at 20 and has 15 characters gives 35 or 34, its end or one before
            // it. An empty first row can give -1, which the max below brings back to 0.
            stelle = std::min(laenge, linie.textStart() + linie.textLength() - Zahl(2));
        }
        cursor.setPosition(std::max(stelle, 0));
        feld->setTextCursor(cursor);
        // Struck before the edit, while the table still holds the marker, and also when the step
        // then changes nothing, such as an undo without history.
        Beruehrt();

        const QStringList vorrat = Vorrat();
        switch (Zahl(8)) {
        case 0: {
            const QString text = vorrat[Zahl(static_cast<int>(vorrat.size()))].left(12);
            skript_ << QStringLiteral("%1: tippe „%2“ an %3").arg(QLatin1String(name), text).arg(stelle);
            Tippen(feld, text);
            break;
        }
        case 1:
        case 2: {
            const QString text = vorrat[Zahl(static_cast<int>(vorrat.size()))];
            skript_ << QStringLiteral("%1: füge „%2“ an %3 ein").arg(QLatin1String(name), text.left(60)).arg(stelle);
            QGuiApplication::clipboard()->setText(text);
            QTest::keySequence(feld, QKeySequence::Paste);
            break;
        }
        case 3:
            skript_ << QStringLiteral("%1: Entf an %2").arg(QLatin1String(name)).arg(stelle);
            QTest::keyClick(feld, Qt::Key_Delete);
            break;
        case 4:
            skript_ << QStringLiteral("%1: Rücktaste an %2").arg(QLatin1String(name)).arg(stelle);
            QTest::keyClick(feld, Qt::Key_Backspace);
            break;
        case 5: {
            // Selects 1 to 20 characters from the cursor, fewer near the end; at the very end the
            // selection is empty.
            const int bis = std::min(laenge, stelle + 1 + Zahl(20));
            cursor.setPosition(bis, QTextCursor::KeepAnchor);
            feld->setTextCursor(cursor);
            skript_ << QStringLiteral("%1: ausschneiden %2 bis %3").arg(QLatin1String(name)).arg(stelle).arg(bis);
            QTest::keySequence(feld, QKeySequence::Cut);
            break;
        }
        case 6:
            skript_ << QStringLiteral("%1: rückgängig").arg(QLatin1String(name));
            QTest::keySequence(feld, QKeySequence::Undo);
            break;
        default:
            skript_ << QStringLiteral("%1: wiederholen").arg(QLatin1String(name));
            QTest::keySequence(feld, QKeySequence::Redo);
            break;
        }
    }

    // A step that leaves the question: what the fields showed is what the slot holds.
    void Verlassen(const QString& was, const std::function<void()>& tun)
    {
        // Number and text must be taken before tun, which can bring another question on screen.
        // Slot c must still hold the same question afterwards, so steps that move questions cannot
        // go through here.
        const int c = programm_->DesignerLogik().Zustand.FragenNummer;
        const QString gezeigt = AusDenFeldern();
        skript_ << was + QStringLiteral(" (von Frage %1)").arg(c);
        tun();
        if (c >= 1 && AusDerTabelle(c) != gezeigt)
            Fehler(QStringLiteral("Frage %1 beim Verlassen:\nangezeigt:\n%2\ngespeichert:\n%3").arg(c).arg(gezeigt, AusDerTabelle(c)));
    }

    void Schritt()
    {
        // One number from 0 to 99 picks the action: 55 of them edit a field, 15 turn the spinner,
        // 6 save and check. From 93 on the step does nothing and notes nothing.
        const int wahl = Zahl(100);
        if (wahl < 55) {
            Bearbeiten();
        } else if (wahl < 70) {
            const bool hoch = Zahl(2) == 0;
            Verlassen(hoch ? QStringLiteral("Pfeil hoch") : QStringLiteral("Pfeil runter"), [&] { Pfeil(hoch); });
        } else if (wahl < 74) {
            Beruehrt();
            // wahl runs from 70 to 73 here, so wahl % 4 gives 2, 3, 0 and 1: one number for each
            // letter.
            skript_ << QStringLiteral("Buchstabe %1").arg(wahl % 4);
            const char* buchstaben[] = {"A_richtig", "B_Richtig", "C_Richtig", "D_Richtig"};
            auto* label = Element<QWidget>(buchstaben[wahl % 4]);
            QTest::mouseClick(label, Qt::LeftButton, Qt::NoModifier, label->rect().center());
        } else if (wahl < 77) {
            Beruehrt();
            auto* liste = Element<QComboBox>(wahl % 2 ? "ComboBoxMin" : "ComboBoxMax");
            const int index = Zahl(liste->count());
            skript_ << liste->objectName() + QStringLiteral(" = %1").arg(index);
            liste->setCurrentIndex(index);
            // setCurrentIndex does not send activated, which Qt keeps for a choice by the user, so
            // the signal is sent by hand.
            emit liste->activated(index);
        } else if (wahl < 80) {
            // The questions move: what the fields showed is checked at the next save.
            Beruehrt();
            skript_ << QStringLiteral("Frage ausschneiden");
            Element<QPushButton>("Button_Frage_ausschneiden")->click();
        } else if (wahl < 83) {
            const bool shift = Zahl(2) == 0;
            skript_ << QStringLiteral("Frage einfügen%1").arg(shift ? QStringLiteral(" mit Shift") : QString());
            // Nothing is struck here: the question on screen must stay as it is, and a cut
            // question lost its tag when it was cut. A mouse event is sent because click() cannot
            // carry Shift.
            auto* knopf = Element<QPushButton>("Button_Frage_einfuegen");
            QTest::mouseClick(knopf, Qt::LeftButton, shift ? Qt::ShiftModifier : Qt::NoModifier, knopf->rect().center());
        } else if (wahl < 85) {
            Beruehrt();
            skript_ << QStringLiteral("Frage löschen");
            Element<QPushButton>("Button_Frage_loeschen")->click();
        } else if (wahl < 87 && importe_ < 2) {
            // At most two imports per run; after that 85 and 86 fall through to the save branch
            // below.
            ++importe_;
            skript_ << QStringLiteral("Importieren");
            // Only tags still in the map are raised. Once question 102 has been edited, a new copy
            // of it stays uncounted, because the tag cannot tell the copies apart.
            for (int t = 101; t <= 103; ++t)
                if (erwartet_.count(t))
                    ++erwartet_[t];
            const qsizetype boxen = dialoge_.Texte().size();
            dialoge_.Dateien = {importPfad_};
            Fenster().Menuebefehl(QStringLiteral("Importieren1"))->trigger();
            if (dialoge_.Texte().size() != boxen)
                Fehler(QStringLiteral("Importieren zeigte: ") + dialoge_.Texte().last());
        } else if (wahl < 93) {
            SpeichernUndPruefen();
        }
    }

    std::mt19937 zufall_;
    int schritte_;
    int importe_ = 0;
    QTemporaryDir ordner_;
    QString pfad_, importPfad_;
    FakeDialoge dialoge_;
    // Declared after ordner_ and dialoge_ and so destroyed before them: the program holds a
    // pointer to dialoge_ and works on files in that folder.
    std::unique_ptr<Programm> programm_;
    std::map<int, int> erwartet_;  // tag of an untouched question: copies expected in the file
    QStringList skript_;
    QString fehler_;
};

TEST(Zufallsskript, DesignerVerliertNichtsUndAendertNichtsUngefragt)
{
    std::vector<unsigned> saaten;
    int schritte = kSchritte;
    // A text that is not a number gives seed 0. QUIVORA_SKRIPT_SCHRITTE counts only together with
    // a seed; a missing, non-numeric or negative value falls back to 300 steps.
    if (const QByteArray saat = qgetenv("QUIVORA_SKRIPT_SAAT"); !saat.isEmpty()) {
        saaten.push_back(saat.toUInt());
        schritte = qEnvironmentVariableIntValue("QUIVORA_SKRIPT_SCHRITTE") > 0
                       ? qEnvironmentVariableIntValue("QUIVORA_SKRIPT_SCHRITTE")
                       : kSchritte;
    } else {
        for (unsigned s = 1; s <= kSaaten; ++s)
            saaten.push_back(s);
    }
    for (const unsigned saat : saaten) {
        Skriptlauf lauf(saat, schritte);
        const QString fehler = lauf.Ausfuehren();
        if (!fehler.isEmpty()) {
            ADD_FAILURE() << "Saat " << saat << ": " << fehler.toStdString() << "\nSkript:\n"
                          << lauf.Skript().join(u'\n').toStdString();
            return;
        }
    }
}

}  // namespace
}  // namespace quivora::test
