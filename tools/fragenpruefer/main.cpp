// fragenpruefer: checks a question file the way the game loads it and explains to the
// teacher what it would show and what loads silently wrong; converts spreadsheet tables
// to question files and back, and prints an overview with the answer key.
#include "dateien/Dateileser.h"
#include "dateien/Dateispeicher.h"
#include "dateien/Fehler.h"
#include "questions/Fragenlader.h"
#include "tabellen/Tabelle.h"
#include "tabellen/Zerlegen.h"
#include "tools/fragenpruefer/Pruefung.h"
#include "shell/zeichnen/Textsatz.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QGuiApplication>

#include <cstdio>
#include <functional>

namespace {

using namespace quivora;
using namespace quivora::pruefer;

// The exit codes form a contract with the usage text below, so a change to one must be made in
// both. Codes 3 and 4 are returned before any output file is written. Code 2 also stands for a
// .csv file that cannot be read and for an output that cannot be written.
constexpr int kOhneMeldung = 0;
constexpr int kMitMeldung = 1;
constexpr int kAufruffehler = 2;
constexpr int kTabelleFehlerhaft = 3;
constexpr int kWederNoch = 4;

// Goes out byte for byte, while the other messages pass through toUtf8. The literal must therefore
// be UTF-8 in the compiled program too, or the umlauts would differ between the two.
const char* const kAufruf =
    "Aufruf: fragenpruefer [OPTIONEN] DATEI\n"
    "\n"
    "Lädt die Quivora-Fragendatei DATEI so, wie das frisch gestartete Spiel sie lädt, und\n"
    "zeigt jede Meldung, die das Spiel zeigen würde, Titel, Autor, Fragenzahl, die Fragen\n"
    "je Gewinnstufe, ob ein ganzes Spiel möglich ist und wie viele hintereinander, und\n"
    "Hinweise auf alles, was ohne Meldung anders geladen oder gezeigt wird, als es in der\n"
    "Datei aussieht (Zeichensatz, Zeilenenden, Texte, die auf dem Spielschirm nicht passen).\n"
    "\n"
    "Beginnt DATEI mit einer Kopfzeile aus Spaltennamen (oder endet sie auf .csv), ist sie\n"
    "eine Tabelle aus einer Tabellenkalkulation („CSV“ mit Trennzeichen ; , oder Tabulator)\n"
    "mit den Spalten\n"
    "  Frage; Richtig; Falsch 1; Falsch 2; Falsch 3   oder   Frage; Antwort A … D; Lösung\n"
    "  Stufe (1 bis 15 oder ein Bereich wie 1-5)       oder   Min; Max (in Euro)\n"
    "  und wahlweise Thema und Autor.\n"
    "Die Buchstaben A bis D sind die des Fragendesigners. Die Tabelle wird in eine\n"
    "Fragendatei umgewandelt und diese geprüft.\n"
    "\n"
    "  --json                Ergebnis als ein JSON-Objekt ausgeben\n"
    "  --speichern AUSGABE   die Fragen als Fragendatei im Format des Designers nach\n"
    "                        AUSGABE schreiben (aus einer Tabelle: die Umwandlung)\n"
    "  --csv AUSGABE         die Fragen als Tabelle (CSV, UTF-8, Trennzeichen ;) nach\n"
    "                        AUSGABE schreiben, zum Bearbeiten in einer Tabellenkalkulation\n"
    "  --html AUSGABE        eine Übersicht zum Ausdrucken nach AUSGABE schreiben: Fragen je\n"
    "                        Gewinnstufe und alle Fragen mit markierter richtiger Antwort\n"
    "  --trotzdem            aus einer Tabelle auch dann schreiben, wenn Zeilen sich nicht\n"
    "                        umwandeln lassen (sie fehlen dann) oder Zeichen ersetzt werden\n"
    "  --titel TITEL         Titel der Fragendatei aus einer Tabelle (sonst aus der Spalte\n"
    "                        Thema, sonst der Dateiname)\n"
    "  --spalten FORM        die Spalten der Tabelle, die --csv schreibt: „richtig“ (Richtig,\n"
    "                        Falsch 1 bis 3, Stufe) oder „loesung“ (Antwort A bis D, Lösung,\n"
    "                        Min, Max); sonst die der gelesenen Tabelle, bei einer\n"
    "                        Fragendatei „richtig“, wenn jede richtige Antwort vorn steht\n"
    "  --hilfe               diese Hilfe zeigen\n"
    "\n"
    "Beispiele:\n"
    "  fragenpruefer Erdkunde.txt\n"
    "  fragenpruefer --speichern Biologie.txt Biologie.csv\n"
    "  fragenpruefer --csv Erdkunde.csv Erdkunde.txt\n"
    "  fragenpruefer --html Erdkunde.html Erdkunde.txt\n"
    "\n"
    "Rückgabewert: 0 lädt ohne Meldung, 1 das Spiel würde eine Meldung zeigen,\n"
    "2 falscher Aufruf oder AUSGABE nicht schreibbar, 3 die Tabelle hat Zeilen, die sich\n"
    "nicht umwandeln lassen, oder Zeichen, die ersetzt würden (ohne --trotzdem wird dann\n"
    "nichts geschrieben), 4 DATEI ist weder eine Fragendatei noch eine Tabelle.\n";

// Writes by length, not up to a zero byte, and flushes at once so that texts sent in turn to
// stdout and stderr keep their order when both go to the same terminal.
void Ausgeben(FILE* ziel, const QByteArray& bytes)
{
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), ziel);
    std::fflush(ziel);
}

