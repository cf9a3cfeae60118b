/*
 * Links the game logic to the window model: slot numbers become controls, and the question
 * loader's calls become reads and writes of captions and settings. The three slot functions must
 * keep the same order, since callers use one number for a label and its pictures.
 */
#include "game/Spiel.h"

namespace quivora {

Spiel::Spiel(Form1Modell& form, Fragenbestand& bestand, Einstellungen& einstellungen, Spielzustand& zustand,
             Dialoge& dialoge, Zufallsgenerator& zufall, QStringList parameter)
    : form_(form), bestand_(bestand), einstellungen_(einstellungen), zustand_(zustand), dialoge_(dialoge),
      zufall_(zufall), parameter_(std::move(parameter))
{
}

// Slot 1 is Antwort_A (upper left), 2 Antwort_B (lower left), 3 Antwort_C (upper
// right), 4 Antwort_D (lower right); the pictures follow the control names.
Steuerelement& Spiel::AntwortLabel(int slot)
{
    // Any number other than 1 to 3 ends at D, 0 included, so callers must check the range first,
    // as SpielBeenden does with RichtigeAntwort.
    switch (slot) {
    case 1: return form_.Antwort_A;
    case 2: return form_.Antwort_B;
    case 3: return form_.Antwort_C;
    default: return form_.Antwort_D;
    }
}

Steuerelement& Spiel::GelbesBild(int slot)
{
    switch (slot) {
    case 1: return form_.AGelb;
    case 2: return form_.BGelb;
    case 3: return form_.CGelb;
    default: return form_.DGelb;
    }
}

Steuerelement& Spiel::GruenesBild(int slot)
{
    switch (slot) {
    case 1: return form_.AGruen;
    case 2: return form_.BGruen;
    case 3: return form_.CGruen;
    default: return form_.DGruen;
    }
}

QString Spiel::Titelzeile() const { return form_.Titelzeile.Caption; }
void Spiel::TitelzeileSetzen(const QString& text) { form_.Titelzeile.Caption = text; }
void Spiel::AutorZeileSetzen(const QString& text) { form_.AutorZeile.Caption = text; }
bool Spiel::FragenzahlZeigen() const { return einstellungen_.FragenzahlZeigen; }
// Only a request: several calls before the shell clears the flag lead to one move.
void Spiel::MauszeigerSetzen() { MauszeigerAnfordern = true; }

}  // namespace quivora
