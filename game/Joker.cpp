// The three jokers: 50:50, telephone, and the next-question or audience joker.
#include "game/Spiel.h"

namespace quivora {

bool Spiel::JokerGesperrt(bool flag) const { return flag || zustand_.FrageErledigt; }

void Spiel::JokerMarkieren(bool& flag, Steuerelement& marke)
{
    flag = true;
    marke.Show();
}

void Spiel::Click_Jo_50MouseDown()
{
    if (JokerGesperrt(zustand_.Joker50Benutzt))
        return;
    JokerMarkieren(zustand_.Joker50Benutzt, form_.Joker_50_weg);

    const int richtig = zustand_.RichtigeAntwort;
    int w1 = 0;
    do
        w1 = zufall_.Zufall(4) + 1;
    while (w1 == richtig);
    int w2 = 0;
    do
        w2 = zufall_.Zufall(4) + 1;
    while (w2 == w1 || w2 == richtig);

    for (const int slot : {w1, w2}) {
        Steuerelement& label = AntwortLabel(slot);
        if (einstellungen_.KurzanzeigeAktiv) {
            // The brief display hides the others and leaves the red ones.
            label.Show();
            label.Font.Farbe_ = kRot;
        } else {
            label.Hide();
        }
    }
}

void Spiel::Click_Jo_TelMouseDown()
{
    if (JokerGesperrt(zustand_.JokerTelBenutzt))
        return;
    JokerMarkieren(zustand_.JokerTelBenutzt, form_.Joker_tel_weg);
}

void Spiel::Click_Jo_PubMouseDown()
{
    if (JokerGesperrt(zustand_.JokerPubBenutzt))
        return;
    JokerMarkieren(zustand_.JokerPubBenutzt, form_.Joker_pub_weg);
    if (einstellungen_.NaechsteFrageJoker) {
        FrageWaehlen();
        // When nothing fits, the old question stays exactly as it was: answers that
        // 50:50 took away stay hidden.
        if (bestand_.KandidatenZahl > 0) {
            // A new question starts with nothing chosen: a choice made for the old one
            // would otherwise be revealed by the next press of "Richtig ?".
            MarkierungenLoeschen();
            zustand_.GewaehlteAntwort = 0;
            form_.Button_Richtig.Hide();
            FrageAnzeigen();
        }
    }
}

}  // namespace quivora
