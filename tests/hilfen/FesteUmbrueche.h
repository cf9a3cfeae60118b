#pragma once

#include "designer/ZeilenQuelle.h"

namespace quivora::test {

// Wraps a field's lines at a fixed number of characters, as a field of that width
// with a fixed-pitch font would: after the last blank that still fits (the blank
// stays at the end of the first part), or within a word longer than the width.
class FesteUmbrueche : public ZeilenQuelle {
public:
    explicit FesteUmbrueche(int breite = 40) : Breite(breite) {}
    QStringList Umbrechen(const Feld&, const QString& zeile) const override
    {
        QStringList teile;
        QString rest = zeile;
        while (rest.size() > Breite) {
            qsizetype bruch = rest.lastIndexOf(u' ', Breite);
            bruch = bruch <= 0 ? Breite : bruch + 1;
            teile << rest.left(bruch);
            rest = rest.mid(bruch);
        }
        teile << rest;
        return teile;
    }

    int Breite;
};

}  // namespace quivora::test
