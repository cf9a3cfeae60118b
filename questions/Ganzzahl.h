#pragma once

#include <QString>
#include <QtGlobal>

namespace quivora {

// Converts a decimal integer: an optional sign followed by digits, within the signed
// 32-bit range, nothing else (no blanks). Throws KonvertierungsFehler otherwise.
qint32 StrToInt(const QString& text);

}  // namespace quivora
