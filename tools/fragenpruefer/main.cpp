// fragenpruefer: checks a question file the way the game loads it and explains to the
// teacher what it would show and what loads silently wrong; converts spreadsheet tables
// to question files and back, and prints an overview with the answer key.
#include "dateien/Dateileser.h"
#include "dateien/Dateispeicher.h"
#include "dateien/Fehler.h"
#include "questions/Fragenlader.h"
#include "tools/fragenpruefer/Pruefung.h"
#include "tools/fragenpruefer/Tabelle.h"

#include <QFileInfo>
#include <QGuiApplication>

#include <cstdio>
#include <functional>

namespace {

using namespace quivora;
using namespace quivora::pruefer;

constexpr int kOhneMeldung = 0;
constexpr int kMitMeldung = 1;
constexpr int kAufruffehler = 2;
constexpr int kTabelleFehlerhaft = 3;

const char* const kAufruf =
    "Aufruf: fragenpruefer [OPTIONEN] DATEI\n"
    "\n"
    "Lädt die Quivora-Fragendatei DATEI so, wie das frisch gestartete Spiel sie lädt, und\n"
    "zeigt jede Meldung, die das Spiel zeigen würde, Titel, Autor, Fragenzahl, die Fragen\n"
    "je Gewinnstufe, ob ein ganzes Spiel möglich ist und wie viele hintereinander, und\n"
    "Hinweise auf alles, was ohne Meldung anders geladen oder gezeigt wird, als es in der\n"
    "Datei aussieht (Zeichensatz, Zeilenenden, Texte, die auf dem Spielschirm nicht passen).\n"
    "\n"
    "Endet DATEI auf .csv, ist sie eine Tabelle aus einer Tabellenkalkulation („CSV“ mit\n"
    "Trennzeichen ; , oder Tabulator) mit einer Kopfzeile aus den Spalten\n"
    "  Frage; Richtig; Falsch 1; Falsch 2; Falsch 3   oder   Frage; Antwort A … D; Lösung\n"
    "  Stufe (1 bis 15 oder ein Bereich wie 1-5)       oder   Min; Max (in Euro)\n"
    "  und wahlweise Thema und Autor.\n"
    "Sie wird in eine Fragendatei umgewandelt und diese geprüft.\n"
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
    "nichts geschrieben).\n";

void Ausgeben(FILE* ziel, const QByteArray& bytes)
{
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), ziel);
    std::fflush(ziel);
}

int Aufruffehler(const QString& grund)
{
    Ausgeben(stderr, ("fragenpruefer: " + grund + "\n\n").toUtf8() + kAufruf);
    return kAufruffehler;
}

struct Aufruf {
    bool Json = false;
    bool Trotzdem = false;
    QString Speichern;
    QString Csv;
    QString Html;
    QString Titel;
    QString Datei;
};

// The report on the table before the report on the question file made from it.
QByteArray TabellenBericht(const CsvEinlesung& t, const QString& datei, bool json, bool gesperrt)
{
    const QString trenner = t.Trenner == u'\t' ? QStringLiteral("Tabulator") : QString(t.Trenner);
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
    const auto liste = [&](const QString& titel, const QStringList& eintraege) {
        aus << (eintraege.isEmpty() ? titel + QStringLiteral(": keine") : titel + u':');
        for (const QString& e : eintraege)
            aus << QStringLiteral("  - ") + e;
    };
    liste(QStringLiteral("Zeilen, die sich nicht umwandeln lassen"), t.Fehler);
    liste(QStringLiteral("Zeichen, die die Fragendatei nicht speichern kann"), t.Ersetzungen);
    if (!t.Hinweise.isEmpty())
        liste(QStringLiteral("Hinweise zur Tabelle"), t.Hinweise);
    if (t.Fragen.empty())
        aus << QStringLiteral("Es wird nichts geschrieben: keine Zeile lässt sich umwandeln.");
    else if (gesperrt)
        aus << QStringLiteral("Es wird nichts geschrieben. Bitte die Tabelle berichtigen oder mit --trotzdem schreiben "
                              "(dann fehlen die genannten Zeilen, und die Zeichen werden ersetzt).");
    if (!t.Fragen.empty())
        aus << QStringLiteral("Die Fragendatei aus dieser Tabelle:") << QString();
    return (aus.join(u'\n') + u'\n').toUtf8();
}

// Qt's own warnings (a missing runtime folder on a terminal without a desktop) are no
// concern of the teacher reading the report.
void NurSchwereMeldungen(QtMsgType art, const QMessageLogContext&, const QString& text)
{
    if (art == QtCriticalMsg || art == QtFatalMsg)
        Ausgeben(stderr, (text + u'\n').toUtf8());
}

}  // namespace

