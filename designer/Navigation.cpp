// Moving between questions with the two spinners; stepping past the last question
// lengthens the table by one blank question.
#include "designer/Designer.h"

#include "questions/Ganzzahl.h"

#include <algorithm>

namespace quivora {

void Designer::Verlaengern(int nummer)
{
    ZahlErhoehen(nummer - 1);
    bestand_.Fragenzahl = nummer;
    Zustand.TabelleGeaendert = true;
    bestand_.Slot(nummer) = bestand_.LeereFrage;
}

void Designer::ZahlErhoehen(int nummer)
{
    // Slots beyond the count may still hold questions of a longer file loaded
    // earlier: those that the count now takes in start blank.
    for (int n = std::max(bestand_.Fragenzahl, 0) + 1; n < nummer; ++n)
        bestand_.Slot(n) = bestand_.LeereFrage;
    bestand_.Fragenzahl = std::max(bestand_.Fragenzahl, nummer);
}

void Designer::UpDownFragenChanging()
{
    EditorUebernehmen(Zustand.FragenNummer);
    Zustand.FragenNummer = NummerLesen(form_.FragenPointer);
    const qint32 n = bestand_.Fragenzahl;
    if (Zustand.FragenNummer > n + 1)
        Zustand.FragenNummer = std::max(n, 1);  // an empty table shows, and gains, question 1
    if (Zustand.FragenNummer == n + 1)
        Verlaengern(Zustand.FragenNummer);
    EditorFuellen(Zustand.FragenNummer);
}

void Designer::UpDownFragenClick()
{
    EditorUebernehmen(Zustand.FragenNummer);
    Zustand.FragenNummer = NummerLesen(form_.FragenPointer);
    if (Zustand.FragenNummer > bestand_.Fragenzahl) {
        Verlaengern(Zustand.FragenNummer);
        form_.UpDown_Fragen_10.Max = Zustand.FragenNummer;
    }
    EditorFuellen(Zustand.FragenNummer);
    form_.FragenPointer10.Caption = form_.FragenPointer.Caption;
    form_.SuchBegriffE.Hide();
}

void Designer::UpDown_Fragen_10Click()
{
    EditorUebernehmen(Zustand.FragenNummer);
    Zustand.FragenNummer = NummerLesen(form_.FragenPointer10);
    EditorFuellen(Zustand.FragenNummer);
    form_.FragenPointer.Caption = form_.FragenPointer10.Caption;
    form_.SuchBegriffE.Hide();
}

void Designer::SpinnerBewegen(Drehknopf& knopf, Feld& partner, bool hoch,
                              const std::function<void()>& geaendert)
{
    // The spinner starts from the number its partner field shows and stays within
    // its minimum and maximum; only a real move counts as a change.
    const int start = StrToInt(partner.Caption);
    const int obergrenze = std::max(knopf.Min, knopf.Max);
    const qint64 ziel = static_cast<qint64>(start) + (hoch ? knopf.Increment : -knopf.Increment);
    const int neu = static_cast<int>(std::clamp<qint64>(ziel, knopf.Min, obergrenze));
    knopf.Position = neu;
    if (neu == start)
        return;
    partner.Caption = QString::number(neu);
    geaendert();
}

void Designer::UpDownFragenPfeil(bool hoch)
{
    UpDownFragenChanging();
    SpinnerBewegen(form_.UpDownFragen, form_.FragenPointer, hoch, [this] { UpDownFragenClick(); });
}

void Designer::UpDown_Fragen_10Pfeil(bool hoch)
{
    SpinnerBewegen(form_.UpDown_Fragen_10, form_.FragenPointer10, hoch, [this] { UpDown_Fragen_10Click(); });
}

}  // namespace quivora
