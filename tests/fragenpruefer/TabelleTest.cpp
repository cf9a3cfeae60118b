// Spreadsheet tables in and out: the reader's variants and faults, the writer, and the
// round trips a teacher relies on.
#include "game/Spielzustand.h"
#include "hilfen/Fragendateien.h"
#include "tools/fragenpruefer/Tabelle.h"
#include "tools/fragenpruefer/Textsatz.h"

#include <QFile>
#include <QGuiApplication>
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
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "tests_fragenpruefer";
        static char* argv[] = {name, nullptr};
        app_ = std::make_unique<QGuiApplication>(argc, argv);
    }
    // Closing the application releases the font database, which the leak check counts.
    void TearDown() override { app_.reset(); }

private:
    std::unique_ptr<QGuiApplication> app_;
};
const auto* const kGui = ::testing::AddGlobalTestEnvironment(new GuiUmgebung);

QByteArray Utf8(const char* text) { return QByteArray(text).replace("\n", "\r\n"); }

CsvEinlesung Einlesen(const QByteArray& bytes) { return CsvEinlesen(bytes, QString(), QStringLiteral("Tabelle")); }

// The question file made from the table, loaded by the game's loader: messages and table.
struct Geladen {
    QStringList Meldungen;
    Fragenbestand Bestand;
};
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
    const Frage erwartet = test::FrageAus("Welcher Fluss fließt durch Köln?", "", "", 1000, 4000,
                                          {"1Rhein", "0Elbe", "0Donau", "0Weser"}, 0);
    QStringEncoder utf16(QStringEncoder::Utf16LE);
    const QString text = QStringLiteral("Frage;Richtig;Falsch 1;Falsch 2;Falsch 3;Stufe\r\n"
                                        "Welcher Fluss fließt durch Köln?;Rhein;Elbe;Donau;Weser;6-8\r\n");
    struct Fall {
        const char* name;
        QByteArray bytes;
    };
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
              "Welcher Fluss fließt durch Köln?;Rhein;Elbe;Donau;Weser;a;1.000 €;4000\n")},
        {"Lösung als Text", Utf8("Frage;Antwort A;Antwort B;Antwort C;Antwort D;Richtig;Stufe\n"
                                 "Welcher Fluss fließt durch Köln?;Rhein;Elbe;Donau;Weser;Rhein;6-8\n")},
        {"Zellen in Anführungszeichen, Leerzeilen, unbekannte Spalte",
         Utf8("\n\"Frage\";\"Richtig\";\"Falsch 1\";\"Falsch 2\";\"Falsch 3\";\"Stufe\";Bemerkung\n\n"
              "\"Welcher Fluss fließt durch Köln?\";\" Rhein \";Elbe;Donau;Weser;\"6-8\";egal\n;;;;;;\n")},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const CsvEinlesung e = Einlesen(fall.bytes);
        EXPECT_TRUE(e.Fehler.isEmpty()) << e.Fehler.join(u'\n').toStdString();
        ASSERT_EQ(e.Fragen.size(), 1u);
        EXPECT_EQ(e.Fragen[0].Inhalt, erwartet);
    }
    EXPECT_EQ(Einlesen(faelle[3].bytes).Kodierung, QStringLiteral("UTF-16"));
    EXPECT_EQ(Einlesen(faelle[2].bytes).Kodierung, QStringLiteral("Windows-1252"));
    EXPECT_EQ(Einlesen(faelle[5].bytes).Trenner, QChar(u'\t'));
    EXPECT_EQ(Einlesen(faelle[9].bytes).Hinweise, QStringList{QStringLiteral("Die Spalte „Bemerkung“ wird nicht gelesen.")});
}

