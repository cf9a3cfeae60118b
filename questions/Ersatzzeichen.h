#pragma once

#include <QList>
#include <QString>

namespace quivora {

// Windows-1252 or ASCII stand-in for a common character a question file cannot hold
// (the minus sign "−" becomes "-", "≈" becomes "~", subscript digits become digits), or
// an empty text when there is none (π, √, Cyrillic, emoji and the like).
QString Ersatzzeichen(char32_t zeichen);

// The characters of text that Windows-1252 cannot hold, each once, in order of first
// appearance; a surrogate pair counts as one character.
QList<char32_t> NichtDarstellbareZeichen(const QString& text);

// text with every character that has a stand-in replaced by it; characters without one stay.
QString MitErsatzzeichen(const QString& text);

// What a field takes of typed or pasted text: a character without a Windows-1252 form
// is replaced by its stand-in where it has one and dropped otherwise. hinweis gets a
// short sentence for the teacher on each character that changed.
QString FuerFragendatei(const QString& text, QString& hinweis);

}  // namespace quivora
