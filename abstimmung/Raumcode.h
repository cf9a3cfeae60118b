#pragma once

#include <QString>

#include <functional>

namespace quivora {

// Room codes: six characters from an alphabet without look-alikes (no 0/O, 1/I), so
// that a pupil can type one from the projector; 32^6, about a billion, codes.
inline constexpr int kRaumcodeLaenge = 6;
inline constexpr char kRaumcodeZeichen[] = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";

// A fresh room code; zufall(n) returns a uniform number from 0 to n - 1 (the server
// passes the system's cryptographic source, so a code cannot be guessed from another).
QString RaumcodeErzeugen(const std::function<quint32(quint32)>& zufall);

}  // namespace quivora
