// The winners list through the game window's handlers: games per player, name entry,
// ranking, showing, saving and loading.
#include "hilfen/SpielUmgebung.h"
#include "dateien/Fehler.h"
#include "game/Programmorte.h"
#include "questions/Win1252.h"
#include "winners/Bestenliste.h"
#include "winners/Bestenlistendatei.h"
#include "winners/Rangliste.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace quivora {
namespace {

// Plays whole games through the window's handlers and checks what reaches the winners list, its
// file and the message boxes. Umgebung builds the world of a test: a temporary folder with a
// question file, the game window, and the Bestenliste that shares the window's form, table,
// settings, state and dialogs. A test picks switches, runs the start sequence with FormActivate
// where it needs questions, plays with Spielen and clicks Button_nochmal, which starts another
// game, opens the name field or hands in the name. Answers to dialogs are queued before the
// command that asks; the dialog log then shows what was asked.
constexpr int kEnter = 13;
constexpr int kFragen = 40;

// A missing or unreadable file gives an empty array, so a test can ask whether the list file holds
// a name even when nothing was saved.
QByteArray Lesen(const QString& pfad)
{
    QFile datei(pfad);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
}

// The game window with its winners list, the configuration folder a temporary one
// holding a question file "Erdkunde" of 40 questions that fit every amount and one
// disabled question (Min 1 000 000).
struct Umgebung {
    // u gets the path of the question file before the file exists; the file is written at the end
    // of this constructor and loaded later by the tests. ordner must be declared before u, because
    // the path is needed to build it.
    explicit Umgebung(const QStringList& schalter)
        : u(schalter + QStringList{QStringLiteral("/D") + ordner.filePath(QStringLiteral("fragen.txt"))})
    {
        // The hooks put the configuration folder into ordner and tie the list to the window's
        // start sequence. They capture this, so an Umgebung must stay where it was built.
        u.spiel.Anbindung.WindowsVerzeichnis = [this] { return ordner.path(); };
        u.spiel.Anbindung.BestenlisteLaden = [this] { liste.StartfolgeLaden(); };
        u.spiel.Anbindung.VorDemNeuladen = [this] { return liste.NeuladenBestaetigen(); };
        QString text = QStringLiteral("[Thema]\r\nThema=Erdkunde\r\nFragen=%1\r\nAutor=Test\r\n\r\n").arg(kFragen + 1);
        // %1 stands twice in the section, as its number and in the question text, and one arg call
        // fills both. Questions 1 to 40 get Min 0, number 41 gets 1000000; the first answer is the
        // right one in each of them.
        for (int n = 1; n <= kFragen + 1; ++n)
            text += QStringLiteral("[%1]\r\nFZ1=Frage %1\r\nFZ2=\r\nFZ3=\r\nMin=%2\r\nMax=1000000\r\nAntwort_1=1a\r\n"
                                   "Antwort_2=0b\r\nAntwort_3=0c\r\nAntwort_4=0d\r\n\r\n")
                        .arg(n)
                        .arg(n <= kFragen ? 0 : 1000000);
        QFile datei(ordner.filePath(QStringLiteral("fragen.txt")));
        if (datei.open(QIODevice::WriteOnly))
            datei.write(NachWin1252(text));
    }

    // One game: right answers, each with its climb, then take the money; with
    // falschAmEnde a wrong answer ends the game instead.
    void Spielen(int richtige, bool falschAmEnde = false)
    {
        // The climb after an answer has to run out before the next question. The tests rely on
        // these sums: one right answer 100 €, two 200 €, five 1000 €, none or a wrong one at the
        // end nothing.
        for (int i = 0; i < richtige; ++i) {
            u.FrageBeantworten(true);
            u.ZeigerLaufenLassen();
        }
        if (falschAmEnde) {
            u.FrageBeantworten(false);
            u.ZeigerLaufenLassen();
        } else {
            u.spiel.Button_aufhoerenClick();
        }
    }

    int BenutzteFragen() const
    {
        int benutzt = 0;
        // Stops at 40, because the disabled question 41 is marked as used too and would add one.
        for (int n = 1; n <= kFragen; ++n)
            benutzt += u.bestand.Slot(n).Benutzt ? 1 : 0;
        return benutzt;
    }