// Hands back the exit code so that main can end with "return Aufruffehler(...)" at the spot where
// the fault is found.
int Aufruffehler(const QString& grund)
{
    Ausgeben(stderr, ("fragenpruefer: " + grund + "\n\n").toUtf8() + kAufruf);
    return kAufruffehler;
}

// An empty string means that the option was not given. The parser relies on this to notice a
// repeated option, and the output loop to skip an output nobody asked for.
struct Aufruf {
    bool Json = false;
    bool Trotzdem = false;
    QString Speichern;
    QString Csv;
    QString Html;
    QString Titel;
    QString Spalten;
    QString Datei;
};

// True when the text has the marks of a question file, however faulty: "[Thema]" or a
// line of one of its keys. Such a file is checked and its faults explained.
bool WieFragendatei(QByteArrayView bytes)
{
    // Compiled once and kept. "[Thema]" counts anywhere in the text, a key only at the start of a
    // line after optional blanks and before "=". In multiline mode ^ matches after a newline,
    // hence the CR characters are turned into LF before the search; CR LF merely yields an extra
    // empty line.
    static const QRegularExpression kSchluessel(QStringLiteral("\\[Thema\\]|^\\s*(Thema|Fragen|Autor|FZ[123]|Min|Max|Antwort_[1-4])\\s*="),
                                                QRegularExpression::MultilineOption);
    // Lines end at CR in a question file; LF may end them in one saved on Linux.
    return tabellen::Dekodieren(bytes).Inhalt.replace(u'\r', u'\n').contains(kSchluessel);
}

// How the game's question label wraps a question: the checker splits a table's long
// questions into lines there.
std::optional<QStringList> Umbruch(const QString& text) { return FragetextZeilen(text); }

// The report on the table before the report on the question file made from it.
QByteArray TabellenBericht(const CsvEinlesung& t, const QString& datei, bool json, bool gesperrt)
{
    // A bare tab would be invisible in the report, so it is spelled out; the other separators
    // stand for themselves.
    const QString trenner = t.Trenner == u'\t' ? QStringLiteral("Tabulator") : QString(t.Trenner);
    // Gives one member of a JSON object without the braces around it, because main hands it to
    // AlsJson as an addition to that object. All seven values go in through a single arg call, so
    // a "%2" inside a text from the table is not taken for a placeholder. "geschrieben" is the
    // opposite of gesperrt and is settled before any output is attempted.
    if (json)
        return QStringLiteral("  \"tabelle\": {\"kodierung\": %1, \"trennzeichen\": %2, \"fragen\": %3, \"fehler\": %4, "
                              "\"ersetzungen\": %5, \"hinweise\": %6, \"geschrieben\": %7}")
            .arg(JsonText(t.Kodierung), JsonText(trenner), QString::number(t.Fragen.size()), JsonListe(t.Fehler),
                 JsonListe(t.Ersetzungen), JsonListe(t.Hinweise),
                 gesperrt ? QStringLiteral("false") : QStringLiteral("true"))
            .toUtf8();
    QStringList aus;
    aus << QStringLiteral("Tabelle: %1 (%2, Trennzeichen %3): %4 Zeilen umgewandelt")
               .arg(datei, t.Kodierung, trenner)
               .arg(t.Fragen.size());
    // An empty list still prints its title with "keine", which tells the teacher that this point
    // was checked. The hints further down are left out altogether when there are none.
    const auto liste = [&](const QString& titel, const QStringList& eintraege) {
        aus << (eintraege.isEmpty() ? titel + QStringLiteral(": keine") : titel + u':');
        for (const QString& e : eintraege)
            aus << QStringLiteral("  - ") + e;
    };
    liste(QStringLiteral("Zeilen, die sich nicht umwandeln lassen"), t.Fehler);
    liste(QStringLiteral("Zeichen, die die Fragendatei nicht speichern kann"), t.Ersetzungen);
    if (!t.Hinweise.isEmpty())
        liste(QStringLiteral("Hinweise zur Tabelle"), t.Hinweise);
    // The empty table is tested first: main sets gesperrt for it as well, but --trotzdem would not
    // help there, so the advice of the second branch would mislead.
    if (t.Fragen.empty())
        aus << QStringLiteral("Es wird nichts geschrieben: keine Zeile lässt sich umwandeln.");
    else if (gesperrt)
        aus << QStringLiteral("Es wird nichts geschrieben. Bitte die Tabelle berichtigen oder mit --trotzdem schreiben "
                              "(dann fehlen die genannten Zeilen, und die Zeichen werden ersetzt).");
    // Leads over to the report on the question file, which main appends under this same condition.
    if (!t.Fragen.empty())
        aus << QStringLiteral("Die Fragendatei aus dieser Tabelle:") << QString();
    return (aus.join(u'\n') + u'\n').toUtf8();
}

