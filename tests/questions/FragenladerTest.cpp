/*
 * Checks the question file loader, from its small text helpers up to whole files. Most tests build
 * a file text from a header and Abschnitt sections, load it through a new Ladung and then read the
 * tables (bestand), the recorded messages (dialoge) and the display state (ziel). Three endings
 * are told apart: a normal end recounts the unused questions and sets Mauszeiger to 1, a faulty
 * file shows a message and sets Verborgen, and a failed number conversion returns its text from
 * Laden without a message. After either failure Mauszeiger stays 0, and what was stored earlier
 * remains.
 */
#include "hilfen/Fragendateien.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace quivora {
namespace {

using test::Abschnitt;
using test::Datei;
using test::FrageAus;
using test::kBeispiel;
using test::Ladung;

// Announces three questions. A load ends once a section's number reaches this count, so tests that
// want to get past section 2 start with this header.
const QString kKopf3 = QStringLiteral("[Thema]\nThema=T\nFragen=3\nAutor=A\n\n");

TEST(SchluesselErkennen, PrueftEnthaltenUndAnfangMitSpaeteremTrefferVorrangig)
{
    // The order of the checks decides, not the position in the text: "FZ3FZ1=" gives FZ3 because
    // FZ3 is tested after FZ1. "MinFZ1=" gives Min since Min is tested later still and stands at
    // the start, while "FZ1Max=" stays FZ1 because Max does not start the text. The answer keys
    // beat Min and Max, as "MaxAntwort_3=" shows.
    const std::pair<const char*, Schluessel> faelle[] = {
        {"FZ1=", Schluessel::FZ1},
        {"xFZ2y=", Schluessel::FZ2},
        {" FZ3=", Schluessel::FZ3},
        {"Min=", Schluessel::Min},
        {"Minimum=", Schluessel::Min},
        {" Min=", Schluessel::Keiner},  // Min and Max only at the very beginning
        {"Max=", Schluessel::Max},
        {"xMax=", Schluessel::Keiner},
        {"Antwort_1=", Schluessel::Antwort_1},
        {"  Antwort_4=", Schluessel::Antwort_4},
        {"Antwort_1Antwort_2=", Schluessel::Antwort_2},  // the later check wins
        {"Antwort_12=", Schluessel::Antwort_1},
        {"MinFZ1=", Schluessel::Min},
        {"FZ1Max=", Schluessel::FZ1},
        {"MaxAntwort_3=", Schluessel::Antwort_3},
        {"FZ3FZ1=", Schluessel::FZ3},
        {"fz1=", Schluessel::Keiner},
        {"Antwort_5=", Schluessel::Keiner},
        {"Antwort1=", Schluessel::Keiner},
        {"", Schluessel::Keiner},
    };
    for (const auto& [schluessel, erwartet] : faelle)
        EXPECT_EQ(SchluesselErkennen(QString::fromUtf8(schluessel)), erwartet) << schluessel;
}

TEST(TabsInZeilenumbrueche, JederTabWirdCrLf)
{
    // Two tabs in a row give two line breaks and so an empty line between b and c; they are not
    // merged.
    EXPECT_EQ(TabsInZeilenumbrueche(QStringLiteral("1a\tb\t\tc")), QStringLiteral("1a\r\nb\r\n\r\nc"));
    EXPECT_EQ(TabsInZeilenumbrueche(QStringLiteral("0ohne")), QStringLiteral("0ohne"));
}

TEST(FrageFehlerMelden, ZeigtNummerRechtsbuendigZweistelligUndVerbirgtSpielknoepfe)
{
    // The number is padded with a blank to two places, so 7 becomes " 7". A longer one such as 123
    // is written in full and not cut.
    const std::pair<qint32, const char*> faelle[] = {
        {7, "Fehler in Frage  7!!!"}, {12, "Fehler in Frage 12!!!"}, {123, "Fehler in Frage 123!!!"},
        {0, "Fehler in Frage  0!!!"}};
    for (const auto& [nummer, text] : faelle) {
        Ladung l;
        l.bestand.AktuelleFrage.Nummer = nummer;
        FrageFehlerMelden(l.bestand, l.dialoge, l.ziel);
        // ASSERT ends the test here if no message was recorded, because the next lines read
        // element 0.
        ASSERT_EQ(l.dialoge.Protokoll.size(), 1u);
        EXPECT_EQ(l.dialoge.Protokoll[0].Art, QStringLiteral("Information"));
        EXPECT_EQ(l.dialoge.Protokoll[0].Text, QString::fromUtf8(text));
        EXPECT_TRUE(l.ziel.Verborgen);
    }
}

TEST(Fragenlader, BeispieldateiErgibtZweiFragenTitelAutorUndMauszeiger)
{
    Ladung l;
    EXPECT_FALSE(l.Laden(Datei(kBeispiel)));
    EXPECT_TRUE(l.dialoge.Protokoll.empty());
    EXPECT_EQ(l.bestand.Fragenzahl, 2);
    EXPECT_EQ(l.bestand.UnbenutzteFragen, 2);
    EXPECT_EQ(l.bestand.Thema, QStringLiteral("Erdkunde Klasse 7"));
    EXPECT_EQ(l.bestand.Autor, QStringLiteral("Fachschaft Erdkunde"));
    EXPECT_EQ(l.ziel.Titel, QStringLiteral("Erdkunde Klasse 7"));
    EXPECT_EQ(l.ziel.Autor, QStringLiteral("Fachschaft Erdkunde"));
    EXPECT_EQ(l.ziel.Mauszeiger, 1);
    EXPECT_FALSE(l.ziel.Verborgen);
    // The two numbers are Min and Max, and the last argument is the question's number. In each
    // answer the first character is the mark, 1 for right and 0 for wrong, and it is stored along
    // with the text.
    EXPECT_EQ(l.bestand.Slot(1), FrageAus("Welcher Fluss fließt", "durch Köln?", "", 0, 1000,
                                          {"0Elbe", "1Rhein", "0Donau", "0Weser"}, 1));
    EXPECT_EQ(l.bestand.Slot(2), FrageAus("Wie heißt die Hauptstadt", "von Frankreich?", "", 1000, 500000,
                                          {"1Paris", "0Lyon", "0Marseille", "0Nizza"}, 2));
    // The working question is not cleared after the load: it still equals the last section stored.
    EXPECT_EQ(l.bestand.AktuelleFrage, l.bestand.Slot(2));
    EXPECT_EQ(l.bestand.Slot(3).Antwort[1], QStringLiteral("0"));  // untouched start state

    Ladung mitZahl;
    // With Zeigen set, the window title gets a question count appended; the stored Thema is not
    // meant to carry it.
    mitZahl.ziel.Zeigen = true;
    mitZahl.Laden(Datei(kBeispiel));
    EXPECT_EQ(mitZahl.ziel.Titel, QStringLiteral("Erdkunde Klasse 7, 2 Fragen"));
}

// The header: where "[Thema]" may stand, the title and author values, the "Fragen" line.
TEST(Fragenlader, KopfTitelAutorUndFragenzeile)
{
    struct Fall {
        const char* name;
        // A raw head text with LF line ends.
        QString kopf;  // followed by section 1
        QString thema;
        QString autor;
        qint32 fragenzahl;
        bool geladen;  // section 1 reached the table
    };
    // Longer than the limit of 200 characters for title and author, so the cut shows.
    const QString lang(250, u'x');
    // "[Thema]" and the title key count up to column 5: four blanks before "[Thema]" are accepted,
    // five are not, and "xxxxxThema=", which starts the key in column 6, sets no title. Text
    // before "[Thema]" has no effect, so the early "Fragen=9" does not replace the later 1.
    // Without a "Fragen" line the loader never gets to the sections, though title and author are
    // already set.
    const Fall faelle[] = {
        {"Text vor [Thema] wird übergangen", "; Kommentar\nFragen=9\n[Thema]\nThema=T\nFragen=1\nAutor=A\n\n", "T", "A", 1, true},
        {"[Thema] nach vier Blanks", "    [Thema]\nThema=T\nFragen=1\n", "T", "", 1, true},
        {"[Thema] in Spalte 2 nach Text", "x[Thema]\nThema=T\nFragen=1\n", "T", "", 1, true},
        {"[Thema] nach fünf Blanks lädt nichts", "     [Thema]\nThema=T\nFragen=1\n", "", "", 0, false},
        {"ohne [Thema] lädt nichts", "[Titel]\nThema=T\nFragen=1\n", "", "", 0, false},
        {"ohne Fragen-Zeile kein Abschnitt, Titel und Autor schon", "[Thema]\nThema=T\nAutor=A\nAnzahl=1\n", "T", "A", 0, false},
        {"Titel behält Blanks nach dem =, verliert die am Ende", "[Thema]\n  Thema=  Titel mit Rand  \nFragen=1\n",
         "  Titel mit Rand", "", 1, true},
        {"Titel ohne = ist die ganze Zeile", "[Thema]\n  Das Thema \nFragen=1\n", "Das Thema", "", 1, true},
        {"Titel mit = im Text", "[Thema]\nThema=a=b\nFragen=1\n", "a=b", "", 1, true},
        {"Thema erst ab Spalte 6 zählt nicht", "[Thema]\nxxxxxThema=T\nFragen=1\n", "", "", 1, true},
        {"Schlüssel unterscheiden Groß und Klein", "[Thema]\nthema=t\nautor=a\nFragen=1\n", "", "", 1, true},
        {"Autor wird getrimmt", "[Thema]\nAutor=   Anna Beispiel   \nFragen=1\n", "", "Anna Beispiel", 1, true},
        {"Titel und Autor auf 200 Zeichen", "[Thema]\nThema=" + lang + "\nAutor=" + lang + "\nFragen=1\n",
         lang.left(200), lang.left(200), 1, true},
        {"Fragen-Wert getrimmt", "[Thema]\nFragen =   1  \n", "", "", 1, true},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Ladung l;
        // The text "Neu" in section 1 marks a slot that was really filled from this file.
        EXPECT_FALSE(l.Laden(fall.kopf + Abschnitt(1, QStringLiteral("Neu"))));
        EXPECT_TRUE(l.dialoge.Protokoll.empty());
        EXPECT_EQ(l.bestand.Thema, fall.thema);
        EXPECT_EQ(l.bestand.Autor, fall.autor);
        // Zeigen is off here, so the displayed title is the bare Thema without a count.
        EXPECT_EQ(l.ziel.Titel, l.bestand.Thema);
        EXPECT_EQ(l.ziel.Autor, l.bestand.Autor);
        EXPECT_EQ(l.bestand.Fragenzahl, fall.fragenzahl);
        EXPECT_EQ(l.bestand.Slot(1).FZ1 == u"Neu", fall.geladen);
        EXPECT_EQ(l.ziel.Mauszeiger, 1);  // the closing steps run also when nothing was read
    }
}

TEST(Fragenlader, OhneKopfBleibenTitelAutorUndZaehlerDerFruehereTabelle)
{
    Ladung l;
    l.bestand.Thema = QStringLiteral("Alt");
    l.bestand.Autor = QStringLiteral("Alter Autor");
    l.bestand.Fragenzahl = 2;
    // Slot 1 is unused and slot 2 is used, so counting over the two slots gives 1.
    l.bestand.Slot(1).Min = 100;
    l.bestand.Slot(2).Benutzt = true;
    l.ziel.Zeigen = true;
    l.ziel.Titel = QStringLiteral("Alt");
    EXPECT_FALSE(l.Laden(QStringLiteral("kein Kopf\n")));
    EXPECT_EQ(l.bestand.Thema, QStringLiteral("Alt"));
    EXPECT_EQ(l.bestand.Autor, QStringLiteral("Alter Autor"));
    EXPECT_EQ(l.bestand.Fragenzahl, 2);
    EXPECT_EQ(l.bestand.UnbenutzteFragen, 1);  // counted again over the table as it stands
    // The number in the title is that of the unused questions, 1, and not Fragenzahl, which is
    // still 2. One question takes the singular "Frage".
    EXPECT_EQ(l.ziel.Titel, QStringLiteral("Alt, 1 Frage"));
    EXPECT_TRUE(l.dialoge.Protokoll.empty());
}

TEST(Fragenlader, DateiMitLfAlsZeilenendeIstEineZeileUndLaedtNichts)
{
    QByteArray lf = Datei(kBeispiel);
    // Datei writes CR LF line ends. With bare LF the whole text counts as a single line, so no
    // title or count line can follow the header.
    lf.replace("\r\n", "\n");
    Ladung l;
    EXPECT_FALSE(l.Laden(lf));
    EXPECT_EQ(l.bestand.Fragenzahl, 0);
    EXPECT_EQ(l.bestand.Thema, QString());
    // Finding no header is not an error: there is no message, and the closing steps still set
    // Mauszeiger.
    EXPECT_TRUE(l.dialoge.Protokoll.empty());
    EXPECT_EQ(l.ziel.Mauszeiger, 1);
}

TEST(Fragenlader, StrgZBeendetDieDatei)
{
    // Cutting the last character removes the blank line after section 1, so the Ctrl-Z byte comes
    // directly after its last key line. With the blank line still there, the loader would look for
    // section 2 and report its absence, because "Fragen=2" is not yet reached.
    QByteArray bytes = Datei(QStringLiteral("[Thema]\nFragen=2\n") + Abschnitt(1).chopped(1));
    bytes += "\x1a" + Datei(Abschnitt(2));
    Ladung l;
    EXPECT_FALSE(l.Laden(bytes));
    EXPECT_TRUE(l.dialoge.Protokoll.empty());  // the file ended after section 1: no message
    EXPECT_EQ(l.bestand.Slot(1).Nummer, 1);
    EXPECT_EQ(l.bestand.Slot(2).Nummer, 0);
}

// How sections are found and read, and what a section's nine lines set.
TEST(Fragenlader, AbschnitteUndIhreNeunZeilen)
{
    struct Fall {
        const char* name;
        QString datei;
        // Each case brings its own checks. What holds for all of them, such as no message and a
        // normal end, is checked in the loop below.
        std::function<void(const Ladung&)> pruefen;
    };
    // Both texts exceed their limits: 150 characters against 120 for a question line, 300 against
    // 254 for an answer. The answer begins with 0 because it needs a valid mark.
    const QString lang150 = QString(150, u'y');
    const QString lang300 = QStringLiteral("0") + QString(299, u'z');
    // A section is the header and then nine lines, whatever they contain. Keys are recognised by
    // name, so their order is free and a missing one keeps its default. In the case with 190
    // blanks and 30 letters, the cut to 200 leaves 10 letters, and trimming then leaves just
    // those; trimming first would have kept all 30.
    const Fall faelle[] = {
        {"Reihenfolge 1, 3, 2 endet nach 3; Platz 2 behält den alten Inhalt",
         kKopf3 + Abschnitt(1) + Abschnitt(3) + Abschnitt(2),
         [](const Ladung& l) {
             EXPECT_EQ(l.bestand.Slot(1).Nummer, 1);
             // Section 3 reaches the count of 3 and ends the load, so section 2 behind it is not
             // read and the old text stays.
             EXPECT_EQ(l.bestand.Slot(2).FZ1, QStringLiteral("alt"));
             EXPECT_EQ(l.bestand.Slot(3).Nummer, 3);
         }},
        {"Datei endet direkt nach der letzten Schlüsselzeile: keine Meldung",
         kKopf3 + Abschnitt(1) + Abschnitt(2).chopped(1),
         [](const Ladung& l) {
             // Nothing follows the ninth line, so the file is at its end and the missing section 3
             // is no error. A further blank line would make it one, as the test of faulty
             // questions shows.
             EXPECT_EQ(l.bestand.Slot(2).Nummer, 2);
             EXPECT_EQ(l.bestand.Fragenzahl, 3);
         }},
        {"acht Schlüsselzeilen: der nächste Abschnittskopf wird neunte Zeile, der Abschnitt übersprungen",
         kKopf3 + Abschnitt(1).remove(QStringLiteral("FZ3=\n")).remove(QStringLiteral("Antwort_4=0d\n\n")) +
             QStringLiteral("Antwort_4=0d\n") + Abschnitt(2) + Abschnitt(3),
         [](const Ladung& l) {
             EXPECT_EQ(l.bestand.Slot(1).Nummer, 1);
             // Section 1 has lost its FZ3 line and the blank line at its end, so "[2]" is read as
             // its ninth line. The keys that follow then have no header and are passed over until
             // "[3]".
             EXPECT_EQ(l.bestand.Slot(2).FZ1, QStringLiteral("alt"));
             EXPECT_EQ(l.bestand.Slot(3).Nummer, 3);
         }},
        {"Leerzeilen, Kommentare und Thema zwischen Abschnitten übergangen, Autor ersetzt",
         kKopf3 + Abschnitt(1) + QStringLiteral("; Kommentar\nThema=Neu\n  Autor= Neuer Autor\n\n") + Abschnitt(2) +
             Abschnitt(3),
         [](const Ladung& l) {
             // Between sections an author line still counts, but a title line does not.
             EXPECT_EQ(l.bestand.Thema, QStringLiteral("T"));
             EXPECT_EQ(l.bestand.Autor, QStringLiteral("Neuer Autor"));
             EXPECT_EQ(l.ziel.Autor, QStringLiteral("Neuer Autor"));
             EXPECT_EQ(l.bestand.Slot(3).Nummer, 3);
         }},
        {"Abschnittskopf mit Blanks in den Klammern",
         QStringLiteral("[Thema]\nFragen=12\n") + Abschnitt(1).replace(QStringLiteral("[1]"), QStringLiteral("  [ 12 ]")),
         [](const Ladung& l) { EXPECT_EQ(l.bestand.Slot(12).Nummer, 12); }},
        {"Werte: getrimmt, Fragezeile auf 120, Antwort auf 254, TAB wird Zeilenumbruch, spätere Zeile gewinnt",
         QStringLiteral("[Thema]\nFragen=1\n[1]\n FZ1=  a=b  \nFZ2=%1\nFZ3=x\nFZ3=\t\nMin=100\nMax=2000\n"
                        " Antwort_1=  1erste\tzweite\t \nAntwort_2=%2\nAntwort_3=0c\n")
             .arg(lang150, lang300),
         [lang150, lang300](const Ladung& l) {
             const Frage& f = l.bestand.Slot(1);
             EXPECT_EQ(f.FZ1, QStringLiteral("a=b"));
             EXPECT_EQ(f.FZ2, lang150.left(120));
             // The later FZ3 line replaces "x", and its lone tab is trimmed to nothing.
             EXPECT_EQ(f.FZ3, QString());
             EXPECT_EQ(f.Min, 100);
             EXPECT_EQ(f.Max, 2000);
             // The blanks and the tab at the ends are trimmed away, so just the inner tab becomes
             // a line break.
             EXPECT_EQ(f.Antwort[1], QStringLiteral("1erste\r\nzweite"));
             EXPECT_EQ(f.Antwort[2], lang300.left(254));
             EXPECT_EQ(f.Antwort[3], QStringLiteral("0c"));
             EXPECT_EQ(f.Antwort[4], QStringLiteral("0\r\n"));  // no line: the empty question's answer
             EXPECT_FALSE(f.Benutzt);
         }},
        {"Fragezeile erst auf 200 geschnitten, dann getrimmt, dann auf 120",
         QStringLiteral("[Thema]\nFragen=1\n[1]\nFZ1=%1%2\n").arg(QString(190, u' '), QString(30, u'w')),
         [](const Ladung& l) { EXPECT_EQ(l.bestand.Slot(1).FZ1, QString(10, u'w')); }},
        {"ohne Antwort_1-Zeile bleibt eine leere richtige Antwort",
         QStringLiteral("[Thema]\nFragen=1\n[1]\nFZ1=x\nMin=0\nMax=0\nAntwort_2=0b\nAntwort_3=0c\nAntwort_4=0d\n"),
         [](const Ladung& l) { EXPECT_EQ(l.bestand.Slot(1).Antwort[1], QStringLiteral("1\r\n")); }},
        {"Datei endet im Abschnitt: fehlende Zeilen sind leer",
         QStringLiteral("[Thema]\nFragen=1\n[1]\nFZ1=nur das"),
         [](const Ladung& l) {
             // Missing lines are not faulty answers: without an answer key the defaults of the
             // empty question stay, with answer 1 as the right one. No Min line leaves Min at
             // 1000000, which disables the question, hence the final true.
             EXPECT_EQ(l.bestand.Slot(1), FrageAus("nur das", "", "", 1000000, 0, {"1\r\n", "0\r\n", "0\r\n", "0\r\n"}, 1, true));
         }},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Ladung l;
        // Old text in slot 2 tells a slot that was skipped from one that was overwritten.
        l.bestand.Slot(2).FZ1 = QStringLiteral("alt");
        EXPECT_FALSE(l.Laden(fall.datei));
        EXPECT_TRUE(l.dialoge.Protokoll.empty());
        EXPECT_FALSE(l.ziel.Verborgen);
        EXPECT_EQ(l.ziel.Mauszeiger, 1);
        fall.pruefen(l);
    }
}

// Min and Max: a line without any digit 0 gives 1000000 and 0; Min 1000000 disables.
TEST(Fragenlader, MinUndMaxOhneNullUndGesperrteFragen)
{
    struct Fall {
        const char* zeilen;
        qint32 min;
        qint32 max;
    };
    // The search for a digit 0 covers the whole line, key included: "Min=5" has none and gives
    // 1000000, while "Min0=5" has one and gives 5. A line with a 0 has its value trimmed and
    // converted, with a sign allowed. Lower-case additions to the key, as in "Minimal=0", do not
    // matter, since it just has to begin with Min.
    const Fall faelle[] = {
        {"Min=100\nMax=500000", 100, 500000},
        {"Max=1000", 1000000, 1000},          // no Min line
        {"Min=\nMax=", 1000000, 0},           // empty values
        {"Min=5\nMax=5", 1000000, 0},         // no digit 0 anywhere in the line
        {"Min0=5\nMax0=7", 5, 7},             // a 0 in the key counts as well
        {" Min=0\nMax=100", 1000000, 100},    // a blank before Min: not recognised
        {"Min=-100\nMax=+200", -100, 200},
        {"Min=1000000\nMax=1000000", 1000000, 1000000},
        {"Min=  00300 \nMax=\t40", 300, 40},
        {"Minimal=0\nMaxi=0", 0, 0},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.zeilen);
        Ladung l;
        // The line breaks after Antwort_1 fill section 1 up to nine lines. With one Min or Max
        // line that takes FZ1, the line, the answer and six blank lines; with two, one blank line
        // is left over and skipped. With fewer breaks "[2]" would be read as part of section 1.
        l.Laden(QStringLiteral("[Thema]\nFragen=2\n[1]\nFZ1=a\n%1\nAntwort_1=1a\n\n\n\n\n\n\n")
                    .arg(QString::fromUtf8(fall.zeilen)) +
                Abschnitt(2, QStringLiteral("b"), "0", "100"));
        ASSERT_TRUE(l.dialoge.Protokoll.empty());
        const Frage& f = l.bestand.Slot(1);
        EXPECT_EQ(f.Min, fall.min);
        EXPECT_EQ(f.Max, fall.max);
        // 1000000 disables the question whether it comes from a missing value or is written in the
        // file.
        EXPECT_EQ(f.Benutzt, fall.min == 1000000);
        // Section 2 is valid in each case and counts as one; section 1 adds another unless it is
        // disabled.
        EXPECT_EQ(l.bestand.UnbenutzteFragen, fall.min == 1000000 ? 1 : 2);
    }
}

