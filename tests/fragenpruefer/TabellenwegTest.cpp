// The way of a teacher's sheet through the checker: into a question file that the
// designer imports unchanged, back into a sheet and again into the same file, and what
// the checker says about it on the way.
#include "Programmlauf.h"
#include "designer/Import.h"
#include "questions/Fragenlader.h"

#include <QDir>
#include <QFileInfo>

namespace quivora {
namespace {

using test::Fragenpruefer;
using test::Lauf;

// The answer-key layout: letters, amounts, no topic and author columns.
const QByteArray kLoesungsblatt = "Frage;Antwort A;Antwort B;Antwort C;Antwort D;Lösung;Min;Max\r\n"
                                  "Welche Farbe hat Gras?;Lila;Grün;Orange;Braun;b;0;1000\r\n"
                                  "\"Wie viele Beine\nhat eine Spinne?\";6;8;10;12;B;1000;8000\r\n"
                                  "Wie heißt die Hauptstadt von Frankreich?;Paris;Lyon;Nizza;Metz;A;8000;500000\r\n";

QByteArray Lesen(const QString& pfad)
{
    QFile datei(pfad);
    EXPECT_TRUE(datei.open(QIODevice::ReadOnly)) << pfad.toStdString();
    return datei.readAll();
}

// The file is exactly what the designer writes for its questions, so that the designer's
// import takes every question whole, after the questions already there.
TEST_F(Fragenpruefer, UmgewandelteTabelleHatGenauDasLayoutDesDesigners)
{
    const QByteArray mitThemen = "Frage;Richtig;Falsch 1;Falsch 2;Falsch 3;Stufe;Thema;Autor\r\n"
                                 "Was ist rund?;Ball;Buch;Brett;Stift;1;Sport;Frau Weiß\r\n"
                                 "Was ist grün?;Gras;Schnee;Milch;Mehl;2;Natur;Herr Groß\r\n";
    for (const auto& [name, tabelle] : {std::pair{"loesung.csv", kLoesungsblatt}, std::pair{"themen.csv", mitThemen}}) {
        SCOPED_TRACE(name);
        const QString ziel = ordner_.filePath(QStringLiteral("fragen.txt"));
        const Lauf lauf = Starten({QStringLiteral("--speichern"), ziel, Ablegen(QString::fromUtf8(name), tabelle)});
        ASSERT_EQ(lauf.Rueckgabe, 0) << lauf.Ausgabe.toStdString();
        const QByteArray datei = Lesen(ziel);
        test::Ladung spiel;
        ASSERT_FALSE(spiel.Laden(datei));
        EXPECT_TRUE(spiel.dialoge.Texte().isEmpty());
        EXPECT_EQ(FragenSchreiben(spiel.bestand), datei);

        test::Ladung designer;
        ASSERT_FALSE(designer.Laden(datei));
        const Importergebnis importiert = FragenImportierenBytes(datei, designer.bestand);
        ASSERT_EQ(importiert.Fragenzahl, 2 * spiel.bestand.Fragenzahl);
        for (int n = 1; n <= spiel.bestand.Fragenzahl; ++n) {
            Frage kopie = designer.bestand.Slot(n + spiel.bestand.Fragenzahl);
            kopie.Nummer = spiel.bestand.Slot(n).Nummer;
            EXPECT_EQ(kopie, spiel.bestand.Slot(n)) << n;
        }
    }
}

// Sheet, file, sheet, file: the title given once travels with the sheet, the sheet keeps
// its layout, and the second file is the first byte for byte.
TEST_F(Fragenpruefer, LoesungsblattHinUndZurueckAendertNichts)
{
    const QString t1 = ordner_.filePath(QStringLiteral("t1.txt"));
    const QString t1csv = ordner_.filePath(QStringLiteral("t1.csv"));
    const QString t1b = ordner_.filePath(QStringLiteral("t1b.txt"));
    Lauf lauf = Starten({QStringLiteral("--titel"), QStringLiteral("Bio 7a"), QStringLiteral("--speichern"), t1,
                         Ablegen(QStringLiteral("Loesung.csv"), kLoesungsblatt)});
    ASSERT_EQ(lauf.Rueckgabe, 0) << lauf.Ausgabe.toStdString();
    lauf = Starten({QStringLiteral("--csv"), t1csv, t1});
    ASSERT_EQ(lauf.Rueckgabe, 0) << lauf.Ausgabe.toStdString();
    lauf = Starten({QStringLiteral("--speichern"), t1b, t1csv});
    ASSERT_EQ(lauf.Rueckgabe, 0) << lauf.Ausgabe.toStdString();

    EXPECT_EQ(Lesen(t1b), Lesen(t1));
    EXPECT_TRUE(Lesen(t1).startsWith("[Thema]\r\nThema=Bio 7a\r\n"));
    EXPECT_TRUE(Lesen(t1csv).startsWith("\xef\xbb\xbf"));
    const QString blatt = QString::fromUtf8(Lesen(t1csv));
    EXPECT_TRUE(blatt.startsWith(QStringLiteral("Frage;Antwort A;Antwort B;Antwort C;Antwort D;Lösung;Min;Max;Thema\r\n")))
        << blatt.toStdString();
    EXPECT_TRUE(blatt.contains(QStringLiteral("Welche Farbe hat Gras?;Lila;Grün;Orange;Braun;B;0;1000;Bio 7a\r\n")))
        << blatt.toStdString();

    // The other layout on request, and the file still the same.
    const QString t2csv = ordner_.filePath(QStringLiteral("t2.csv"));
    lauf = Starten({QStringLiteral("--spalten"), QStringLiteral("richtig"), QStringLiteral("--csv"), t2csv, t1});
    ASSERT_EQ(lauf.Rueckgabe, 0) << lauf.Ausgabe.toStdString() << lauf.Fehlerausgabe.toStdString();
    EXPECT_TRUE(QString::fromUtf8(Lesen(t2csv)).startsWith(QStringLiteral("Frage;Richtig;Falsch 1;Falsch 2;Falsch 3;Stufe;Thema\r\n")));
    const QString t2 = ordner_.filePath(QStringLiteral("t2.txt"));
    ASSERT_EQ(Starten({QStringLiteral("--speichern"), t2, t2csv}).Rueckgabe, 0);
    test::Ladung eins;
    test::Ladung zwei;
    ASSERT_FALSE(eins.Laden(Lesen(t1)));
    ASSERT_FALSE(zwei.Laden(Lesen(t2)));
    EXPECT_EQ(zwei.bestand.Thema, eins.bestand.Thema);
    for (int n = 1; n <= 3; ++n) {
        const Frage& a = eins.bestand.Slot(n);
        const Frage& b = zwei.bestand.Slot(n);
        EXPECT_EQ(std::tie(a.FZ1, a.FZ2, a.Min, a.Max), std::tie(b.FZ1, b.FZ2, b.Min, b.Max));
        EXPECT_EQ(QStringList(a.Antwort.begin(), a.Antwort.end()).filter(QRegularExpression(QStringLiteral("^1"))),
                  QStringList(b.Antwort.begin(), b.Antwort.end()).filter(QRegularExpression(QStringLiteral("^1"))));
    }
}

// A table is known by its header row, whatever its name ends with; a file that is
// neither a table nor a question file is refused and nothing is written.
TEST_F(Fragenpruefer, TabelleAmInhaltErkanntUndFremdeDateiAbgewiesen)
{
    const QByteArray tab = "Frage\tRichtig\tFalsch 1\tFalsch 2\tFalsch 3\tStufe\r\nWas ist rund?\tBall\tBuch\tBrett\tStift\t1-15\r\n";
    for (const char* name : {"liste.txt", "liste.tsv"}) {
        SCOPED_TRACE(name);
        const QString ziel = ordner_.filePath(QStringLiteral("aus.txt"));
        const Lauf lauf = Starten({QStringLiteral("--speichern"), ziel, Ablegen(QString::fromUtf8(name), tab)});
        EXPECT_EQ(lauf.Rueckgabe, 0) << lauf.Ausgabe.toStdString();
        EXPECT_TRUE(Lesen(ziel).contains("FZ1=Was ist rund?\r\n"));
    }
    const QString ziel = ordner_.filePath(QStringLiteral("leer.txt"));
    const Lauf lauf = Starten({QStringLiteral("--speichern"), ziel,
                               Ablegen(QStringLiteral("einkauf.txt"), "Milch\r\nBrot\r\nK\xe4se\r\n")});
    EXPECT_NE(lauf.Rueckgabe, 0);
    EXPECT_TRUE((lauf.Ausgabe + lauf.Fehlerausgabe).contains(QStringLiteral("weder eine Fragendatei noch eine Tabelle")))
        << lauf.Ausgabe.toStdString() << lauf.Fehlerausgabe.toStdString();
    EXPECT_FALSE(QFileInfo::exists(ziel));
}

// The checker says which files it wrote, calls a table a table, names the line break
// that makes a question too long, and warns of a right answer that is also a wrong one.
TEST_F(Fragenpruefer, SagtWasGeschahUndWarum)
{
    const QString tabelle = Ablegen(QStringLiteral("klasse.csv"),
                                    "Frage;Richtig;Falsch 1;Falsch 2;Falsch 3;Stufe\r\n"
                                    "Was ist rund?;Ball;Buch;Ball;Stift;1-15\r\n"
                                    "\"Eins\nZwei\nDrei\nVier\";a;b;c;d;1\r\n");
    const QString txt = ordner_.filePath(QStringLiteral("klasse.txt"));
    const QString html = ordner_.filePath(QStringLiteral("klasse.html"));
    const Lauf lauf = Starten({QStringLiteral("--trotzdem"), QStringLiteral("--speichern"), txt, QStringLiteral("--html"),
                               html, tabelle});
    EXPECT_EQ(lauf.Rueckgabe, 0) << lauf.Ausgabe.toStdString();
    EXPECT_TRUE(lauf.Ausgabe.contains(QStringLiteral("Geschrieben: %1").arg(txt))) << lauf.Ausgabe.toStdString();
    EXPECT_TRUE(lauf.Ausgabe.contains(QStringLiteral("Geschrieben: %1").arg(html))) << lauf.Ausgabe.toStdString();
    EXPECT_FALSE(lauf.Ausgabe.contains(QStringLiteral("Fragendatei: %1").arg(tabelle))) << lauf.Ausgabe.toStdString();
    EXPECT_TRUE(lauf.Ausgabe.contains(QStringLiteral("Zeile 3: der Fragetext hat 4 Zeilen"))) << lauf.Ausgabe.toStdString();
    EXPECT_TRUE(lauf.Ausgabe.contains(QStringLiteral("„Vier“"))) << lauf.Ausgabe.toStdString();
    EXPECT_TRUE(lauf.Ausgabe.contains(QStringLiteral("Zeile 2: die richtige Antwort „Ball“ steht auch in der Spalte „Falsch 2“")))
        << lauf.Ausgabe.toStdString();
    // The mark stays beside its answer: the answer's text and the mark share one box.
    EXPECT_TRUE(QString::fromUtf8(Lesen(html)).contains(QStringLiteral("<li class=\"richtig\"><span class=\"b\">A</span>"
                                                                       "<span class=\"t\">Ball</span><span class=\"marke\">")));
}

}  // namespace
}  // namespace quivora
