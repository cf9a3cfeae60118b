// Putting the game into a known state: before a load and before every game.
#include "game/Spiel.h"

namespace quivora {

void Spiel::SitzungBeginnen()
{
    zufall_.NeuSaeen();
    form_.OuterWidth = 800;
    form_.OuterHeight = 600;
    form_.Hintergrundbild.Show();
    form_.Hintergrundbild.Width = 800;
    form_.Hintergrundbild.Height = 480;
    bestand_.Fragenzahl = 0;
    zustand_.Gesamtgewinn = 0;
    form_.GGAnzeiger.Hide();
    zustand_.RestSpiele = einstellungen_.SpieleJeSpieler;
    SpielZuruecksetzen();
    SchriftenSetzen();
}

void Spiel::SpielZuruecksetzen()
{
    zufall_.NeuSaeen();
    form_.Timer1.Enabled = false;
    form_.Timer2.Enabled = false;
    form_.KurzAnzeige.Enabled = false;

    for (int slot = 1; slot <= 4; ++slot) {
        GelbesBild(slot).Hide();
        GruenesBild(slot).Hide();
        AntwortLabel(slot).Caption.clear();
    }
    form_.Anz_FZ1.Caption.clear();
    form_.Anz_FZ2.Caption.clear();
    form_.Anz_FZ3.Caption.clear();

    zustand_.ZeigerPositionen = kZeigerPositionen;
    zustand_.Gewinnstufe = 0;
    form_.Gewinnzeiger.Top = zustand_.ZeigerPositionen[0];
    form_.Gewinnzeiger.Hide();
    form_.Gewinnerliste.Hide();
    // The name field stands where "Gewinn mitnehmen" is: a start sequence during a name
    // entry must not leave it over the next game's button.
    form_.NamenEingabe.Hide();
    form_.SicherZeiger.Hide();
    form_.SicherZeiger.Top = zustand_.ZeigerPositionen[5];
    zustand_.Gewinnbetraege = kGewinnbetraege;
    zustand_.AktuellerGewinn = 0;

    zustand_.FrageErledigt = true;
    zustand_.GewinnMitgenommen = false;
    // No question of this game yet: nothing chosen and nothing to mark right, so that
    // the end of a game before its first question marks no answer of an earlier one.
    zustand_.GewaehlteAntwort = 0;
    zustand_.RichtigeAntwort = 0;
    zustand_.Joker50Benutzt = false;
    zustand_.JokerTelBenutzt = false;
    zustand_.JokerPubBenutzt = false;
    form_.Joker_50_weg.Hide();
    form_.Joker_tel_weg.Hide();
    form_.Joker_pub_weg.Hide();

    form_.Button_nochmal.Hide();
    form_.Gewinntafel.Hide();
    form_.HilfeMemo1.Hide();
    form_.HilfeMemo1.Left = 1;
    form_.HilfeMemo1.Top = 1;
    form_.HilfeMemo1.Width = 798;
    form_.AutorZeile.Hide();
    form_.Button_Frage.Show();
    form_.Button_Richtig.Hide();
    form_.Button_aufhoeren.Show();

    form_.SpielgeometrieSetzen();
    for (int slot = 1; slot <= 4; ++slot)
        AntwortLabel(slot).Color = kWeiss;
    form_.GGAnzeiger.Font.Groesse = 11;

    bestand_.AktuelleFrage = LeereFrageBauen();
    bestand_.LeereFrage = bestand_.AktuelleFrage;
    for (Frage& platz : bestand_.Ablage)
        platz = bestand_.LeereFrage;
    bestand_.AblageZeiger = 1;

    // The designer's counter maximum, help text and hint.
    if (Anbindung.DesignerZuruecksetzen)
        Anbindung.DesignerZuruecksetzen();
}

void Spiel::SchriftenSetzen()
{
    Steuerelement* const textfelder[] = {&form_.Antwort_A,      &form_.Antwort_B,      &form_.Antwort_C,
                                         &form_.Antwort_D,      &form_.Anz_FZ1,        &form_.Anz_FZ2,
                                         &form_.Anz_FZ3,        &form_.Button_Frage,   &form_.Button_Richtig,
                                         &form_.Button_aufhoeren, &form_.Button_nochmal, &form_.Button_Ende};
    for (Steuerelement* feld : textfelder) {
        feld->Font.Groesse = 10;
        feld->Font.Name = QStringLiteral("Arial");
    }
    form_.Gewinntafel.Font.Name = QStringLiteral("Arial");
    form_.Titelzeile.Font.Name = QStringLiteral("Arial");
}

void Spiel::SpielknoepfeVerbergen()
{
    form_.Button_Frage.Hide();
    form_.Button_Richtig.Hide();
    form_.Button_aufhoeren.Hide();
    form_.AutorZeile.Hide();
}

}  // namespace quivora