// A faulty answer or a missing section: message, play buttons hidden, the load stops.
TEST(Fragenlader, FehlerhafteFrageStopptMitMeldung)
{
    struct Fall {
        const char* name;
        QString datei;
        const char* meldung;
        // True just where section 2 is valid and the fault lies in the missing section 3.
        bool zweiGespeichert;  // section 2 reached the table
    };
    // Section 2 gets the given line in place of its third answer, with valid sections before and
    // after it.
    const auto mitAntwort = [](const char* zeile) {
        return kKopf3 + Abschnitt(1) + Abschnitt(2).replace(QStringLiteral("Antwort_3=0c"), QString::fromUtf8(zeile)) +
               Abschnitt(3);
    };
    // An answer must begin with 0 or 1 once trimmed. The number in the message is that of the
    // question last worked on: with section 3 missing it is still 2, and with no section at all it
    // is 0. In the last case, removing the mark from the first answer makes question 12 faulty.
    const Fall faelle[] = {
        {"leere Antwort", mitAntwort("Antwort_3="), "Fehler in Frage  2!!!", false},
        {"Antwort nur aus Blanks", mitAntwort("Antwort_3=  \t "), "Fehler in Frage  2!!!", false},
        {"Kennzeichen 2", mitAntwort("Antwort_3=2c"), "Fehler in Frage  2!!!", false},
        {"Kennzeichen fehlt", mitAntwort("Antwort_3=Donau"), "Fehler in Frage  2!!!", false},
        {"Abschnitt fehlt nach Leerzeile", kKopf3 + Abschnitt(1) + Abschnitt(2), "Fehler in Frage  2!!!", true},
        {"Fragen-Zeile ist die letzte", QStringLiteral("[Thema]\nFragen=1\n"), "Fehler in Frage  0!!!", false},
        {"Nummer zweistellig", QStringLiteral("[Thema]\nFragen=12\n") + Abschnitt(12).replace(QStringLiteral("=1a"), QStringLiteral("=a")),
         "Fehler in Frage 12!!!", false},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Ladung l;
        // A recount would replace 77, so finding it afterwards shows that the closing steps did
        // not run.
        l.bestand.UnbenutzteFragen = 77;
        l.bestand.Slot(2).FZ1 = QStringLiteral("alt");
        EXPECT_FALSE(l.Laden(fall.datei));
        EXPECT_EQ(l.dialoge.Texte(), QStringList{QString::fromUtf8(fall.meldung)});
        EXPECT_EQ(l.dialoge.Protokoll.at(0).Art, QStringLiteral("Information"));
        EXPECT_TRUE(l.ziel.Verborgen);
        EXPECT_EQ(l.ziel.Mauszeiger, 0);
        EXPECT_EQ(l.bestand.UnbenutzteFragen, 77);  // not counted again
        // The answers are checked before the question goes into the table, so a faulty section 2
        // leaves the old text in its slot.
        EXPECT_EQ(l.bestand.Slot(2).FZ1 == u"alt", !fall.zweiGespeichert);
        EXPECT_EQ(l.bestand.Slot(3).Nummer, 0);
    }
    Ladung l;
    l.Laden(kKopf3 + Abschnitt(1) + Abschnitt(2));
    EXPECT_EQ(l.bestand.Fragenzahl, 3);  // keeps the value of "Fragen="
    EXPECT_EQ(l.bestand.Slot(1).Nummer, 1);
}

