// The start sequence: selection file, open dialog, loading, and the "Datei" menu.
#include "hilfen/SpielUmgebung.h"

#include "dateien/Fehler.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace quivora {
namespace {

using test::SpielUmgebung;

// Runs the start sequence of the game window against a temporary folder that plays the Windows
// directory. FormActivate evaluates the switches, begins the session and then gets a question file
// from /D or from the open dialog, whose start folder comes from the selection file. The fake
// dialogs hand out queued file names, count an empty queue as cancelled and log what was shown, so
// the tests can check both the order of the steps and the texts. Later tests load real question
// files and tables through the same path.
const QString kStandardOrdner = QStringLiteral("/usr/share/quivora/fragen");

void Schreiben(const QString& pfad, const QByteArray& inhalt)
{
    QFile datei(pfad);
    // The file is opened without text mode, so line ends and single bytes arrive on disk as given.
    // A failed ASSERT leaves only this helper and the calling test goes on, though it is marked as
    // failed. The destructor closes the file before the game reads it.
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write(inhalt);
}

// A game window whose Windows directory is a temporary folder.
struct Start : ::testing::Test {
    explicit Start(QStringList parameter = {}) : u(std::move(parameter))
    {
        // Set to a known path, so that a fallback to the default folder can be told from an empty
        // start folder.
        u.spiel.StandardOrdner = kStandardOrdner;
        // The folder is asked for at each call, so a test can still replace the function or write
        // the selection file after construction.
        u.spiel.Anbindung.WindowsVerzeichnis = [this] { return ordner.path(); };
    }
    QString Ini() const { return ordner.filePath(QStringLiteral("DURUDOVU.INI")); }

