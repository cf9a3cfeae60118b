#pragma once

// What the fuzz targets share: the check of a property, a random generator that never
// varies, and writing an input into a file.

#include "game/Zufall.h"

#include <QByteArrayView>
#include <QFile>
#include <QString>

#include <cstdio>
#include <cstdlib>

namespace quivora::fuzz {

// Stops the run when a property does not hold, naming it; libFuzzer keeps the input.
inline void Pruefen(bool bedingung, const char* was)
{
    if (!bedingung) {
        std::fprintf(stderr, "Eigenschaft verletzt: %s\n", was);
        std::abort();
    }
}

// Always 0, never reseeded.
class KeinZufall : public Zufallsgenerator {
public:
    void NeuSaeen() override {}
    int Zufall(int) override { return 0; }
};

// Replaces the file at pfad by the bytes; a failed write stops the run, naming was.
inline void DateiSchreiben(const QString& pfad, QByteArrayView bytes, const char* was)
{
    QFile datei(pfad);
    Pruefen(datei.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                datei.write(bytes.data(), bytes.size()) == bytes.size(),
            was);
}

}  // namespace quivora::fuzz
