// Runs the checker program as teachers and scripts do: files in a temporary folder,
// exit code, German text or JSON on standard output.
#include "game/Spielzustand.h"
#include "hilfen/Fragendateien.h"

#include <QFile>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace quivora {
namespace {

using test::Abschnitt;
using test::Datei;
using test::kBeispiel;

struct Lauf {
    int Rueckgabe = -1;
    QString Ausgabe;
    QString Fehlerausgabe;
    QJsonObject Json() const
    {
        QJsonParseError fehler;
        const QJsonDocument d = QJsonDocument::fromJson(Ausgabe.toUtf8(), &fehler);
        EXPECT_EQ(fehler.error, QJsonParseError::NoError) << fehler.errorString().toStdString();
        return d.object();
    }
    QStringList Hinweise() const
    {
        QStringList h;
        for (const auto& v : Json().value(QStringLiteral("hinweise")).toArray())
            h << v.toString();
        return h;
    }
};

class Fragenpruefer : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(ordner_.isValid()); }

    QString Ablegen(const QString& name, const QByteArray& bytes)
    {
        const QString pfad = ordner_.filePath(name);
        QFile datei(pfad);
        EXPECT_TRUE(datei.open(QIODevice::WriteOnly));
        datei.write(bytes);
        return pfad;
    }

    static Lauf Starten(const QStringList& argumente)
    {
        QProcess p;
        p.start(QStringLiteral(QUIVORA_FRAGENPRUEFER), argumente);
        EXPECT_TRUE(p.waitForFinished(60000));
        return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
                QString::fromUtf8(p.readAllStandardError())};
    }

    QTemporaryDir ordner_;
};

TEST_F(Fragenpruefer, EinwandfreieDateiBerichtetOhneMeldungUndGibtNullZurueck)
{
    const Lauf lauf = Starten({Ablegen(QStringLiteral("Erdkunde.txt"), Datei(kBeispiel))});
    EXPECT_EQ(lauf.Rueckgabe, 0);
    for (const char* zeile : {"Meldungen des Spiels: keine", "Titel:              Erdkunde Klasse 7",
                              "Autor:              Fachschaft Erdkunde", "Fragenzahl:         2",
                              "Verfügbare Fragen:  2", "        0 €:     1", "    1.000 €:     2",
                              "  500.000 €:     1", "Hinweise: keine"})
        EXPECT_TRUE(lauf.Ausgabe.contains(QString::fromUtf8(zeile))) << zeile << "\n" << lauf.Ausgabe.toStdString();
    EXPECT_FALSE(lauf.Ausgabe.contains(QStringLiteral("ein Spiel endet hier")));
}

