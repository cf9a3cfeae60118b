#pragma once

#include "questions/Fragenlader.h"

namespace quivora::test {

// Records what the question loader does to the game window.
class FakeLadeZiel : public LadeZiel {
public:
    QString Titelzeile() const override { return Titel; }
    void TitelzeileSetzen(const QString& text) override { Titel = text; }
    void AutorZeileSetzen(const QString& text) override { Autor = text; }
    void SpielknoepfeVerbergen() override { Verborgen = true; }
    bool FragenzahlZeigen() const override { return Zeigen; }
    void MauszeigerSetzen() override { ++Mauszeiger; }

    QString Titel;
    QString Autor;
    bool Verborgen = false;
    bool Zeigen = false;  // the FragenzahlZeigen setting
    int Mauszeiger = 0;   // how often the pointer was placed
};

}  // namespace quivora::test