// A text that must be a decimal integer and is not one: the conversion error stops the
// load; what was stored before stays.
TEST(Fragenlader, KeineGanzzahlStopptMitKonvertierungsfehler)
{
    struct Fall {
        QString datei;
        const char* text;
        qint32 fragenzahl;
    };
    // Conversion is strict. A "Fragen" line without "=" is taken whole as the value. In a section
    // header the brackets are removed and everything else must be a number, so "x[5" gives "x5"
    // even without a closing bracket. "1O0" contains the letter O, but its digit 0 is enough to
    // start the conversion. 99999999990 does not fit into 32 bits.
    const Fall faelle[] = {
        {QStringLiteral("[Thema]\nFragen=zwei\n"), "'zwei' ist kein gültiger Integerwert", 0},
        {QStringLiteral("[Thema]\nFragen\n"), "'Fragen' ist kein gültiger Integerwert", 0},
        {kKopf3 + Abschnitt(1) + QStringLiteral("[2a]\n"), "'2a' ist kein gültiger Integerwert", 3},
        {kKopf3 + Abschnitt(1) + QStringLiteral("x[5"), "'x5' ist kein gültiger Integerwert", 3},
        {kKopf3 + Abschnitt(1) + Abschnitt(2, QStringLiteral("F"), "1O0"), "'1O0' ist kein gültiger Integerwert", 3},
        {kKopf3 + Abschnitt(1) + Abschnitt(2, QStringLiteral("F"), "0", "10 000"), "'10 000' ist kein gültiger Integerwert", 3},
        {kKopf3 + Abschnitt(1) + Abschnitt(2, QStringLiteral("F"), "0", "99999999990"),
         "'99999999990' ist kein gültiger Integerwert", 3},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.text);
        Ladung l;
        // The error text goes back to the caller, and the loader itself shows no message.
        EXPECT_EQ(l.Laden(fall.datei), QString::fromUtf8(fall.text));
        EXPECT_TRUE(l.dialoge.Protokoll.empty());
        EXPECT_EQ(l.bestand.Fragenzahl, fall.fragenzahl);
        // The cases with a count of 3 fail after section 1 was stored; the other two fail in the
        // "Fragen" line, before any section.
        EXPECT_EQ(l.bestand.Slot(1).Nummer, fall.fragenzahl == 3 ? 1 : 0);
        EXPECT_EQ(l.bestand.Slot(2).Nummer, 0);
        EXPECT_EQ(l.ziel.Mauszeiger, 0);
    }
}

