/*
 * Converts in one pass, the sign first and then digit by digit, and throws with the complete input
 * text at the first thing that does not fit.
 */
#include "questions/Ganzzahl.h"

#include "dateien/Fehler.h"

#include <limits>

namespace quivora {

qint32 StrToInt(const QString& text)
{
    qsizetype i = 0;
    bool negativ = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        negativ = text[i] == u'-';
        ++i;
    }
    if (i == text.size())
        throw KonvertierungsFehler(text);
    qint64 wert = 0;
    for (; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            throw KonvertierungsFehler(text);
        wert = wert * 10 + (c - u'0');
        // 2147483648 may pass here because the sign is not applied yet: "-2147483648" is valid,
        // while the unsigned form fails the range check below.
        if (wert > qint64(std::numeric_limits<qint32>::max()) + 1)
            throw KonvertierungsFehler(text);
    }
    if (negativ)
        wert = -wert;
    if (wert > std::numeric_limits<qint32>::max() || wert < std::numeric_limits<qint32>::min())
        throw KonvertierungsFehler(text);
    return static_cast<qint32>(wert);
}

}  // namespace quivora
