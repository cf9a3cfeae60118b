#pragma once

#include <random>

namespace quivora {

// The program's one random generator: uniform integers 0 to n-1.
class Zufallsgenerator {
public:
    virtual ~Zufallsgenerator() = default;
    // Reseeds from the clock (SitzungBeginnen and every reset).
    virtual void NeuSaeen() = 0;
    // Uniform in 0 .. n-1; n >= 1.
    virtual int Zufall(int n) = 0;
};

// The generator used by the program, seeded from the clock.
class Uhrzufall : public Zufallsgenerator {
public:
    Uhrzufall();
    void NeuSaeen() override;
    int Zufall(int n) override;

private:
    std::mt19937 motor_;
};

}  // namespace quivora
