// The designer loses nothing a file holds and changes nothing without a word: faulty
// files open whole, imports check the file first, saving asks where it would replace
// or overwrite something.
#include "DesignerUmgebung.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <tuple>

namespace quivora::test {
namespace {

QByteArray Lesen(const QString& pfad)
{
    QFile datei(pfad);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
}

void Schreiben(const QString& pfad, const QByteArray& bytes)
{
    QFile datei(pfad);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write(bytes);
}

QByteArray Abschnitt(int k, const QByteArray& antwort3 = "0drei")
{
    const QByteArray n = QByteArray::number(k);
    return "[" + n + "]\r\nFZ1=Frage " + n + "\r\nFZ2=\r\nFZ3=\r\nMin=0\r\nMax=1000\r\nAntwort_1=1eins\r\n"
           "Antwort_2=0zwei\r\nAntwort_3=" + antwort3 + "\r\nAntwort_4=0vier\r\n\r\n";
}

// n questions "Frage k"; question fehler (if any) has an empty third answer.
QByteArray Datei(int n, int fehler = 0)
{
    QByteArray b = "[Thema]\r\nThema=Erdkunde\r\nFragen=" + QByteArray::number(n) + "\r\nAutor=Fachschaft\r\n\r\n";
    for (int k = 1; k <= n; ++k)
        b += Abschnitt(k, k == fehler ? "" : "0drei");
    return b;
}

struct Umgebung : DesignerUmgebung {
    QTemporaryDir ordner;
    QString Pfad(const QString& name) const { return ordner.filePath(name); }
};

// A file the game stops at (question 10 has an empty answer) opens with all its
// questions, says where the fault is, and saving it writes every question back.
TEST(Verlustfrei, DateiMitFehlerOeffnetGanzUndSpeichertAlles)
{
    for (const bool ausDemSpiel : {true, false}) {
        SCOPED_TRACE(ausDemSpiel ? "Öffnen im Spiel abgebrochen" : "Öffnen im Designer");
        Umgebung u;
        const QString pfad = u.Pfad(QStringLiteral("Erdkunde.txt"));
        Schreiben(pfad, Datei(12, 10));
        if (ausDemSpiel) {
            // The game's start sequence loads the file and stops at question 10.
            u.bestand.Fragendatei = pfad;
            FragenEinlesen(pfad, u.bestand, u.dialoge, u.ziel);
            u.dialoge.Protokoll.clear();
            u.designer.Oeffnen();
        } else {
            u.Fuellen(2);
            u.dialoge.Dateien = {pfad};
            u.designer.ffnen1Click();
        }
        EXPECT_EQ(u.bestand.Fragenzahl, 12);
        EXPECT_EQ(u.bestand.Slot(11).FZ1, "Frage 11");
        EXPECT_EQ(u.bestand.Slot(12).FZ1, "Frage 12");
        ASSERT_FALSE(u.dialoge.Texte().isEmpty());
        EXPECT_TRUE(u.dialoge.Texte().last().contains(QStringLiteral("Frage 10"))) << u.dialoge.Texte().last().toStdString();
        EXPECT_EQ(u.form.FragenPointer.Caption, "10");  // shown where the fault is

        u.designer.Speichern1Click();
        const QByteArray gespeichert = Lesen(pfad);
        EXPECT_TRUE(gespeichert.contains("[12]\r\nFZ1=Frage 12\r\n")) << gespeichert.toStdString();
        EXPECT_TRUE(gespeichert.contains("Antwort_4=0vier\r\n\r\n[11]"));
        EXPECT_GE(gespeichert.size(), Datei(12, 10).size());
    }
}

// A file with a fault imports nothing; the box names the file and the reason.
TEST(Verlustfrei, ImportPrueftDieDateiUndNenntDenGrund)
{
    QByteArray leerzeile = Datei(3);
    leerzeile.replace("[2]\r\n", "[2]\r\n\r\n");
    QByteArray ohneFz3 = Datei(3);
    ohneFz3.replace("[2]\r\nFZ1=Frage 2\r\nFZ2=\r\nFZ3=\r\n", "[2]\r\nFZ1=Frage 2\r\nFZ2=\r\n");
    QByteArray ohneMarke = Datei(3);
    ohneMarke.replace("Antwort_1=1eins", "Antwort_1=Rot");
    QByteArray punktzahl = Datei(3);
    punktzahl.replace("[3]\r\nFZ1=Frage 3\r\nFZ2=\r\nFZ3=\r\nMin=0", "[3]\r\nFZ1=Frage 3\r\nFZ2=\r\nFZ3=\r\nMin=1.000");
    QByteArray nurLf = Datei(3);
    nurLf.replace("\r\n", "\n");
    nurLf.replace("Antwort_1=1eins", "Antwort_1=eins");
    const std::pair<const char*, QByteArray> faelle[] = {
        {"Leerzeile im Abschnitt", leerzeile},
        {"FZ3 fehlt", ohneFz3},
        {"Antwort ohne Marke", ohneMarke},
        {"1.000", punktzahl},
        {"nur LF und ohne Marke", nurLf},
        {"keine Fragendatei", "Einkaufsliste\r\nÄpfel\r\nBirnen\r\n"},
        {"ohne Fragen", "[Thema]\r\nThema=Leer\r\nFragen=0\r\nAutor=x\r\n\r\n"},
    };
    for (const auto& [name, bytes] : faelle) {
        SCOPED_TRACE(name);
        Umgebung u;
        u.Fuellen(4);
        const QString pfad = u.Pfad(QStringLiteral("import.txt"));
        Schreiben(pfad, bytes);
        u.dialoge.Dateien = {pfad};
        EXPECT_NO_THROW(u.designer.Importieren1Click());
        EXPECT_EQ(u.bestand.Fragenzahl, 4);
        EXPECT_EQ(u.bestand.Slot(5).FZ1, "");
        ASSERT_EQ(u.dialoge.Texte().size(), 1);
        EXPECT_TRUE(u.dialoge.Texte()[0].contains(pfad)) << u.dialoge.Texte()[0].toStdString();
    }
}

// A sound file imports, also when an editor wrote it in UTF-8 or with LF line ends.
TEST(Verlustfrei, ImportLiestUtf8UndLf)
{
    QByteArray utf8 = Datei(2);
    utf8.replace("Frage 2", "\xc3\x84pfel");
    QByteArray lf = Datei(2);
    lf.replace("\r\n", "\n");
    for (const auto& [name, bytes, zeile2] : {std::tuple{"UTF-8", utf8, QStringLiteral("Äpfel")},
                                              std::tuple{"LF", lf, QStringLiteral("Frage 2")}}) {
        SCOPED_TRACE(name);
        Umgebung u;
        u.Fuellen(1);
        Schreiben(u.Pfad(QStringLiteral("i.txt")), bytes);
        u.dialoge.Dateien = {u.Pfad(QStringLiteral("i.txt"))};
        u.designer.Importieren1Click();
        EXPECT_EQ(u.bestand.Fragenzahl, 3);
        EXPECT_EQ(u.bestand.Slot(3).FZ1, zeile2);
        EXPECT_EQ(u.bestand.Slot(3).Antwort[1], "1eins");
    }
}

// "Zurück" with changes that are not saved asks as the close box does.
TEST(Verlustfrei, ZurueckMitAenderungenFragtJaNeinAbbrechen)
{
    using Wahl = Dialoge::Wahl;
    for (const auto& [wahl, verlassen] : {std::pair{Wahl::Abbrechen, false}, std::pair{Wahl::Nein, true}}) {
        Umgebung u;
        u.bestand.Fragendatei = u.Pfad(QStringLiteral("f.txt"));
        u.Fuellen(3);
        u.designer.Anzeigen();
        u.form.E_Antwort_B.Caption = QStringLiteral("geändert");
        u.dialoge.Wahlen = {wahl};
        u.designer.Beenden1Click();
        ASSERT_FALSE(u.dialoge.Protokoll.empty());
        EXPECT_EQ(u.dialoge.Protokoll.back().Art, "JaNeinAbbrechen");
        EXPECT_EQ(u.SpielGezeigt, verlassen ? 1 : 0);
        EXPECT_EQ(u.form.E_Antwort_B.Caption, "geändert");
    }
}

// "Speichern unter" starts in the file's folder, adds ".txt" unless the name ends in it,
// and asks before it replaces a file.
TEST(Verlustfrei, SpeichernUnterHaengtTxtAnUndFragtVorDemErsetzen)
{
    const std::pair<const char*, const char*> namen[] = {
        {"Erdkunde Kl. 7", "Erdkunde Kl. 7.txt"}, {"quiz.TXT", "quiz.TXT"}, {"ohne", "ohne.txt"}};
    for (const auto& [eingabe, datei] : namen) {
        SCOPED_TRACE(eingabe);
        Umgebung u;
        u.bestand.Fragendatei = u.Pfad(QStringLiteral("alt.txt"));
        u.Fuellen(2);
        u.dialoge.Dateien = {u.Pfad(QString::fromUtf8(eingabe))};
        u.designer.Speichernunter1Click();
        EXPECT_EQ(u.dialoge.LetzterStartordner, u.ordner.path());
        EXPECT_TRUE(QFile::exists(u.Pfad(QString::fromUtf8(datei))));
        EXPECT_EQ(u.bestand.Fragendatei, u.Pfad(QString::fromUtf8(datei)));
    }

    Umgebung u;
    u.Fuellen(2);
    const QString vorhanden = u.Pfad(QStringLiteral("da.txt"));
    Schreiben(vorhanden, "fremd");
    u.dialoge.Dateien = {vorhanden};
    u.dialoge.Antworten = {false};
    u.designer.Speichernunter1Click();
    EXPECT_EQ(Lesen(vorhanden), "fremd");
    ASSERT_EQ(u.dialoge.Texte().size(), 1);
    EXPECT_TRUE(u.dialoge.Texte()[0].contains(vorhanden));
}

// A file another program changed since it was opened is not overwritten unasked.
TEST(Verlustfrei, FremdGeaenderteDateiWirdNichtUngefragtUeberschrieben)
{
    Umgebung u;
    const QString pfad = u.Pfad(QStringLiteral("f.txt"));
    Schreiben(pfad, Datei(3));
    u.Fuellen(1);
    u.dialoge.Dateien = {pfad};
    u.designer.ffnen1Click();
    QByteArray fremd = Datei(4);
    Schreiben(pfad, fremd);
    u.form.E_Antwort_B.Caption = QStringLiteral("geändert");
    u.dialoge.Antworten = {false};
    u.designer.Speichern1Click();
    EXPECT_EQ(Lesen(pfad), fremd);
    ASSERT_EQ(u.dialoge.Texte().size(), 1);
    EXPECT_TRUE(u.dialoge.Texte()[0].contains(QStringLiteral("geändert"))) << u.dialoge.Texte()[0].toStdString();

    // Saved once more after the teacher said yes, the next save does not ask again.
    u.dialoge.Antworten = {true};
    u.designer.Speichern1Click();
    EXPECT_NE(Lesen(pfad), fremd);
    u.designer.Speichern1Click();
    EXPECT_EQ(u.dialoge.Texte().size(), 2);
}

// What the designer writes reads back as it was written: no TAB after an answer's last
// row, no blanks at the ends of question lines, so reopening and saving changes nothing.
TEST(Verlustfrei, GespeicherteDateiBleibtBeimNaechstenSpeichernGleich)
{
    Umgebung u;
    const QString pfad = u.Pfad(QStringLiteral("f.txt"));
    u.bestand.Fragendatei = pfad;
    u.Fuellen(2);
    u.form.Fragentext.Caption = QStringLiteral("Welcher Fluss   \r\nfließt durch Köln? \r\n");
    u.form.E_Antwort_A.Caption = QStringLiteral("Rhein\r\n");
    u.form.E_Antwort_B.Caption = QStringLiteral("Elbe\r\nMain");
    u.designer.Speichern1Click();
    const QByteArray erst = Lesen(pfad);
    EXPECT_FALSE(erst.contains("\t\r\n")) << erst.toStdString();
    EXPECT_FALSE(erst.contains(" \r\n")) << erst.toStdString();
    EXPECT_TRUE(erst.contains("Antwort_2=0Elbe\tMain\r\n"));

    // Reopened, the edited question is taken over again unchanged.
    u.dialoge.Dateien = {pfad};
    u.designer.ffnen1Click();
    u.form.E_Antwort_C.Caption += QStringLiteral("x");
    u.designer.UpDownFragenPfeil(true);
    u.designer.UpDownFragenPfeil(false);
    u.form.E_Antwort_C.Caption.chop(1);
    u.designer.Speichern1Click();
    EXPECT_EQ(Lesen(pfad), erst);
}

// The search ignores soft hyphens and never matches the hidden flag of an answer.
TEST(Verlustfrei, SucheUeberSiehtWeichesTrennzeichenUndMarke)
{
    struct Fall {
        const char* begriff;
        int gefunden;  // 0: none
    };
    const Fall faelle[] = {{"dampfschiff", 2}, {"1A", 0}, {"0X", 0}, {"X3", 3}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.begriff);
        DesignerUmgebung u;
        u.Fuellen(3);
        u.bestand.Slot(2).FZ2 = QStringLiteral("Dampf\u00ADschiff");
        u.designer.Button_SuchenClick();
        u.form.SuchBegriffE.Caption = QString::fromUtf8(fall.begriff);
        u.designer.Button_SuchenClick();
        EXPECT_EQ(u.form.SuchBegriffE.Visible, fall.gefunden != 0);
        EXPECT_EQ(u.designer.Zustand.FragenNummer, fall.gefunden ? fall.gefunden : 1);
    }
}

}  // namespace
}  // namespace quivora::test
