#pragma once

// The reading of a table's text: its encoding, its separator and its records, one at a
// time, in a single pass over the text.
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

namespace quivora::tabellen {

struct Tabellentext {
    QString Inhalt;
    QString Kodierung;  // "UTF-8 mit BOM", "UTF-8", "UTF-16" or "Windows-1252"
};

// UTF-8 with or without byte-order mark, UTF-16 with mark or, recognised by its zero
// bytes, without one; anything else is Windows-1252.
Tabellentext Dekodieren(QByteArrayView bytes);

// The separator that occurs most often in the first record outside quotes; ";" wins a tie.
QChar TrennerErkennen(QStringView text);

struct Datensatz {
    int Zeile = 0;  // counted as a spreadsheet does: one per record
    QStringList Zellen;
};

// Splits the text into records and cells. Quoted cells may hold separators, line breaks
// and doubled quotes. Each character is looked at once, so the time grows with the
// length of the text whatever it holds.
class Zerleger {
public:
    Zerleger(QStringView text, QChar trenner) : text_(text), trenner_(trenner) {}
    // The next record; false at the end of the text or when a quote is never closed
    // (then Fehler says where it was opened).
    bool Naechster(Datensatz& satz);
    const std::optional<QString>& Fehler() const { return fehler_; }

private:
    QStringView text_;
    QChar trenner_;
    qsizetype pos_ = 0;
    int zeile_ = 0;
    std::optional<QString> fehler_;
};

// True when every cell is empty or blank.
bool Leer(const Datensatz& satz);

// At most laenge characters of a cell for a message, cut with "…".
QString Auszug(QStringView text, qsizetype laenge = 60);

}  // namespace quivora::tabellen
