#pragma once

#include "questions/Fragenbestand.h"
#include "questions/Ladeprotokoll.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace quivora::pruefer {

// Number of ladder steps at which a question is drawn: the amounts held before a
// question, 0 to 500 000 euros.
inline constexpr int kZiehstufen = 15;

// Random game series played through to judge how many games a file carries.
inline constexpr int kSpielreihenVersuche = 200;

// Whether the questions carry whole games: a game needs a question of its own for each
// of the fifteen steps, so this is a matching of questions to steps, not a count.
struct Spielbarkeit {
    bool GanzesSpiel = false;
    // Without a whole game: steps (0 = first question) that together have fewer
    // questions than they need, and those questions' numbers.
    std::vector<int> Engpass;
    std::vector<int> EngpassFragen;
    // Complete games in a row until a step runs dry: at most, if every draw falls
    // well; and with the game's random draw, the fewest and the median of the tries.
    int HoechstensSpiele = 0;
    int ZufallMindestens = 0;
    int ZufallMeist = 0;
};

// What the game would make of a question file, and what loads silently wrong.
struct Pruefergebnis {
    QString Datei;
    bool AusTabelle = false;  // the questions were converted from the table Datei
    QByteArray Bytes;  // the file as read
    QStringList Meldungen;  // texts of the message boxes, in the order shown
    bool SpielknoepfeVerborgen = false;
    Fragenbestand Bestand;   // the table as the load leaves it
    std::array<int, kZiehstufen> FragenJeStufe{};  // questions that can be drawn at each step
    Spielbarkeit Spiele;
    QStringList Hinweise;
};

// Loads the file as the start sequence of a freshly started game does, without a window.
Pruefergebnis Pruefen(const QString& datei);
// The same for a file already read; without bytes, as for a file that cannot be opened.
Pruefergebnis PruefenBytes(const std::optional<QByteArray>& bytes, const QString& datei);

// The warnings for teachers: what the loader reads differently from what the file
// seems to say.
// unlesbareZahl: the text the load stopped at because it is no decimal integer.
QStringList HinweiseErmitteln(QByteArrayView bytes, const LadeProtokoll& protokoll, const Fragenbestand& bestand,
                              const std::optional<QString>& unlesbareZahl = std::nullopt);
// Warnings on a file that is not Windows-1252 with CR LF as the game expects. False for
// a UTF-16 file, whose line ends are no longer worth a word.
bool KodierungPruefen(QByteArrayView bytes, QStringList& hinweise);
void ZeilenendenPruefen(QByteArrayView bytes, QStringList& hinweise);

// Questions and answers that the game screen cannot show whole at its normal size,
// measured with the game's fonts, label sizes and wrapping.
QStringList BreitenHinweise(const Fragenbestand& bestand);

Spielbarkeit SpielbarkeitErmitteln(const Fragenbestand& bestand);
QStringList SpielbarkeitHinweise(const Spielbarkeit& spielbarkeit);

// "3", "3 und 5", "2, 5 bis 9 und 12": numbers in ascending order, runs joined.
QString Zahlenliste(const std::vector<qint32>& zahlen);
// An amount as the game shows it: "1.000 €".
QString BetragText(qint32 betrag);

// The report in German for people, or as one JSON object (UTF-8); zusatz are further
// members of the object, each written as "  \"name\": value".
QByteArray AlsText(const Pruefergebnis& ergebnis);
QByteArray AlsJson(const Pruefergebnis& ergebnis, const QStringList& zusatz = {});
// A JSON string.
QString JsonText(const QString& text);
QString JsonListe(const QStringList& texte);

// A self-contained HTML page for printing on A4: title, author, questions per step as a
// bar chart, and every question with its answers in file order, the right one marked.
QByteArray AlsHtml(const Pruefergebnis& ergebnis);

}  // namespace quivora::pruefer
