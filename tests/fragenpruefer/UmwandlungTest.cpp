// Tables in and out and the printable overview, through the checker program as a
// teacher calls it.
#include "Programmlauf.h"
#include "dateien/Dateileser.h"
#include "questions/Fragenlader.h"
#include "tabellen/Tabelle.h"

#include <QDir>
#include <QFileInfo>

#include <sys/stat.h>

namespace quivora {
namespace {

using test::Datei;
using test::Fragenpruefer;
using test::Lauf;
using test::Spielreihe;

// A teacher's table of about 300 questions (umlauts, ß, €, quotes, line breaks in cells)
// becomes a question file that the game loads without a message, and comes back as the
// same table.
TEST_F(Fragenpruefer, LehrertabelleWirdSpielbareFragendateiUndZurueck)
{
    QString tabelle = QStringLiteral(QUIVORA_QUELLORDNER "/tests/fragenpruefer/daten/lehrerfragen.csv");
    if (!QFileInfo::exists(tabelle)) {
        QByteArray eigene = "\xef\xbb\xbf" "Frage;Richtig;Falsch 1;Falsch 2;Falsch 3;Stufe;Thema;Autor\r\n";
        for (int i = 1; i <= 15; ++i)
            eigene += QStringLiteral("\"Frage %1: Was kostet „ein Brötchen“\nbeim Bäcker?\";%1 €;\"%1 \"\"Cent\"\"\";Maß;"
                                     "\"Soße\nund Fuß\";%2;Alltag %3;Frau Weiß\r\n")
                          .arg(i)
                          .arg(i < 15 ? QStringLiteral("%1-%2").arg(i).arg(i + 1) : QStringLiteral("15"))
                          .arg(i % 3)
                          .toUtf8();
        tabelle = Ablegen(QStringLiteral("lehrerfragen.csv"), eigene);
    }
    QFile quelle(tabelle);
    ASSERT_TRUE(quelle.open(QIODevice::ReadOnly));
    const QByteArray original = quelle.readAll();

    const QString fragen = ordner_.filePath(QStringLiteral("lehrerfragen.txt"));
    const QString zurueck = ordner_.filePath(QStringLiteral("zurueck.csv"));
    const Lauf lauf = Starten({QStringLiteral("--json"), QStringLiteral("--speichern"), fragen, QStringLiteral("--csv"),
                               zurueck, tabelle});
    EXPECT_EQ(lauf.Rueckgabe, 0) << lauf.Ausgabe.toStdString();
    const QJsonObject t = lauf.Json().value(QStringLiteral("tabelle")).toObject();
    EXPECT_TRUE(t.value(QStringLiteral("fehler")).toArray().isEmpty()) << lauf.Ausgabe.toStdString();
    EXPECT_TRUE(t.value(QStringLiteral("ersetzungen")).toArray().isEmpty()) << lauf.Ausgabe.toStdString();

    QFile datei(fragen);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    test::Ladung spiel;
    EXPECT_FALSE(spiel.Laden(datei.readAll()));
    EXPECT_TRUE(spiel.dialoge.Texte().isEmpty()) << spiel.dialoge.Texte().join(u'\n').toStdString();
    const std::vector<QStringList> zellen = CsvZellen(original);
    EXPECT_EQ(spiel.bestand.Fragenzahl, static_cast<qint32>(zellen.size()) - 1);

    // Back as a table: the same questions in the same columns, the file's one title and
    // author in every row; and from it again the same question file.
    QFile wieder(zurueck);
    ASSERT_TRUE(wieder.open(QIODevice::ReadOnly));
    const std::vector<QStringList> zurueckZellen = CsvZellen(wieder.readAll());
    ASSERT_EQ(zurueckZellen.size(), zellen.size());
    for (size_t z = 0; z < zellen.size(); ++z) {
        EXPECT_EQ(zurueckZellen[z].mid(0, 6), zellen[z].mid(0, 6)) << z;
        if (z > 0) {
            EXPECT_EQ(zurueckZellen[z].mid(6), (QStringList{spiel.bestand.Thema, spiel.bestand.Autor})) << z;
        }
    }
    const QString nochmal = ordner_.filePath(QStringLiteral("nochmal.txt"));
    EXPECT_EQ(Starten({QStringLiteral("--speichern"), nochmal, zurueck}).Rueckgabe, 0);
    QFile zweite(nochmal);
    ASSERT_TRUE(zweite.open(QIODevice::ReadOnly) && datei.seek(0));
    EXPECT_EQ(zweite.readAll(), datei.readAll());
}

// Rows that cannot be converted are named, and nothing is written unless asked for.
TEST_F(Fragenpruefer, TabelleMitFehlernWirdNurMitTrotzdemGeschrieben)
{
    const QString tabelle = Ablegen(QStringLiteral("klasse.csv"),
                                    "Frage;Richtig;Falsch 1;Falsch 2;Falsch 3;Stufe\r\n"
                                    "Gute Frage?;a;b;c;d;1-15\r\n"
                                    "Schlechte Frage?;a;b;c;d;16\r\n");
    const QString ziel = ordner_.filePath(QStringLiteral("klasse.txt"));
    Lauf lauf = Starten({QStringLiteral("--speichern"), ziel, tabelle});
    EXPECT_EQ(lauf.Rueckgabe, 3);
    EXPECT_TRUE(lauf.Ausgabe.contains(QStringLiteral("  - Zeile 3: „16“ in der Spalte „Stufe“ ist keine Stufe")))
        << lauf.Ausgabe.toStdString();
    EXPECT_TRUE(lauf.Ausgabe.contains(QStringLiteral("Es wird nichts geschrieben.")));
    EXPECT_FALSE(QFileInfo::exists(ziel));

    lauf = Starten({QStringLiteral("--trotzdem"), QStringLiteral("--speichern"), ziel, tabelle});
    EXPECT_EQ(lauf.Rueckgabe, 0);
    QFile datei(ziel);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    EXPECT_TRUE(datei.readAll().startsWith("[Thema]\r\nThema=klasse\r\nFragen=1\r\n"));
}

// A table is read as a question file is: a regular file of at most 64 MB. A pipe, a
// folder or an oversized file is named and refused, never read.
TEST_F(Fragenpruefer, TabelleDieKeineOderEineZuGrosseDateiIstWirdNichtGelesen)
{
    const QString riesig = Ablegen(QStringLiteral("riesig.csv"), "Frage;Richtig;Falsch 1;Falsch 2;Falsch 3;Stufe\r\n");
    ASSERT_TRUE(QFile::resize(riesig, kFragendateiGrenze + 1));  // sparse: costs no disk
    const QString rohr = ordner_.filePath(QStringLiteral("rohr.csv"));
    ASSERT_EQ(mkfifo(QFile::encodeName(rohr).constData(), 0600), 0);
    const QString ordner = ordner_.filePath(QStringLiteral("ordner.csv"));
    ASSERT_TRUE(QDir().mkdir(ordner));
    const struct {
        QString datei;
        QString grund;
    } faelle[] = {
        {riesig, QStringLiteral("Kapazität der Diskette/Festplatte erschöpft. Die Datei ist zu groß.")},
        {rohr, QStringLiteral("Dateizugriff verweigert. Unter diesem Namen steht keine gewöhnliche Datei")},
        {ordner, QStringLiteral("Dateizugriff verweigert. Unter diesem Namen steht keine gewöhnliche Datei")},
        // The same standard texts as a failed save gives, and no usage text: the call was right.
        {ordner_.filePath(QStringLiteral("fehlt.csv")), QStringLiteral("lässt sich nicht lesen: Datei nicht gefunden.")},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.datei.toStdString());
        const Lauf lauf = Starten({f.datei});
        EXPECT_EQ(lauf.Rueckgabe, 2);
        EXPECT_TRUE(lauf.Fehlerausgabe.contains(QStringLiteral("lässt sich nicht lesen: "))) << lauf.Fehlerausgabe.toStdString();
        EXPECT_TRUE(lauf.Fehlerausgabe.contains(f.grund)) << lauf.Fehlerausgabe.toStdString();
        EXPECT_FALSE(lauf.Fehlerausgabe.contains(QStringLiteral("Aufruf:"))) << lauf.Fehlerausgabe.toStdString();
    }
}

// The printable overview carries the chart with empty steps marked and the answer key.
TEST_F(Fragenpruefer, UebersichtZumAusdrucken)
{
    QString text = Spielreihe();
    text.replace(QStringLiteral("Min=2000\nMax=2000"), QStringLiteral("Min=1000000\nMax=2000"));
    text.replace(QStringLiteral("Antwort_1=1a\nAntwort_2=0b"), QStringLiteral("Antwort_1=0<a>\nAntwort_2=1b & c"));
    const QString ziel = ordner_.filePath(QStringLiteral("uebersicht.html"));
    const Lauf lauf = Starten({QStringLiteral("--html"), ziel, Ablegen(QStringLiteral("reihe.txt"), Datei(text))});
    EXPECT_EQ(lauf.Rueckgabe, 0);
    QFile datei(ziel);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(datei.readAll());
    EXPECT_TRUE(html.contains(QStringLiteral("<h1>Reihe</h1>")));
    EXPECT_TRUE(html.contains(QStringLiteral("@page { size: A4;")));
    EXPECT_FALSE(html.contains(QStringLiteral("src=")) || html.contains(QStringLiteral("href=")));
    EXPECT_EQ(html.count(QStringLiteral("keine Frage – ein Spiel endet hier")), 1);
    EXPECT_TRUE(html.contains(QStringLiteral("<tr class=\"leer\"><td class=\"nr\">7.</td>")));
    // Answers in the designer's letters: answer 2 is the designer's C.
    EXPECT_TRUE(html.contains(QStringLiteral("<li><span class=\"b\">A</span><span class=\"t\">&lt;a&gt;</span></li>\n"
                                             "<li><span class=\"b\">B</span><span class=\"t\">c</span></li>\n"
                                             "<li class=\"richtig\"><span class=\"b\">C</span><span class=\"t\">b &amp; "
                                             "c</span><span class=\"marke\">✔ richtig</span></li>")))
        << html.toStdString();
}

}  // namespace
}  // namespace quivora
