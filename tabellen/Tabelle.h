#pragma once

// Spreadsheet tables (CSV) into question files and back, for the checker and the game.
#include "questions/Fragenbestand.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace quivora {

// The rows into which the game's question label sets a one-line question text at its
// normal size; none when the text needs more than three rows or a smaller font. Only
// the toolkit can measure this; without it a text is split at blanks into lines of at
// most 120 characters.
using Fragenumbruch = std::function<std::optional<QStringList>(const QString& text)>;

// The two ways a table names the right answer and the range.
enum class Antwortspalten { RichtigFalsch, Buchstaben };  // "Richtig; Falsch 1-3" or "Antwort A-D; Lösung"
enum class Bereichsspalten { Stufe, MinMax };             // "Stufe" (1 to 15) or "Min; Max" in euros
struct Tabellenform {
    Antwortspalten Antworten = Antwortspalten::RichtigFalsch;
    Bereichsspalten Bereich = Bereichsspalten::Stufe;
    bool operator==(const Tabellenform&) const = default;
};
// The question sheet ("Richtig", "Falsch 1-3", "Stufe") and the answer key ("Antwort A-D",
// "Lösung", "Min", "Max").
inline constexpr Tabellenform kFragenblatt{Antwortspalten::RichtigFalsch, Bereichsspalten::Stufe};
inline constexpr Tabellenform kLoesungsblatt{Antwortspalten::Buchstaben, Bereichsspalten::MinMax};

// Each kind of message keeps this many entries; the rest are counted in a last entry.
inline constexpr int kMeldungenMax = 50;

// A table row made into a question, with the row's own topic and author.
struct Tabellenfrage {
    int Zeile = 0;  // the row as the spreadsheet numbers it (the header is row 1)
    Frage Inhalt;   // lines, range and answers as the question file holds them
    QString Thema;
    QString Autor;
};

// A CSV table read for conversion into a question file.
struct CsvEinlesung {
    QString Kodierung;  // "UTF-8 mit BOM", "UTF-8", "UTF-16" or "Windows-1252"
    QChar Trenner;
    Tabellenform Form;  // the columns the table has
    QString Thema;      // of the question file
    QString Autor;
    std::vector<Tabellenfrage> Fragen;  // the rows that convert, stand-ins applied
    QStringList Fehler;       // "Zeile n: ..." for each row that cannot be converted
    QStringList Ersetzungen;  // characters the question file cannot hold, with their stand-in
    QStringList Hinweise;     // what is read differently from how it may look
};

// Reads a table as spreadsheet programs save it: separator ";", "," or TAB; UTF-8 with or
// without byte-order mark, UTF-16 or Windows-1252; quoted fields with line breaks;
// columns by their German header names. titel, when not empty, is the file's title
// instead of the one the Thema column gives; ersatztitel is the title when neither
// gives one.
CsvEinlesung CsvEinlesen(QByteArrayView bytes, const QString& titel, const QString& ersatztitel,
                         const Fragenumbruch& umbruch = {});

// True when the bytes begin with a table's header row: a column "Frage" and the columns
// of the right answer.
bool IstTabelle(QByteArrayView bytes);

// The table's cells, row by row, as CsvEinlesen sees them (decoded, separator detected);
// empty when a quote is never closed.
std::vector<QStringList> CsvZellen(QByteArrayView bytes);

// The text with every character a question file cannot hold replaced by its stand-in,
// or by "?" where there is none.
QString Speicherbar(const QString& text);

// The question file, exactly as the designer writes it.
QByteArray CsvAlsFragendatei(const CsvEinlesung& einlesung);

// The form in which a question file's table is written when wunsch is none: the question
// sheet when every right answer comes first and every range lies on the ladder, else
// the answer key. A wish is kept, except that a range off the ladder needs Min and Max.
Tabellenform TabellenformFuer(const Fragenbestand& bestand, std::optional<Tabellenform> wunsch = std::nullopt);
// True when every question's right answer is its answer 1 and the others are wrong:
// then the question sheet keeps the order of the answers.
bool RichtigeAntwortZuerst(const Fragenbestand& bestand);

// The questions as a table that CsvEinlesen reads back into the same questions: UTF-8
// with byte-order mark, ";", CR LF, the title and author in columns of their own when
// they are not empty. In the question sheet the right answer comes first. A cell that a
// spreadsheet would take for a formula gets a leading apostrophe, which CsvEinlesen
// takes off again.
QByteArray FragendateiAlsCsv(const Fragenbestand& bestand, Tabellenform form, const Fragenumbruch& umbruch = {});

// The letter under which the designer shows answer 1 to 4: A, C, B, D.
QChar Antwortbuchstabe(int antwort);

// A question text split into the three question lines as the game shows them; empty
// when it does not fit into three lines of 120 characters.
std::optional<QStringList> FragetextTeilen(const QString& text, const Fragenumbruch& umbruch = {});
// The inverse: the lines as one text, joined by a blank where the game's wrap would
// break there anyway, else by a line break.
QString FragetextVerbinden(const QStringList& zeilen, const Fragenumbruch& umbruch = {});

}  // namespace quivora
