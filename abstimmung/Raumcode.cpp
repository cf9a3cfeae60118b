/*
 * Builds a room code character by character from the caller's number source.
 */
#include "abstimmung/Raumcode.h"

namespace quivora {

QString RaumcodeErzeugen(const std::function<quint32(quint32)>& zufall)
{
    // Leaves out the terminating zero: 33 - 1 = 32.
    constexpr quint32 anzahl = sizeof(kRaumcodeZeichen) - 1;
    QString code;
    for (int i = 0; i < kRaumcodeLaenge; ++i)
        code += QLatin1Char(kRaumcodeZeichen[zufall(anzahl) % anzahl]);
    return code;
}

}  // namespace quivora
