// Placeholder bodies; replaced by the real handlers.
#include "game/Menuebefehle.h"

namespace quivora {

Menuebefehle::Menuebefehle(Form1Modell& form, Dialoge& dialoge) : form_(form), dialoge_(dialoge) {}
void Menuebefehle::Hilfe1Click() {}
void Menuebefehle::HilfeMemo1Click() {}
void Menuebefehle::Schriftart1Click() {}
void Menuebefehle::Beende1Click() {}
void Menuebefehle::Button_EndeClick() {}
QStringList Menuebefehle::HilfeZeilen() { return {}; }

}  // namespace quivora
