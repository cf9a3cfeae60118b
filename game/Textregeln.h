#pragma once

#include <QString>

namespace quivora {

// The text without blanks and control characters (codes 0 to 32) at both ends.
inline QString Gestutzt(const QString& text)
{
    qsizetype anfang = 0, ende = text.size();
    while (anfang < ende && text[anfang].unicode() <= 32)
        ++anfang;
    while (ende > anfang && text[ende - 1].unicode() <= 32)
        --ende;
    return text.mid(anfang, ende - anfang);
}

}  // namespace quivora
