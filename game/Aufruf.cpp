/*
 * Answers help and version requests from the argument list alone, as text for the caller to print.
 * The arguments are searched in order and the first match decides; without a match the result is
 * empty and the program starts as usual. The help text is put together at compile time, so the
 * switch for the class vote is listed only in builds that have it.
 */
#include "game/Aufruf.h"

#include "game/Programmorte.h"

namespace quivora {
namespace {

// The switch A exists only where the class vote is built.
#ifdef QUIVORA_KLASSENABSTIMMUNG
#define QUIVORA_SCHALTER_A "  /A[Port] startet die Abstimmung der Klasse per Handy (ohne Zahl: Port 8080)\n"
#else
// An empty literal merges with its neighbours in Hilfetext, so the list then starts at /B without
// a gap.
#define QUIVORA_SCHALTER_A ""
#endif

QString Hilfetext()
{
    return QStringLiteral(
               "Aufruf: quivora [Schalter …]\n"
               "Quivora – das Quizspiel für den Unterricht.\n"
               "\n"
               "Ein Schalter ist ein Zeichen (üblich / oder -), ein Buchstabe und bei B, D und K direkt\n"
               "danach, ohne Leerzeichen, der Wert. Groß- und Kleinschreibung ist egal; nur „-v“\n"
               "allein zeigt die Version (Vollbild: /V oder -V).\n"
               "\n"
               QUIVORA_SCHALTER_A
               "  /Bn      Bestenlisten-Modus: n Spiele je Spieler, dann Namenseingabe\n"
               "  /DPfad   lädt diese Fragendatei ohne Öffnen-Fenster\n"
               "  /F       schaltet den Fragendesigner frei (Datei › Fragendatei bearbeiten)\n"
               "  /J       der dritte Joker ist ein Publikumsjoker statt „Nächste Frage“\n"
               "  /Kms     die Antworten bleiben nur ms Millisekunden sichtbar\n"
               "  /N       im Bestenlisten-Modus bleiben gestellte Fragen verbraucht\n"
               "  /R       die Titelzeile zeigt, wie viele Fragen noch verfügbar sind\n"
               "  /V       startet im Vollbild (F11 schaltet um, Esc verlässt es)\n"
               "\n"
               "  -h, --help     zeigt diese Hilfe\n"
               "  -v, --version  zeigt die Version\n"
               "\n"
               "Ohne /D beginnt das Spiel mit dem Öffnen-Fenster. Mehr im Handbuch (im Spiel der\n"
               "Verweis „Handbuch“ oben rechts) und unter „man quivora“.\n");
}

}  // namespace

std::optional<QString> AntwortOhneFenster(const QStringList& argumente)
{
    // With "-v --help" the version is returned, because the earlier argument wins. The comparison
    // is case-sensitive, which keeps "-V" out.
    for (const QString& argument : argumente) {
        if (argument == u"--help" || argument == u"-h" || argument == u"--hilfe" || argument == u"/?")
            return Hilfetext();
        if (argument == u"--version" || argument == u"-v")
            return QStringLiteral("Quivora – %1\n").arg(Versionszeile());
    }
    // No value is different from an empty text: it tells the caller to go on.
    return std::nullopt;
}

}  // namespace quivora
