// The checker's report: the game's messages, the table as loaded, whole games and the
// warnings on what loads or shows silently wrong.
#include "Programmlauf.h"
#include "hilfen/Dateigroessengrenze.h"
#include "game/Form1Modell.h"
#include "shell/zeichnen/Schriften.h"
#include "shell/zeichnen/Textsatz.h"
#include "tools/fragenpruefer/Textsatz.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>


namespace quivora {
namespace {

using test::Abschnitt;
using test::Datei;
using test::Fragenpruefer;
using test::kBeispiel;
using test::Lauf;
using test::Spielreihe;

// Two questions for each of the 15 steps make 30. A game with one swap spends 16, so a second game
// would need 32, and the report promises at most one.
TEST_F(Fragenpruefer, EinwandfreieDateiBerichtetOhneMeldungUndGibtNullZurueck)
{
    QString text = Spielreihe(2);
    text.replace(QStringLiteral("Thema=Reihe"), QStringLiteral("Thema=Erdkunde Klasse 7"))
        .replace(QStringLiteral("Autor=A"), QStringLiteral("Autor=Fachschaft Erdkunde"));
    const Lauf lauf = Starten({Ablegen(QStringLiteral("Erdkunde.txt"), Datei(text))});
    EXPECT_EQ(lauf.Rueckgabe, 0);
    // Each row is looked for on its own, blanks included, so the order of the report is free but
    // the column widths are not: amounts and counts must stay right-aligned.
    for (const char* zeile : {"Meldungen des Spiels: keine", "Titel:              Erdkunde Klasse 7",
                              "Autor:              Fachschaft Erdkunde", "Fragenzahl:         30",
                              "Verfügbare Fragen:  30", "        0 €:     2", "    1.000 €:     2",
                              "  500.000 €:     2", "Ganzes Spiel:       möglich",
                              "je Spiel ein Tausch mit dem Joker „Nächste Frage“", "  höchstens 1,", "Hinweise: keine"})
        EXPECT_TRUE(lauf.Ausgabe.contains(QString::fromUtf8(zeile))) << zeile << "\n" << lauf.Ausgabe.toStdString();
    EXPECT_FALSE(lauf.Ausgabe.contains(QStringLiteral("ein Spiel endet hier")));
}

TEST_F(Fragenpruefer, JsonZeigtMeldungenUndTabelleWieSieNachDemLadenIst)
{
    // Question 1 loads although its Min is above its Max, and the report must give both values as
    // they stand. Section 2 lacks two question rows and has an answer marked 2, so the load stops
    // there; question 3 is announced by the count but has no section at all.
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
    // This pins the top level of the JSON report: a key added or dropped there must change this
    // number too.
    EXPECT_EQ(j.keys().size(), 10);
    // The number in the game's message is padded to two places, hence the two blanks before the 2.
    // Compared as a whole array, it also proves that there is no second message.
    EXPECT_EQ(j.value(QStringLiteral("meldungen")).toArray(), QJsonArray{QStringLiteral("Fehler in Frage  2!!!")});
    EXPECT_EQ(j.value(QStringLiteral("thema")).toString(), QStringLiteral("Test \"mit\" Anführung"));
    EXPECT_EQ(j.value(QStringLiteral("autor")).toString(), QStringLiteral("A\\B"));
    EXPECT_EQ(j.value(QStringLiteral("fragenzahl")).toInt(), 3);
    EXPECT_EQ(j.value(QStringLiteral("unbenutzte_fragen")).toInt(), 0);  // not counted when the load stops
    EXPECT_EQ(j.value(QStringLiteral("spielknoepfe_verborgen")).toBool(), true);
    const QJsonArray fragen = j.value(QStringLiteral("fragen")).toArray();
    // The array is as long as the announced count, not as the number of questions loaded, so the
    // slots after the fault are reported as well.
    ASSERT_EQ(fragen.size(), 3);
    const QJsonObject erste = fragen[0].toObject();
    EXPECT_EQ(erste.value(QStringLiteral("nummer")).toInt(), 1);
    EXPECT_EQ(erste.value(QStringLiteral("fz1")).toString(), QStringLiteral("Zweizeilige"));
    EXPECT_EQ(erste.value(QStringLiteral("fz3")).toString(), QString());
    EXPECT_EQ(erste.value(QStringLiteral("min")).toInt(), 1000000);
    EXPECT_EQ(erste.value(QStringLiteral("max")).toInt(), 0);
    // The TAB inside an answer of the file becomes a line break in the table, and the leading 1 or
    // 0 that marks the answer right or wrong is still part of the text.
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
    // Three ways to fail before any question is read: a count that is no number, a missing file
    // and a count above the table's size. All return 1, since the checker itself worked and only
    // passes on what the game would say.
    Lauf lauf = Starten({QStringLiteral("--json"), Ablegen(QStringLiteral("zahl.txt"), Datei("[Thema]\nFragen=zwölf\n"))});
    EXPECT_EQ(lauf.Rueckgabe, 1);
    EXPECT_EQ(lauf.Json().value(QStringLiteral("meldungen")).toArray(),
              QJsonArray{QStringLiteral("'zwölf' ist kein gültiger Integerwert")});
    // A conversion error leaves the game buttons visible, unlike a fault in a question or a count
    // that is too large, which hide them.
    EXPECT_EQ(lauf.Json().value(QStringLiteral("spielknoepfe_verborgen")).toBool(), false);

    const QString fehlt = ordner_.filePath(QStringLiteral("fehlt.txt"));
    lauf = Starten({QStringLiteral("--json"), fehlt});
    EXPECT_EQ(lauf.Rueckgabe, 1);
    EXPECT_EQ(lauf.Json().value(QStringLiteral("meldungen")).toArray(),
              QJsonArray{QStringLiteral("Die angegebene Fragendatei existiert nicht!\n") + fehlt +
                         QStringLiteral("\nBitte das Programm beenden und den Aufruf korrigieren.")});

    // 6000 is above the 5000 slots of the table. The text report puts » before a message and
    // indents its following rows by four blanks, so the break inside the message is part of what
    // is compared.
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
    // The head takes rows 1 to 5 of the built file, the blank one included, so section 1 starts in
    // row 6. With its heading, nine rows and a blank one it ends in row 16, and the next section
    // starts in row 17. The expected row numbers below rest on this: Min of question 1 is in row
    // 10, Max in row 11 and its second answer in row 13. A change to the head or to Abschnitt
    // shifts them.
    const QString kopf = QStringLiteral("[Thema]\nThema=T\nFragen=2\nAutor=A\n\n");
    // Puts a sound question 2 after the faulty question 1, so that the announced count of two is
    // met and the warning comes from the fault alone.
    const auto zwei = [&](const QString& erste) { return kopf + erste + Abschnitt(2); };
    // A case is a file and a piece of the one warning it must raise; the piece may leave out the
    // start or the end of the sentence.
    struct Fall {
        const char* name;
        QByteArray datei;
        const char* hinweis;
    };
    // The line ends are changed after Datei has built the bytes, because Datei itself writes CR
    // LF.
    QByteArray nurLf = Datei(kBeispiel);
    nurLf.replace("\r\n", "\n");
    QByteArray strgZ = Datei(kopf + Abschnitt(1) + Abschnitt(2));
    // The place found is the line end of the blank row before section 2, so the character lands in
    // row 16.
    strgZ.insert(strgZ.indexOf("\r\n[2]"), "\x1a");
    const QString beispiel = QString::fromUtf8(kBeispiel).replace(u'\n', QStringLiteral("\r\n"));
    // The two leading bytes are the mark for little-endian UTF-16. The text is copied in the byte
    // order of the machine, which fits the mark on a little-endian one, and each code unit takes
    // two bytes.
    const QByteArray utf16 = "\xff\xfe" + QByteArray(reinterpret_cast<const char*>(beispiel.utf16()), beispiel.size() * 2);
    // Lengths are set just past the limits or count the mark: 300 letters after the 0 make an
    // answer of 301 characters. In "Abschnitt verschluckt" the FZ3 row and the closing blank row
    // are removed, so section 1 has eight rows after its heading and the heading of section 2, in
    // row 12, is taken as the ninth. In "Abschnitte nach dem Ende" question 2 comes first and
    // equals the count, which ends the reading. In "kein ganzes Spiel" question 1 covers 0 and 100
    // while question 2 fits no step.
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
        {"UTF-8 mit Kennung", "\xef\xbb\xbf" + Datei(kBeispiel).replace("\xdf", "\xc3\x9f").replace("\xf6", "\xc3\xb6"),
         "Die Datei beginnt mit der UTF-8-Kennung (Byte-Order-Mark), die das Spiel als drei Zeichen „ï»¿“ vor "
         "„[Thema]“ liest. Umlaute und Sonderzeichen erscheinen im Spiel falsch: „fließt“ in Zeile 7 zeigt das "
         "Spiel als „flieÃŸt“. Bitte die Datei im Zeichensatz Windows-1252 speichern"},
        {"UTF-8 ohne Kennung", Datei(kBeispiel).replace("\xdf", "\xc3\x9f").replace("\xf6", "\xc3\xb6"),
         "Die Datei ist in UTF-8 gespeichert, das Spiel erwartet Windows-1252. Umlaute und Sonderzeichen erscheinen "
         "im Spiel falsch: „fließt“ in Zeile 7 zeigt das Spiel als „flieÃŸt“."},
        {"UTF-16", utf16, "Die Datei ist in UTF-16 („Unicode“) gespeichert"},
        {"nur CR", Datei(kBeispiel).replace("\r\n", "\r"), "Die Zeilen enden nur mit CR (altes Mac-Format)"},
        {"Zahl mit Tausenderpunkt", Datei(zwei(Abschnitt(1, QStringLiteral("F"), "1.000", "2.000"))),
         "Zeile 10 (Frage 1): „Min=1.000“ – das Spiel kann „1.000“ nicht als ganze Zahl lesen und bricht das Laden "
         "mit „'1.000' ist kein gültiger Integerwert“ ab; was danach kommt, wird nicht geladen. Zahlen stehen ohne "
         "Tausenderpunkt, Leerzeichen und €. Bitte „Min=1000“ schreiben."},
        {"Fragen größer als die Abschnitte", Datei(QStringLiteral("[Thema]\nFragen=5\n") + Abschnitt(1) + Abschnitt(2) + Abschnitt(3)),
         "„Fragen=5“ in Zeile 2 kündigt mehr Fragen an, als die Datei enthält: es fehlen die Fragen 4 und 5. Deshalb "
         "meldet das Spiel „Fehler in Frage 3!!!“ und lässt kein Spiel zu. Bitte die fehlenden Fragen ergänzen oder "
         "„Fragen=3“ eintragen."},
        // Every step has a question, but the first two share one: no game gets past the second.
        {"kein ganzes Spiel", Datei(Spielreihe().replace(QStringLiteral("Min=100\nMax=100"), QStringLiteral("Min=1000000\nMax=100"))
                                        .replace(QStringLiteral("Min=0\nMax=0"), QStringLiteral("Min=0\nMax=100"))),
         "Kein ganzes Spiel möglich: ein Spiel braucht 15 verschiedene Fragen, eine für jeden Betrag von 0 € bis "
         "500.000 €, den die Spielenden vor der Frage halten. Zu 1. Frage (bei 0 €) und 2. Frage (bei 100 €) passt "
         "zusammen nur die Frage 1, und keine Frage wird in einem Spiel zweimal gestellt"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const Lauf lauf = Starten({QStringLiteral("--json"), Ablegen(QStringLiteral("datei.txt"), fall.datei)});
        // Warnings alone do not change the return value. Some of these files also make the game
        // report something, such as the one with 1.000, and only then is 1 expected.
        EXPECT_EQ(lauf.Rueckgabe, lauf.Json().value(QStringLiteral("meldungen")).toArray().isEmpty() ? 0 : 1);
        const QStringList hinweise = lauf.Hinweise();
        // Exactly one: a trap reported twice fails as surely as one not reported. Other warnings
        // may stand beside it.
        EXPECT_EQ(hinweise.filter(QString::fromUtf8(fall.hinweis)).size(), 1) << hinweise.join(u'\n').toStdString();
    }
}

// The checker judges texts by the game screen's own labels: the same frames and fonts,
// and for the answers the narrowest field, into which the draw may put any answer.
TEST(Spielschirm, PrueferSetztInDieFelderDesSpiels)
{
    const Form1Modell spielschirm;
    // Position is left out on purpose of the comparison, since only size and font decide how a
    // text wraps.
    const auto gleich = [](const Steuerelement& pruefer, const Steuerelement& spiel) {
        EXPECT_EQ(Rechteck(pruefer).size(), Rechteck(spiel).size());
        EXPECT_EQ(pruefer.Font, spiel.Font);
    };
    gleich(pruefer::Label(pruefer::Textfeld::Frage), spielschirm.Anz_FZ1);
    gleich(pruefer::Label(pruefer::Textfeld::AntwortD), spielschirm.Antwort_D);
    // An answer's field is not known before the draw, so the checker's general answer label may be
    // no wider than any of the four, while height and font must be the same in all.
    const Steuerelement& antwort = pruefer::Label(pruefer::Textfeld::Antwort);
    for (const Steuerelement* feld : {&spielschirm.Antwort_A, &spielschirm.Antwort_B, &spielschirm.Antwort_C,
                                      &spielschirm.Antwort_D}) {
        EXPECT_LE(antwort.Width, feld->Width);
        EXPECT_EQ(antwort.Height, feld->Height);
        EXPECT_EQ(antwort.Font, feld->Font);
    }
    // A text that fills the wider field D exactly wraps in the narrower ones, and the
    // checker says so where the game would draw it so.
    const QString text = QStringLiteral("Die Bundesrepublik Deutschland mit der Hauptstadt Berlin");
    // A copy, because the model is const. The game's Satz and the checker's TextSetzen then set
    // the same text, and their row counts must agree.
    Steuerelement d = spielschirm.Antwort_D;
    d.Caption = text;
    EXPECT_EQ(pruefer::TextSetzen(text, pruefer::Textfeld::AntwortD).Zeilen.size(), Satz(d).Zeilen.size());
}

// Texts the game screen cannot show whole at their normal size, judged as the game sets
// them: an answer that fits in one row, one that wraps into two, one that is set smaller
// and one cut even at the smallest size; a question that needs a fourth row.
TEST_F(Fragenpruefer, TexteDieAufDemSpielschirmNichtPassen)
{
    // The last text repeats 19 characters twelve times and loses the final blank, which makes 227,
    // or 228 with the mark. That is below the 254 characters the game keeps, so what is cut here
    // is cut by the screen and not by the loading.
    const QString antworten[] = {
        QStringLiteral("Rhein"),
        QStringLiteral("Die Bundesrepublik Deutschland mit der Hauptstadt Berlin"),
        QStringLiteral("Die Bundesrepublik Deutschland mit der Hauptstadt Berlin und ihren sechzehn Ländern, von "
                       "Schleswig-Holstein bis Bayern"),
        QString(QStringLiteral("Sehr lange Antwort ")).repeated(12).trimmed(),
    };
    enum Erwartet { Passt, Kleiner, Gekuerzt };
    // Belongs to the texts above by index. A cut text counts as smaller too, because cutting comes
    // only after the size has been reduced.
    const Erwartet erwartet[] = {Passt, Passt, Kleiner, Gekuerzt};
    // What the game draws: rows, size and cut, in its own answer field.
    const Form1Modell spielschirm;
    const int grundgroesse = QtSchrift(spielschirm.Antwort_A.Font).pixelSize();
    // This first proves with the game's own typesetting that the four texts behave as expected. If
    // a font or field changes, it fails here and shows that the samples need changing, not the
    // checker.
    for (int i = 0; i < 4; ++i) {
        Steuerelement label = spielschirm.Antwort_A;
        label.Caption = antworten[i];
        const Textsatz satz = Satz(label);
        SCOPED_TRACE(antworten[i].toStdString());
        EXPECT_EQ(satz.Gekuerzt, erwartet[i] == Gekuerzt);
        EXPECT_EQ(satz.Pixelgroesse < grundgroesse, erwartet[i] != Passt);
    }
    // 117 characters, just under the 120 a question row keeps, so the text is loaded whole. It
    // needs two rows on the screen, and with the filled FZ2 and FZ3 that makes four.
    const QString frage = QStringLiteral("Welches Land grenzt an die meisten anderen Länder Europas, wenn man "
                                         "die Kleinstaaten mitzählt, und wie viele sind es?");
    QString abschnitt1 = Abschnitt(1, QStringLiteral("Wo fließt der Rhein?"));
    // Swaps the placeholder answers "1a", "0b", "0c" and "0d" for the texts and keeps the marks,
    // so the first answer stays the right one. The searched text must match what Abschnitt writes,
    // line end included; otherwise nothing is replaced.
    for (int i = 0; i < 4; ++i)
        abschnitt1.replace(QStringLiteral("Antwort_%1=%2%3\n").arg(i + 1).arg(i == 0 ? 1 : 0).arg(QChar(u'a' + i)),
                           QStringLiteral("Antwort_%1=%2%3\n").arg(i + 1).arg(i == 0 ? 1 : 0).arg(antworten[i]));
    const QString datei = QStringLiteral("[Thema]\nFragen=2\n") + abschnitt1 +
                          Abschnitt(2, frage)
                              .replace(QStringLiteral("FZ2=\n"), QStringLiteral("FZ2=zweite Zeile\n"))
                              .replace(QStringLiteral("FZ3=\n"), QStringLiteral("FZ3=dritte Zeile\n"));
    // The same question as the game shows it, its three file rows joined by line breaks. The
    // result decides below which wording the checker must use.
    Steuerelement fragelabel = spielschirm.Anz_FZ1;
    fragelabel.Caption = frage + QStringLiteral("\r\nzweite Zeile\r\ndritte Zeile");
    const Textsatz fragesatz = Satz(fragelabel);
    EXPECT_TRUE(fragesatz.Gekuerzt || fragesatz.Pixelgroesse < grundgroesse);

    const Lauf lauf = Starten({QStringLiteral("--json"), Ablegen(QStringLiteral("breit.txt"), Datei(datei))});
    // Texts that are shown smaller or cut are only warnings, so the return value stays 0.
    EXPECT_EQ(lauf.Rueckgabe, 0);
    // The filter keeps warnings on other matters out of the count. Three remain, in the order of
    // the file: answers 3 and 4 of question 1, then the text of question 2. The second answer
    // wraps but keeps its size and gets none.
    const QStringList hinweise = lauf.Hinweise().filter(QStringLiteral("Spielschirm"));
    ASSERT_EQ(hinweise.size(), 3) << hinweise.join(u'\n').toStdString();
    EXPECT_TRUE(hinweise[0].startsWith(QStringLiteral("Frage 1: die Antwort 3 „Die Bundesrepublik Deutschland mit der "
                                                      "Hauptstadt Berlin und ihren sechzehn Ländern")));
    EXPECT_TRUE(hinweise[0].contains(QStringLiteral("wird kleiner gezeigt (")));
    EXPECT_TRUE(hinweise[1].startsWith(QStringLiteral("Frage 1: die Antwort 4 „Sehr lange Antwort")));
    EXPECT_TRUE(hinweise[1].contains(QStringLiteral("und wird abgeschnitten, die Klasse sieht nicht alles. Bitte kürzen.")));
    // Whether the question is cut or only made smaller depends on the font, so the expected
    // wording follows what the game's typesetting gave above.
    EXPECT_TRUE(hinweise[2].startsWith(QStringLiteral("Frage 2: der Fragetext passt auf dem Spielschirm nicht in drei "
                                                      "Zeilen und wird ") +
                                       (fragesatz.Gekuerzt ? QStringLiteral("abgeschnitten")
                                                           : QStringLiteral("kleiner gezeigt ("))))
        << hinweise[2].toStdString();
}

// How many complete games a file carries when every game swaps one question with the
// joker "Nächste Frage" (the game's default), which spends a second question at that step:
// by the best assignment of questions to games, and by the game's random draw with the
// swap at a random step.
TEST_F(Fragenpruefer, SpieleHintereinanderZaehlenEinenTauschJeSpiel)
{
    struct Fall {
        const char* name;
        QString datei;
        // The first two are exact. The third is a lower bound, since the most frequent result of
        // random draws may vary; it may not exceed hoechstens either.
        int hoechstens, zufallMindestens, zufallMeist;
    };
    // Two questions per step and two more that fit every step: the two can be the swaps.
    QString zweiUndBreite = Spielreihe(2);
    // The count must rise with the two added sections, because a question beyond it is loaded but
    // never asked.
    zweiUndBreite.replace(QStringLiteral("Fragen=30"), QStringLiteral("Fragen=32"));
    zweiUndBreite += Abschnitt(31, QStringLiteral("Frage"), "0", "500000") +
                     Abschnitt(32, QStringLiteral("Frage"), "0", "500000");
    // A game spends 16 questions, 15 steps and one swap. The 32 questions of the second file are
    // just enough for two games if the two wide ones serve as the swaps; a random draw may spend
    // them elsewhere, so only one game is certain. Three games would need 48, and the third file
    // has 45.
    const Fall faelle[] = {
        // 30 questions cannot give two games of 16.
        {"zwei je Stufe", Spielreihe(2), 1, 1, 1},
        {"zwei je Stufe und zwei für jede Stufe", zweiUndBreite, 2, 1, 1},
        // The third game lacks a question at every step; the second fails only when both
        // swaps fall on the same step.
        {"drei je Stufe", Spielreihe(3), 2, 1, 2},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const Lauf lauf = Starten({QStringLiteral("--json"), Ablegen(QStringLiteral("reihe.txt"), Datei(fall.datei))});
        const QJsonObject j = lauf.Json();
        EXPECT_TRUE(j.value(QStringLiteral("ganzes_spiel")).toBool());
        const QJsonObject spiele = j.value(QStringLiteral("spiele_hintereinander")).toObject();
        EXPECT_EQ(spiele.value(QStringLiteral("hoechstens")).toInt(), fall.hoechstens);
        EXPECT_EQ(spiele.value(QStringLiteral("zufall_mindestens")).toInt(), fall.zufallMindestens);
        EXPECT_LE(spiele.value(QStringLiteral("zufall_meist")).toInt(), fall.hoechstens);
        EXPECT_GE(spiele.value(QStringLiteral("zufall_meist")).toInt(), fall.zufallMeist);
    }
}

TEST_F(Fragenpruefer, SpeichernSchreibtDieGeladeneTabelleImDesignerformat)
{
    // Written by hand in ways the loader accepts: a comment row, blanks before "Thema" and after
    // "FZ1=", no author and no FZ3. Section 1 therefore has only eight rows after its heading, and
    // no further section follows that could be read into it.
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
    // Compared byte for byte. The comment row and the stray blanks are gone, the missing Autor and
    // FZ3 rows are written empty, a blank row closes the section, and the TAB in the second answer
    // is a TAB again.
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

    // The folder "fehlt" does not exist. A target that cannot be written gives 2, apart from the 1
    // for messages about the question file.
    lauf = Starten({QStringLiteral("--speichern"), ordner_.filePath(QStringLiteral("fehlt/neu.txt")), quelle});
    EXPECT_EQ(lauf.Rueckgabe, 2);
    EXPECT_TRUE(lauf.Fehlerausgabe.contains(QStringLiteral("Ungültiger Dateiname.\nDie Datei")));

    // A full disk, for which the file size limit stands in: the old output file stays whole.
    const QString alt = Ablegen(QStringLiteral("alt.txt"), "alte Datei");
    {
        // 100 bytes are less than the saved table needs, so the write fails part way. The guard
        // lives only in this block, which holds just the run, so that the checks after it work
        // without it.
        const Dateigroessengrenze grenze(100);
        ASSERT_TRUE(grenze.Gesetzt());
        lauf = Starten({QStringLiteral("--speichern"), alt, quelle});
    }
    EXPECT_EQ(lauf.Rueckgabe, 2);
    EXPECT_TRUE(lauf.Fehlerausgabe.contains(QStringLiteral("Kapazität der Diskette/Festplatte erschöpft.")))
        << lauf.Fehlerausgabe.toStdString();
    QFile altDatei(alt);
    ASSERT_TRUE(altDatei.open(QIODevice::ReadOnly));
    // The ten old bytes must still be there, so the target may not be emptied or overwritten
    // before the new content has been written in full.
    EXPECT_EQ(altDatei.readAll(), QByteArray("alte Datei"));
}

TEST_F(Fragenpruefer, FalscherAufrufGibtZweiZurueck)
{
    const QString datei = Ablegen(QStringLiteral("a.txt"), Datei(kBeispiel));
    // In order: no argument, an option without a file, an unknown option, two files, --speichern
    // without a target after it, and another unknown option.
    const QStringList aufrufe[] = {
        {}, {QStringLiteral("--json")}, {QStringLiteral("--xml"), datei}, {datei, datei},
        {datei, QStringLiteral("--speichern")}, {QStringLiteral("--trotzdem"), datei}};
    for (const QStringList& argumente : aufrufe) {
        SCOPED_TRACE(argumente.join(u' ').toStdString());
        const Lauf lauf = Starten(argumente);
        EXPECT_EQ(lauf.Rueckgabe, 2);
        EXPECT_TRUE(lauf.Fehlerausgabe.contains(QStringLiteral("Aufruf: fragenpruefer")));
        // The usage text goes to the error output alone, so a program that reads the report from
        // the standard output gets nothing instead of something it cannot parse.
        EXPECT_TRUE(lauf.Ausgabe.isEmpty());
    }
    EXPECT_EQ(Starten({QStringLiteral("--hilfe")}).Rueckgabe, 0);
}

// The bundled question files load without a message or warning; the quizzes at the
// top of assets/ offer at least five questions at every ladder step, so that a class
// can play several games, and the samples in its subfolders at least three. Every file
// carries three games in a row with one swap each in every one of the checker's tries.
TEST_F(Fragenpruefer, BeigelegteFragendateienSindSpielbar)
{
    const QDir assets(QStringLiteral(QUIVORA_QUELLORDNER "/assets"));
    QStringList dateien;
    QDirIterator it(assets.path(), {QStringLiteral("*.txt")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        dateien << it.next();
    // Without this an empty folder would pass the test with no file checked; the skip makes that
    // visible.
    if (dateien.isEmpty())
        GTEST_SKIP() << "keine Fragendatei in assets/";
    for (const QString& pfad : dateien) {
        SCOPED_TRACE(pfad.toStdString());
        const Lauf lauf = Starten({QStringLiteral("--json"), pfad});
        EXPECT_EQ(lauf.Rueckgabe, 0);
        const QJsonObject j = lauf.Json();
        EXPECT_TRUE(j.value(QStringLiteral("meldungen")).toArray().isEmpty());
        EXPECT_TRUE(j.value(QStringLiteral("hinweise")).toArray().isEmpty()) << lauf.Ausgabe.toStdString();
        // The smallest number over the checker's random tries, not the usual one, so a single
        // unlucky try with fewer than three games fails the file.
        EXPECT_GE(j.value(QStringLiteral("spiele_hintereinander")).toObject().value(QStringLiteral("zufall_mindestens")).toInt(),
                  3);
        // Only files directly in assets/ have this folder as their own and need five; those found
        // deeper need three.
        const int mindestens = QFileInfo(pfad).dir() == assets ? 5 : 3;
        const QJsonArray fragen = j.value(QStringLiteral("fragen")).toArray();
        // The 15 amounts held before a question, 0 to 500000. The million is only won and never
        // played for from there, so no question has to cover it.
        for (int stufe = 0; stufe < 15; ++stufe) {
            const qint32 betrag = kGewinnbetraege[static_cast<size_t>(stufe)];
            int passend = 0;
            for (const auto& v : fragen) {
                const QJsonObject f = v.toObject();
                // Both ends of the range count. A question already marked as used is left out,
                // because the game would not ask it.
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
