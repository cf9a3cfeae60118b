/*
 * Checks the bytes FragenSchreiben makes of a Fragenbestand, against literals and by loading them
 * again. The byte tests start from BeispielTabelle and change a few fields; the round trips fill
 * the table of one Ladung, pass the written bytes to Laden of a second one and compare the two
 * tables. A successful load shows as Laden returning false together with an empty Protokoll of the
 * dialogs, so both are checked before the contents.
 */
#include "hilfen/Fragendateien.h"

#include <gtest/gtest.h>

namespace quivora {
namespace {

using test::Datei;
using test::FrageAus;
using test::kBeispiel;
using test::Ladung;

Fragenbestand BeispielTabelle()
{
    Ladung l;
    l.bestand.Thema = QStringLiteral("Erdkunde Klasse 7");
    l.bestand.Autor = QStringLiteral("Fachschaft Erdkunde");
    l.bestand.Fragenzahl = 2;
    l.bestand.Slot(1) = FrageAus("Welcher Fluss fließt", "durch Köln?", "", 0, 1000, {"0Elbe", "1Rhein", "0Donau", "0Weser"}, 1);
    l.bestand.Slot(2) = FrageAus("Wie heißt die Hauptstadt", "von Frankreich?", "", 1000, 500000,
                                 {"1Paris", "0Lyon", "0Marseille", "0Nizza"}, 2);
    // Fragenzahl is 2, so this third slot must not reach the bytes; a writer that went by filled
    // slots instead of the count would fail the byte comparison.
    l.bestand.Slot(3) = FrageAus("jenseits der Anzahl", "", "", 0, 0, {"1x", "0", "0", "0"}, 3);
    return l.bestand;
}

TEST(Fragenschreiber, SchreibtDasLayoutByteFuerByte)
{
    EXPECT_EQ(FragenSchreiben(BeispielTabelle()), Datei(kBeispiel));
}

TEST(Fragenschreiber, AntwortzeilenumbruchWirdTabUndWindows1252)
{
    Fragenbestand b = BeispielTabelle();
    b.Fragenzahl = 1;
    b.Thema = QStringLiteral("Preise in €");
    // Each answer holds one case: CR LF becomes one tab, a lone CR also becomes one, a break at
    // the end is kept as a tab, and a blank at the end stays. The trailing 9 and true leave no
    // trace in the bytes, as the section is named after the slot.
    b.Slot(1) = FrageAus("Was kostet", "", "das Heft?", -5, 2000000, {"1zwei\r\nZeilen", "0a\rb", "0\r\n", "0 x "}, 9, true);
    // Byte 0x80 is the euro sign in Windows-1252; in UTF-8 it would take three bytes.
    const QByteArray erwartet =
        "[Thema]\r\nThema=Preise in \x80\r\nFragen=1\r\nAutor=Fachschaft Erdkunde\r\n\r\n"
        "[1]\r\nFZ1=Was kostet\r\nFZ2=\r\nFZ3=das Heft?\r\nMin=-5\r\nMax=2000000\r\n"
        "Antwort_1=1zwei\tZeilen\r\nAntwort_2=0a\tb\r\nAntwort_3=0\t\r\nAntwort_4=0 x \r\n\r\n";
    EXPECT_EQ(FragenSchreiben(b), erwartet);
}

TEST(Fragenschreiber, SchreibtNurPlaetzeEinsBisFragenzahlInnerhalbDerTabelle)
{
    Fragenbestand b = BeispielTabelle();
    b.Fragenzahl = 0;
    EXPECT_EQ(FragenSchreiben(b), QByteArray("[Thema]\r\nThema=Erdkunde Klasse 7\r\nFragen=0\r\nAutor=Fachschaft Erdkunde\r\n\r\n"));
    // Counts outside the table are clamped: -4 is written as 0 and 7000 as 5000.
    b.Fragenzahl = -4;
    EXPECT_TRUE(FragenSchreiben(b).contains("\r\nFragen=0\r\n"));
    b.Fragenzahl = 7000;
    const QByteArray voll = FragenSchreiben(b);
    EXPECT_TRUE(voll.contains("\r\nFragen=5000\r\n"));
    EXPECT_TRUE(voll.endsWith("[5000]\r\nFZ1=\r\nFZ2=\r\nFZ3=\r\nMin=0\r\nMax=0\r\nAntwort_1=0\r\nAntwort_2=0\r\n"
                              "Antwort_3=0\r\nAntwort_4=0\r\n\r\n"));
}

// A CR alone or a Ctrl-Z in a text would split the line or end the file when read back.
TEST(Fragenschreiber, SchuetztDasLayoutVorCrUndStrgZImText)
{
    Fragenbestand b = BeispielTabelle();
    b.Fragenzahl = 1;
    b.Thema = QStringLiteral("a\rb\x1a");
    b.Autor = QStringLiteral("c\r\nd");
    b.Slot(1).FZ1 = QStringLiteral("e\rf");
    b.Slot(1).Antwort[2] = QStringLiteral("0g\x1ah");
    const QByteArray bytes = FragenSchreiben(b);
    EXPECT_TRUE(bytes.contains("\r\nThema=a b \r\n"));
    EXPECT_TRUE(bytes.contains("\r\nAutor=c \nd\r\n"));
    EXPECT_TRUE(bytes.contains("\r\nFZ1=e f\r\n"));
    EXPECT_TRUE(bytes.contains("\r\nAntwort_2=0g h\r\n"));

    Ladung l;
    EXPECT_FALSE(l.Laden(bytes));
    EXPECT_TRUE(l.dialoge.Protokoll.empty());
    // Weser is the last answer of the first question, so finding it shows that no Ctrl-Z ended the
    // file early.
    EXPECT_EQ(l.bestand.Slot(1).Antwort[4], QStringLiteral("0Weser"));
}

TEST(Fragenschreiber, GeschriebeneTabelleLaedtInDieselbenPlaetze)
{
    Ladung quelle;
    Fragenbestand& b = quelle.bestand;
    b.Thema = QStringLiteral("Allerlei – Wissen für Klasse 5");
    b.Autor = QStringLiteral("Frau Müller");
    b.Fragenzahl = 4;
    b.Slot(1) = FrageAus("Wie viele Beine", "hat eine Spinne?", "", 0, 300, {"0sechs", "1acht", "0zehn", "0zwölf"}, 1);
    b.Slot(2) = FrageAus("Welches Wort", "reimt sich", "auf „Haus“?", 500, 64000,
                         {"0Baum", "1Maus\r\n(das Tier)", "0Hose", "0Tisch"}, 2);
    b.Slot(3) = FrageAus("Gesperrt", "", "", 1000000, 0, {"1a", "0b", "0c", "0d"}, 3, true);
    // Texts that resemble the layout itself: further digits after the leading one, equals signs
    // and a section name must come back as plain text.
    b.Slot(4) = FrageAus("Was kostet", "ein Brötchen?", "", 0, 1000, {"1etwa 0,40 €", "0100 €", "0=gratis=", "0[1]"}, 4);
    b.Slot(5) = FrageAus("jenseits der Anzahl", "", "", 0, 0, {"1x", "0", "0", "0"}, 5);

    Ladung ziel;
    ziel.bestand.Slot(5).FZ1 = QStringLiteral("bleibt");
    EXPECT_FALSE(ziel.Laden(FragenSchreiben(b)));
    EXPECT_TRUE(ziel.dialoge.Protokoll.empty());
    EXPECT_EQ(ziel.bestand.Fragenzahl, 4);
    // Question 3, with Min 1000000 and Max 0, comes back as used, leaving 3 of 4.
    EXPECT_EQ(ziel.bestand.UnbenutzteFragen, 3);
    EXPECT_EQ(ziel.bestand.Thema, b.Thema);
    EXPECT_EQ(ziel.bestand.Autor, b.Autor);
    for (int n = 1; n <= 4; ++n)
        EXPECT_EQ(ziel.bestand.Slot(n), b.Slot(n)) << n;
    EXPECT_EQ(ziel.bestand.Slot(5).FZ1, QStringLiteral("bleibt"));
}

// What the reader normalises when a table is saved and loaded again.
TEST(Fragenschreiber, RundreiseNormalisiertWieDokumentiert)
{
    Ladung quelle;
    Fragenbestand& b = quelle.bestand;
    // 18 characters and 220 t make 238, and the reader keeps the first 200; the blanks in front
    // count and stay.
    b.Thema = QStringLiteral("  Titel mit Rand  ") + QString(220, u't');
    b.Autor = QStringLiteral("Autor ");
    b.Fragenzahl = 2;
    b.Slot(1) = FrageAus(" Zeile mit Rand ", "\tTab", "", 0, 100,
                         {"1Antwort mit Umbruch am Ende\r\n", "0getippter\tTab", "0 x ", "0"}, 7);
    // Replaces the third answer from the list above: 301 characters, of which 254 come back.
    b.Slot(1).Antwort[3] = QStringLiteral("0") + QString(300, u'l');
    b.Slot(2) = FrageAus("", "", "", 5, 7, {"1a", "0b", "0c", "0d"}, 0);  // values without a digit 0

    Ladung ziel;
    EXPECT_FALSE(ziel.Laden(FragenSchreiben(b)));
    ASSERT_TRUE(ziel.dialoge.Protokoll.empty());
    EXPECT_EQ(ziel.bestand.Thema, (QStringLiteral("  Titel mit Rand  ") + QString(220, u't')).left(200));
    EXPECT_EQ(ziel.bestand.Autor, QStringLiteral("Autor"));
    const Frage& f = ziel.bestand.Slot(1);
    EXPECT_EQ(f.FZ1, QStringLiteral("Zeile mit Rand"));
    EXPECT_EQ(f.FZ2, QStringLiteral("Tab"));
    // The break at the end was written as a tab, which the reader trims off; the tab inside the
    // next answer returns as CR LF, since the file cannot tell it from a break.
    EXPECT_EQ(f.Antwort[1], QStringLiteral("1Antwort mit Umbruch am Ende"));
    EXPECT_EQ(f.Antwort[2], QStringLiteral("0getippter\r\nTab"));
    EXPECT_EQ(f.Antwort[3], (QStringLiteral("0") + QString(300, u'l')).left(254));
    EXPECT_EQ(f.Antwort[4], QStringLiteral("0"));
    EXPECT_EQ(f.Nummer, 1);  // the writer numbers the slots
    const Frage& g = ziel.bestand.Slot(2);
    EXPECT_EQ(g.Min, 1000000);  // "Min=5" has no 0: the question comes back disabled
    EXPECT_EQ(g.Max, 0);
    EXPECT_TRUE(g.Benutzt);
}

TEST(Fragenschreiber, VolleTabelleRundreise)
{
    Ladung quelle;
    Fragenbestand& b = quelle.bestand;
    b.Fragenzahl = kFragenKapazitaet;
    // Min and Max contain a digit 0 in each slot, and each number equals its slot, so nothing is
    // normalised and the tables can be compared whole.
    for (int n = 1; n <= kFragenKapazitaet; ++n)
        b.Slot(n) = FrageAus("Frage", "Nummer", "", n % 2 ? 0 : 100, 500000, {"0a", "0b", "1c\r\nd", "0e"}, n);
    Ladung ziel;
    EXPECT_FALSE(ziel.Laden(FragenSchreiben(b)));
    EXPECT_TRUE(ziel.dialoge.Protokoll.empty());
    EXPECT_EQ(ziel.bestand.Fragenzahl, kFragenKapazitaet);
    EXPECT_EQ(ziel.bestand.UnbenutzteFragen, kFragenKapazitaet);
    EXPECT_TRUE(ziel.bestand.Fragentabelle == b.Fragentabelle);
}

}  // namespace
}  // namespace quivora