TEST_F(Fragenpruefer, JsonZeigtMeldungenUndTabelleWieSieNachDemLadenIst)
{
    const QByteArray datei = Datei(R"(
[Thema]
Thema=Test "mit" Anführung
Fragen=3
Autor=A\B

[1]
FZ1=Zweizeilige
FZ2=Antwort
FZ3=
Min=1000000
Max=0
Antwort_1=1erste	zweite
Antwort_2=0b
Antwort_3=0c
Antwort_4=0d

[2]
FZ1=kaputt
Min=0
Max=100
Antwort_1=1a
Antwort_2=2b
Antwort_3=0c
Antwort_4=0d

)");
    const Lauf lauf = Starten({QStringLiteral("--json"), Ablegen(QStringLiteral("kaputt.txt"), datei)});
    EXPECT_EQ(lauf.Rueckgabe, 1);
    const QJsonObject j = lauf.Json();
    EXPECT_EQ(j.keys().size(), 8);
    EXPECT_EQ(j.value(QStringLiteral("meldungen")).toArray(), QJsonArray{QStringLiteral("Fehler in Frage  2!!!")});
    EXPECT_EQ(j.value(QStringLiteral("thema")).toString(), QStringLiteral("Test \"mit\" Anführung"));
    EXPECT_EQ(j.value(QStringLiteral("autor")).toString(), QStringLiteral("A\\B"));
    EXPECT_EQ(j.value(QStringLiteral("fragenzahl")).toInt(), 3);
    EXPECT_EQ(j.value(QStringLiteral("unbenutzte_fragen")).toInt(), 0);  // not counted when the load stops
    EXPECT_EQ(j.value(QStringLiteral("spielknoepfe_verborgen")).toBool(), true);
    const QJsonArray fragen = j.value(QStringLiteral("fragen")).toArray();
    ASSERT_EQ(fragen.size(), 3);
    const QJsonObject erste = fragen[0].toObject();
    EXPECT_EQ(erste.value(QStringLiteral("nummer")).toInt(), 1);
    EXPECT_EQ(erste.value(QStringLiteral("fz1")).toString(), QStringLiteral("Zweizeilige"));
    EXPECT_EQ(erste.value(QStringLiteral("fz3")).toString(), QString());
    EXPECT_EQ(erste.value(QStringLiteral("min")).toInt(), 1000000);
    EXPECT_EQ(erste.value(QStringLiteral("max")).toInt(), 0);
    EXPECT_EQ(erste.value(QStringLiteral("antworten")).toArray(),
              (QJsonArray{QStringLiteral("1erste\r\nzweite"), QStringLiteral("0b"), QStringLiteral("0c"), QStringLiteral("0d")}));
    EXPECT_EQ(erste.value(QStringLiteral("benutzt")).toBool(), true);
    // Slots 2 and 3 as a freshly started program holds them: never filled.
    EXPECT_EQ(fragen[1].toObject().value(QStringLiteral("nummer")).toInt(), 0);
    EXPECT_EQ(fragen[2].toObject().value(QStringLiteral("antworten")).toArray(),
              (QJsonArray{QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")}));
}

TEST_F(Fragenpruefer, KonvertierungsfehlerUndFehlendeDateiSindMeldungen)
{
    Lauf lauf = Starten({QStringLiteral("--json"), Ablegen(QStringLiteral("zahl.txt"), Datei("[Thema]\nFragen=zwölf\n"))});
    EXPECT_EQ(lauf.Rueckgabe, 1);
    EXPECT_EQ(lauf.Json().value(QStringLiteral("meldungen")).toArray(),
              QJsonArray{QStringLiteral("'zwölf' ist kein gültiger Integerwert")});
    EXPECT_EQ(lauf.Json().value(QStringLiteral("spielknoepfe_verborgen")).toBool(), false);

    const QString fehlt = ordner_.filePath(QStringLiteral("fehlt.txt"));
    lauf = Starten({QStringLiteral("--json"), fehlt});
    EXPECT_EQ(lauf.Rueckgabe, 1);
    EXPECT_EQ(lauf.Json().value(QStringLiteral("meldungen")).toArray(),
              QJsonArray{QStringLiteral("Die angegebene Fragendatei existiert nicht!\n") + fehlt +
                         QStringLiteral("\nBitte das Programm beenden und den Aufruf korrigieren.")});

    lauf = Starten({Ablegen(QStringLiteral("gross.txt"), Datei("[Thema]\nFragen=6000\n"))});
    EXPECT_EQ(lauf.Rueckgabe, 1);
    EXPECT_TRUE(lauf.Ausgabe.contains(QStringLiteral("  » Die Fragendatei gibt 6000 Fragen an, die Fragentabelle fasst "
                                                     "höchstens 5000.\n    Das Laden der Fragendatei wurde abgebrochen.")))
        << lauf.Ausgabe.toStdString();
    EXPECT_TRUE(lauf.Ausgabe.contains(QStringLiteral("Die Spielknöpfe werden verborgen")));
}

// Each trap that loads without a message has its warning.
TEST_F(Fragenpruefer, HinweiseAufStillFalschGeladenes)
{
    const QString kopf = QStringLiteral("[Thema]\nThema=T\nFragen=2\nAutor=A\n\n");
    const auto zwei = [&](const QString& erste) { return kopf + erste + Abschnitt(2); };
    struct Fall {
        const char* name;
        QByteArray datei;
        const char* hinweis;
    };
    QByteArray nurLf = Datei(kBeispiel);
    nurLf.replace("\r\n", "\n");
    QByteArray strgZ = Datei(kopf + Abschnitt(1) + Abschnitt(2));
    strgZ.insert(strgZ.indexOf("\r\n[2]"), "\x1a");
    const Fall faelle[] = {
        {"nur LF", nurLf, "27 Zeilenende(n) nur mit LF statt CR LF, zuerst am Ende von Zeile 1"},
        {"Strg-Z", strgZ, "Zeile 16 enthält das Zeichen Strg-Z (Code 26)"},
        {"[Thema] fehlt", Datei("Thema=T\nFragen=1\n"), "Die Zeile „[Thema]“ fehlt"},
        {"[Thema] zu weit rechts", Datei("\n\n     [Thema]\nFragen=1\n"), "„[Thema]“ beginnt in Zeile 2 erst in Spalte 6"},
        {"Fragen fehlt", Datei("[Thema]\nThema=T\n"), "Nach „[Thema]“ fehlt eine Zeile, die mit „Fragen“ beginnt"},
        {"Fragen negativ", Datei(QStringLiteral("[Thema]\nFragen=-2\n") + Abschnitt(1)),
         "„Fragen=-2“ in Zeile 2 ist negativ"},
        {"Min ohne 0", Datei(zwei(Abschnitt(1, QStringLiteral("F"), "5"))), "Frage 1, Zeile 10: die „Min“-Zeile enthält keine Ziffer 0"},
        {"Max ohne 0", Datei(zwei(Abschnitt(1, QStringLiteral("F"), "0", ""))), "Frage 1, Zeile 11: die „Max“-Zeile enthält keine Ziffer 0"},
        {"Min nicht erkannt", Datei(zwei(Abschnitt(1).replace(QStringLiteral("Min="), QStringLiteral(" Min=")))),
         "Frage 1 (Zeile 6): keine „Min“-Zeile erkannt"},
        {"Antwortzeile fehlt", Datei(zwei(Abschnitt(1).replace(QStringLiteral("Antwort_1=1a"), QStringLiteral("X=1a")))),
         "Frage 1 (Zeile 6): keine Zeile „Antwort_1“: das Spiel zeigt dort eine leere richtige Antwort."},
        {"keine richtige Antwort", Datei(zwei(Abschnitt(1).replace(QStringLiteral("=1a"), QStringLiteral("=0a")))),
         "Frage 1 (Zeile 6) hat keine richtige Antwort"},
        {"mehrere richtige", Datei(zwei(Abschnitt(1).replace(QStringLiteral("=0b"), QStringLiteral("=1b")).replace(QStringLiteral("=0d"), QStringLiteral("=1d")))),
         "Frage 1 (Zeile 6) hat mehrere richtige Antworten: die Antworten 1, 2 und 4 beginnen mit 1."},
        {"Fragezeile gekürzt", Datei(zwei(Abschnitt(1, QString(150, u'x')))),
         "Zeile 7 (Frage 1): Die Fragezeile FZ1 hat 150 Zeichen, das Spiel behält nur 120."},
        {"Antwort gekürzt", Datei(zwei(Abschnitt(1).replace(QStringLiteral("=0b"), QStringLiteral("=0") + QString(300, u'b')))),
         "Zeile 13 (Frage 1): Die Antwort 2 hat 301 Zeichen, das Spiel behält nur 254."},
        {"Titel gekürzt", Datei(QStringLiteral("[Thema]\nThema=") + QString(201, u't') + QStringLiteral("\nFragen=1\n") + Abschnitt(1)),
         "Zeile 2: Der Titel („Thema“) hat 201 Zeichen, das Spiel behält nur 200."},
        {"Abschnitt doppelt", Datei(kopf + Abschnitt(1) + Abschnitt(1) + Abschnitt(2)),
         "Frage 1 steht mehrfach in der Datei (Zeilen 6 und 17): die spätere ersetzt die frühere."},
        {"Abschnitt fehlt für die Anzahl",
         Datei(QStringLiteral("[Thema]\nFragen=4\n") + Abschnitt(1) + Abschnitt(4)),
         "„Fragen=4“ kündigt 4 Fragen an, aber die Fragen 2 und 3 werden nicht geladen"},
        {"Abschnitte nach dem Ende", Datei(kopf + Abschnitt(2) + Abschnitt(1) + Abschnitt(3)),
         "Ab Zeile 17 folgen 2 weitere Abschnitte, die das Spiel nicht liest: es hört nach Frage 2 auf"},
        {"Abschnitt verschluckt", Datei(QStringLiteral("[Thema]\nFragen=3\n") + Abschnitt(1).remove(QStringLiteral("FZ3=\n")).chopped(1) + Abschnitt(2) + Abschnitt(3)),
         "Frage 1 hat weniger als neun Zeilen: die Zeile „[2]“ (Zeile 12) wird noch als Teil von Frage 1 gelesen"},
        {"jenseits der Anzahl", Datei(kopf + Abschnitt(1) + Abschnitt(7)),
         "Frage 7 (Zeile 17) liegt jenseits von „Fragen=2“: sie wird geladen, aber nie gestellt."},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const Lauf lauf = Starten({QStringLiteral("--json"), Ablegen(QStringLiteral("datei.txt"), fall.datei)});
        EXPECT_EQ(lauf.Rueckgabe, 0);
        const QStringList hinweise = lauf.Hinweise();
        EXPECT_EQ(hinweise.filter(QString::fromUtf8(fall.hinweis)).size(), 1) << hinweise.join(u'\n').toStdString();
    }
}

TEST_F(Fragenpruefer, SpeichernSchreibtDieGeladeneTabelleImDesignerformat)
{
    const QString quelle = Ablegen(QStringLiteral("quelle.txt"), Datei(R"(
; vom Lehrer von Hand geschrieben
[Thema]
  Thema=Erdkunde Klasse 7
Fragen=1

[1]
FZ1=  Welcher Fluss fließt
FZ2=durch Köln?
Min=0
Max=1000
Antwort_1=0Elbe
Antwort_2=1Rhein	(am Dom)
Antwort_3=0Donau
Antwort_4=0Weser
)"));
    const QString ziel = ordner_.filePath(QStringLiteral("neu.txt"));
    Lauf lauf = Starten({QStringLiteral("--speichern"), ziel, quelle});
    EXPECT_EQ(lauf.Rueckgabe, 0);
    QFile geschrieben(ziel);
    ASSERT_TRUE(geschrieben.open(QIODevice::ReadOnly));
    EXPECT_EQ(geschrieben.readAll(), Datei(R"(
[Thema]
Thema=Erdkunde Klasse 7
Fragen=1
Autor=

[1]
FZ1=Welcher Fluss fließt
FZ2=durch Köln?
FZ3=
Min=0
Max=1000
Antwort_1=0Elbe
Antwort_2=1Rhein	(am Dom)
Antwort_3=0Donau
Antwort_4=0Weser

)"));

    lauf = Starten({QStringLiteral("--speichern"), ordner_.filePath(QStringLiteral("fehlt/neu.txt")), quelle});
    EXPECT_EQ(lauf.Rueckgabe, 2);
    EXPECT_TRUE(lauf.Fehlerausgabe.contains(QStringLiteral("lässt sich nicht schreiben")));
}

TEST_F(Fragenpruefer, FalscherAufrufGibtZweiZurueck)
{
    const QString datei = Ablegen(QStringLiteral("a.txt"), Datei(kBeispiel));
    const QStringList aufrufe[] = {
        {}, {QStringLiteral("--json")}, {QStringLiteral("--xml"), datei}, {datei, datei},
        {datei, QStringLiteral("--speichern")}};
    for (const QStringList& argumente : aufrufe) {
        SCOPED_TRACE(argumente.join(u' ').toStdString());
        const Lauf lauf = Starten(argumente);
        EXPECT_EQ(lauf.Rueckgabe, 2);
        EXPECT_TRUE(lauf.Fehlerausgabe.contains(QStringLiteral("Aufruf: fragenpruefer")));
        EXPECT_TRUE(lauf.Ausgabe.isEmpty());
    }
    EXPECT_EQ(Starten({QStringLiteral("--hilfe")}).Rueckgabe, 0);
}

// The bundled question files load without a message or warning; the quizzes at the
// top of assets/ offer at least five questions at every ladder step, so that a class
// can play several games, and the samples in its subfolders at least three.
TEST_F(Fragenpruefer, BeigelegteFragendateienSindSpielbar)
{
    const QDir assets(QStringLiteral(QUIVORA_QUELLORDNER "/assets"));
    QStringList dateien;
    QDirIterator it(assets.path(), {QStringLiteral("*.txt")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        dateien << it.next();
    if (dateien.isEmpty())
        GTEST_SKIP() << "keine Fragendatei in assets/";
    for (const QString& pfad : dateien) {
        SCOPED_TRACE(pfad.toStdString());
        const Lauf lauf = Starten({QStringLiteral("--json"), pfad});
        EXPECT_EQ(lauf.Rueckgabe, 0);
        const QJsonObject j = lauf.Json();
        EXPECT_TRUE(j.value(QStringLiteral("meldungen")).toArray().isEmpty());
        EXPECT_TRUE(j.value(QStringLiteral("hinweise")).toArray().isEmpty()) << lauf.Ausgabe.toStdString();
        const int mindestens = QFileInfo(pfad).dir() == assets ? 5 : 3;
        const QJsonArray fragen = j.value(QStringLiteral("fragen")).toArray();
        for (int stufe = 0; stufe < 15; ++stufe) {
            const qint32 betrag = kGewinnbetraege[static_cast<size_t>(stufe)];
            int passend = 0;
            for (const auto& v : fragen) {
                const QJsonObject f = v.toObject();
                if (!f.value(QStringLiteral("benutzt")).toBool() && f.value(QStringLiteral("min")).toInt() <= betrag &&
                    f.value(QStringLiteral("max")).toInt() >= betrag)
                    ++passend;
            }
            EXPECT_GE(passend, mindestens) << betrag << " €";
        }
    }
}

}  // namespace
}  // namespace quivora
