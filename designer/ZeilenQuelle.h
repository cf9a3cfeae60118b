#pragma once

#include "designer/Form2Modell.h"

#include <QString>
#include <QStringList>

namespace quivora {

// How a multi-line field breaks a line of text that is wider than the field. Only
// the toolkit knows the font metrics: the shell lays the text out at the field's
// width and font; tests use a fixed number of characters.
class ZeilenQuelle {
public:
    virtual ~ZeilenQuelle() = default;
    // The parts of one line (no line break inside) as the field shows them, each a
    // line of its own; an empty line gives one empty part.
    virtual QStringList Umbrechen(const Feld& feld, const QString& zeile) const = 0;
};

// The lines of a field's text as the field shows them: the text splits at every line
// break (CR LF, CR or LF), a last empty line after a final line break does not
// count, and every line that is wider than the field counts as the parts it wraps
// into. An empty text has no lines.
QStringList FeldZeilen(const Feld& feld, const ZeilenQuelle& quelle);

// The lines of a text without wrapping, by the same rules.
QStringList HarteZeilen(const QString& text);

}  // namespace quivora
