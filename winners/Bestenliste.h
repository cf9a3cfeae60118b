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
    // Takes over what another program window saved to the list file in the meantime
    // (and says so), then writes the file. Throws EinAusgabeFehler when the file cannot
    // be written; the old file stays.
    void speichern1Click();
    // Silent when the file cannot be read; says which lines it could not take over.
    void laden1Click();

    // The load of every start sequence in winners-list mode (switch B). When it would
    // drop entries not saved yet, it asks first whether to save them.
    void StartfolgeLaden();
    // True while the list holds a result ranked in since the list was last saved or
    // loaded (on places 0 to 15: place 16 is never saved).
    bool UngespeicherteEintraege() const { return ungespeichert_; }
    // Asked before something drops entries not saved yet: "Jetzt speichern?" with "&Ja"
    // and "&Nein", and "Abbrechen" when abbrechbar. True when the caller may go on (no
    // such entries, "&Nein", or saved); false for "Abbrechen" or when saving failed
    // (its error box is shown, the entries stay).
    bool VerwerfenBestaetigen(bool abbrechbar);
    // Before "Fragendatei öffnen" in winners-list mode: the same question, with
    // "Abbrechen", when the start sequence's load would drop entries not saved.
    bool NeuladenBestaetigen();

    // The list file: "QVBestenliste.TXT" in the folder of Spiel::WindowsVerzeichnis;
    // empty when there is no such folder (loading then finds nothing, saving fails).
    QString Dateipfad() const;

private:
    Form1Modell& form_;
    Fragenbestand& bestand_;
    Einstellungen& einstellungen_;
    Spielzustand& zustand_;
    Dialoge& dialoge_;
    Spiel& spiel_;
    bool ungespeichert_ = false;
    // Places 0 to 15 of the list file as this window last loaded or saved it; empty
    // while it has not. What the file holds beyond it, another window saved.
    QStringList gespeichert_;
};

}  // namespace quivora