    // Declared before the game so that it is built first and removed last: the folder exists for
    // as long as the game can ask for it.
    QTemporaryDir ordner;
    SpielUmgebung u;
};

struct AuswahlFall {
    // Becomes part of the test's name, so it must be unique and made of letters and digits.
    const char* name;
    std::optional<QByteArray> inhalt;  // none: no selection file
    QString startordner;
};

class Auswahldatei : public Start, public ::testing::WithParamInterface<AuswahlFall> {};

TEST_P(Auswahldatei, BestimmtDenStartordnerDesOeffnenDialogs)
{
    if (GetParam().inhalt)
        Schreiben(Ini(), *GetParam().inhalt);
    // No file is queued, so the dialog is cancelled after it has logged its start folder and
    // filter.
    u.spiel.FormActivate();
    // The form's property and the folder the dialog really received are checked separately.
    EXPECT_EQ(u.form.OpenDialog1InitialDir, GetParam().startordner);
    EXPECT_EQ(u.dialoge.LetzterStartordner, GetParam().startordner);
    EXPECT_EQ(u.dialoge.LetzterFilter,
              QStringLiteral("Fragendateien und Tabellen|*.txt;*.csv|Fragendateien|*.txt|Tabellen|*.csv"));
}

// A missing file gives the default folder, but an empty file or first line gives an empty one. A
// line that is valid UTF-8 is read as such, otherwise all of it as Windows-1252: in C3 A4 80 E4
// the first two bytes would be an "ä", but the lone 80 spoils the line and it reads "Ã¤€ä". The
// "c" is written \x63 because a plain c would be taken into the hex escape before it.
INSTANTIATE_TEST_SUITE_P(
    Start, Auswahldatei,
    ::testing::Values(
        AuswahlFall{"fehlt", std::nullopt, kStandardOrdner},
        AuswahlFall{"ersteZeileWoertlich", QByteArray(" D:\\Fragen \r\nzweite Zeile\r\n"), " D:\\Fragen "},
        AuswahlFall{"ohneZeilenende", QByteArray("/home/lehrer/quiz"), "/home/lehrer/quiz"},
        AuswahlFall{"windows1252", QByteArray("C:\\F\xe4\x63her\r\n"), QStringLiteral("C:\\Fächer")},
        // An empty first line: the dialog starts in its own default folder.
        AuswahlFall{"leereErsteZeile", QByteArray("\r\nC:\\QVR\r\n"), ""},
        AuswahlFall{"leereDatei", QByteArray(), ""},
        // Written on Linux: LF alone ends the line, and UTF-8 reads as UTF-8.
        AuswahlFall{"nurLf", QByteArray("/home/lehrer/quiz\n/anderer\n"), "/home/lehrer/quiz"},
        AuswahlFall{"utf8", QByteArray("/home/lehrer/F\xc3\xa4\x63her \xe2\x82\xac\n"), QStringLiteral("/home/lehrer/Fächer €")},
        AuswahlFall{"keinGueltigesUtf8", QByteArray("C:\\\xc3\xa4\x80\xe4\r\n"), QStringLiteral("C:\\Ã¤€ä")},
        AuswahlFall{"ctrlZ", QByteArray("C:\\QVR\x1a\r\n"), QStringLiteral("C:\\QVR")},
        // A line longer than any path is cut.
        AuswahlFall{"langeZeile", QByteArray(100000, 'x') + "\r\n", QString(kAuswahlzeileMax, u'x')}),
    [](const auto& info) { return std::string(info.param.name); });

// A pipe or a device as the selection file counts as none: nothing waits or floods memory.
TEST_F(Start, PipeOderGeraetAlsAuswahldateiGibtDenAusweichordner)
{
    // Opening a pipe for reading normally waits for a writer, and none comes here. The alarm ends
    // the process after 20 seconds, so a hang shows up as a failure.
    ASSERT_EQ(::mkfifo(QFile::encodeName(Ini()).constData(), 0644), 0);
    ::alarm(20);
    EXPECT_EQ(u.spiel.AuswahlordnerLesen(), kStandardOrdner);
    ::alarm(0);
    // The pipe has to go first, because symlink fails when the path exists. The link leads to a
    // device that delivers zero bytes without end, so a search for the end of the line would not
    // finish.
    QFile::remove(Ini());
    ASSERT_EQ(::symlink("/dev/zero", QFile::encodeName(Ini()).constData()), 0);
    EXPECT_EQ(u.spiel.AuswahlordnerLesen(), kStandardOrdner);
}

TEST_F(Start, FehlendesOderZuLangesVerzeichnisGibtDenAusweichordner)
{
    // A readable file lies in the real folder, so a wrong return to that folder would show up as
    // "nie gelesen".
    Schreiben(Ini(), "nie gelesen\r\n");
    // The second path is the folder plus 151 characters, which is past the limit of 143 whatever
    // the folder's own length.
    for (const QString& verzeichnis : {QString(), ordner.path() + u'/' + QString(150, u'x')}) {
        u.spiel.Anbindung.WindowsVerzeichnis = [verzeichnis] { return verzeichnis; };
        EXPECT_EQ(u.spiel.WindowsVerzeichnis(), QString());
        // Without a directory the result is empty and not "/DURUDOVU.INI", which would point at
        // the root folder.
        EXPECT_EQ(u.spiel.WindowsDatei(QStringLiteral("DURUDOVU.INI")), QString());
        EXPECT_EQ(u.spiel.AuswahlordnerLesen(), kStandardOrdner);
    }
}

TEST(WindowsVerzeichnis, GrenzeBei144Zeichen)
{
    SpielUmgebung u;
    // 143 characters is the longest directory accepted and 144 counts as none. The limit applies
    // to the directory alone: the file path built from it may be longer.
    const QString kurz(143, u'a');
    const QString lang(144, u'a');
    u.spiel.Anbindung.WindowsVerzeichnis = [&] { return kurz; };
    EXPECT_EQ(u.spiel.WindowsVerzeichnis(), kurz);
    EXPECT_EQ(u.spiel.WindowsDatei(QStringLiteral("QVBestenliste.TXT")), kurz + QStringLiteral("/QVBestenliste.TXT"));
    u.spiel.Anbindung.WindowsVerzeichnis = [&] { return lang; };
    EXPECT_EQ(u.spiel.WindowsVerzeichnis(), QString());
}

TEST(WindowsVerzeichnis, OhneAnbindungDerKonfigurationsordner)
{
    // Test mode moves the standard paths away from the user's own configuration. It holds for the
    // whole process, so it is switched off before the ASSERT, which could leave the test early.
    QStandardPaths::setTestModeEnabled(true);
    SpielUmgebung u;
    const QString ordner = u.spiel.WindowsVerzeichnis();
    QStandardPaths::setTestModeEnabled(false);
    ASSERT_FALSE(ordner.isEmpty());
    EXPECT_TRUE(QDir(ordner).exists());
}

TEST_F(Start, AbbrechenDesDialogsBeendetDasProgramm)
{
    // A cancelled dialog must leave the earlier file name in place.
    u.bestand.Fragendatei = QStringLiteral("alt.txt");
    u.spiel.FormActivate();
    EXPECT_TRUE(u.form.SchliessenAngefordert);
    EXPECT_EQ(u.bestand.Fragendatei, QStringLiteral("alt.txt"));

    // Also when the sequence comes from "Fragendatei öffnen".
    SpielUmgebung v;
    v.spiel.Fragendateiauswaehlen1Click();
    EXPECT_TRUE(v.form.SchliessenAngefordert);
}

TEST_F(Start, SchalterVorDerSitzungDannDerDialog)
{
    // The fixture's own game has no switches, so this test builds a second one.
    SpielUmgebung w({"/B3"});
    int geladen = 0;
    w.spiel.Anbindung.BestenlisteLaden = [&] { ++geladen; };
    // Leftovers of an earlier session that the start sequence has to clear.
    w.zustand.Gesamtgewinn = 5000;
    w.bestand.Fragenzahl = 12;
    w.spiel.FormActivate();

    EXPECT_EQ(geladen, 1);
    // SitzungBeginnen ran after the evaluation: the new games-per-player count holds.
    EXPECT_EQ(w.zustand.RestSpiele, 3);
    EXPECT_EQ(w.zustand.Gesamtgewinn, 0);
    EXPECT_EQ(w.bestand.Fragenzahl, 0);
    EXPECT_EQ(w.form.OuterWidth, 800);
    // An ASSERT, because the next line reads entry 0. The single entry also shows that valid
    // switches open no message box.
    ASSERT_EQ(w.dialoge.Protokoll.size(), 1u);
    EXPECT_EQ(w.dialoge.Protokoll[0].Art, QStringLiteral("Oeffnen"));
}

TEST_F(Start, SchalterfehlerEinmalUeberDemSpielbereitenFenster)
{
    SpielUmgebung w({"/K3s", "/Bx"});
    // The creation state shows placeholders and green fields; the box must not.
    bool bereit = false;
    // Runs while a box is on screen and records the window's state at that moment; checking after
    // FormActivate would come too late.
    w.dialoge.BeimZeigen = [&w, &bereit](const test::FakeDialoge::Eintrag&) {
        bereit = w.form.OuterWidth == 800 && !w.form.AGruen.Visible && w.form.Antwort_A.Caption.isEmpty();
    };
    w.spiel.FormActivate();
    // The second activation must not repeat the messages. Each bad switch has a box of its own, in
    // the order of the switches, quoting the text after its letter: /K3s gives '3s'.
    w.spiel.FormActivate();
    EXPECT_TRUE(bereit);
    EXPECT_EQ(w.dialoge.Texte(),
              (QStringList{"'3s' ist kein gültiger Integerwert\n"
                           "Schalter K: Anzeigedauer in Millisekunden, zum Beispiel /K3000",
                           "'x' ist kein gültiger Integerwert\n"
                           "Schalter B: Anzahl der Spiele je Spieler, zum Beispiel /B3"}));
}

TEST_F(Start, MitDOhneDialog)
{
    // The named file does not exist. Even so the sequence neither falls back to the dialog nor
    // closes the window; other boxes may be logged, so only the open dialog is ruled out.
    SpielUmgebung w({"/D" + ordner.filePath(QStringLiteral("fehlt.txt"))});
    w.spiel.FormActivate();
    EXPECT_FALSE(w.form.SchliessenAngefordert);
    for (const auto& eintrag : w.dialoge.Protokoll)
        EXPECT_NE(eintrag.Art, QStringLiteral("Oeffnen"));
}

TEST(Dateimenue, FragendateiBearbeitenVerbirgtDasFensterUndOeffnetDenDesigner)
{
    SpielUmgebung u;
    // Starts as true, so the test also fails if the designer is not opened at all. The window must
    // be hidden before that call, not after it.
    bool sichtbarBeimOeffnen = true;
    u.spiel.Anbindung.DesignerOeffnen = [&] { sichtbarBeimOeffnen = u.form.FensterSichtbar; };
    u.spiel.Fragendateibearbeiten1Click();
    EXPECT_FALSE(u.form.FensterSichtbar);
    EXPECT_FALSE(sichtbarBeimOeffnen);
}

// Loading through the real loader.

const QByteArray kBeispiel =
    "[Thema]\r\nThema=Erdkunde Klasse 7\r\nFragen=2\r\nAutor=Fachschaft Erdkunde\r\n\r\n"
    "[1]\r\nFZ1=Welcher Fluss flie\xdft\r\nFZ2=durch K\xf6ln?\r\nFZ3=\r\nMin=0\r\nMax=1000\r\n"
    "Antwort_1=0Elbe\r\nAntwort_2=1Rhein\r\nAntwort_3=0Donau\r\nAntwort_4=0Weser\r\n\r\n"
    "[2]\r\nFZ1=Wie hei\xdft die Hauptstadt\r\nFZ2=von Frankreich?\r\nFZ3=\r\nMin=1000\r\nMax=500000\r\n"
    "Antwort_1=1Paris\r\nAntwort_2=0Lyon\r\nAntwort_3=0Marseille\r\nAntwort_4=0Nizza\r\n\r\n";

TEST_F(Start, GewaehlteDateiWirdGeladen)
{
    const QString datei = ordner.filePath(QStringLiteral("erdkunde.txt"));
    Schreiben(datei, kBeispiel);
    u.bestand.Slot(1).Benutzt = true;  // used in the previous session
    // The fake dialog returns this queued name as the user's choice.
    u.dialoge.Dateien.push_back(datei);
    u.spiel.FormActivate();

    EXPECT_FALSE(u.form.SchliessenAngefordert);
    EXPECT_EQ(u.bestand.Fragendatei, datei);
    EXPECT_EQ(u.bestand.Fragenzahl, 2);
    // Loading replaces the slot, so the mark from the earlier session is gone.
    EXPECT_FALSE(u.bestand.Slot(1).Benutzt);
    EXPECT_EQ(u.form.Titelzeile.Caption, QStringLiteral("Erdkunde Klasse 7"));
    EXPECT_EQ(u.form.AutorZeile.Caption, QStringLiteral("Fachschaft Erdkunde"));
    EXPECT_TRUE(u.spiel.MauszeigerAnfordern);
    EXPECT_TRUE(u.dialoge.Texte().isEmpty());
}

TEST_F(Start, MitDUndRWirdDieVorgegebeneDateiMitFragenzahlGeladen)
{
    const QString datei = ordner.filePath(QStringLiteral("erdkunde.txt"));
    Schreiben(datei, kBeispiel);
    // The lower-case /r counts like /R and adds the number of questions to the title.
    SpielUmgebung w({"/D" + datei, "/r", "/F"});
    w.spiel.FormActivate();
    EXPECT_EQ(w.form.Titelzeile.Caption, QStringLiteral("Erdkunde Klasse 7, 2 Fragen"));
    EXPECT_FALSE(w.form.Fragendateiauswaehlen1.Enabled);
    EXPECT_TRUE(w.form.Fragendateibearbeiten1.Enabled);

    // Each run reloads the file: the questions used are available again.
    w.spiel.Button_FrageClick();
    w.spiel.FormActivate();
    EXPECT_FALSE(w.bestand.Slot(1).Benutzt);
    EXPECT_EQ(w.form.Titelzeile.Caption, QStringLiteral("Erdkunde Klasse 7, 2 Fragen"));
}

// A spreadsheet table opens directly, by /D or in the dialog: its rows are converted in
// memory, the rows that cannot be are named in one box, and the rest is played.
TEST_F(Start, TabelleWirdDirektGespielt)
{
    const QString tabelle = ordner.filePath(QStringLiteral("Fragen.csv"));
    Schreiben(tabelle, "Frage;Richtig;Falsch 1;Falsch 2;Falsch 3;Stufe;Thema;Autor\r\n"
                       "Welcher Fluss flie\xc3\x9ft durch K\xc3\xb6ln?;Rhein;Elbe;Donau;Weser;1-15;Erdkunde;Frau Wei\xc3\x9f\r\n"
                       "Kaputt?;a;b;c;d;16;Erdkunde;Frau Wei\xc3\x9f\r\n"
                       "Wie viele Beine hat eine Spinne?;8;6;10;4;1-15;Erdkunde;Frau Wei\xc3\x9f\r\n");
    SpielUmgebung w({"/D" + tabelle});
    w.spiel.FormActivate();
    EXPECT_EQ(w.bestand.Fragenzahl, 2);
    EXPECT_EQ(w.form.Titelzeile.Caption, QStringLiteral("Erdkunde"));
    EXPECT_EQ(w.form.AutorZeile.Caption, QStringLiteral("Frau Weiß"));
    EXPECT_EQ(w.bestand.Slot(1).FZ1, QStringLiteral("Welcher Fluss fließt durch Köln?"));
    // The right answer "8" is stored with its marker 1 in front, which gives "18".
    EXPECT_EQ(w.bestand.Slot(2).Antwort[1], QStringLiteral("18"));
    // Stops the test if there is no box, because the next lines read entry 0.
    ASSERT_EQ(w.dialoge.Texte().size(), 1);
    EXPECT_TRUE(w.dialoge.Texte()[0].contains(QStringLiteral("Zeile 3: „16“ in der Spalte „Stufe“ ist keine Stufe")))
        << w.dialoge.Texte()[0].toStdString();
    EXPECT_TRUE(w.dialoge.Texte()[0].contains(QStringLiteral("gespielt wird mit 2 Fragen:")));
    w.spiel.Button_FrageClick();
    EXPECT_FALSE(w.form.Anz_FZ1.Caption.isEmpty());

    // Chosen in the dialog, and saved with another ending: known by its header row.
    const QString alsTxt = ordner.filePath(QStringLiteral("tabelle.txt"));
    Schreiben(alsTxt, "Frage\tRichtig\tFalsch 1\tFalsch 2\tFalsch 3\tStufe\nWas ist rund?\tBall\tBuch\tBrett\tStift\t1\n");
    u.dialoge.Dateien.push_back(alsTxt);
    u.spiel.FormActivate();
    EXPECT_EQ(u.bestand.Fragenzahl, 1);
    // This table has no topic column, so the title is the file's name without its ending.
    EXPECT_EQ(u.form.Titelzeile.Caption, QStringLiteral("tabelle"));
    EXPECT_TRUE(u.dialoge.Texte().isEmpty());
}

TEST_F(Start, KonvertierungsfehlerDesLadersVerlaesstDieSequenz)
{
    const QString datei = ordner.filePath(QStringLiteral("kaputt.txt"));
    // "zwei" is not a number. The loader's exception must leave FormActivate uncaught, so that the
    // caller can deal with it.
    Schreiben(datei, "[Thema]\r\nThema=X\r\nFragen=zwei\r\n");
    u.dialoge.Dateien.push_back(datei);
    EXPECT_THROW(u.spiel.FormActivate(), KonvertierungsFehler);
}

}  // namespace
}  // namespace quivora
