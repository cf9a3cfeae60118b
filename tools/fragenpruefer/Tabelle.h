#pragma once

#include "questions/Fragenbestand.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace quivora::pruefer {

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
    QString Thema;  // of the question file
    QString Autor;
    std::vector<Tabellenfrage> Fragen;  // the rows that convert, stand-ins applied
    QStringList Fehler;       // "Zeile n: ..." for each row that cannot be converted
    QStringList Ersetzungen;  // characters the question file cannot hold, with their stand-in
    QStringList Hinweise;     // what is read differently from how it may look (columns not read)
};

// Reads a table as German spreadsheet programs save it: separator ";", "," or TAB;
// UTF-8 with or without byte-order mark, UTF-16 or Windows-1252; quoted fields with
// line breaks; columns by their German header names. titel, when not empty, is the
// file's title instead of the one the Thema column gives; ersatztitel is the title
// when neither gives one.
CsvEinlesung CsvEinlesen(QByteArrayView bytes, const QString& titel, const QString& ersatztitel);

// The table's cells, row by row, as CsvEinlesen sees them (decoded, separator detected);
// empty when a quote is never closed.
std::vector<QStringList> CsvZellen(QByteArrayView bytes);

// The text with every character a question file cannot hold replaced by its stand-in,
// or by "?" where there is none.
QString Speicherbar(const QString& text);

// The question file in the designer's layout. Rows whose topic or author differs from
// the file's keep theirs in remark lines before their section, which the game skips.
QByteArray CsvAlsFragendatei(const CsvEinlesung& einlesung);

// A question file (its bytes, and the table loaded from them) as a table that
// CsvEinlesen reads back into the same file: UTF-8 with byte-order mark, ";", CR LF.
QByteArray FragendateiAlsCsv(QByteArrayView dateibytes, const Fragenbestand& bestand);

// A question text split into the three question lines as the game shows them; empty
// when it does not fit into three lines of 120 characters.
std::optional<QStringList> FragetextTeilen(const QString& text);
// The inverse: the lines as one text, joined by a blank where the game's wrap would
// break there anyway, else by a line break.
QString FragetextVerbinden(const QStringList& zeilen);

}  // namespace quivora::pruefer
