#pragma once

#include "game/Einstellungen.h"
#include "game/Form1Modell.h"
#include "game/Spiel.h"
#include "game/Spielzustand.h"
#include "questions/Dialoge.h"
#include "questions/Fragenbestand.h"

namespace quivora {

// The winners list of winners-list mode: "Noch einmal", the name entry, ranking,
// showing, saving and loading the list.
class Bestenliste {
public:
    Bestenliste(Form1Modell& form, Fragenbestand& bestand, Einstellungen& einstellungen, Spielzustand& zustand,
                Dialoge& dialoge, Spiel& spiel);

    void Button_nochmalClick();
    // key: the virtual key code; 13 is Enter.
    void NamenEingabeKeyDown(int key);
    void GewinnerEintragen();
    void GewinnerlisteClick();
    void anzeigen1Click();
    void speichern1Click();
    void laden1Click();

private:
    Form1Modell& form_;
    Fragenbestand& bestand_;
    Einstellungen& einstellungen_;
    Spielzustand& zustand_;
    Dialoge& dialoge_;
    Spiel& spiel_;
};

}  // namespace quivora
