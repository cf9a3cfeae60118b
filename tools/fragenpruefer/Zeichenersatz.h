#pragma once

// Stand-ins for characters that a question file cannot hold.
// TEMPORARY until the shared stand-in table arrives in questions/: every such
// character becomes "?".
#include "questions/Win1252.h"

#include <QList>
#include <QString>

namespace quivora::pruefer {

inline QString Ersatzzeichen(char32_t) { return QStringLiteral("?"); }

inline QList<char32_t> NichtDarstellbareZeichen(const QString& text)
{
    QList<char32_t> zeichen;
    for (const char32_t z : text.toUcs4()) {
        const QString einzeln = QString::fromUcs4(&z, 1);
        if (!Win1252Darstellbar(einzeln) && !zeichen.contains(z))
            zeichen << z;
    }
    return zeichen;
}

inline QString MitErsatzzeichen(const QString& text)
{
    QString ergebnis;
    for (const char32_t z : text.toUcs4()) {
        const QString einzeln = QString::fromUcs4(&z, 1);
        ergebnis += Win1252Darstellbar(einzeln) ? einzeln : Ersatzzeichen(z);
    }
    return ergebnis;
}

}  // namespace quivora::pruefer