// The table has slots 1 to 5000: no file makes the loader go beyond them.
TEST(Fragenlader, NummernUndAnzahlJenseitsDerTabelleStoppenMitMeldung)
{
    const QString abbruch = QStringLiteral("\nDas Laden der Fragendatei wurde abgebrochen.");
    struct Fall {
        QString datei;
        QString meldung;
        qint32 fragenzahl;
    };
    // A count that is too large is refused before it is stored, so Fragenzahl keeps the preset 4.
    // A section number out of range is noticed later, when the 3 from the header is already in
    // place. The lowest 32-bit number is written as -2147483647 - 1 because 2147483648 does not
    // fit into an int before the minus is applied.
    const Fall faelle[] = {
        {QStringLiteral("[Thema]\nFragen=5001\n") + Abschnitt(1),
         "Die Fragendatei gibt 5001 Fragen an, die Fragentabelle fasst höchstens 5000." + abbruch, 4},
        {QStringLiteral("[Thema]\nFragen=2147483647\n") + Abschnitt(1),
         "Die Fragendatei gibt 2147483647 Fragen an, die Fragentabelle fasst höchstens 5000." + abbruch, 4},
        {kKopf3 + Abschnitt(1) + Abschnitt(5001),
         "Die Frage 5001 liegt außerhalb der Fragentabelle: erlaubt sind die Nummern 1 bis 5000." + abbruch, 3},
        {kKopf3 + Abschnitt(1) + Abschnitt(0),
         "Die Frage 0 liegt außerhalb der Fragentabelle: erlaubt sind die Nummern 1 bis 5000." + abbruch, 3},
        {kKopf3 + Abschnitt(1) + Abschnitt(-2147483647 - 1),
         "Die Frage -2147483648 liegt außerhalb der Fragentabelle: erlaubt sind die Nummern 1 bis 5000." + abbruch, 3},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.meldung.toStdString());
        Ladung l;
        l.bestand.Fragenzahl = 4;
        l.bestand.UnbenutzteFragen = 77;
        // A full copy, so that a write to the wrong slot shows up wherever it lands.
        const std::vector<Frage> vorher = l.bestand.Fragentabelle;
        EXPECT_FALSE(l.Laden(fall.datei));
        EXPECT_EQ(l.dialoge.Texte(), QStringList{fall.meldung});
        EXPECT_EQ(l.dialoge.Protokoll.at(0).Art, QStringLiteral("Information"));
        EXPECT_TRUE(l.ziel.Verborgen);
        EXPECT_EQ(l.ziel.Mauszeiger, 0);
        EXPECT_EQ(l.bestand.Fragenzahl, fall.fragenzahl);
        EXPECT_EQ(l.bestand.UnbenutzteFragen, 77);
        EXPECT_EQ(l.bestand.Fragentabelle.size(), vorher.size());
        // Starts at 2 because slot 1 may rightly have been filled before the bad section. ASSERT
        // stops at the first difference instead of printing thousands.
        for (size_t n = 2; n < vorher.size(); ++n)
            ASSERT_EQ(l.bestand.Fragentabelle[n], vorher[n]) << n;
        EXPECT_EQ(l.bestand.Slot(1).Nummer, fall.fragenzahl == 3 ? 1 : 0);
    }
}

