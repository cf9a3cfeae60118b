#pragma once

#include "game/Steuerelemente.h"
#include "shell/zeichnen/Textsatz.h"

#include <QString>
#include <QStringList>

namespace quivora::pruefer {

// The labels of the game screen that show a question's texts: the question, the
// narrowest answer field (any answer may be drawn into it), and the answer D.
enum class Textfeld { Frage, Antwort, AntwortD };

// The game screen's label for that field, as a new game shows it (place and font).
const Steuerelement& Label(Textfeld feld);

// How the game screen sets a text in its label: the rows drawn, the font size used,
// and whether rows had to be cut.
struct Satz {
    QStringList Zeilen;
    int Punkte = 10;
    bool Verkleinert = false;
    bool Abgeschnitten = false;
};

// How the game draws the text in the label's normal font (the game's own layout:
// wrapping at blanks, smaller sizes down to a floor, rows cut only below it). Needs a
// QGuiApplication.
Satz TextSetzen(const QString& text, Textfeld feld);

// The same for many texts: the labels' fonts learn the widths of characters and pairs
// once (see Summenschrift). A check sets five texts of each question in them.
class Feldschriften {
public:
    Feldschriften();
    Satz TextSetzen(const QString& text, Textfeld feld);

private:
    Summenschrift frage_;
    Summenschrift antwort_;
    Summenschrift antwortD_;
};

}  // namespace quivora::pruefer
