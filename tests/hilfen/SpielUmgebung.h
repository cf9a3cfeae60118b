#pragma once

#include "game/Spiel.h"
#include "hilfen/FakeDialoge.h"
#include "hilfen/SkriptZufall.h"

#include <QStringList>

namespace quivora::test {

// The game window's logic with its program state, scripted dialogs and random numbers.
struct SpielUmgebung {
    explicit SpielUmgebung(QStringList parameter = {})
        : spiel(form, bestand, einstellungen, zustand, dialoge, zufall, std::move(parameter))
    {
    }

    Form1Modell form;
    Fragenbestand bestand;
    Einstellungen einstellungen;
    Spielzustand zustand;
    FakeDialoge dialoge;
    SkriptZufall zufall;
    Spiel spiel;

    // Clicks the answer field of a slot (1 = Antwort_A ... 4 = Antwort_D).
    void AntwortKlicken(int slot)
    {
        switch (slot) {
        case 1: spiel.Click_AMouseDown(); break;
        case 2: spiel.Click_BMouseDown(); break;
        case 3: spiel.Click_CMouseDown(); break;
        default: spiel.Click_DMouseDown(); break;
        }
    }

    // Any slot other than the right one.
    int FalscherSlot() const { return zustand.RichtigeAntwort % 4 + 1; }

    // Ticks Timer1 and Timer2 (each while it runs, in the shell's order) until both
    // stand; returns the number of tick rounds. Stops after a generous limit.
    int ZeigerLaufenLassen()
    {
        int runden = 0;
        while ((form.Timer1.Enabled || form.Timer2.Enabled) && runden < 2000) {
            if (form.Timer1.Enabled)
                spiel.Timer1Timer();
            if (form.Timer2.Enabled)
                spiel.Timer2Timer();
            ++runden;
        }
        return runden;
    }

    // Asks a question and answers it, right or wrong, without running the pointer.
    void FrageBeantworten(bool richtig)
    {
        spiel.Button_FrageClick();
        AntwortKlicken(richtig ? zustand.RichtigeAntwort : FalscherSlot());
        spiel.Button_RichtigClick();
    }

    // The visible slots' captions, in slot order; hidden ones as "-".
    QStringList SichtbareAntworten() const
    {
        QStringList texte;
        for (const Steuerelement* s : {&form.Antwort_A, &form.Antwort_B, &form.Antwort_C, &form.Antwort_D})
            texte << (s->Visible ? s->Caption : QStringLiteral("-"));
        return texte;
    }
};

}  // namespace quivora::test
