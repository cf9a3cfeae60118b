#pragma once

#include "questions/Fragenbestand.h"

#include <QString>
#include <utility>
#include <vector>

namespace quivora::test {

// Question n with the range min..max: "Frage n" on line 1, the right answer "Rn"
// stored first, the wrong ones "Fn-2" to "Fn-4".
inline Frage Testfrage(int n, qint32 min, qint32 max)
{
    Frage f;
    f.FZ1 = QStringLiteral("Frage %1").arg(n);
    f.Min = min;
    f.Max = max;
    f.Nummer = n;
    f.Antwort[1] = QStringLiteral("1R%1").arg(n);
    for (int i = 2; i <= 4; ++i)
        f.Antwort[static_cast<size_t>(i)] = QStringLiteral("0F%1-%2").arg(n).arg(i);
    f.Benutzt = min >= kMinGesperrt;
    return f;
}

inline QString RichtigerText(int n) { return QStringLiteral("R%1").arg(n); }

// Fills slots 1.. with one test question per range, sets Fragenzahl and
// UnbenutzteFragen as a load would, and the title.
inline void TestfragenFuellen(Fragenbestand& bestand, const std::vector<std::pair<qint32, qint32>>& bereiche,
                              const QString& thema = QStringLiteral("Testthema"))
{
    int n = 0;
    bestand.UnbenutzteFragen = 0;
    for (const auto& [min, max] : bereiche) {
        ++n;
        bestand.Slot(n) = Testfrage(n, min, max);
        if (!bestand.Slot(n).Benutzt)
            ++bestand.UnbenutzteFragen;
    }
    bestand.Fragenzahl = n;
    bestand.Thema = thema;
}

// One question for each of the fifteen ladder steps: question i fits exactly the
// amount held before step i (0, 100, ..., 500 000).
inline std::vector<std::pair<qint32, qint32>> LeiterBereiche()
{
    constexpr qint32 kVorher[] = {0,     100,   200,   300,    500,    1000,   2000,  4000,
                                  8000,  16000, 32000, 64000,  125000, 250000, 500000};
    std::vector<std::pair<qint32, qint32>> bereiche;
    for (const qint32 betrag : kVorher)
        bereiche.emplace_back(betrag, betrag);
    return bereiche;
}

}  // namespace quivora::test
