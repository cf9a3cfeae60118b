// Spreadsheet tables in and out: the reader's variants and faults, the writer, and the
// round trips a teacher relies on.
#include "game/Spielzustand.h"
#include "hilfen/Fragendateien.h"
#include "shell/zeichnen/Textsatz.h"
#include "tabellen/Tabelle.h"
#include "tools/fragenpruefer/Textsatz.h"

#include <QFile>
#include <QGuiApplication>
#include <QElapsedTimer>
#include <QStringEncoder>

#include <gtest/gtest.h>

#include <memory>

namespace quivora::pruefer {
namespace {

using test::Datei;
using test::Ladung;

// Texts are measured with the game's fonts, which needs a GUI application (offscreen).
class GuiUmgebung : public ::testing::Environment {
public:
    // googletest runs this once inside RUN_ALL_TESTS, before the first test, so the application
    // exists by the time a test measures text. Building it during static initialization would be
    // too early for Qt.
    void SetUp() override
    {
        // The platform must be chosen before the constructor below, which reads the variable. A
        // value that is already set stays, so the tests can also run on a real display.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        // QGuiApplication takes argc by reference and keeps using argc and argv for as long as it
        // lives. As plain locals they would dangle once SetUp returns.
        static int argc = 1;
        static char name[] = "tests_fragenpruefer";
        // The C++ convention for argv: the entry after the last argument is null, and argc does
        // not count it.
        static char* argv[] = {name, nullptr};
        app_ = std::make_unique<QGuiApplication>(argc, argv);
    }
    // Closing the application releases the font database, which the leak check counts.
    void TearDown() override { app_.reset(); }

private:
    // Filled in SetUp and emptied in TearDown, so the application ends with the test run and does
    // not linger until static destruction.
    std::unique_ptr<QGuiApplication> app_;
};
// The variable exists for its initializer: registering must happen before RUN_ALL_TESTS, and
// static initialization does that without a main of our own. googletest takes ownership of the
// environment, so it must not be deleted here.
const auto* const kGui = ::testing::AddGlobalTestEnvironment(new GuiUmgebung);

// Callers write bare LF: a "\r\n" in the literal would come out as "\r\r\n". Line breaks inside
// quoted cells become CRLF too, which expected values have to reflect. The text ends at its first
// NUL, so a table that needs a NUL has to get it afterwards.
QByteArray Utf8(const char* text) { return QByteArray(text).replace("\n", "\r\n"); }

// Long questions are split where the game's question label wraps them.
CsvEinlesung Einlesen(const QByteArray& bytes)
{
    // The splitter passed here must be the one AlsCsv passes to the writer. With two different
    // wrappings, a line break that the writer dropped as mere wrapping could come back in another
    // place.
    return CsvEinlesen(bytes, QString(), QStringLiteral("Tabelle"), FragetextZeilen);
}
// The questions as a table in the form the checker chooses for them.
QByteArray AlsCsv(const Fragenbestand& bestand)
{
    return FragendateiAlsCsv(bestand, TabellenformFuer(bestand), FragetextZeilen);
}

// The question file made from the table, loaded by the game's loader: messages and table.
struct Geladen {
    // Holds the loader's dialog texts and, as its last entry, the error of a failed load. An empty
    // list therefore means that loading went through without any message.
    QStringList Meldungen;
    Fragenbestand Bestand;
};
// The Ladung ends with this function, so messages and questions are taken over into the result
// before it goes.
Geladen InsSpiel(const QByteArray& datei)
{
    Ladung ladung;
    const auto fehler = ladung.Laden(datei);
    Geladen g{ladung.dialoge.Texte(), ladung.bestand};
    if (fehler)
        g.Meldungen << *fehler;
    return g;
}

// Every way of writing the same question converts to the same record.
TEST(TabelleEinlesen, TrennzeichenKodierungenUndSpaltenformen)
{
    // The leading digit of an answer marks it as right (1) or wrong (0). The amounts 1000 and 4000
    // are steps 6 and 8 of the ladder, counted from 1, which is why "6-8", "6 bis 8" and the Min
    // and Max columns below must all give this record.
    const Frage erwartet = test::FrageAus("Welcher Fluss fließt durch Köln?", "", "", 1000, 4000,
                                          {"1Rhein", "0Elbe", "0Donau", "0Weser"}, 0);
    // The encoder writes no byte-order mark by default, so the UTF-16 case puts FF FE in front by
    // hand.
    QStringEncoder utf16(QStringEncoder::Utf16LE);
    const QString text = QStringLiteral("Frage;Richtig;Falsch 1;Falsch 2;Falsch 3;Stufe\r\n"
                                        "Welcher Fluss fließt durch Köln?;Rhein;Elbe;Donau;Weser;6-8\r\n");
    struct Fall {
        const char* name;
        QByteArray bytes;
    };
    // The checks after the loop pick cases by index (2, 3, 5 and 9), so new cases belong at the
    // end. In the cases with columns A to D, Donau stands under B and Elbe under C, because B is
    // answer 3 and C is answer 2 in the file.
    const Fall faelle[] = {
        {"UTF-8 mit BOM, Semikolon", "\xef\xbb\xbf" + text.toUtf8()},
        {"UTF-8 ohne BOM", text.toUtf8()},
        {"Windows-1252", NachWin1252(text)},
        {"UTF-16 mit BOM", "\xff\xfe" + QByteArray(utf16(text))},
        {"Komma", QString(text).replace(u';', u',').toUtf8()},
        {"Tabulator, LF", QString(text).replace(u';', u'\t').replace(QStringLiteral("\r\n"), QStringLiteral("\n")).toUtf8()},
        {"Kopf klein und ohne Blank, Stufe mit „bis“",
         Utf8("frage;RICHTIG;Falsch1;falsch_2;Falsch 3;Stufe\nWelcher Fluss fließt durch Köln?;Rhein;Elbe;Donau;Weser;6 bis 8\n")},
        {"Antwort A bis D, Lösung als Buchstabe, Min und Max in Euro",
         Utf8("Frage;Antwort A;Antwort B;Antwort C;Antwort D;Lösung;Min;Max\n"
              "Welcher Fluss fließt durch Köln?;Rhein;Donau;Elbe;Weser;a;1.000 €;4000\n")},
        {"Lösung als Text", Utf8("Frage;Antwort A;Antwort B;Antwort C;Antwort D;Richtig;Stufe\n"
                                 "Welcher Fluss fließt durch Köln?;Rhein;Donau;Elbe;Weser;Rhein;6-8\n")},
        {"Zellen in Anführungszeichen, Leerzeilen, unbekannte Spalte",
         Utf8("\n\"Frage\";\"Richtig\";\"Falsch 1\";\"Falsch 2\";\"Falsch 3\";\"Stufe\";Bemerkung\n\n"
              "\"Welcher Fluss fließt durch Köln?\";\" Rhein \";Elbe;Donau;Weser;\"6-8\";egal\n;;;;;;\n")},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const CsvEinlesung e = Einlesen(fall.bytes);
        EXPECT_TRUE(e.Fehler.isEmpty()) << e.Fehler.join(u'\n').toStdString();
        // Stops the test before the next line would index an empty result. It leaves the whole
        // test, so later cases do not run after such a failure.
        ASSERT_EQ(e.Fragen.size(), 1u);
        EXPECT_EQ(e.Fragen[0].Inhalt, erwartet);
    }
    // The same record could come out of a wrongly guessed encoding or separator by luck, so what
    // the reader recognised is checked on its own. An unknown column is a hint and no error: its
    // question still converts.
    EXPECT_EQ(Einlesen(faelle[3].bytes).Kodierung, QStringLiteral("UTF-16"));
    EXPECT_EQ(Einlesen(faelle[2].bytes).Kodierung, QStringLiteral("Windows-1252"));
    EXPECT_EQ(Einlesen(faelle[5].bytes).Trenner, QChar(u'\t'));
    EXPECT_EQ(Einlesen(faelle[9].bytes).Hinweise, QStringList{QStringLiteral("Die Spalte „Bemerkung“ wird nicht gelesen.")});
}

// Quoted cells may hold the separator, doubled quotes and line breaks. A break in a question
// starts the next of its lines (FZ1, FZ2), while a break in an answer stays in the answer's text.
TEST(TabelleEinlesen, AnfuehrungszeichenUndZeilenumbruecheInZellen)
{
    const CsvEinlesung e = Einlesen(Utf8("Frage;Richtig;Falsch 1;Falsch 2;Falsch 3;Stufe;Thema;Autor\n"
                                         "\"Was sagt man; wenn man \"\"Danke\"\" meint?\";\"Zeile 1\nZeile 2\";b;c;d;1;"
                                         "Deutsch;\"Müller, Anna\"\n"
                                         "\"Erste Zeile\nzweite Zeile\";a;b;c;d;15;Deutsch;\"Müller, Anna\"\n"));
    ASSERT_TRUE(e.Fehler.isEmpty()) << e.Fehler.join(u'\n').toStdString();
    ASSERT_EQ(e.Fragen.size(), 2u);
    EXPECT_EQ(e.Fragen[0].Inhalt.FZ1, QStringLiteral("Was sagt man; wenn man \"Danke\" meint?"));
    // The CR comes from Utf8, which turns the LF inside the cell into CRLF. The reader hands it on
    // unchanged behind the "1" of the right answer.
    EXPECT_EQ(e.Fragen[0].Inhalt.Antwort[1], QStringLiteral("1Zeile 1\r\nZeile 2"));
    EXPECT_EQ(e.Fragen[1].Zeile, 3);  // the line break inside the cell does not count as a row
    EXPECT_EQ(e.Fragen[1].Inhalt.FZ1, QStringLiteral("Erste Zeile"));
    EXPECT_EQ(e.Fragen[1].Inhalt.FZ2, QStringLiteral("zweite Zeile"));
    // Step 15 is the top of the ladder. A single step sets both ends of the range, so Min is
    // 500000 here.
    EXPECT_EQ(e.Fragen[1].Inhalt.Min, 500000);
    EXPECT_EQ(e.Thema, QStringLiteral("Deutsch"));
    EXPECT_EQ(e.Autor, QStringLiteral("Müller, Anna"));
}

// Each bad row is named with its row number and the reason; the good rows convert.
TEST(TabelleEinlesen, FehlerhafteZeilenMitZeilennummer)
{
    // Four words of 80 characters. Two of them with a blank take 161 characters, more than the 120
    // a line may hold, so each word needs its own line and the text would need four.
    const QString lang = QString(80, u'x') + u' ' + QString(80, u'y') + u' ' + QString(80, u'z') + u' ' + QString(80, u'w');
    // Row numbers count table rows with the heading as row 1, and a cell with line breaks still
    // counts as one row. Row 2 spans two text lines, yet the row after it is 3. The long row is
    // added outside Utf8 and therefore brings its own CRLF.
    const QByteArray tabelle = Utf8(
        "Frage;Antwort A;Antwort B;Antwort C;Antwort D;Lösung;Min;Max\n"
        "\"Zwei\nZeilen\";a;b;c;d;A;0;0\n"           // row 2 converts
        ";a;b;c;d;A;0;0\n"                           // 3
        "F;a;;c;d;A;0;0\n"                           // 4
        "F;a;b;c;d;E;0;0\n"                          // 5
        "F;a;b;c;d;B;1.234;2000\n"                   // 6
        "F;a;b;c;d;B;2000;1000\n"                    // 7
        "\"Eins\nZwei\nDrei\nVier\";a;b;c;d;A;0;0\n"  // 8
        "F;a;b;c;d;C;0;1000000\n"                    // 9
        "F;a;b;c;d;D;0;0\n") +                       // 10 converts
                              (lang + QStringLiteral(";a;b;c;d;A;0;0\r\n")).toUtf8();  // 11
    const CsvEinlesung e = Einlesen(tabelle);
    // Compares the whole list, so it also fixes the order by row and that a bad row gives one
    // message. Row 7 has two valid amounts, 2000 and 1000, so that it can fail just for their
    // order.
    EXPECT_EQ(e.Fehler, (QStringList{
                            QStringLiteral("Zeile 3: der Fragetext fehlt."),
                            QStringLiteral("Zeile 4: die Antwort in der Spalte „Antwort B“ fehlt."),
                            QStringLiteral("Zeile 5: „E“ in der Spalte „Lösung“ nennt keine der vier Antworten: bitte A, "
                                           "B, C oder D eintragen."),
                            QStringLiteral("Zeile 6: „1.234“ in der Spalte „Min“ ist kein Betrag der Gewinnleiter (0, "
                                           "100, 200, 300, 500, 1.000 … 500.000 €)."),
                            QStringLiteral("Zeile 7: Min (2000) ist größer als Max (1000): die Frage würde nie gestellt."),
                            QStringLiteral("Zeile 8: der Fragetext hat 4 Zeilen, eine Frage höchstens drei: der "
                                           "Zeilenumbruch vor „Vier“ ist einer zu viel. Bitte die Zeilenumbrüche in der "
                                           "Zelle entfernen oder zusammenfassen."),
                            QStringLiteral("Zeile 9: „1000000“ in der Spalte „Max“ ist kein Betrag der Gewinnleiter (0, "
                                           "100, 200, 300, 500, 1.000 … 500.000 €)."),
                            QStringLiteral("Zeile 11: der Fragetext ist zu lang: er muss in drei Zeilen zu je 120 Zeichen "
                                           "passen."),
                        }));
    ASSERT_EQ(e.Fragen.size(), 2u);
    EXPECT_EQ(e.Fragen[0].Zeile, 2);
    // Letter D is answer 4 in the file, the one letter besides A whose position equals its answer
    // number.
    EXPECT_EQ(e.Fragen[1].Inhalt.Antwort[4], QStringLiteral("1d"));

    struct Fall {
        const char* name;
        QByteArray bytes;
        const char* fehler;
    };
    // A fault in the heading or the quoting stops the conversion with a single message. A missing
    // "Stufe" is reported as missing Min and Max, since that one column stands for both. The open
    // quote is reported in row 3, which shows that the blank row 2 is counted.
    const Fall kopffehler[] = {
        {"Frage fehlt", Utf8("Text;Richtig;Falsch 1;Falsch 2;Falsch 3;Stufe\n"), "Zeile 1: der Kopfzeile fehlt die Spalte „Frage“."},
        {"Falsch 3 und Stufe fehlen", Utf8("Frage;Richtig;Falsch 1;Falsch 2\n"),
         "Zeile 1: der Kopfzeile fehlen die Spalten „Falsch 3“, „Min“ (oder „Stufe“), „Max“ (oder „Stufe“)."},
        {"beide Antwortformen", Utf8("Frage;Antwort A;Antwort B;Antwort C;Antwort D;Falsch 1;Stufe\n"),
         "Zeile 1: die Kopfzeile hat „Antwort A“ bis „D“ und „Falsch 1“ bis „3“"},
        {"offenes Anführungszeichen", Utf8("Frage;Richtig;Falsch 1;Falsch 2;Falsch 3;Stufe\n\n\"F;a;b\n"),
         "Zeile 3: ein Anführungszeichen wird bis zum Ende der Tabelle nicht geschlossen."},
        {"nur Kopfzeile", Utf8("Frage;Richtig;Falsch 1;Falsch 2;Falsch 3;Stufe\n"), "Die Tabelle hat unter der Kopfzeile keine Frage."},
    };
    for (const Fall& fall : kopffehler) {
        SCOPED_TRACE(fall.name);
        const CsvEinlesung k = Einlesen(fall.bytes);
        EXPECT_TRUE(k.Fragen.empty());
        ASSERT_EQ(k.Fehler.size(), 1);
        // Compares the beginning, so a case may leave out the rest of a long message, as the one
        // with both answer forms does.
        EXPECT_TRUE(k.Fehler[0].startsWith(QString::fromUtf8(fall.fehler))) << k.Fehler[0].toStdString();
    }
}

// A character the question file cannot store does not refuse the row: it is replaced, and each
// changed cell is listed by row and column. The minus sign has a near equivalent, "-", while "π"
// has none and becomes "?".
TEST(TabelleEinlesen, ZeichenOhnePlatzInDerFragendateiMitZeileUndSpalte)
{
    const CsvEinlesung e = Einlesen(Utf8("Frage;Richtig;Falsch 1;Falsch 2;Falsch 3;Stufe\n"
                                         "Wie groß ist π ungefähr?;3,14;2,72;1,41;1,73;1\n"
                                         "Wie viel ist 3 − 5?;−2;2;8;−8;2\n"));
    ASSERT_EQ(e.Fragen.size(), 2u);
    EXPECT_EQ(e.Ersetzungen,
              (QStringList{QStringLiteral("Zeile 2, Spalte „Frage“: „π“ hat keinen Ersatz und wird zu „?“ (die "
                                          "Fragendatei kann das Zeichen nicht speichern)."),
                           QStringLiteral("Zeile 3, Spalte „Frage“: „−“ wird zu „-“ (die Fragendatei kann das Zeichen "
                                          "nicht speichern)."),
                           QStringLiteral("Zeile 3, Spalte „Richtig“: „−“ wird zu „-“ (die Fragendatei kann das Zeichen "
                                          "nicht speichern)."),
                           QStringLiteral("Zeile 3, Spalte „Falsch 3“: „−“ wird zu „-“ (die Fragendatei kann das Zeichen "
                                          "nicht speichern).")}));
    EXPECT_EQ(e.Fragen[0].Inhalt.FZ1, QStringLiteral("Wie groß ist ? ungefähr?"));
    EXPECT_EQ(e.Fragen[0].Inhalt.Antwort[1], QStringLiteral("13,14"));  // the comma is no separator here
    EXPECT_EQ(e.Fragen[1].Inhalt.FZ1, QStringLiteral("Wie viel ist 3 - 5?"));
}

// A long question is split into lines where the question label wraps it, so that each
// line fills one row on the game screen; joining gives the text back.
TEST(TabelleEinlesen, LangeFragetexteWieImSpielUmbrochen)
{
    // Long enough to need two rows on the question label and free of line breaks, so the split
    // comes from wrapping alone.
    const QString text = QStringLiteral("Welches Bundesland grenzt an die meisten anderen deutschen Bundesländer, "
                                        "und wie viele Nachbarländer in Europa hat es außerdem insgesamt?");
    const auto zeilen = FragetextTeilen(text, FragetextZeilen);
    ASSERT_TRUE(zeilen);
    EXPECT_EQ(zeilen->size(), 2);
    // The reference is the game's own text setting. The loop then checks that no line wraps again
    // when it is set by itself, which would cost an extra row on the screen.
    EXPECT_EQ(TextSetzen(text, Textfeld::Frage).Zeilen, *zeilen);
    for (const QString& z : *zeilen)
        EXPECT_EQ(TextSetzen(z, Textfeld::Frage).Zeilen.size(), 1) << z.toStdString();
    EXPECT_EQ(FragetextVerbinden(*zeilen, FragetextZeilen), text);

    // A break earlier than wrapping would put it. Joined with a blank, the text would fit on one
    // row and the split would be lost, so joining has to keep it as a line break.
    const QStringList gewollt{QStringLiteral("Welcher Fluss"), QStringLiteral("fließt durch Köln?")};
    EXPECT_EQ(FragetextVerbinden(gewollt, FragetextZeilen), QStringLiteral("Welcher Fluss\nfließt durch Köln?"));
    EXPECT_EQ(FragetextTeilen(FragetextVerbinden(gewollt, FragetextZeilen), FragetextZeilen), gewollt);
    // One character over the limit of 120 and no blank to break at, so there is no valid split and
    // the result is empty.
    EXPECT_FALSE(FragetextTeilen(QString(121, u'x'), FragetextZeilen));
}

TEST(TabelleSchreiben, LayoutFolgtDerDatei)
{
    // Right answer not first and a range off the ladder: columns A to D with "Lösung", Min and Max.
    Ladung ladung;
    // Loading returns an error text or nothing, so false means success. The data holds what the
    // writer must treat specially: a semicolon in the topic, a tab and quotes in answers, and
    // 750000, which no step of the ladder can express.
    ASSERT_FALSE(ladung.Laden(QStringLiteral(R"(
[Thema]
Thema=Erdkunde; Klasse 7
Fragen=2
Autor=Fachschaft

[1]
FZ1=Welcher Fluss fließt
FZ2=durch Köln?
FZ3=
Min=0
Max=1000
Antwort_1=0Elbe
Antwort_2=1Rhein	(am Dom)
Antwort_3=0Donau
Antwort_4=0"Weser"

[2]
FZ1=Wie heißt die Hauptstadt von Frankreich?
FZ2=
FZ3=
Min=1000
Max=750000
Antwort_1=1Paris
Antwort_2=0Lyon
Antwort_3=0Marseille
Antwort_4=0Nizza

)")));
    const QByteArray datei = FragenSchreiben(ladung.bestand);
    // Rhein is answer 2 and so stands under C, with "C" as the solution. The tab in that answer
    // becomes a line break in the cell. Breaks inside cells are bare LF, rows end in CRLF, and the
    // cell "Weser" has its quotes doubled inside an outer pair.
    EXPECT_EQ(AlsCsv(ladung.bestand).toStdString(),
              "\xef\xbb\xbf" + QStringLiteral("Frage;Antwort A;Antwort B;Antwort C;Antwort D;Lösung;Min;Max;Thema;Autor\r\n"
                             "\"Welcher Fluss fließt\ndurch Köln?\";Elbe;Donau;\"Rhein\n(am Dom)\";\"\"\"Weser\"\"\";C;"
                             "0;1000;\"Erdkunde; Klasse 7\";Fachschaft\r\n"
                             "Wie heißt die Hauptstadt von Frankreich?;Paris;Marseille;Lyon;Nizza;A;1000;750000;"
                             "\"Erdkunde; Klasse 7\";Fachschaft\r\n").toStdString());
}

// A designer-written file survives the way through a spreadsheet byte for byte, in
// either column layout, and a table of the tool comes back as the same file.
TEST(TabelleSchreiben, RundreiseAendertNichts)
{
    const QString zwei = QString::fromUtf8(test::kBeispiel);
    // Swaps Elbe and Rhein to bring the right answer to the front. The "#" marks the newly written
    // Rhein; without it the second replacement would hit both lines and turn the new one back into
    // Elbe.
    QString richtigZuerst = zwei;
    richtigZuerst.replace(QStringLiteral("=0Elbe"), QStringLiteral("=1Rhein#")).replace(QStringLiteral("=1Rhein\n"), QStringLiteral("=0Elbe\n"))
        .replace(QStringLiteral("=1Rhein#"), QStringLiteral("=1Rhein"));
    for (const QString& text : {zwei, richtigZuerst}) {
        Ladung ladung;
        ASSERT_FALSE(ladung.Laden(text));
        // The reference is what FragenSchreiben makes of the loaded questions, not the source
        // text, so both sides of the comparison come from the tool's own writing.
        const QByteArray datei = FragenSchreiben(ladung.bestand);
        const QByteArray csv = AlsCsv(ladung.bestand);
        const CsvEinlesung e = Einlesen(csv);
        EXPECT_TRUE(e.Fehler.isEmpty() && e.Ersetzungen.isEmpty());
        EXPECT_EQ(CsvAlsFragendatei(e), datei) << csv.toStdString();
    }

    // Per-row topics and authors, umlauts, ß, €, quotes and line breaks in cells.
    const QByteArray tabelle =
        "\xef\xbb\xbf"
        "Frage;Richtig;Falsch 1;Falsch 2;Falsch 3;Stufe;Thema;Autor\r\n"
        "Was kostet ein Brötchen „beim Bäcker“ etwa?;40 Cent;4 €;40 €;\"400 \"\"Cent\"\"\";1-5;Alltag;Frau Weiß\r\n"
        "\"Welches Wort\nist falsch geschrieben?\";Strasse;Fuß;Maß;Soße;3;Deutsch;Herr Groß\r\n"
        "Wie viele Beine hat eine Spinne?;8;6;\"zehn\noder zwölf\";4;15;Biologie;Frau Weiß\r\n";
    const CsvEinlesung e = Einlesen(tabelle);
    ASSERT_TRUE(e.Fehler.isEmpty() && e.Ersetzungen.isEmpty()) << e.Fehler.join(u'\n').toStdString();
    // Topics are joined in the order of their first appearance. Frau Weiß has rows 2 and 4 but is
    // named once among the authors further down, so repeated names are dropped.
    EXPECT_EQ(e.Thema, QStringLiteral("Alltag, Deutsch, Biologie"));
    const QByteArray datei = CsvAlsFragendatei(e);
    const Geladen g = InsSpiel(datei);
    EXPECT_TRUE(g.Meldungen.isEmpty()) << g.Meldungen.join(u'\n').toStdString();
    EXPECT_EQ(g.Bestand.Fragenzahl, 3);
    EXPECT_EQ(g.Bestand.Autor, QStringLiteral("Frau Weiß, Herr Groß"));
    // The file has one title and author; the sheet made from it reads back into the same file.
    EXPECT_TRUE(e.Hinweise.join(u'\n').contains(QStringLiteral("verschiedene Themen"))) << e.Hinweise.join(u'\n').toStdString();
    // Second trip: the loaded file becomes a sheet and then a file again. The joined topic and
    // author texts must come back as they are and not be joined anew.
    EXPECT_EQ(CsvAlsFragendatei(Einlesen(AlsCsv(g.Bestand))), datei);
}


// The letters mean what the designer shows: answer 1 at A, answer 3 at B, answer 2 at C,
// answer 4 at D. A sheet's "Antwort B" and "Lösung B" are the designer's B, and the
// sheet written back uses the same letters.
TEST(TabelleBuchstaben, BedeutenDieBuchstabenDesDesigners)
{
    const CsvEinlesung e = Einlesen(Utf8("Frage;Antwort A;Antwort B;Antwort C;Antwort D;Lösung;Stufe\n"
                                         "Welche Farbe hat Gras?;Lila;Grün;Orange;Braun;B;1\n"
                                         "Welche Farbe hat Schnee?;Weiß;Rot;Blau;Gelb;a;1\n"
                                         "Welche Farbe hat Blut?;Grau;Rosa;Rot;Schwarz;Rot;1\n"));
    ASSERT_TRUE(e.Fehler.isEmpty()) << e.Fehler.join(u'\n').toStdString();
    ASSERT_EQ(e.Fragen.size(), 3u);
    // Index 0 is a placeholder, since answers count from 1. Orange from column C lands in answer
    // 2, and Grün from column B in answer 3. The "B" under "Lösung" follows the same mapping and
    // marks Grün.
    const std::array<QString, 5> gras{QString(), QStringLiteral("0Lila"), QStringLiteral("0Orange"),
                                      QStringLiteral("1Grün"), QStringLiteral("0Braun")};
    EXPECT_EQ(e.Fragen[0].Inhalt.Antwort, gras);
    EXPECT_EQ(e.Fragen[1].Inhalt.Antwort[1], QStringLiteral("1Weiß"));
    // The solution given as text is compared with the four answers: Rot stands under C and is
    // therefore answer 2.
    EXPECT_EQ(e.Fragen[2].Inhalt.Antwort[2], QStringLiteral("1Rot"));

    // Numbered columns are the file's answer numbers.
    const CsvEinlesung n = Einlesen(Utf8("Frage;Antwort 1;Antwort 2;Antwort 3;Antwort 4;Lösung;Stufe\n"
                                         "Welche Farbe hat Gras?;Lila;Grün;Orange;Braun;2;1\n"));
    ASSERT_EQ(n.Fragen.size(), 1u);
    EXPECT_EQ(n.Fragen[0].Inhalt.Antwort[2], QStringLiteral("1Grün"));

    // Slots count from 1, and Fragenzahl has to be set by hand to match the one that is filled.
    // The right answer is not the first, so the checker chooses the columns A to D with a
    // solution.
    Fragenbestand bestand;
    bestand.Thema = QStringLiteral("Farben");
    bestand.Fragenzahl = 1;
    bestand.Slot(1) = e.Fragen[0].Inhalt;
    const QString csv = QString::fromUtf8(AlsCsv(bestand));
    EXPECT_TRUE(csv.contains(QStringLiteral("Welche Farbe hat Gras?;Lila;Grün;Orange;Braun;B;"))) << csv.toStdString();
}

// Currency cells as spreadsheets export them are amounts; a value off the ladder is
// still refused.
TEST(TabelleEinlesen, BetraegeImWaehrungsformat)
{
    struct Fall {
        const char* min;
        const char* max;
        qint32 erwartetMin;
        qint32 erwartetMax;
    };
    // The bytes C2 A0 are a no-break space in UTF-8. In the last case the literal is split before
    // "000" because a hex escape takes in every hex digit that follows, and the zeros would become
    // part of it.
    const Fall faelle[] = {
        {"0,00 €", "1.000,00 €", 0, 1000},
        {"0,00", "500.000,00\xc2\xa0€", 0, 500000},
        {"100 EUR", "2000,00", 100, 2000},
        {"\xe2\x82\xac 300", "64\xc2\xa0" "000 €", 300, 64000},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.min);
        // The cells are joined as raw bytes and so bring their own CRLF. They are quoted, as
        // amounts with a decimal comma must stay whole whatever separator is recognised.
        const CsvEinlesung e = Einlesen(Utf8("Frage;Richtig;Falsch 1;Falsch 2;Falsch 3;Min;Max\n") +
                                        QByteArray("F?;a;b;c;d;\"") + f.min + "\";\"" + f.max + "\"\r\n");
        ASSERT_TRUE(e.Fehler.isEmpty()) << e.Fehler.join(u'\n').toStdString();
        ASSERT_EQ(e.Fragen.size(), 1u);
        EXPECT_EQ(e.Fragen[0].Inhalt.Min, f.erwartetMin);
        EXPECT_EQ(e.Fragen[0].Inhalt.Max, f.erwartetMax);
    }
    // The fraction must not be dropped: read as 0, this cell would pass as the lowest step. The
    // message quotes the cell as it was written.
    const CsvEinlesung falsch = Einlesen(Utf8("Frage;Richtig;Falsch 1;Falsch 2;Falsch 3;Min;Max\n"
                                              "F?;a;b;c;d;\"0,50 €\";1000\n"));
    ASSERT_EQ(falsch.Fehler.size(), 1);
    EXPECT_TRUE(falsch.Fehler[0].startsWith(QStringLiteral("Zeile 2: „0,50 €“ in der Spalte „Min“ ist kein Betrag")));
}

// Control characters never reach a question file (the loader would trim some of them
// away): the row is refused with its number. A table in UTF-16 without byte-order mark
// is read as UTF-16.
TEST(TabelleEinlesen, SteuerzeichenUndUtf16OhneKennung)
{
    // "#" holds the place of the NUL, which cannot stand in the literal because Utf8 would end the
    // text there. The good row 2 shows that a single NUL does not make the reader take the table
    // for UTF-16.
    QByteArray tabelle = Utf8("Frage;Richtig;Falsch 1;Falsch 2;Falsch 3;Stufe\n"
                              "Gut?;a;b;c;d;1\n"
                              "Mit NUL?;a#;b;c;d;1\n"
                              "Mit Strg-X?;a;b;c;d;1\n");
    tabelle.replace('#', QByteArray(1, '\0'));
    tabelle.replace("Strg-X?", "Strg-X?\x18");
    const CsvEinlesung e = Einlesen(tabelle);
    ASSERT_EQ(e.Fragen.size(), 1u);
    ASSERT_EQ(e.Fehler.size(), 2) << e.Fehler.join(u'\n').toStdString();
    EXPECT_TRUE(e.Fehler[0].startsWith(QStringLiteral("Zeile 3: "))) << e.Fehler[0].toStdString();
    EXPECT_TRUE(e.Fehler[0].contains(QStringLiteral("„Richtig“"))) << e.Fehler[0].toStdString();
    EXPECT_TRUE(e.Fehler[1].startsWith(QStringLiteral("Zeile 4: "))) << e.Fehler[1].toStdString();
    EXPECT_TRUE(e.Fehler[1].contains(QStringLiteral("Steuerzeichen"))) << e.Fehler[1].toStdString();

    const QString text = QStringLiteral("Frage;Richtig;Falsch 1;Falsch 2;Falsch 3;Stufe\r\nWo liegt Köln?;am Rhein;b;c;d;1\r\n");
    // Neither encoder writes a byte-order mark, so the reader has to tell both byte orders from
    // the content.
    for (const auto art : {QStringEncoder::Utf16LE, QStringEncoder::Utf16BE}) {
        QStringEncoder kodierer(art);
        const CsvEinlesung u = Einlesen(kodierer(text));
        EXPECT_EQ(u.Kodierung, QStringLiteral("UTF-16"));
        ASSERT_EQ(u.Fragen.size(), 1u) << u.Fehler.join(u'\n').toStdString();
        EXPECT_EQ(u.Fragen[0].Inhalt.FZ1, QStringLiteral("Wo liegt Köln?"));
    }
}

// A cell that a spreadsheet would run as a formula is written with a leading apostrophe,
// which reading takes off again: the way through the sheet stays exact.
TEST(TabelleSchreiben, FormelnWerdenEntschaerftUndKommenUnveraendertZurueck)
{
    // The first "=" of a line ends its key, so the topic itself begins with "=", and the digit
    // before an answer is its mark, so "0-5" is the wrong answer "-5". The last two answers begin
    // with an apostrophe of their own, which reading must not take for an added one.
    Ladung ladung;
    ASSERT_FALSE(ladung.Laden(QStringLiteral(R"(
[Thema]
Thema==HYPERLINK("http://x";"y")
Fragen=1
Autor=@Autor

[1]
FZ1==cmd|' /C calc'!A0
FZ2=
FZ3=
Min=0
Max=1000
Antwort_1=0-5
Antwort_2=1+5
Antwort_3=0'=1+1
Antwort_4=0'Tis

)")));
    const QByteArray datei = FragenSchreiben(ladung.bestand);
    const QByteArray csv = AlsCsv(ladung.bestand);
    // Looks at the cells after parsing, because the quotes around a cell would hide its first
    // character from a check on the raw bytes.
    for (const QStringList& zeile : CsvZellen(csv))
        for (const QString& zelle : zeile)
            EXPECT_FALSE(zelle.startsWith(u'=') || zelle.startsWith(u'+') || zelle.startsWith(u'-') ||
                         zelle.startsWith(u'@'))
                << zelle.toStdString();
    const CsvEinlesung e = Einlesen(csv);
    ASSERT_TRUE(e.Fehler.isEmpty()) << e.Fehler.join(u'\n').toStdString();
    // Equal bytes show both directions at once: the added apostrophes are gone, and the ones in
    // "'=1+1" and "'Tis" are still there.
    EXPECT_EQ(CsvAlsFragendatei(e), datei) << csv.toStdString();
}

// Hostile cells below the file bound: a question of several megabytes on one line and an
// unquoted cell full of blank-quote pairs are refused quickly, and the report quotes only
// a short excerpt of them.
TEST(TabelleEinlesen, RiesigeZellenSchnellAbgewiesen)
{
    const QByteArray kopf = Utf8("Frage;Richtig;Falsch 1;Falsch 2;Falsch 3;Stufe\n");
    struct Fall {
        const char* name;
        QByteArray bytes;
    };
    QByteArray woerter;
    for (int i = 0; i < 400000; ++i)
        woerter += "Wort ";
    // The sizes are two million bytes of words, one million pairs of blank and quote in an
    // unquoted cell, and a heading of three million quotes. Their number is even, so the quoted
    // heading is closed and the reader gets as far as checking the columns.
    const Fall faelle[] = {
        {"lange Frage in einer Zeile", kopf + woerter + ";a;b;c;d;1\r\n"},
        {"Blank und Anführungszeichen", kopf + "F?;a;b;c;d;1" + QByteArray(2000000, ' ').replace("  ", " \"") + "\r\n"},
        {"lange Spaltenüberschrift", QByteArray(3000000, '"') + ";Frage\r\n"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        QElapsedTimer uhr;
        uhr.start();
        const CsvEinlesung e = Einlesen(f.bytes);
        // A generous limit for a linear reader. A scan that started afresh at each of the million
        // pairs would need about a million times a million steps and overrun it by far.
        EXPECT_LT(uhr.elapsed(), 5000);
        EXPECT_TRUE(e.Fragen.empty());
        // Covers hints and replacements as well as errors, since the huge heading or cell could be
        // quoted in any of them. A failure prints no more than 400 characters itself.
        for (const QStringList* liste : {&e.Fehler, &e.Hinweise, &e.Ersetzungen})
            for (const QString& text : *liste)
                EXPECT_LT(text.size(), 400) << text.left(400).toStdString();
    }
}

// A table full of bad rows is reported by its first rows and a count, not row by row.
TEST(TabelleEinlesen, VieleFehlerzeilenWerdenGezaehltNichtAufgezaehlt)
{
    // Step 99 lies outside the fifteen steps, so all 20000 rows are bad and the list would grow
    // with the table if nothing capped it.
    QByteArray tabelle = Utf8("Frage;Richtig;Falsch 1;Falsch 2;Falsch 3;Stufe\n");
    for (int i = 0; i < 20000; ++i)
        tabelle += "F?;a;b;c;d;99\r\n";
    const CsvEinlesung e = Einlesen(tabelle);
    EXPECT_LT(e.Fehler.size(), 100);
    // The last entry carries the count of rows that are not listed: 20000 less the 50 named before
    // it gives 19950, written with the German thousands point.
    EXPECT_TRUE(e.Fehler.last().contains(QStringLiteral("19.950"))) << e.Fehler.last().toStdString();
}

}  // namespace
}  // namespace quivora::pruefer