TEST(Fragenlader, GrenzwerteDerTabelleWerdenAngenommen)
{
    Ladung l;
    // Section numbers need not start at 1 or be complete. 4999 is below the count, so the load
    // goes on, and 5000 reaches it.
    EXPECT_FALSE(l.Laden(QStringLiteral("[Thema]\nFragen=5000\n") + Abschnitt(4999) + Abschnitt(5000).chopped(1)));
    EXPECT_TRUE(l.dialoge.Protokoll.empty());
    EXPECT_EQ(l.bestand.Fragenzahl, 5000);
    EXPECT_EQ(l.bestand.Slot(5000).Nummer, 5000);
    EXPECT_EQ(l.bestand.UnbenutzteFragen, 5000);  // the never-filled slots read as 0 to 0

    Ladung zuGross;
    zuGross.bestand.Fragenzahl = 9999;  // whatever a caller left there: the count stays in the table
    EXPECT_FALSE(zuGross.Laden(QStringLiteral("kein Kopf")));
    // The count of 9999 is limited to the 5000 slots of the table, so counting does not read
    // beyond its end.
    EXPECT_EQ(zuGross.bestand.UnbenutzteFragen, 5000);
}

TEST(Fragenlader, NegativeAnzahlGiltAlsKeineFrage)
{
    Ladung l;
    l.ziel.Zeigen = true;
    // The count of -3 is stored as 0. Section 1 is read before its number is compared with the
    // count, and since 1 is already past 0 the load ends there.
    EXPECT_FALSE(l.Laden(QStringLiteral("[Thema]\nThema=T\nFragen=-3\n") + Abschnitt(1) + Abschnitt(2)));
    EXPECT_EQ(l.bestand.Fragenzahl, 0);
    EXPECT_EQ(l.bestand.UnbenutzteFragen, 0);
    EXPECT_EQ(l.ziel.Titel, QStringLiteral("T, 0 Fragen"));
    EXPECT_EQ(l.bestand.Slot(1).Nummer, 1);  // as with "Fragen=0", the first section is still read
    EXPECT_EQ(l.bestand.Slot(2).Nummer, 0);
    EXPECT_TRUE(l.dialoge.Protokoll.empty());
}