// Qt's own warnings (a missing runtime folder on a terminal without a desktop) are no
// concern of the teacher reading the report.
void NurSchwereMeldungen(QtMsgType art, const QMessageLogContext&, const QString& text)
{
    // Debug, info and warning messages are dropped. After a fatal message Qt ends the program as
    // soon as the handler returns, so this text is the last chance to show the cause.
    if (art == QtCriticalMsg || art == QtFatalMsg)
        Ausgeben(stderr, (text + u'\n').toUtf8());
}

}  // namespace

int main(int argc, char* argv[])
{
    // Installed before the application object exists, so that warnings raised while it is being
    // built are filtered too.
    qInstallMessageHandler(NurSchwereMeldungen);
    // Texts are measured with the game's fonts; no window is shown. Elsewhere than on
    // Windows a terminal may have no display, so the fonts are read without one; Windows
    // always has its own platform, the only one shipped there.
#ifndef Q_OS_WIN
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    // Must come after the platform variable is set, since the platform is chosen during
    // construction, and before arguments(), which needs the application object.
    QGuiApplication app(argc, argv);
    QStringList argumente = QCoreApplication::arguments();
    argumente.removeFirst();

    Aufruf aufruf;
    // Set by a bare "--": whatever follows is taken as a file name, so a file called "-liste.txt"
    // can be checked with "-- -liste.txt".
    bool nurDateien = false;
    for (qsizetype i = 0; i < argumente.size(); ++i) {
        const QString& a = argumente[i];
        QString* wert = nullptr;
        // Help ends the run at once, whatever comes later on the line. A faulty argument before it
        // is still reported first.
        if (!nurDateien && (a == u"--hilfe" || a == u"--help" || a == u"-h")) {
            Ausgeben(stdout, kAufruf);
            return kOhneMeldung;
        }
        if (!nurDateien && a == u"--json") {
            aufruf.Json = true;
        } else if (!nurDateien && a == u"--trotzdem") {
            aufruf.Trotzdem = true;
        } else if (!nurDateien && (wert = a == u"--speichern" ? &aufruf.Speichern
                                          : a == u"--csv"     ? &aufruf.Csv
                                          : a == u"--html"    ? &aufruf.Html
                                          : a == u"--titel"   ? &aufruf.Titel
                                          : a == u"--spalten" ? &aufruf.Spalten
                                                              : nullptr)) {
            // wert points at the field of the option just found. If that field is already filled,
            // the option was given twice. An empty value is refused because it would look like an
            // option not given. The next argument is taken as it stands, even with a leading dash:
            // "--titel --json" sets the title to "--json".
            if (i + 1 >= argumente.size() || !wert->isEmpty() || argumente[i + 1].isEmpty())
                return Aufruffehler(QStringLiteral("%1 braucht genau einen Wert.").arg(a));
            *wert = argumente[++i];
        } else if (!nurDateien && a == u"--") {
            nurDateien = true;
        } else if (!nurDateien && a.startsWith(u'-') && a.size() > 1) {
            // A lone "-" is let through by the length test and treated as a file name in the last
            // branch.
            return Aufruffehler(QStringLiteral("unbekannte Option %1").arg(a));
        } else {
            if (!aufruf.Datei.isEmpty())
                return Aufruffehler(QStringLiteral("nur eine DATEI angeben."));
            aufruf.Datei = a;
        }
    }
    if (aufruf.Datei.isEmpty())
        return Aufruffehler(QStringLiteral("DATEI fehlt."));
    // Stays without a value when --spalten is missing, which later lets a table keep its own
    // columns. A misspelt value is refused here, before the file is read.
    std::optional<Tabellenform> wunschform;
    if (aufruf.Spalten == u"richtig")
        wunschform = kFragenblatt;
    else if (aufruf.Spalten == u"loesung" || aufruf.Spalten == u"lösung")
        wunschform = kLoesungsblatt;
    else if (!aufruf.Spalten.isEmpty())
        return Aufruffehler(QStringLiteral("--spalten kennt „richtig“ und „loesung“, nicht „%1“.").arg(aufruf.Spalten));

    // Read once, as the game reads a question file: a regular file within the bound. A
    // table is known by its header row, whatever its name ends with.
    const Dateiinhalt eingabe = DateiLesen(aufruf.Datei, kFragendateiGrenze);
    const bool csvName = aufruf.Datei.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive);
    // An unreadable file with any other name goes on instead: PruefenBytes receives no bytes for
    // it, and the fault appears in the normal report.
    if (!eingabe.Ok() && csvName) {
        // A fault of the file, not of the call: its reason, without the usage text.
        Ausgeben(stderr, QStringLiteral("fragenpruefer: die Tabelle %1 lässt sich nicht lesen: %2\n")
                             .arg(aufruf.Datei, Lesefehlertext(eingabe))
                             .toUtf8());
        return kAufruffehler;
    }
    // The .csv ending is enough on its own. Such a file is treated as a table even when its header
    // row is not recognised, and so does not reach the "neither" exit below.
    const bool tabelle = eingabe.Ok() && (csvName || IstTabelle(eingabe.Bytes));
    if (eingabe.Ok() && !tabelle && !WieFragendatei(eingabe.Bytes)) {
        Ausgeben(stderr, QStringLiteral("fragenpruefer: %1 ist weder eine Fragendatei noch eine Tabelle: sie hat keinen "
                                        "Abschnitt „[Thema]“ und keine Zeilen wie „Fragen=“ oder „FZ1=“, und ihre erste "
                                        "Zeile nennt nicht die Spalten „Frage“ und „Richtig“ oder „Antwort A“ bis „D“. "
                                        "Es wird nichts geschrieben.\n")
                             .arg(aufruf.Datei)
                             .toUtf8());
        return kWederNoch;
    }
    // Can be judged only now, since whether the file is a table depends on its content. An
    // unreadable file that is not named .csv counts as no table here.
    if (!tabelle && (aufruf.Trotzdem || !aufruf.Titel.isEmpty()))
        return Aufruffehler(QStringLiteral("--trotzdem und --titel gelten nur für eine Tabelle."));

    QByteArray bericht;
    Pruefergebnis ergebnis;
    QByteArray fragendatei;
    Tabellenform tabellenform;
    QStringList formhinweise;
    bool gesperrt = false;
    if (tabelle) {
        // Both the title from the call and the fallback from the file name pass through
        // Speicherbar first. completeBaseName cuts at the last dot: "Bio.Klasse7.csv" gives
        // "Bio.Klasse7".
        const CsvEinlesung t = CsvEinlesen(eingabe.Bytes, Speicherbar(aufruf.Titel),
                                           Speicherbar(QFileInfo(aufruf.Datei).completeBaseName()), Umbruch);
        // With 20 rows converted and one failed, writing is held back unless --trotzdem is given.
        // With no row converted it is held back in either case.
        gesperrt = t.Fragen.empty() || ((!t.Fehler.isEmpty() || !t.Ersetzungen.isEmpty()) && !aufruf.Trotzdem);
        // Built and checked in memory even when writing is held back, so the teacher sees in the
        // same run what the question file would contain.
        fragendatei = CsvAlsFragendatei(t);
        ergebnis = PruefenBytes(fragendatei, aufruf.Datei);
        ergebnis.AusTabelle = true;
        tabellenform = wunschform.value_or(t.Form);
        bericht = TabellenBericht(t, aufruf.Datei, aufruf.Json, gesperrt);
        // In JSON mode the table part is placed inside the one object, so standard output holds a
        // single JSON value. In text mode the second report follows only if there are questions to
        // report on.
        if (aufruf.Json)
            Ausgeben(stdout, AlsJson(ergebnis, {QString::fromUtf8(bericht)}));
        else
            Ausgeben(stdout, t.Fragen.empty() ? bericht : bericht + AlsText(ergebnis));
    } else {
        ergebnis = PruefenBytes(eingabe.Ok() ? std::optional<QByteArray>(eingabe.Bytes) : std::nullopt, aufruf.Datei);
        // Written anew from the questions as loaded, not copied from the input, so --speichern
        // stores what the check found in the stock.
        fragendatei = FragenSchreiben(ergebnis.Bestand);
        tabellenform = TabellenformFuer(ergebnis.Bestand, wunschform);
        Ausgeben(stdout, aufruf.Json ? AlsJson(ergebnis) : AlsText(ergebnis));
    }

    // Comes after the report, so the reasons have been shown, and before the first output. With
    // --trotzdem this exit is not taken, and the final code then depends on the messages alone,
    // even if rows were left out.
    if (gesperrt)
        return kTabelleFehlerhaft;
    if (!aufruf.Csv.isEmpty()) {
        // The wanted form may not fit every question, so it is checked against the stock once
        // more. The hints compare both forms and must be gathered before tabellenform is
        // overwritten.
        const Tabellenform moeglich = TabellenformFuer(ergebnis.Bestand, tabellenform);
        if (moeglich.Bereich != tabellenform.Bereich)
            formhinweise << QStringLiteral("Die Tabelle hat die Spalten „Min“ und „Max“ statt „Stufe“: nicht jeder Bereich "
                                           "liegt auf Stufen der Gewinnleiter.");
        if (moeglich.Antworten == Antwortspalten::RichtigFalsch && !RichtigeAntwortZuerst(ergebnis.Bestand))
            formhinweise << QStringLiteral("In der Tabelle steht die richtige Antwort vorn, in der Spalte „Richtig“: "
                                           "die Reihenfolge der Antworten ändert sich (das Spiel mischt sie ohnehin).");
        tabellenform = moeglich;
    }
    // Inhalt is a function so that the table and the overview are built only when their output was
    // asked for.
    struct Ausgabe {
        const QString* Pfad;
        const char* Art;
        std::function<QByteArray()> Inhalt;
    };
    // The lambdas hold references to locals of main, so the CSV output uses the form as settled
    // above. The order here is the order of writing.
    const Ausgabe ausgaben[] = {
        {&aufruf.Speichern, "Fragendatei", [&] { return fragendatei; }},
        {&aufruf.Csv, "Tabelle", [&] { return FragendateiAlsCsv(ergebnis.Bestand, tabellenform, Umbruch); }},
        {&aufruf.Html, "Übersicht", [&] { return AlsHtml(ergebnis); }},
    };
    // What was written goes where the teacher reads it; beside JSON, to standard error.
    FILE* mitteilung = aufruf.Json ? stderr : stdout;
    for (const Ausgabe& a : ausgaben) {
        if (a.Pfad->isEmpty())
            continue;
        // Content is produced inside the try as well, so a Programmfehler raised there is reported
        // like a failed write. The first failure ends the run; outputs written before it stay and
        // have already been announced.
        try {
            DateiSpeichern(*a.Pfad, a.Inhalt());
        } catch (const Programmfehler& fehler) {
            Ausgeben(stderr, QStringLiteral("fragenpruefer: %1 lässt sich nicht schreiben: %2\n")
                                 .arg(*a.Pfad, fehler.Text())
                                 .toUtf8());
            return kAufruffehler;
        }
        QString zeile = QStringLiteral("Geschrieben: %1 (%2)\n").arg(*a.Pfad, QString::fromUtf8(a.Art));
        // Compares addresses, not path texts, so the column hints appear under the table alone
        // even if another output names the same path.
        if (a.Pfad == &aufruf.Csv)
            for (const QString& h : std::as_const(formhinweise))
                zeile += QStringLiteral("  - ") + h + u'\n';
        Ausgeben(mitteilung, zeile.toUtf8());
    }
    // Reached once every requested output is written: from here the code depends only on whether
    // the game would show a message.
    return ergebnis.Meldungen.isEmpty() ? kOhneMeldung : kMitMeldung;
}
