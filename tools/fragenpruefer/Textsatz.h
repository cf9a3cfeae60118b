#pragma once

#include <QString>
#include <QStringList>

namespace quivora::pruefer {

// The labels of the game screen that show a question's texts.
enum class Textfeld { Frage, Antwort, AntwortD };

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

}  // namespace quivora::pruefer