TEST(Fragenlader, DateiDieSichNichtOeffnenLaesstAendertNichts)
{
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    // A missing file gets the plain message. For a path that exists but is a folder, a further
    // line gives the reason.
    const std::pair<QString, QString> faelle[] = {
        {ordner.filePath(QStringLiteral("fehlt.txt")), QString()},
        {ordner.path(), QStringLiteral("\nUnter diesem Namen steht keine gewöhnliche Datei, sondern ein Ordner, ein "
                                       "Gerät oder eine Pipe.")},
    };
    for (const auto& [pfad, grund] : faelle) {
        Ladung l;
        l.bestand.Thema = QStringLiteral("Alt");
        l.bestand.Fragenzahl = 5;
        // FragenEinlesen is called directly because opening the path is what is tested here.
        FragenEinlesen(pfad, l.bestand, l.dialoge, l.ziel);
        EXPECT_EQ(l.dialoge.Texte(), QStringList{QStringLiteral("Die angegebene Fragendatei existiert nicht!\n") + pfad +
                                                 QStringLiteral("\nBitte das Programm beenden und den Aufruf korrigieren.") +
                                                 grund});
        EXPECT_EQ(l.dialoge.Protokoll.at(0).Art, QStringLiteral("Information"));
        EXPECT_EQ(l.bestand.Thema, QStringLiteral("Alt"));
        EXPECT_EQ(l.bestand.Fragenzahl, 5);
        // Unlike a fault inside a file, a file that cannot be opened does not hide the play
        // buttons.
        EXPECT_FALSE(l.ziel.Verborgen);
        EXPECT_EQ(l.ziel.Mauszeiger, 0);
    }

    QFile datei(ordner.filePath(QStringLiteral("Erdkunde.txt")));
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write(Datei(kBeispiel));
    // Closing writes out what is still buffered, so the loader finds the complete file when it
    // opens the path.
    datei.close();
    Ladung l;
    FragenEinlesen(datei.fileName(), l.bestand, l.dialoge, l.ziel);
    EXPECT_TRUE(l.dialoge.Protokoll.empty());
    EXPECT_EQ(l.bestand.Fragenzahl, 2);
    EXPECT_EQ(l.bestand.Slot(1).FZ1, QStringLiteral("Welcher Fluss fließt"));
}

}  // namespace
}  // namespace quivora
