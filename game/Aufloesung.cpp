// The play loop: asking, choosing an answer, the reveal and the pointer's climb and fall.
#include "game/Spiel.h"

namespace quivora {
namespace {

// Levels index both Gewinnbetraege and ZeigerPositionen. Index 0 is where a fall ends when neither
// safety level was reached.
constexpr int kSicherheitsstufe1 = 5;   // 1 000 €
constexpr int kSicherheitsstufe2 = 10;  // 32 000 €
constexpr int kHoechsteStufe = 15;      // 1 000 000 €
// The safety pointer and the author line appear at 2 000 €; the author line goes at 64 000 €.
constexpr int kSicherZeigerStufe = kSicherheitsstufe1 + 1;
constexpr int kAutorZeileEndeStufe = kSicherheitsstufe2 + 1;

}  // namespace

void Spiel::Button_FrageClick()
{
    // A new question may come only once the last one is revealed. FrageErledigt then turns false,
    // which opens the answers and the jokers again.
    if (!zustand_.FrageErledigt)
        return;
    zustand_.FrageErledigt = false;
    // Old colours must go before the new text is shown, or the last reveal would still mark an
    // answer.
    MarkierungenLoeschen();
    FrageWaehlen();
    FrageAnzeigen();
}

// The choice may change until the reveal: each call moves the yellow mark and overwrites
// GewaehlteAntwort, so the last click counts.
void Spiel::AntwortWaehlen(int slot)
{
    if (zustand_.FrageErledigt)
        return;
    GelbesBild(slot).Show();
    AntwortLabel(slot).Color = kGelb;
    zustand_.GewaehlteAntwort = slot;
    if (!zustand_.GewinnMitgenommen)
        form_.Button_Richtig.Show();
    for (int andere = 1; andere <= 4; ++andere) {
        if (andere == slot)
            continue;
        GelbesBild(andere).Hide();
        AntwortLabel(andere).Color = kWeiss;
    }
}

void Spiel::Click_AMouseDown() { AntwortWaehlen(1); }
void Spiel::Click_BMouseDown() { AntwortWaehlen(2); }
void Spiel::Click_CMouseDown() { AntwortWaehlen(3); }
void Spiel::Click_DMouseDown() { AntwortWaehlen(4); }

void Spiel::Button_RichtigClick()
{
    // The 50:50 joker or the brief display may have hidden labels; the reveal brings all four
    // back.
    for (int slot = 1; slot <= 4; ++slot)
        AntwortLabel(slot).Show();

    if (!zustand_.FrageErledigt) {
        form_.Gewinnzeiger.Show();
        // Set before the evaluation, this locks answers and jokers, and KurzAnzeigeTimer stops
        // without hiding the labels again.
        zustand_.FrageErledigt = true;
        const int richtig = zustand_.RichtigeAntwort;
        if (richtig >= 1 && richtig <= 4) {
            GruenesBild(richtig).Show();
            AntwortLabel(richtig).Color = kGruen;
        }

        if (zustand_.GewaehlteAntwort == richtig) {
            // A right answer at the top level cannot follow: the buttons are gone by then.
            zustand_.Gewinnstufe = static_cast<quint8>(qMin<int>(zustand_.Gewinnstufe + 1, kHoechsteStufe));
            // The target is a pixel position, not a level. The amount changes at once, while
            // Timer1 moves the pointer there later.
            zustand_.ZielPosition = zustand_.ZeigerPositionen[zustand_.Gewinnstufe];
            form_.Timer1.Enabled = true;
            zustand_.AktuellerGewinn = zustand_.Gewinnbetraege[zustand_.Gewinnstufe];
            if (zustand_.AktuellerGewinn == kGewinnbetraege[kSicherZeigerStufe]) {
                // Reaching level 6 puts the safety pointer on level 5, the amount now secured. Its
                // move to level 10 waits for the end of the climb in Timer1Timer.
                form_.SicherZeiger.Top = zustand_.ZeigerPositionen[kSicherheitsstufe1];
                form_.SicherZeiger.Show();
                form_.AutorZeile.Show();
            } else if (zustand_.AktuellerGewinn == kGewinnbetraege[kAutorZeileEndeStufe]) {
                form_.AutorZeile.Hide();
            } else if (zustand_.AktuellerGewinn == kGewinnbetraege[kHoechsteStufe]) {
                SpielknoepfeVerbergen();
            }
        } else {
            form_.Button_Frage.Hide();
            form_.Button_aufhoeren.Hide();
            form_.Gewinntafel.Font.Groesse = 37;
            // The safety rule on the amount held before the question.
            int stufe = 0;
            // The higher level is tested first. Holding the level 7 amount gives stufe 5, level 12
            // gives 10 and level 3 gives 0.
            if (zustand_.AktuellerGewinn >= zustand_.Gewinnbetraege[kSicherheitsstufe2])
                stufe = kSicherheitsstufe2;
            else if (zustand_.AktuellerGewinn >= zustand_.Gewinnbetraege[kSicherheitsstufe1])
                stufe = kSicherheitsstufe1;
            zustand_.ZielPosition = zustand_.ZeigerPositionen[stufe];
            zustand_.AktuellerGewinn = zustand_.Gewinnbetraege[stufe];
            form_.Timer2.Enabled = true;
        }
    }
    form_.Button_Richtig.Hide();
}

void Spiel::Timer1Timer()
{
    // Top shrinks upwards. From 431 to a target of 410, 21 ticks move the pointer and the 22nd
    // does the closing steps.
    if (form_.Gewinnzeiger.Top > zustand_.ZielPosition) {
        --form_.Gewinnzeiger.Top;
        return;
    }
    form_.Timer1.Enabled = false;
    if (zustand_.AktuellerGewinn == kGewinnbetraege[kSicherheitsstufe2])
        form_.SicherZeiger.Top = zustand_.ZeigerPositionen[kSicherheitsstufe2];
    if (zustand_.AktuellerGewinn == kGewinnbetraege[kHoechsteStufe])
        SpielBeenden();
}

void Spiel::Timer2Timer()
{
    // Falling means a growing Top. SpielBeenden waits until the pointer has arrived.
    if (form_.Gewinnzeiger.Top < zustand_.ZielPosition) {
        ++form_.Gewinnzeiger.Top;
        return;
    }
    form_.Timer2.Enabled = false;
    if (zustand_.AktuellerGewinn == 0)
        form_.Gewinnzeiger.Hide();
    SpielBeenden();
}

}  // namespace quivora