TEST(TabelleEinlesen, AnfuehrungszeichenUndZeilenumbruecheInZellen)
{
    const CsvEinlesung e = Einlesen(Utf8("Frage;Richtig;Falsch 1;Falsch 2;Falsch 3;Stufe;Thema;Autor\n"
                                         "\"Was sagt man; wenn man \"\"Danke\"\" meint?\";\"Zeile 1\nZeile 2\";b;c;d;1;"
                                         "Deutsch;\"Müller, Anna\"\n"
                                         "\"Erste Zeile\nzweite Zeile\";a;b;c;d;15;Deutsch;\"Müller, Anna\"\n"));
    ASSERT_TRUE(e.Fehler.isEmpty()) << e.Fehler.join(u'\n').toStdString();
    ASSERT_EQ(e.Fragen.size(), 2u);
    EXPECT_EQ(e.Fragen[0].Inhalt.FZ1, QStringLiteral("Was sagt man; wenn man \"Danke\" meint?"));
    EXPECT_EQ(e.Fragen[0].Inhalt.Antwort[1], QStringLiteral("1Zeile 1\r\nZeile 2"));
    EXPECT_EQ(e.Fragen[1].Zeile, 3);  // the line break inside the cell does not count as a row
    EXPECT_EQ(e.Fragen[1].Inhalt.FZ1, QStringLiteral("Erste Zeile"));
    EXPECT_EQ(e.Fragen[1].Inhalt.FZ2, QStringLiteral("zweite Zeile"));
    EXPECT_EQ(e.Fragen[1].Inhalt.Min, 500000);
    EXPECT_EQ(e.Thema, QStringLiteral("Deutsch"));
    EXPECT_EQ(e.Autor, QStringLiteral("Müller, Anna"));
}

// Each bad row is named with its row number and the reason; the good rows convert.
TEST(TabelleEinlesen, FehlerhafteZeilenMitZeilennummer)
{
    const QString lang = QString(80, u'x') + u' ' + QString(80, u'y') + u' ' + QString(80, u'z') + u' ' + QString(80, u'w');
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
    EXPECT_EQ(e.Fehler, (QStringList{
                            QStringLiteral("Zeile 3: der Fragetext fehlt."),
                            QStringLiteral("Zeile 4: die Antwort in der Spalte „Antwort B“ fehlt."),
                            QStringLiteral("Zeile 5: „E“ in der Spalte „Lösung“ nennt keine der vier Antworten: bitte A, "
                                           "B, C oder D eintragen."),
                            QStringLiteral("Zeile 6: „1.234“ in der Spalte „Min“ ist kein Betrag der Gewinnleiter (0, "
                                           "100, 200, 300, 500, 1.000 … 500.000 €)."),
                            QStringLiteral("Zeile 7: Min (2000) ist größer als Max (1000): die Frage würde nie gestellt."),
                            QStringLiteral("Zeile 8: der Fragetext ist zu lang: er muss in drei Zeilen zu je 120 Zeichen "
                                           "passen."),
                            QStringLiteral("Zeile 9: „1000000“ in der Spalte „Max“ ist kein Betrag der Gewinnleiter (0, "
                                           "100, 200, 300, 500, 1.000 … 500.000 €)."),
                            QStringLiteral("Zeile 11: der Fragetext ist zu lang: er muss in drei Zeilen zu je 120 Zeichen "
                                           "passen."),
                        }));
    ASSERT_EQ(e.Fragen.size(), 2u);
    EXPECT_EQ(e.Fragen[0].Zeile, 2);
    EXPECT_EQ(e.Fragen[1].Inhalt.Antwort[4], QStringLiteral("1d"));

    struct Fall {
        const char* name;
        QByteArray bytes;
        const char* fehler;
    };
    const Fall kopffehler[] = {
        {"Frage fehlt", Utf8("Text;Richtig;Falsch 1;Falsch 2;Falsch 3;Stufe\n"), "Zeile 1: der Kopfzeile fehlt die Spalte „Frage“."},
        {"Falsch 3 und Stufe fehlen", Utf8("Frage;Richtig;Falsch 1;Falsch 2\n"),
         "Zeile 1: der Kopfzeile fehlen die Spalten „Falsch 3“, „Min“ (oder „Stufe“), „Max“ (oder „Stufe“)."},
        {"beide Antwortformen", Utf8("Frage;Antwort A;Antwort B;Antwort C;Antwort D;Falsch 1;Stufe\n"),
         "Zeile 1: die Kopfzeile hat „Antwort A“ bis „D“ und „Falsch 1“ bis „3“"},
        {"offenes Anführungszeichen", Utf8("Frage;Richtig;Falsch 1;Falsch 2;Falsch 3;Stufe\nF;a;b;c;d;1\n\"F;a;b\n"),
         "Zeile 3: ein Anführungszeichen wird bis zum Ende der Tabelle nicht geschlossen."},
        {"nur Kopfzeile", Utf8("Frage;Richtig;Falsch 1;Falsch 2;Falsch 3;Stufe\n"), "Die Tabelle hat unter der Kopfzeile keine Frage."},
    };
    for (const Fall& fall : kopffehler) {
        SCOPED_TRACE(fall.name);
        const CsvEinlesung k = Einlesen(fall.bytes);
        EXPECT_TRUE(k.Fragen.empty());
        ASSERT_EQ(k.Fehler.size(), 1);
        EXPECT_TRUE(k.Fehler[0].startsWith(QString::fromUtf8(fall.fehler))) << k.Fehler[0].toStdString();
    }
}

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
    const QString text = QStringLiteral("Welches Bundesland grenzt an die meisten anderen deutschen Bundesländer, "
                                        "und wie viele Nachbarländer in Europa hat es außerdem insgesamt?");
    const auto zeilen = FragetextTeilen(text);
    ASSERT_TRUE(zeilen);
    EXPECT_EQ(zeilen->size(), 2);
    EXPECT_EQ(TextSetzen(text, Textfeld::Frage).Zeilen, *zeilen);
    for (const QString& z : *zeilen)
        EXPECT_EQ(TextSetzen(z, Textfeld::Frage).Zeilen.size(), 1) << z.toStdString();
    EXPECT_EQ(FragetextVerbinden(*zeilen), text);

    const QStringList gewollt{QStringLiteral("Welcher Fluss"), QStringLiteral("fließt durch Köln?")};
    EXPECT_EQ(FragetextVerbinden(gewollt), QStringLiteral("Welcher Fluss\nfließt durch Köln?"));
    EXPECT_EQ(FragetextTeilen(FragetextVerbinden(gewollt)), gewollt);
    EXPECT_FALSE(FragetextTeilen(QString(121, u'x')));
}

