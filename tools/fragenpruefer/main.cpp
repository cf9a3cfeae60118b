// fragenpruefer: checks a question file the way the game loads it and explains to the
// teacher what it would show and what loads silently wrong.
#include "questions/Dateispeicher.h"
#include "questions/Fragenlader.h"
#include "tools/fragenpruefer/Pruefung.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

constexpr int kOhneMeldung = 0;
constexpr int kMitMeldung = 1;
constexpr int kAufruffehler = 2;

const char* const kAufruf =
    "Aufruf: fragenpruefer [--json] [--speichern AUSGABE] DATEI\n"
    "\n"
    "Lädt die Quivora-Fragendatei DATEI so, wie das frisch gestartete Spiel sie lädt, und\n"
    "zeigt jede Meldung, die das Spiel zeigen würde, Titel, Autor, Fragenzahl, die Fragen\n"
    "je Gewinnstufe und Hinweise auf alles, was ohne Meldung anders geladen wird, als es\n"
    "in der Datei aussieht.\n"
    "\n"
    "  --json                Ergebnis als ein JSON-Objekt ausgeben\n"
    "  --speichern AUSGABE   danach die geladene Fragentabelle im Format des Designers\n"
    "                        nach AUSGABE schreiben\n"
    "  --hilfe               diese Hilfe zeigen\n"
    "\n"
    "Rückgabewert: 0 lädt ohne Meldung, 1 das Spiel würde eine Meldung zeigen,\n"
    "2 falscher Aufruf oder AUSGABE nicht schreibbar.\n";

void Schreiben(FILE* ziel, const QByteArray& bytes)
{
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), ziel);
    std::fflush(ziel);
}

int Aufruffehler(const QString& grund)
{
    Schreiben(stderr, ("fragenpruefer: " + grund + "\n\n").toUtf8() + kAufruf);
    return kAufruffehler;
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QStringList argumente = QCoreApplication::arguments();
    argumente.removeFirst();

    bool json = false;
    QString ausgabe;
    QString datei;
    bool nurDateien = false;
    for (qsizetype i = 0; i < argumente.size(); ++i) {
        const QString& a = argumente[i];
        if (!nurDateien && (a == u"--hilfe" || a == u"--help" || a == u"-h")) {
            Schreiben(stdout, kAufruf);
            return kOhneMeldung;
        }
        if (!nurDateien && a == u"--json") {
            json = true;
        } else if (!nurDateien && a == u"--speichern") {
            if (i + 1 >= argumente.size() || !ausgabe.isEmpty())
                return Aufruffehler(QStringLiteral("--speichern braucht genau einen Dateinamen."));
            ausgabe = argumente[++i];
            if (ausgabe.isEmpty())
                return Aufruffehler(QStringLiteral("--speichern braucht genau einen Dateinamen."));
        } else if (!nurDateien && a == u"--") {
            nurDateien = true;
        } else if (!nurDateien && a.startsWith(u'-') && a.size() > 1) {
            return Aufruffehler(QStringLiteral("unbekannte Option %1").arg(a));
        } else {
            if (!datei.isEmpty())
                return Aufruffehler(QStringLiteral("nur eine DATEI angeben."));
            datei = a;
        }
    }
    if (datei.isEmpty())
        return Aufruffehler(QStringLiteral("DATEI fehlt."));

    const quivora::pruefer::Pruefergebnis ergebnis = quivora::pruefer::Pruefen(datei);
    Schreiben(stdout, json ? quivora::pruefer::AlsJson(ergebnis) : quivora::pruefer::AlsText(ergebnis));

    if (!ausgabe.isEmpty()) {
        try {
            quivora::DateiSpeichern(ausgabe, quivora::FragenSchreiben(ergebnis.Bestand));
        } catch (const quivora::EinAusgabeFehler& fehler) {
            Schreiben(stderr, QStringLiteral("fragenpruefer: %1\n").arg(fehler.Text()).toUtf8());
            return kAufruffehler;
        }
    }
    return ergebnis.Meldungen.isEmpty() ? kOhneMeldung : kMitMeldung;
}
