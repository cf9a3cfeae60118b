// Placeholder bodies; replaced by the real handlers.
#include "game/Spiel.h"

namespace quivora {

Spiel::Spiel(Form1Modell& form, Fragenbestand& bestand, Einstellungen& einstellungen, Spielzustand& zustand,
             Dialoge& dialoge, Zufallsgenerator& zufall, QStringList parameter)
    : form_(form), bestand_(bestand), einstellungen_(einstellungen), zustand_(zustand), dialoge_(dialoge),
      zufall_(zufall), parameter_(std::move(parameter))
{
}

void Spiel::FormActivate() {}
void Spiel::ParameterAuswerten() {}
QString Spiel::WindowsVerzeichnis() const { return {}; }
void Spiel::Fragendateiauswaehlen1Click() {}
void Spiel::Fragendateibearbeiten1Click() {}
void Spiel::SitzungBeginnen() {}
void Spiel::SpielZuruecksetzen() {}
void Spiel::SchriftenSetzen() {}
void Spiel::SpielknoepfeVerbergen() {}
void Spiel::FrageWaehlen() {}
void Spiel::KeineFragenMelden() {}
void Spiel::MarkierungenLoeschen() {}
int Spiel::ZeilenZaehlen(const QString& ) { return 0; }
void Spiel::FrageAnzeigen() {}
void Spiel::KurzAnzeigeTimer() {}
void Spiel::Button_FrageClick() {}
void Spiel::Click_AMouseDown() {}
void Spiel::Click_BMouseDown() {}
void Spiel::Click_CMouseDown() {}
void Spiel::Click_DMouseDown() {}
void Spiel::Button_RichtigClick() {}
void Spiel::Timer1Timer() {}
void Spiel::Timer2Timer() {}
void Spiel::Click_Jo_50MouseDown() {}
void Spiel::Click_Jo_TelMouseDown() {}
void Spiel::Click_Jo_PubMouseDown() {}
void Spiel::SpielBeenden() {}
void Spiel::GesamtgewinnAnzeigen() {}
QString Spiel::BetragFormatieren(qint64) { return {}; }
void Spiel::Button_aufhoerenClick() {}
QString Spiel::Titelzeile() const { return {}; }
void Spiel::TitelzeileSetzen(const QString& ) {}
void Spiel::AutorZeileSetzen(const QString& ) {}
bool Spiel::FragenzahlZeigen() const { return false; }
void Spiel::MauszeigerSetzen() {}

}  // namespace quivora
