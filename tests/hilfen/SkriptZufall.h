#pragma once

#include "game/Zufall.h"

#include <deque>
#include <random>

namespace quivora::test {

// Random numbers for tests: first the scripted values (each taken modulo n), then a
// fixed-seed generator, so runs are repeatable.
class SkriptZufall : public Zufallsgenerator {
public:
    explicit SkriptZufall(unsigned saat = 12345) : motor_(saat) {}
    void NeuSaeen() override { ++Neugesaet; }
    int Zufall(int n) override
    {
        if (!Werte.empty()) {
            const int w = Werte.front();
            Werte.pop_front();
            return ((w % n) + n) % n;
        }
        return std::uniform_int_distribution<int>(0, n - 1)(motor_);
    }

    std::deque<int> Werte;
    int Neugesaet = 0;

private:
    std::mt19937 motor_;
};

}  // namespace quivora::test