    QString Datei() const { return ordner.filePath(QStringLiteral("QVBestenliste.TXT")); }
    // A reference to the live list: a test that compares with an earlier state has to copy it
    // first, as the vorher lists do.
    const QStringList& Plaetze() const { return u.form.Gewinnerliste.Items; }

    QTemporaryDir ordner;
    test::SpielUmgebung u;
    // Built from the parts of u, so it must stand after u: members are built in this order and
    // destroyed in reverse.
    Bestenliste liste{u.form, u.bestand, u.einstellungen, u.zustand, u.dialoge, u.spiel};
};

TEST(Bestenliste, ProgrammstartMitSiebzehnPlatzhaltern)
{
    Umgebung e({});
    EXPECT_EQ(e.Plaetze(), BestenlistePlatzhalter());
}

TEST(Bestenliste, DreiSpieleJeSpielerNamenEingebenSpeichernUndNeuStarten)
{
    // With /B3 a player has three games, so the button reads Noch einmal after the first two and
    // Namen eingeben after the third.
    Umgebung e({QStringLiteral("/B3")});
    e.u.spiel.FormActivate();
    ASSERT_EQ(e.u.bestand.Fragenzahl, kFragen + 1);
    EXPECT_TRUE(e.u.form.Bestenliste2.Visible);
    EXPECT_FALSE(e.u.form.Button_Ende.Visible);
    EXPECT_EQ(e.Plaetze(), BestenlistePlatzhalter());  // no list file yet: silently nothing

    // Three games: 100 €, 0 €, 200 €; the total carries over, the used questions stay used.
    e.Spielen(1);
    EXPECT_EQ(e.u.form.Button_nochmal.Caption, QStringLiteral("Noch einmal"));
    e.liste.Button_nochmalClick();
    EXPECT_FALSE(e.u.form.Button_nochmal.Visible);
    EXPECT_TRUE(e.u.form.Button_Frage.Visible);
    EXPECT_EQ(e.u.zustand.Gesamtgewinn, 100);
    EXPECT_EQ(e.BenutzteFragen(), 1);

    e.Spielen(0, true);
    EXPECT_EQ(e.u.form.Button_nochmal.Caption, QStringLiteral("Noch einmal"));
    e.liste.Button_nochmalClick();
    e.Spielen(2);
    EXPECT_EQ(e.u.form.Button_nochmal.Caption, QStringLiteral("Namen eingeben"));
    // 100 + 0 + 200 = 300 €, and 1 + 1 + 2 = 4 used questions: a wrong answer earns nothing but
    // uses up its question.
    EXPECT_EQ(e.u.zustand.Gesamtgewinn, 300);
    EXPECT_EQ(e.BenutzteFragen(), 4);

    // The first click asks for the name; the board stays as it is.
    e.liste.Button_nochmalClick();
    EXPECT_TRUE(e.u.form.NamenEingabe.Visible);
    EXPECT_EQ(e.u.form.NamenEingabe.Caption, QStringLiteral("Gib hier deinen Namen ein!"));
    EXPECT_TRUE(e.u.form.NamenEingabe.FokusAnfordern);
    EXPECT_EQ(e.u.form.Button_nochmal.Caption, QStringLiteral("Namen eingeben"));
    EXPECT_TRUE(e.u.form.Gewinntafel.Visible);

    // Enter with the prompt still there: the field keeps the focus, nothing else happens.
    e.u.form.NamenEingabe.FokusAnfordern = false;
    e.liste.NamenEingabeKeyDown(kEnter);
    EXPECT_TRUE(e.u.form.NamenEingabe.FokusAnfordern);
    EXPECT_TRUE(e.u.form.NamenEingabe.Visible);
    EXPECT_EQ(e.u.zustand.Gesamtgewinn, 300);
    EXPECT_EQ(e.Plaetze(), BestenlistePlatzhalter());

    e.u.form.NamenEingabe.Caption = QStringLiteral("Anna");
    e.liste.NamenEingabeKeyDown(kEnter);
    // The amount stands right-aligned in 7 characters, followed by the € sign, then the name
    // right-aligned in 15, a colon and the theme of the question file.
    const QString anna = QStringLiteral("    300 €            Anna: Erdkunde");
    EXPECT_EQ(e.Plaetze()[0], anna);
    // The list keeps its 17 places: the new entry goes in at 0, placeholders 0 to 15 move to
    // places 1 to 16, and the last placeholder drops out.
    EXPECT_EQ(e.Plaetze().mid(1), BestenlistePlatzhalter().mid(0, 16));  // moved one down
    EXPECT_FALSE(e.u.form.NamenEingabe.Visible);
    EXPECT_EQ(e.u.zustand.Gesamtgewinn, 0);
    EXPECT_EQ(e.u.form.GGAnzeiger.Caption, QStringLiteral("Neuer Spieler"));
    EXPECT_EQ(e.u.zustand.RestSpiele, 3);
    EXPECT_FALSE(e.u.form.Gewinnerliste.Visible);
    EXPECT_TRUE(e.u.form.Button_Frage.Visible);
    EXPECT_FALSE(e.u.form.Gewinntafel.Visible);
    // Every question can be asked again, except the disabled one.
    EXPECT_EQ(e.BenutzteFragen(), 0);
    EXPECT_TRUE(e.u.bestand.Slot(kFragen + 1).Benutzt);

    // The second player wins nothing: asked for a name, but not entered.
    for (int spiel = 0; spiel < 3; ++spiel) {
        // Spielen(0) takes the money before any answer. The click after the third game already
        // opens the name field, so the click below the loop hands in the name.
        e.Spielen(0);
        e.liste.Button_nochmalClick();
    }
    e.u.form.NamenEingabe.Caption = QStringLiteral("Ben");
    e.liste.Button_nochmalClick();
    EXPECT_FALSE(e.u.form.NamenEingabe.Visible);
    EXPECT_EQ(e.Plaetze()[1], Platzhalter(1));
    EXPECT_EQ(e.u.zustand.RestSpiele, 3);

    // Saved, changed, and back as saved after a new start sequence; place 16 is never saved.
    e.liste.speichern1Click();
    EXPECT_EQ(Lesen(e.Datei()).count("\r\n"), 16);
    EXPECT_TRUE(Lesen(e.Datei()).startsWith(NachWin1252(anna) + "\r\n"));
    QStringList geaendert = e.Plaetze();
    // Written straight into the items, past the name entry. The start sequence is expected to
    // replace this line without asking, while place 16, which the file does not have, keeps its
    // text.
    geaendert[0] = QStringLiteral("nicht gespeichert");
    geaendert[16] = QStringLiteral("Platz 16");
    e.u.form.Gewinnerliste.Items = geaendert;
    e.u.spiel.FormActivate();
    EXPECT_EQ(e.Plaetze()[0], anna);
    EXPECT_EQ(e.Plaetze()[16], QStringLiteral("Platz 16"));
    EXPECT_TRUE(e.u.dialoge.Texte().isEmpty());
}

TEST(Bestenliste, OhneWiederholungBleibenFragenBenutzt)
{
    // /N keeps used questions used for the next player: the two from this game still count after
    // the name entry, where /B3 without /N went back to 0.
    Umgebung e({QStringLiteral("/B"), QStringLiteral("/N")});
    e.u.spiel.FormActivate();
    e.Spielen(2);
    EXPECT_EQ(e.u.form.Button_nochmal.Caption, QStringLiteral("Namen eingeben"));  // B alone: one game
    e.liste.Button_nochmalClick();
    e.u.form.NamenEingabe.Caption = QStringLiteral("Cem");
    e.liste.Button_nochmalClick();
    EXPECT_EQ(RangSchluessel(e.Plaetze()[0]), 200);
    EXPECT_EQ(e.BenutzteFragen(), 2);
    EXPECT_EQ(e.u.zustand.RestSpiele, 0);
}

TEST(Bestenliste, LeererOderUnveraenderterNameWirdAbgelehnt)
{
    // Blanks around the prompt do not turn it into a name, and a tab alone counts as empty. The
    // field keeps the refused text exactly as typed.
    for (const QString& name : {QString(), QStringLiteral("   "), QStringLiteral("\t"),
                                QStringLiteral("Gib hier deinen Namen ein!"), QStringLiteral(" Gib hier deinen Namen ein! ")}) {
        SCOPED_TRACE(name.toStdString());
        Umgebung e({QStringLiteral("/B")});
        e.u.spiel.FormActivate();
        e.Spielen(1);
        e.liste.Button_nochmalClick();
        e.u.form.NamenEingabe.Caption = name;
        // Cleared because the first click has already set it; the check below must see the request
        // made by the refusing click.
        e.u.form.NamenEingabe.FokusAnfordern = false;
        e.liste.Button_nochmalClick();
        EXPECT_TRUE(e.u.form.NamenEingabe.FokusAnfordern);
        EXPECT_TRUE(e.u.form.NamenEingabe.Visible);
        EXPECT_EQ(e.u.form.NamenEingabe.Caption, name);
        EXPECT_EQ(e.u.zustand.Gesamtgewinn, 100);
        EXPECT_EQ(e.Plaetze(), BestenlistePlatzhalter());
    }
}

TEST(Bestenliste, NameBehaeltSeineLeerzeichenUndWirdAufgefuellt)
{
    Umgebung e({QStringLiteral("/B")});
    e.u.spiel.FormActivate();
    e.Spielen(5);
    e.liste.Button_nochmalClick();
    e.u.form.NamenEingabe.Caption = QStringLiteral(" Bo ");
    e.liste.Button_nochmalClick();
    // The name with its own two blanks has 4 characters and gets 11 more in front to reach 15. The
    // padded form is also written back into the field.
    EXPECT_EQ(e.Plaetze()[0], QStringLiteral("   1000 €             Bo : Erdkunde"));
    EXPECT_EQ(e.u.form.NamenEingabe.Caption, QStringLiteral("            Bo "));
}

TEST(Bestenliste, NurEnterWirktWieDerKnopf)
{
    Umgebung e({QStringLiteral("/B")});
    e.u.spiel.FormActivate();
    e.Spielen(1);
    // Key codes other than 13 must not open the field; Enter then does what the first click on the
    // button does.
    e.liste.NamenEingabeKeyDown(65);
    e.liste.NamenEingabeKeyDown(9);
    EXPECT_FALSE(e.u.form.NamenEingabe.Visible);
    e.liste.NamenEingabeKeyDown(kEnter);
    EXPECT_TRUE(e.u.form.NamenEingabe.Visible);
}

TEST(Bestenliste, OhneBestenlistenmodusStartetDerKnopfDieStartfolge)
{
    Umgebung e({});
    e.u.spiel.FormActivate();
    e.Spielen(1);
    EXPECT_EQ(e.u.form.Button_nochmal.Caption, QStringLiteral("Noch einmal"));
    e.liste.Button_nochmalClick();
    // The file is loaded again: every question is free, no name is asked for.
    EXPECT_EQ(e.BenutzteFragen(), 0);
    EXPECT_FALSE(e.u.form.NamenEingabe.Visible);
    EXPECT_TRUE(e.u.form.Button_Frage.Visible);
    EXPECT_EQ(e.Plaetze(), BestenlistePlatzhalter());
}

TEST(Bestenliste, AnzeigenKlapptAufAuswahlVerbirgt)
{
    Umgebung e({});
    e.liste.anzeigen1Click();
    EXPECT_TRUE(e.u.form.Gewinnerliste.Visible);
    EXPECT_TRUE(e.u.form.Gewinnerliste.AufklappenAnfordern);
    e.liste.GewinnerlisteClick();
    EXPECT_FALSE(e.u.form.Gewinnerliste.Visible);
}

TEST(Bestenliste, LadenOhneDateiIstStill)
{
    Umgebung e({});
    // This line would be lost if a missing file were taken for an empty list. It must stay, and no
    // message may appear.
    e.u.form.Gewinnerliste.Items[0] = QStringLiteral("  500 € x: y");
    const QStringList vorher = e.Plaetze();
    e.liste.laden1Click();
    EXPECT_EQ(e.Plaetze(), vorher);
    EXPECT_TRUE(e.u.dialoge.Protokoll.empty());
}

TEST(Bestenliste, FehlgeschlagenesSpeichernMeldetUndLaesstDieListe)
{
    Umgebung e({});
    // The hook now names a folder that nobody creates. The save command lets the EinAusgabeFehler
    // through to its caller, whereas VerwerfenBestaetigen, tested further down, shows it as a
    // message.
    e.u.spiel.Anbindung.WindowsVerzeichnis = [&e] { return e.ordner.filePath(QStringLiteral("fehlt")); };
    e.u.form.Gewinnerliste.Items[0] = QStringLiteral("    500 €               x: y");
    const QStringList vorher = e.Plaetze();
    try {
        e.liste.speichern1Click();
        ADD_FAILURE() << "kein Fehler";
    } catch (const EinAusgabeFehler& f) {
        EXPECT_EQ(f.Text(), QStringLiteral("Ungültiger Dateiname.\nDie Datei „%1“ wurde nicht gespeichert, weil es den "
                                           "Ordner nicht gibt.")
                                .arg(e.ordner.filePath(QStringLiteral("fehlt/QVBestenliste.TXT"))));
    }
    EXPECT_EQ(e.Plaetze(), vorher);
}

// A home where the program's folder cannot be made (read-only, or no HOME at all): the
// message names the file in that folder and why it was not saved. A configuration
// folder below a plain file cannot be made even by root.
TEST(Bestenliste, SpeichernOhneEigenenOrdnerNenntOrdnerUndGrund)
{
    Umgebung e({});
    const QByteArray alteKonfiguration = qgetenv("XDG_CONFIG_HOME");
    QFile sperre(e.ordner.filePath(QStringLiteral("datei")));
    ASSERT_TRUE(sperre.open(QIODevice::WriteOnly));
    sperre.close();
    // Changed only after the ASSERT above, whose early return would skip the restoring at the end
    // and leave the variable changed for later tests.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(sperre.fileName() + QStringLiteral("/config")));
    QCoreApplication::setApplicationName(QStringLiteral("Quivora"));
    e.u.spiel.Anbindung.WindowsVerzeichnis = PlattformWindowsVerzeichnis;
    e.u.form.Gewinnerliste.Items[0] = QStringLiteral("    500 €               x: y");
    try {
        e.liste.speichern1Click();
        ADD_FAILURE() << "kein Fehler";
    } catch (const EinAusgabeFehler& f) {
        EXPECT_EQ(f.Text().section(u'\n', 1),
                  QStringLiteral("Die Datei „%1/config/Quivora/QVBestenliste.TXT“ wurde nicht gespeichert, weil es den "
                                 "Ordner nicht gibt.")
                      .arg(sperre.fileName()));
    }
    // A null array means that the variable was not set and has to be removed again; one set to an
    // empty text is not null and is put back.
    if (alteKonfiguration.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", alteKonfiguration);
}

const QString kSpeichernFrage =
    QStringLiteral("Die Bestenliste enthält Einträge, die noch nicht gespeichert sind. Jetzt speichern?");

// One game of 100 € and the name entry (winners-list mode, one game per player).
void NameEintragen(Umgebung& e, const QString& name)
{
    // Needs /B alone, where one game ends the player's turn: the first click opens the name field,
    // the second takes the name. Each call adds an entry of 100 €, and among equal amounts the
    // newer one ranks below the older.
    e.Spielen(1);
    e.liste.Button_nochmalClick();
    e.u.form.NamenEingabe.Caption = name;
    e.liste.Button_nochmalClick();
}

TEST(Bestenliste, StartfolgeFragtBevorSieUngespeicherteEintraegeVerwirft)
{
    for (const bool ja : {true, false}) {
        SCOPED_TRACE(ja ? "Ja" : "Nein");
        Umgebung e({QStringLiteral("/B")});
        e.u.spiel.FormActivate();
        // Without a list file the load would drop nothing: no question, the entry stays.
        NameEintragen(e, QStringLiteral("Anna"));
        e.u.spiel.FormActivate();
        EXPECT_TRUE(e.u.dialoge.Texte().isEmpty());
        EXPECT_EQ(RangSchluessel(e.Plaetze()[0]), 100);
        // Everything saved: no question either.
        e.liste.speichern1Click();
        e.u.spiel.FormActivate();
        EXPECT_TRUE(e.u.dialoge.Texte().isEmpty());

        // Anna is in the file by now, Ben only in the list, so a reload without saving would lose
        // him alone.
        NameEintragen(e, QStringLiteral("Ben"));
        ASSERT_EQ(RangSchluessel(e.Plaetze()[1]), 100);
        e.u.dialoge.Antworten.push_back(ja);
        e.u.spiel.FormActivate();
        EXPECT_EQ(e.u.dialoge.Texte(), QStringList{kSpeichernFrage});
        // Not started by the user, so there is nothing to take back: Ja or Nein only.
        EXPECT_EQ(e.u.dialoge.Protokoll.at(0).Art, QStringLiteral("Bestaetigen"));
        // Ja saves Ben first and loads him back, which gives the key 100. Nein loads the file with
        // Anna alone, and the empty place 1 has the key 0.
        EXPECT_EQ(RangSchluessel(e.Plaetze()[1]), ja ? 100 : 0);
        EXPECT_EQ(Lesen(e.Datei()).contains("Ben"), ja);
        EXPECT_FALSE(e.liste.UngespeicherteEintraege());
    }
}

TEST(Bestenliste, VorDemBeendenFragtSieNachUngespeichertenEintraegen)
{
    const struct {
        const char* name;
        Dialoge::Wahl antwort;
        bool beenden;
        bool gespeichert;
    } faelle[] = {
        {"Ja", Dialoge::Wahl::Ja, true, true},
        {"Nein", Dialoge::Wahl::Nein, true, false},
        {"Abbrechen", Dialoge::Wahl::Abbrechen, false, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        Umgebung e({QStringLiteral("/B")});
        e.u.spiel.FormActivate();
        // The result says whether the caller may go on; with nothing unsaved it is true at once,
        // without a dialog.
        EXPECT_TRUE(e.liste.VerwerfenBestaetigen(true));
        EXPECT_TRUE(e.u.dialoge.Protokoll.empty()) << "nothing to save, nothing to ask";

        NameEintragen(e, QStringLiteral("Anna"));
        e.u.dialoge.Wahlen.push_back(f.antwort);
        EXPECT_EQ(e.liste.VerwerfenBestaetigen(true), f.beenden);
        EXPECT_EQ(e.u.dialoge.Texte(), QStringList{kSpeichernFrage});
        EXPECT_EQ(e.u.dialoge.Protokoll.at(0).Art, QStringLiteral("JaNeinAbbrechen"));
        // With Nein there is no list file at all, which Lesen gives as empty. Nein also gives the
        // entry up, so it no longer counts as unsaved; only Abbrechen leaves it open.
        EXPECT_EQ(Lesen(e.Datei()).contains("Anna"), f.gespeichert);
        EXPECT_EQ(e.liste.UngespeicherteEintraege(), f.antwort == Dialoge::Wahl::Abbrechen);
    }
}

TEST(Bestenliste, FragendateiOeffnenLaesstSichZuruecknehmen)
{
    const struct {
        const char* name;
        Dialoge::Wahl antwort;
        qint64 platz1;  // the key of place 1 afterwards
    } faelle[] = {
        {"Ja", Dialoge::Wahl::Ja, 100},
        {"Nein", Dialoge::Wahl::Nein, 0},
        {"Abbrechen", Dialoge::Wahl::Abbrechen, 100},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        Umgebung e({QStringLiteral("/B")});
        e.u.spiel.FormActivate();
        NameEintragen(e, QStringLiteral("Anna"));
        e.liste.speichern1Click();
        NameEintragen(e, QStringLiteral("Ben"));
        // A mark that the start sequence overwrites: if it is still there after the command, the
        // sequence did not run.
        e.u.form.Titelzeile.Caption = QStringLiteral("vorher");
        e.u.dialoge.Wahlen.push_back(f.antwort);
        e.u.spiel.Fragendateiauswaehlen1Click();
        // One question, with a way back; the start sequence then asks nothing more.
        EXPECT_EQ(e.u.dialoge.Texte(), QStringList{kSpeichernFrage});
        EXPECT_EQ(e.u.dialoge.Protokoll.at(0).Art, QStringLiteral("JaNeinAbbrechen"));
        // With Nein the start sequence reads a file that has only Anna, so place 1 is empty. Ja
        // has saved Ben before that, and Abbrechen leaves the list alone.
        EXPECT_EQ(RangSchluessel(e.Plaetze()[1]), f.platz1);
        EXPECT_EQ(e.u.form.Titelzeile.Caption == QStringLiteral("vorher"), f.antwort == Dialoge::Wahl::Abbrechen)
            << "the start sequence runs unless the command is taken back";
    }
}

TEST(Bestenliste, LadenFragtBevorEsUngespeicherteEintraegeErsetzt)
{
    const struct {
        const char* name;
        Dialoge::Wahl antwort;
        qint64 platz2;  // the key of place 2 afterwards: Ben's 100 or the file's empty place
        bool ungespeichert;
    } faelle[] = {
        {"Ja", Dialoge::Wahl::Ja, 100, false},
        {"Nein", Dialoge::Wahl::Nein, 0, false},
        {"Abbrechen", Dialoge::Wahl::Abbrechen, 100, true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        Umgebung e({QStringLiteral("/B")});
        e.u.spiel.FormActivate();
        NameEintragen(e, QStringLiteral("Anna"));
        e.liste.speichern1Click();
        e.liste.laden1Click();
        EXPECT_TRUE(e.u.dialoge.Protokoll.empty()) << "all saved: nothing to ask";

        NameEintragen(e, QStringLiteral("Ben"));
        e.u.dialoge.Wahlen.push_back(f.antwort);
        e.liste.laden1Click();
        EXPECT_EQ(e.u.dialoge.Texte(), QStringList{kSpeichernFrage});
        EXPECT_EQ(e.u.dialoge.Protokoll.at(0).Art, QStringLiteral("JaNeinAbbrechen"));
        EXPECT_EQ(RangSchluessel(e.Plaetze()[1]), f.platz2);
        // Ja and Abbrechen both leave Ben's 100 in the list. The unsaved state tells them apart,
        // since only Ja has put him into the file.
        EXPECT_EQ(e.liste.UngespeicherteEintraege(), f.ungespeichert);
    }
}

TEST(Bestenliste, MisslungenesSpeichernVorDemVerwerfenBehaeltDieEintraege)
{
    Umgebung e({QStringLiteral("/B")});
    e.u.spiel.FormActivate();
    NameEintragen(e, QStringLiteral("Anna"));
    e.u.spiel.Anbindung.WindowsVerzeichnis = [&e] { return e.ordner.filePath(QStringLiteral("fehlt")); };
    e.u.dialoge.Wahlen.push_back(Dialoge::Wahl::Ja);
    // The answer was to save, but the save fails, so the caller must not go on: false, as with
    // Abbrechen. The failure comes as a second message after the question, not as an exception,
    // and the entry stays in the list, still unsaved.
    EXPECT_FALSE(e.liste.VerwerfenBestaetigen(true));
    ASSERT_EQ(e.u.dialoge.Texte().size(), 2);
    EXPECT_EQ(e.u.dialoge.Texte()[0], kSpeichernFrage);
    EXPECT_EQ(e.u.dialoge.Texte()[1].section(u'\n', 0, 0), QStringLiteral("Ungültiger Dateiname."));
    EXPECT_TRUE(e.liste.UngespeicherteEintraege());
    EXPECT_EQ(RangSchluessel(e.Plaetze()[0]), 100);
}


// Two game windows with the same configuration folder: each saves its own winner, and
// the list file ends up with both, ranked, whatever the order of the saves.
TEST(Bestenliste, ZweiFensterVerlierenKeinenGewinner)
{
    Umgebung erstes({QStringLiteral("/B")});
    Umgebung zweites({QStringLiteral("/B")});
    // Only the configuration folder is shared; each window reads its own question file. The hook
    // is replaced before FormActivate, because the start sequence already looks for the list
    // there.
    zweites.u.spiel.Anbindung.WindowsVerzeichnis = [&erstes] { return erstes.ordner.path(); };
    erstes.u.spiel.FormActivate();
    zweites.u.spiel.FormActivate();

    NameEintragen(erstes, QStringLiteral("Anna"));  // 100 €
    zweites.Spielen(2);                              // 200 €
    zweites.liste.Button_nochmalClick();
    zweites.u.form.NamenEingabe.Caption = QStringLiteral("Ben");
    zweites.liste.Button_nochmalClick();
    erstes.liste.speichern1Click();
    EXPECT_TRUE(erstes.u.dialoge.Protokoll.empty());
    // The second window started when there was no list file, so it does not know Anna. The save
    // has to merge her 100 € from the file with its own 200 €, which gives Ben, then Anna.
    zweites.liste.speichern1Click();

    const QStringList erwartet = {QStringLiteral("    200 €             Ben: Erdkunde"),
                                  QStringLiteral("    100 €            Anna: Erdkunde")};
    QStringList gespeichert = BestenlistePlatzhalter();
    ASSERT_TRUE(BestenlisteLaden(erstes.Datei(), gespeichert));
    EXPECT_EQ(gespeichert.mid(0, 2), erwartet);
    EXPECT_EQ(RangSchluessel(gespeichert[2]), 0);
    // The window that took over the other's entry shows it and says so.
    EXPECT_EQ(zweites.Plaetze().mid(0, 2), erwartet);
    ASSERT_EQ(zweites.u.dialoge.Protokoll.size(), 1u);
    EXPECT_EQ(zweites.u.dialoge.Protokoll[0].Art, QStringLiteral("Information"));
    EXPECT_TRUE(zweites.u.dialoge.Texte()[0].contains(QStringLiteral("1 Eintrag"))) << zweites.u.dialoge.Texte()[0].toStdString();

    // The first window saves again: Ben, whom it never saw, stays, and nobody is doubled.
    NameEintragen(erstes, QStringLiteral("Carla"));
    // The first window holds Anna and Carla, the file Ben and Anna. Anna is in both and must
    // appear once; Carla's 100 € goes below Anna's older 100 €.
    erstes.liste.speichern1Click();
    ASSERT_TRUE(BestenlisteLaden(erstes.Datei(), gespeichert));
    EXPECT_EQ(gespeichert.mid(0, 3), (QStringList{erwartet[0], erwartet[1], QStringLiteral("    100 €           Carla: Erdkunde")}));
    EXPECT_EQ(RangSchluessel(gespeichert[3]), 0);
    // Saving again without news changes nothing and says nothing.
    zweites.u.dialoge.Protokoll.clear();
    // The reload brings Carla into the second window, so its next save finds no entry in the file
    // that it does not know.
    zweites.u.spiel.FormActivate();
    zweites.liste.speichern1Click();
    EXPECT_TRUE(zweites.u.dialoge.Protokoll.empty());
    QStringList nochmal = BestenlistePlatzhalter();
    ASSERT_TRUE(BestenlisteLaden(erstes.Datei(), nochmal));
    EXPECT_EQ(nochmal.mid(0, 16), gespeichert.mid(0, 16));
    // No lock is left behind.
    EXPECT_EQ(QDir(erstes.ordner.path()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{QStringLiteral("fragen.txt"), kBestenlistenDatei}));
}

// A hand-edited list with more than 16 lines or overlong lines: what the list cannot
// hold is named when the list is loaded, since the next save leaves it out.
TEST(Bestenliste, LadenSagtWelcheZeilenNichtUebernommenWurden)
{
    QByteArray sechzehn;
    // Gives the amounts 900 down to 885, already ranked, so place 1 has the key 899 in each of the
    // cases below.
    for (int i = 0; i < 16; ++i)
        sechzehn += "    " + QByteArray::number(900 - i) + " \x80 Spieler: X\r\n";
    const struct {
        const char* name;
        QByteArray datei;
        QStringList teile;  // parts of the message; none: no message
    } faelle[] = {
        {"sauber", sechzehn, {}},
        {"Leerzeilen am Ende", sechzehn + "\r\n\n\r\n", {}},
        {"17. Zeile", sechzehn + "    100 \x80 Siebzehn: X\r\n", {QStringLiteral("nach der 16. Zeile")}},
        {"überlange Zeile", QByteArray(2000, 'x') + "\r\n" + sechzehn.mid(sechzehn.indexOf('\n') + 1),
         {QStringLiteral("1 Zeile"), QStringLiteral("1024")}},
    };
    // In the last case the long line takes the place of the first, so the file still has 16 lines
    // and the entry of 899 stays at place 1. The message must give the number of lines concerned
    // and the limit of 1024.
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        Umgebung e({QStringLiteral("/B")});
        QFile datei(e.Datei());
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
        datei.write(f.datei);
        datei.close();
        e.liste.laden1Click();
        EXPECT_EQ(RangSchluessel(e.Plaetze()[1]), 899);
        if (f.teile.isEmpty()) {
            EXPECT_TRUE(e.u.dialoge.Protokoll.empty());
            continue;
        }
        ASSERT_EQ(e.u.dialoge.Protokoll.size(), 1u);
        EXPECT_EQ(e.u.dialoge.Protokoll[0].Art, QStringLiteral("Information"));
        const QString text = e.u.dialoge.Texte()[0];
        EXPECT_TRUE(text.contains(e.Datei())) << text.toStdString();
        for (const QString& teil : f.teile)
            EXPECT_TRUE(text.contains(teil)) << text.toStdString();
    }
}

}  // namespace
}  // namespace quivora
