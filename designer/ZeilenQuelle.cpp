/*
 * Splits a field's text at its line breaks, then has the given ZeilenQuelle wrap each piece into
 * visible lines.
 */
#include "designer/ZeilenQuelle.h"

namespace quivora {

QStringList HarteZeilen(const QString& text)
{
    QStringList zeilen;
    QString zeile;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\r' || c == u'\n') {
            zeilen << zeile;
            zeile.clear();
            // CR LF is one break: "A\r\nB" gives two lines, without an empty one between.
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
        } else {
            zeile += c;
        }
    }
    // A text that ends with a line break has no further (empty) line.
    if (!zeile.isEmpty())
        zeilen << zeile;
    return zeilen;
}

QStringList FeldZeilen(const Feld& feld, const ZeilenQuelle& quelle)
{
    QStringList sichtbar;
    for (const QString& zeile : HarteZeilen(feld.Caption)) {
        const QStringList teile = quelle.Umbrechen(feld, zeile);
        // A line that wraps to nothing still takes up one visible row.
        if (teile.isEmpty())
            sichtbar << QString();
        else
            sichtbar << teile;
    }
    return sichtbar;
}

}  // namespace quivora
