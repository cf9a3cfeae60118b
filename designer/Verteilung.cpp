// The prize range of the shown question and the distribution of the table's
// questions over the ladder amounts.
#include "designer/Designer.h"

#include "game/Spielzustand.h"

#include <algorithm>

namespace quivora {

void Designer::ComboBoxMinChange()
{
    // No selection (-1) counts as the first step.
    const int index = std::clamp(form_.ComboBoxMin.ItemIndex, 0, kStufen - 1);
    Zustand.MinStufe = static_cast<quint8>(index);
    // The highest Min step has no entry in the Max list, which then shows no selection, while
    // MaxStufe still follows MinStufe.
    form_.ComboBoxMax.ItemIndex = index < form_.ComboBoxMax.Items.size() ? index : -1;
    Zustand.MaxStufe = Zustand.MinStufe;
}

void Designer::ComboBoxMaxChange()
{
    const int index = std::clamp(form_.ComboBoxMax.ItemIndex, 0, kStufen - 2);
    Zustand.MaxStufe = static_cast<quint8>(index);
}

// A question counts in each row whose amount lies within its Min and Max, both included, so the
// rows can add up to more than the number of questions.
void Designer::VerteilungBerechnen()
{
    Zustand.VerteilungZaehler.fill(0);
    const int n = std::clamp(bestand_.Fragenzahl, 0, kFragenKapazitaet);
    for (int i = 1; i <= n; ++i) {
        const Frage& frage = bestand_.Slot(i);
        for (int k = 0; k < kVerteilungsZeilen; ++k)
            if (frage.Min <= kGewinnbetraege[k] && frage.Max >= kGewinnbetraege[k])
                ++Zustand.VerteilungZaehler[k];
    }

    auto& liste = form_.ComboBoxFVerteilung.Items;
    while (liste.size() < kVerteilungsZeilen)
        liste << QString();
    for (int i = 0; i < kVerteilungsZeilen; ++i) {
        const qint32 zahl = Zustand.VerteilungZaehler[i];
        // Three questions at 1000 give "  1000 €:   3 ***".
        liste[i] = QStringLiteral("%1 €: %2 ").arg(kGewinnbetraege[i], 6).arg(zahl, 3) + QString(zahl, u'*');
    }
}

}  // namespace quivora
