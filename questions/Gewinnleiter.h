#pragma once

#include <QtGlobal>

#include <array>

namespace quivora {

// The prize ladder: the amounts of levels 0 to 15 in euros. A question's Min and Max
// name amounts of it, the first question being drawn at 0 and the last at 500 000.
inline constexpr int kStufen = 16;  // levels 0 to 15
inline constexpr std::array<qint32, kStufen> kGewinnbetraege = {
    0, 100, 200, 300, 500, 1000, 2000, 4000, 8000, 16000, 32000, 64000, 125000, 250000, 500000, 1000000};

}  // namespace quivora