TEST(TabelleSchreiben, LayoutFolgtDerDatei)
{
    // Right answer not first and a range off the ladder: columns A to D with "Lösung", Min and Max.
    Ladung ladung;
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
    EXPECT_EQ(FragendateiAlsCsv(datei, ladung.bestand).toStdString(),
              "\xef\xbb\xbf" + QStringLiteral("Frage;Antwort A;Antwort B;Antwort C;Antwort D;Lösung;Min;Max;Thema;Autor\r\n"
                             "\"Welcher Fluss fließt\ndurch Köln?\";Elbe;\"Rhein\n(am Dom)\";Donau;\"\"\"Weser\"\"\";B;"
                             "0;1000;\"Erdkunde; Klasse 7\";Fachschaft\r\n"
                             "Wie heißt die Hauptstadt von Frankreich?;Paris;Lyon;Marseille;Nizza;A;1000;750000;"
                             "\"Erdkunde; Klasse 7\";Fachschaft\r\n").toStdString());
}

// A designer-written file survives the way through a spreadsheet byte for byte, in
// either column layout, and a table written by the tool comes back as the same bytes.
TEST(TabelleSchreiben, RundreiseAendertNichts)
{
    const QString zwei = QString::fromUtf8(test::kBeispiel);
    QString richtigZuerst = zwei;
    richtigZuerst.replace(QStringLiteral("=0Elbe"), QStringLiteral("=1Rhein#")).replace(QStringLiteral("=1Rhein\n"), QStringLiteral("=0Elbe\n"))
        .replace(QStringLiteral("=1Rhein#"), QStringLiteral("=1Rhein"));
    for (const QString& text : {zwei, richtigZuerst}) {
        Ladung ladung;
        ASSERT_FALSE(ladung.Laden(text));
        const QByteArray datei = FragenSchreiben(ladung.bestand);
        const QByteArray csv = FragendateiAlsCsv(datei, ladung.bestand);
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
    EXPECT_EQ(e.Thema, QStringLiteral("Alltag, Deutsch, Biologie"));
    const QByteArray datei = CsvAlsFragendatei(e);
    const Geladen g = InsSpiel(datei);
    EXPECT_TRUE(g.Meldungen.isEmpty()) << g.Meldungen.join(u'\n').toStdString();
    EXPECT_EQ(g.Bestand.Fragenzahl, 3);
    EXPECT_EQ(g.Bestand.Autor, QStringLiteral("Frau Weiß, Herr Groß"));
    EXPECT_EQ(FragendateiAlsCsv(datei, g.Bestand), tabelle);
}

}  // namespace
}  // namespace quivora::pruefer
