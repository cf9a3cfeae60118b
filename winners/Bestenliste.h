#pragma once

#include "game/Einstellungen.h"
#include "game/Form1Modell.h"
#include "game/Spiel.h"
#include "game/Spielzustand.h"
#include "questions/Dialoge.h"
#include "questions/Fragenbestand.h"

#include <QString>

namespace quivora {

// The winners list of winners-list mode: "Noch einmal", the name entry, ranking,
// showing, saving and loading the list. The list's store is Gewinnerliste.Items
// (17 places, place 0 the best).
class Bestenliste {
public:
    // Puts the 17 placeholders into Gewinnerliste.
    Bestenliste(Form1Modell& form, Fragenbestand& bestand, Einstellungen& einstellungen, Spielzustand& zustand,
                Dialoge& dialoge, Spiel& spiel);

    void Button_nochmalClick();
    // key: the virtual key code; 13 is Enter.
    void NamenEingabeKeyDown(int key);
    void GewinnerEintragen();
    void GewinnerlisteClick();
    void anzeigen1Click();
    // Throws EinAusgabeFehler when the file cannot be written; the old file stays.
    void speichern1Click();
    // Silent when the file cannot be read.
    void laden1Click();

    // The list file: "QVBestenliste.TXT" in the folder of Spiel::WindowsVerzeichnis;
    // empty when there is no such folder (loading then finds nothing, saving fails).
    QString Dateipfad() const;

private:
    Form1Modell& form_;
    Fragenbestand& bestand_;
    Einstellungen& einstellungen_;
    Spielzustand& zustand_;
    [[maybe_unused]] Dialoge& dialoge_;
    Spiel& spiel_;
};

}  // namespace quivora
