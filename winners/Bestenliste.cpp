// Placeholder bodies; replaced by the real handlers.
#include "winners/Bestenliste.h"

namespace quivora {

Bestenliste::Bestenliste(Form1Modell& form, Fragenbestand& bestand, Einstellungen& einstellungen,
                         Spielzustand& zustand, Dialoge& dialoge, Spiel& spiel)
    : form_(form), bestand_(bestand), einstellungen_(einstellungen), zustand_(zustand), dialoge_(dialoge), spiel_(spiel)
{
}
void Bestenliste::Button_nochmalClick() {}
void Bestenliste::NamenEingabeKeyDown(int) {}
void Bestenliste::GewinnerEintragen() {}
void Bestenliste::GewinnerlisteClick() {}
void Bestenliste::anzeigen1Click() {}
void Bestenliste::speichern1Click() {}
void Bestenliste::laden1Click() {}

}  // namespace quivora
