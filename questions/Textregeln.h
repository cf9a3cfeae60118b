#pragma once

#include <QString>
#include <QStringView>

namespace quivora {

// The text without the characters of code 32 or below (blanks, TABs, line breaks and
// other control characters) at both ends. The view points into text.
inline QStringView Getrimmt(QStringView text)
{
    qsizetype anfang = 0;
    qsizetype ende = text.size();
    while (anfang < ende && text[anfang].unicode() <= 32)
        ++anfang;
    while (ende > anfang && text[ende - 1].unicode() <= 32)
        --ende;
    return text.sliced(anfang, ende - anfang);
}

// The same as a text of its own; a text with nothing to remove is shared, not copied.
inline QString Getrimmt(const QString& text)
{
    const QStringView kern = Getrimmt(QStringView(text));
    return kern.size() == text.size() ? text : kern.toString();
}

// The number of questions still free for the title line: "1 Frage", otherwise
// "n Fragen".
inline QString FragenzahlText(int anzahl)
{
    return anzahl == 1 ? QStringLiteral("1 Frage") : QString::number(anzahl) + QStringLiteral(" Fragen");
}

}  // namespace quivora
