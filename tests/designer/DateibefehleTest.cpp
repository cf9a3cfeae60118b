/*
 * Runs the designer's save, open and import commands on real files in a temporary folder and
 * checks what they leave behind. A test queues paths and answers in the fake dialogs, calls a
 * click handler and then reads the table, the form's captions and the recorded message texts. The
 * queue has to be filled before the click, because the handler asks for its path while it runs.
 * Input files are written as raw bytes, so their line ends and section layout are exactly what the
 * test spells out.
 */
#include "DesignerUmgebung.h"

#include "designer/Import.h"
#include "dateien/Fehler.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace quivora::test {
namespace {

// A file that cannot be opened gives an empty array, so a save that wrote nothing fails in the
// caller's content checks.
QByteArray Lesen(const QString& pfad)
{
    QFile datei(pfad);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
}

// Returns void because ASSERT_TRUE requires it; a failed open leaves this function but not the
// calling test. The data is flushed when datei is destroyed on return, before the designer reads
// the file.
void Schreiben(const QString& pfad, const QByteArray& bytes)
{
    QFile datei(pfad);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write(bytes);
}

// A designer-written file of n questions "Ik" with the range 0..1000; its section
// numbers are taken from nummern when given.
QByteArray Datei(int n, std::vector<int> nummern = {})
{
    QByteArray b = "[Thema]\r\nThema=Import\r\nFragen=" + QByteArray::number(n) + "\r\nAutor=Jemand\r\n\r\n";
    for (int k = 1; k <= n; ++k) {
        // A non-empty nummern must hold at least n entries, as the index is not checked. FZ1 uses
        // k and not the section number, so a question's text tells its place in the file.
        const int nummer = nummern.empty() ? k : nummern[static_cast<size_t>(k - 1)];
        b += "[" + QByteArray::number(nummer) + "]\r\nFZ1=I" + QByteArray::number(k) +
             "\r\nFZ2=\r\nFZ3=\r\nMin=0\r\nMax=1000\r\nAntwort_1=1ja\tdoch\r\nAntwort_2=0nein\r\n"
             "Antwort_3=0vielleicht\r\nAntwort_4=0nie\r\n\r\n";
    }
    return b;
}

// QTemporaryDir deletes the folder with its object, so tests can reuse file names without seeing
// each other's files.
struct Dateiumgebung : DesignerUmgebung {
    QTemporaryDir ordner;
    // Builds the path without creating the file; the test for a missing file depends on that.
    QString Pfad(const char* name) const { return ordner.filePath(QString::fromLatin1(name)); }
};

// A round trip through one file: the first half checks the bytes written, the second what comes
// back. Three losses are expected: outer blanks go on loading, an unsupported character becomes
// "?", and a line break survives as a tab in between.
TEST(Speichern, UndOeffnenGebenDieFragenMitDenNormalisierungenZurueck)
{
    Dateiumgebung u;
    u.Fuellen(3);
    u.bestand.Slot(2).FZ1 = QStringLiteral("  Wer baute Ж?  ");
    u.bestand.Slot(3) = u.bestand.LeereFrage;  // appended by navigation, saved as it is
    u.form.E_TitelZeile.Caption = QStringLiteral("Titel  ");
    u.form.E_AutorZeile.Caption = QStringLiteral("Autorin");
    // Refills the fields from slot 1, so the answer has to be typed after this call or it would be
    // overwritten.
    u.Zeigen(1);
    u.form.E_Antwort_A.Caption = QStringLiteral("zwei\r\nZeilen");
    u.dialoge.Dateien = {u.Pfad("neu")};
    u.dialoge.Antworten = {true};  // "Ж" has no stand-in: saved as "?" after the box
    u.designer.Speichernunter1Click();

    EXPECT_EQ(u.dialoge.LetzteStandardendung, "TXT");
    EXPECT_EQ(u.dialoge.LetzterFilter, "Fragendateien|*.txt|alle Dateien|*.*");
    EXPECT_EQ(u.bestand.Fragendatei, u.Pfad("neu.txt"));  // the extension is added
    EXPECT_EQ(u.form.E_DateiName.Caption, u.Pfad("neu.txt"));
    EXPECT_EQ(u.bestand.Thema, "Titel  ");
    EXPECT_EQ(u.bestand.Slot(2).FZ1, QStringLiteral("  Wer baute Ж?  "));  // kept in the table
    const QByteArray bytes = Lesen(u.Pfad("neu.txt"));
    EXPECT_TRUE(bytes.startsWith("[Thema]\r\nThema=Titel  \r\nFragen=3\r\nAutor=Autorin\r\n\r\n[1]\r\n"));
    // The break inside the answer is stored as a tab, which keeps the answer on one line of the
    // file. The leading 1 marks it as right.
    EXPECT_TRUE(bytes.contains("Antwort_1=1zwei\tZeilen\r\n"));
    EXPECT_TRUE(bytes.contains("FZ1=  Wer baute ??  \r\n"));
    // The blank question keeps its range of 1000000 to 0, minimum above maximum, and is counted in
    // Fragen=3.
    EXPECT_TRUE(bytes.contains("[3]\r\nFZ1=\r\nFZ2=\r\nFZ3=\r\nMin=1000000\r\nMax=0\r\n"));

    u.dialoge.Dateien = {u.Pfad("neu.txt")};
    u.designer.ffnen1Click();
    EXPECT_EQ(u.bestand.Fragenzahl, 3);
    EXPECT_EQ(u.bestand.Slot(1).Antwort[1], "1zwei\r\nZeilen");
    EXPECT_EQ(u.bestand.Slot(2).FZ1, "Wer baute ??");
    EXPECT_EQ(u.bestand.Slot(3).Min, 1000000);
    EXPECT_TRUE(u.bestand.Slot(3).Benutzt);
    EXPECT_EQ(u.form.E_TitelZeile.Caption, "Titel");
    EXPECT_EQ(u.form.E_AutorZeile.Caption, "Autorin");
    EXPECT_EQ(u.form.FragenZahlAnz.Caption, "3");
    EXPECT_EQ(u.form.FragenPointer.Caption, "1");
    EXPECT_EQ(u.form.UpDown_Fragen_10.Max, 3);
    EXPECT_EQ(u.form.E_Antwort_A.Caption, "zwei\r\nZeilen");
    EXPECT_EQ(u.dialoge.LetzterFilter, "Fragendatein|*.txt|Alle Dateien|*.*");
    EXPECT_EQ(u.dialoge.LetzterStartordner, u.ordner.path());  // the folder of the file edited
    EXPECT_EQ(u.ziel.Titel, "Titel");  // the hidden game window's captions follow
}

// The game loads nothing from a file without its "Fragen" line; the designer opens
// what the file holds and says what is missing.
TEST(Oeffnen, DateiOhneFragenzeileOeffnetMitHinweis)
{
    Dateiumgebung u;
    // Thirty old questions make leftovers visible if opening the one-question file did not clear
    // the rest.
    u.Fuellen(30);
    Schreiben(u.Pfad("ohne.txt"), "[Thema]\r\nThema=Ohne\r\nAutor=Wer\r\n\r\n[1]\r\nFZ1=x\r\n");
    u.dialoge.Dateien = {u.Pfad("ohne.txt")};
    u.designer.ffnen1Click();
    EXPECT_EQ(u.bestand.Fragenzahl, 1);
    EXPECT_EQ(u.bestand.Slot(1).FZ1, "x");
    // The slot after the loaded question, the last one filled before, and the last slot of the
    // table.
    for (int k : {2, 30, 5000})
        EXPECT_EQ(u.bestand.Slot(k), u.bestand.LeereFrage) << k;
    EXPECT_EQ(u.bestand.Fragendatei, u.Pfad("ohne.txt"));
    ASSERT_EQ(u.dialoge.Texte().size(), 1);
    EXPECT_TRUE(u.dialoge.Texte()[0].contains(QStringLiteral("„Fragen=“"))) << u.dialoge.Texte()[0].toStdString();
    EXPECT_TRUE(u.dialoge.Texte()[0].contains(QStringLiteral("Frage 1, Zeile 5: Die Zeile FZ2= fehlt.")));
}

TEST(Oeffnen, KuerzereDateiUeberLaengererTabelleLaesstKeineReste)
{
    Dateiumgebung u;
    u.Fuellen(30);
    Schreiben(u.Pfad("kurz.txt"), Datei(2));
    u.dialoge.Dateien = {u.Pfad("kurz.txt")};
    u.designer.ffnen1Click();
    EXPECT_EQ(u.bestand.Fragenzahl, 2);
    EXPECT_EQ(u.Tabelle(), "I1 I2");
    // Tabelle() stops at Fragenzahl, so a leftover beyond the new count would show up here and not
    // there.
    EXPECT_EQ(u.bestand.Slot(3), u.bestand.LeereFrage);
    EXPECT_EQ(u.form.UpDown_Fragen_10.Max, 2);
    EXPECT_EQ(u.form.E_TitelZeile.Caption, "Import");
    EXPECT_EQ(u.form.Fragentext.Caption, "I1\r\n\r\n");
}

TEST(Oeffnen, AbgebrochenAusDemSpielZeigtThemaUndAutorDerGeladenenDatei)
{
    DesignerUmgebung u;
    u.Fuellen(4);
    // Set after Fuellen, whose activation has already run, so the captions checked below come from
    // Oeffnen.
    u.bestand.Thema = QStringLiteral("Erdkunde");
    u.bestand.Autor = QStringLiteral("Fachschaft");
    // No path is queued, so the file dialog counts as cancelled; the window still opens on the
    // questions already loaded.
    u.designer.Oeffnen();
    EXPECT_TRUE(u.form.Visible);
    EXPECT_EQ(u.form.E_TitelZeile.Caption, "Erdkunde");
    EXPECT_EQ(u.form.E_AutorZeile.Caption, "Fachschaft");
    EXPECT_EQ(u.form.Fragentext.Caption, "Q1\r\n\r\n");
    EXPECT_EQ(u.bestand.Fragenzahl, 4);

    // Cancelled inside the designer, the fields keep what was typed.
    u.form.E_TitelZeile.Caption = QStringLiteral("Neuer Titel");
    u.designer.ffnen1Click();
    EXPECT_EQ(u.form.E_TitelZeile.Caption, "Neuer Titel");
}

// How a failed "Speichern" is reported and what it leaves: SpeicherfehlerTest.cpp.

TEST(Importieren, HaengtDieFragenInDateireihenfolgeAn)
{
    struct Fall {
        const char* name;
        QByteArray datei;
        int vorher;
        int nachher;
        QString letzte;  // line 1 of the last question
    };
    // In the first case 25 questions plus 10 give 35: I1 lands in slot 26 and I10 in slot 35.
    // Blank lines after the last section must not count as further questions, and an empty table
    // takes the first import in slot 1.
    const Fall faelle[] = {
        {"ZehnInFuenfundzwanzig", Datei(10), 25, 35, "I10"},
        {"ZweiLeereZeilenAmEnde", Datei(2) + "\r\n\r\n", 1, 3, "I2"},
        {"EineLeereZeileAmEnde", Datei(2) + "\r\n", 1, 3, "I2"},
        {"InLeereTabelle", Datei(1), 0, 1, "I1"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Dateiumgebung u;
        u.Fuellen(fall.vorher);
        Schreiben(u.Pfad("imp.txt"), fall.datei);
        u.dialoge.Dateien = {u.Pfad("imp.txt")};
        u.designer.Importieren1Click();
        EXPECT_EQ(u.bestand.Fragenzahl, fall.nachher);
        // The import leaves the last question added on screen, so number, pointer, count and
        // spinner limit agree.
        EXPECT_EQ(u.designer.Zustand.FragenNummer, fall.nachher);
        EXPECT_EQ(u.form.FragenPointer.Caption, QString::number(fall.nachher));
        EXPECT_EQ(u.form.FragenZahlAnz.Caption, QString::number(fall.nachher));
        EXPECT_EQ(u.form.UpDown_Fragen_10.Max, fall.nachher);
        EXPECT_EQ(u.bestand.Slot(fall.nachher).FZ1, fall.letzte);
        EXPECT_EQ(u.bestand.Slot(fall.vorher + 1).FZ1, "I1");
        // Questions are renumbered by slot: section [1] of the file becomes 26 when 25 were there
        // before.
        EXPECT_EQ(u.bestand.Slot(fall.vorher + 1).Nummer, fall.vorher + 1);
        EXPECT_EQ(u.bestand.Slot(fall.vorher + 1).Antwort[1], "1ja\r\ndoch");
        // The field shows the answer without its leading mark, so "1ja" appears as "ja".
        EXPECT_EQ(u.form.E_Antwort_A.Caption, "ja\r\ndoch");
        // The file's title "Import" is not taken over; the designer's own title text stays.
        EXPECT_EQ(u.form.E_TitelZeile.Caption, "Hier kann der Titel der Fragendatei eingetragen werden.");
        EXPECT_TRUE(u.dialoge.Texte().isEmpty());
    }
}

TEST(Importieren, HoertBeiDerKapazitaetMitMeldungAuf)
{
    Dateiumgebung u;
    // Leaves two free slots out of 5000 for five questions: I1 goes to 4999, I2 to 5000, and I3 to
    // I5 are dropped. The message has to name the number imported, 2.
    u.Fuellen(4998);
    Schreiben(u.Pfad("imp.txt"), Datei(5));
    u.dialoge.Dateien = {u.Pfad("imp.txt")};
    u.designer.Importieren1Click();
    EXPECT_EQ(u.bestand.Fragenzahl, 5000);
    EXPECT_EQ(u.bestand.Slot(5000).FZ1, "I2");
    EXPECT_EQ(u.form.FragenPointer.Caption, "5000");
    EXPECT_EQ(u.dialoge.Texte(),
              QStringList({"Die Fragentabelle ist voll (5000 Fragen).\n"
                           "Es wurden 2 Fragen importiert, die weiteren Fragen der Datei nicht."}));
}

// A file that cannot be read imports nothing and says why; the question on screen stays.
TEST(Importieren, NichtLesbareDateiSagtWarum)
{
    Dateiumgebung u;
    u.Fuellen(6);
    u.dialoge.Dateien = {u.Pfad("fehlt.txt")};
    u.designer.Importieren1Click();
    EXPECT_EQ(u.bestand.Fragenzahl, 6);
    EXPECT_EQ(u.designer.Zustand.FragenNummer, 1);
    // ASSERT and not EXPECT, because the next line reads element 0 and would be out of range on an
    // empty list.
    ASSERT_EQ(u.dialoge.Texte().size(), 1);
    EXPECT_TRUE(u.dialoge.Texte()[0].contains(u.Pfad("fehlt.txt")));

    // The one queued path was used up by the first click.
    u.designer.Importieren1Click();  // cancelled: nothing happens
    EXPECT_EQ(u.bestand.Fragenzahl, 6);
    EXPECT_EQ(u.dialoge.Texte().size(), 1);
}

}  // namespace
}  // namespace quivora::test