int main(int argc, char* argv[])
{
    qInstallMessageHandler(NurSchwereMeldungen);
    // Texts are measured with the game's fonts; no window is shown.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QStringList argumente = QCoreApplication::arguments();
    argumente.removeFirst();

    Aufruf aufruf;
    bool nurDateien = false;
    for (qsizetype i = 0; i < argumente.size(); ++i) {
        const QString& a = argumente[i];
        QString* wert = nullptr;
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
                                                              : nullptr)) {
            if (i + 1 >= argumente.size() || !wert->isEmpty() || argumente[i + 1].isEmpty())
                return Aufruffehler(QStringLiteral("%1 braucht genau einen Wert.").arg(a));
            *wert = argumente[++i];
        } else if (!nurDateien && a == u"--") {
            nurDateien = true;
        } else if (!nurDateien && a.startsWith(u'-') && a.size() > 1) {
            return Aufruffehler(QStringLiteral("unbekannte Option %1").arg(a));
        } else {
            if (!aufruf.Datei.isEmpty())
                return Aufruffehler(QStringLiteral("nur eine DATEI angeben."));
            aufruf.Datei = a;
        }
    }
    if (aufruf.Datei.isEmpty())
        return Aufruffehler(QStringLiteral("DATEI fehlt."));
    const bool tabelle = aufruf.Datei.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive);
    if (!tabelle && (aufruf.Trotzdem || !aufruf.Titel.isEmpty()))
        return Aufruffehler(QStringLiteral("--trotzdem und --titel gelten nur für eine Tabelle (.csv)."));

    QByteArray bericht;
    Pruefergebnis ergebnis;
    QByteArray fragendatei;
    bool gesperrt = false;
    if (tabelle) {
        // A table is read like a question file: a regular file, and no larger than one.
        const Dateiinhalt eingabe = DateiLesen(aufruf.Datei, kFragendateiGrenze);
        if (!eingabe.Ok()) {
            // A fault of the file, not of the call: its reason, without the usage text.
            Ausgeben(stderr, QStringLiteral("fragenpruefer: die Tabelle %1 lässt sich nicht lesen: %2\n")
                                 .arg(aufruf.Datei, Lesefehlertext(eingabe))
                                 .toUtf8());
            return kAufruffehler;
        }
        const CsvEinlesung t = CsvEinlesen(eingabe.Bytes, Speicherbar(aufruf.Titel),
                                           Speicherbar(QFileInfo(aufruf.Datei).completeBaseName()));
        gesperrt = t.Fragen.empty() || ((!t.Fehler.isEmpty() || !t.Ersetzungen.isEmpty()) && !aufruf.Trotzdem);
        fragendatei = CsvAlsFragendatei(t);
        ergebnis = PruefenBytes(fragendatei, aufruf.Datei);
        bericht = TabellenBericht(t, aufruf.Datei, aufruf.Json, gesperrt);
        if (aufruf.Json)
            Ausgeben(stdout, AlsJson(ergebnis, {QString::fromUtf8(bericht)}));
        else
            Ausgeben(stdout, t.Fragen.empty() ? bericht : bericht + AlsText(ergebnis));
    } else {
        ergebnis = Pruefen(aufruf.Datei);
        fragendatei = FragenSchreiben(ergebnis.Bestand);
        Ausgeben(stdout, aufruf.Json ? AlsJson(ergebnis) : AlsText(ergebnis));
    }

    if (gesperrt)
        return kTabelleFehlerhaft;
    const std::pair<const QString*, std::function<QByteArray()>> ausgaben[] = {
        {&aufruf.Speichern, [&] { return fragendatei; }},
        {&aufruf.Csv, [&] { return FragendateiAlsCsv(tabelle ? fragendatei : ergebnis.Bytes, ergebnis.Bestand); }},
        {&aufruf.Html, [&] { return AlsHtml(ergebnis); }},
    };
    for (const auto& [pfad, inhalt] : ausgaben) {
        if (pfad->isEmpty())
            continue;
        try {
            DateiSpeichern(*pfad, inhalt());
        } catch (const Programmfehler& fehler) {
            Ausgeben(stderr, QStringLiteral("fragenpruefer: %1 lässt sich nicht schreiben: %2\n")
                                 .arg(*pfad, fehler.Text())
                                 .toUtf8());
            return kAufruffehler;
        }
    }
    return ergebnis.Meldungen.isEmpty() ? kOhneMeldung : kMitMeldung;
}
