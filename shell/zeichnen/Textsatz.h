#pragma once

// How the question and the answers are set into their frames on the game screen, so
// that a class can read every word: a text that fits is drawn as it stands, line by
// line; a line too wide for its frame wraps at blanks; a text that still does not fit
// into three rows is set in smaller sizes of its font, pixel by pixel, down to a
// floor; only below the floor are rows left off, and the last row shown ends in "…".
//
// Sizes are in the game screen's own coordinates (the 800 x 550 client area), before
// any scaling of the whole screen. Needs Qt Gui only, so that tools can check texts
// without a window.

#include "game/Steuerelemente.h"

#include <QFont>
#include <QSize>
#include <QString>
#include <QStringList>

#include <map>
#include <memory>
#include <optional>

namespace quivora {

// The result of setting a text into a frame.
struct Textsatz {
    QStringList Zeilen;     // the rows drawn, top to bottom; empty for an empty text
    int Pixelgroesse = 0;   // the font's size in pixels that the rows are set in
    bool Gekuerzt = false;  // rows were left off; the last row ends in "…"
    bool operator==(const Textsatz&) const = default;
};

// At most this many rows stand in a question or answer frame.
inline constexpr int kTextsatzZeilenMax = 3;
// The smallest size a text is shrunk to: 8 pt at 96 pixels per inch, still readable
// from the back of a classroom. A font chosen smaller than this is never shrunk.
inline constexpr int kTextsatzMindestPixel = 11;

// Sets text (lines end at CR LF, a lone CR or a lone LF) in schrift (sized in pixels;
// a point size counts at 96 pixels per inch) into a frame of the given size. Rows
// are measured as QPainter::drawText draws them with Qt::AlignTop.
Textsatz TextSetzen(const QString& text, const QFont& schrift, QSize rahmen);

class Zeichenbreiten;

// A font for setting thousands of texts, as the checker does: rows are measured by
// adding up each character's own width and what each pair of neighbours adds or takes
// away (kerning), each learnt once by laying out that character or pair. A row is
// still laid out when its sum lies within a pixel of the frame's width or it holds a
// character outside the Windows-1252 set or not in the font itself; rows of the font's
// own characters have the height of its lines. For the Latin texts of a question file
// the result is the same as TextSetzen's above. Keep one for as long as texts come in
// that font; it learns for every size it sets.
class Summenschrift {
public:
    explicit Summenschrift(const QFont& schrift);
    ~Summenschrift();
    Summenschrift(const Summenschrift&) = delete;
    Summenschrift& operator=(const Summenschrift&) = delete;

    const QFont& Schrift() const { return schrift_; }
    Zeichenbreiten& InGroesse(int pixel);

private:
    QFont schrift_;
    std::map<int, std::unique_ptr<Zeichenbreiten>> groessen_;
};

// TextSetzen in schrift, with its widths added up.
Textsatz TextSetzen(const QString& text, Summenschrift& schrift, QSize rahmen);

// How a question or answer label of the game screen sets its caption: in the label's
// font, into the label's frame. The game draws its labels so, and the question-file
// checker judges texts by the same labels of a new game screen.
Textsatz Satz(const Steuerelement& label);

// The rows into which a new game screen's question label sets a one-line question text
// at the label's normal size; none when the text needs more than three rows or a
// smaller size. A table's question is split into the file's question lines there, by
// the checker and by the game alike.
std::optional<QStringList> FragetextZeilen(const QString& text);

// schrift at the size the rows were set in.
QFont Satzschrift(const QFont& schrift, const Textsatz& satz);

}  // namespace quivora
