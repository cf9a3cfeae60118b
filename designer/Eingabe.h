#pragma once

#include <QString>

namespace quivora {

// What a text field of the designer takes of typed, pasted or dropped text, so that
// the field shows exactly what the question file will hold:
// - composed forms first (an "e" with a combining accent becomes "é");
// - a TAB becomes a blank (in an answer the file would read it as a line break);
// - other control characters (VT, FF, BEL, ...) are refused;
// - invisible zero-width and writing-direction marks are dropped;
// - a letter that Windows-1252 lacks becomes its base letter where it has one
//   ("ń" → "n", "Ł" → "L", "ẞ" → "SS"), other characters their stand-in or nothing.
// Line breaks (LF) stay. hinweis gets one readable sentence for each kind of change.
QString DesignerEingabe(const QString& text, QString& hinweis);

// The same for a one-line field: line breaks become blanks too.
QString DesignerZeileneingabe(const QString& text, QString& hinweis);

}  // namespace quivora
