/*
 * Supplies random integers from a Mersenne Twister that is seeded from the clock.
 */
#include "game/Zufall.h"

#include <chrono>

namespace quivora {

Uhrzufall::Uhrzufall() { NeuSaeen(); }

void Uhrzufall::NeuSaeen()
{
    const auto jetzt = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    std::seed_seq saat{static_cast<unsigned>(jetzt), static_cast<unsigned>(jetzt >> 32)};
    motor_.seed(saat);
}

// Both bounds are inclusive, so n = 4 gives 0 to 3.
int Uhrzufall::Zufall(int n) { return std::uniform_int_distribution<int>(0, n - 1)(motor_); }

}  // namespace quivora
