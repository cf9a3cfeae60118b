/*
 * Leads from one player's last game to the next player's first and moves the winners list between
 * the form and its file. With games left, Button_nochmalClick starts the next one; otherwise it
 * opens the name entry, and once a name is there it ranks the result and resets the counters. The
 * form's Gewinnerliste.Items is the list itself. ungespeichert_ marks a ranked result that a load
 * would lose, and gespeichert_ keeps the saved places as this window last saw them, so a save can
 * recognise entries from another window.
 */
#include "winners/Bestenliste.h"

#include "dateien/Fehler.h"
#include "questions/Frage.h"
#include "winners/Bestenlistendatei.h"
#include "winners/Rangliste.h"

#include <QFileInfo>

namespace quivora {
namespace {

constexpr int kTasteEnter = 13;
const QString kSpeichernFrage =
    QStringLiteral("Die Bestenliste enthält Einträge, die noch nicht gespeichert sind. Jetzt speichern?");

}  // namespace

Bestenliste::Bestenliste(Form1Modell& form, Fragenbestand& bestand, Einstellungen& einstellungen,
                         Spielzustand& zustand, Dialoge& dialoge, Spiel& spiel)
    : form_(form), bestand_(bestand), einstellungen_(einstellungen), zustand_(zustand), dialoge_(dialoge), spiel_(spiel)
{
    form_.Gewinnerliste.Items = BestenlistePlatzhalter();
}

void Bestenliste::Button_nochmalClick()
{
    if (zustand_.RestSpiele >= 1) {
        spiel_.SpielZuruecksetzen();
        return;
    }
    // Without the list there is no name to ask for, so the start sequence runs at once.
    if (!einstellungen_.BestenlistenModus) {
        spiel_.FormActivate();
        return;
    }
    auto& feld = form_.NamenEingabe;
    if (!feld.Visible) {
        // The shell selects the whole text with the focus, so typing replaces the prompt.
        feld.Caption = kNamenAufforderung;
        feld.Show();
        feld.FokusAnfordern = true;
        return;
    }
    // Second pass, by button or Enter. The untouched prompt counts as no name, and the field
    // simply gets the focus again.
    const QString name = NameBereinigt(feld.Caption);
    if (name.isEmpty() || name == kNamenAufforderung) {
        feld.FokusAnfordern = true;
        return;
    }

    // Must run before the total is cleared, since the entry is built from Gesamtgewinn and the
    // name field.
    GewinnerEintragen();
    zustand_.Gesamtgewinn = 0;
    form_.GGAnzeiger.Caption = QStringLiteral("Neuer Spieler");
    spiel_.SpielZuruecksetzen();
    zustand_.RestSpiele = einstellungen_.SpieleJeSpieler;
    // Frees the questions for the new player. Slots count from 1, and questions with Min at or
    // above kMinGesperrt keep their mark.
    if (!einstellungen_.OhneWiederholung) {
        for (int n = 1; n <= bestand_.Fragenzahl; ++n) {
            Frage& frage = bestand_.Slot(n);
            if (frage.Min < kMinGesperrt)
                frage.Benutzt = false;
        }
    }
}

void Bestenliste::NamenEingabeKeyDown(int key)
{
    if (key == kTasteEnter)
        Button_nochmalClick();
}

void Bestenliste::GewinnerEintragen()
{
    auto& feld = form_.NamenEingabe;
    feld.Caption = NamenAuffuellen(feld.Caption);
    const QString eintrag = EintragBilden(zustand_.Gesamtgewinn, feld.Caption, bestand_.Thema);
    feld.Hide();
    const int platz = EintragEinreihen(form_.Gewinnerliste.Items, eintrag, zustand_.Gesamtgewinn);
    // A negative place means the result was not ranked. The last place is not written to the file,
    // so a save could not keep it and it raises no question.
    if (platz >= 0 && platz < kGespeichertePlaetze)
        ungespeichert_ = true;
}

void Bestenliste::GewinnerlisteClick() { form_.Gewinnerliste.Hide(); }

void Bestenliste::anzeigen1Click()
{
    form_.Gewinnerliste.Show();
    form_.Gewinnerliste.AufklappenAnfordern = true;
}

void Bestenliste::speichern1Click()
{
    // Items may gain entries in this call, so gespeichert_ is copied afterwards. If it throws,
    // both fields keep their values and the entries still count as unsaved.
    const int fremde = BestenlisteAbgleichenUndSpeichern(Dateipfad(), form_.Gewinnerliste.Items, gespeichert_);
    gespeichert_ = form_.Gewinnerliste.Items.mid(0, kGespeichertePlaetze);
    ungespeichert_ = false;
    if (fremde > 0)
        dialoge_.Information(
            (fremde == 1 ? QStringLiteral("Ein anderes Programmfenster hat inzwischen 1 Eintrag in der Bestenliste "
                                          "gespeichert. Er ist jetzt auch in dieser Liste und mit ihr gespeichert.")
                         : QStringLiteral("Ein anderes Programmfenster hat inzwischen %1 Einträge in der Bestenliste "
                                          "gespeichert. Sie sind jetzt auch in dieser Liste und mit ihr gespeichert.")
                               .arg(fremde)));
}

void Bestenliste::laden1Click()
{
    // The load replaces the list: places not yet saved are asked about first, with a way
    // back. Without a readable file the load changes nothing, so there is nothing to ask.
    if (QFileInfo(Dateipfad()).isReadable() && !VerwerfenBestaetigen(true))
        return;
    Ladebericht bericht;
    if (!BestenlisteLaden(Dateipfad(), form_.Gewinnerliste.Items, &bericht))
        return;
    ungespeichert_ = false;
    gespeichert_ = form_.Gewinnerliste.Items.mid(0, kGespeichertePlaetze);
    if (const QString text = LadeberichtText(Dateipfad(), bericht); !text.isEmpty())
        dialoge_.Information(text);
}

void Bestenliste::StartfolgeLaden()
{
    // Without a readable file the load changes nothing, so there is nothing to ask.
    const bool ersetzt = QFileInfo(Dateipfad()).isReadable();
    // Either answer clears ungespeichert_, so laden1Click does not ask a second time. Without
    // "Abbrechen", only a failed save stops the load.
    if (ersetzt && !VerwerfenBestaetigen(false))
        return;
    laden1Click();
}

bool Bestenliste::NeuladenBestaetigen()
{
    if (!einstellungen_.BestenlistenModus || !QFileInfo(Dateipfad()).isReadable())
        return true;
    return VerwerfenBestaetigen(true);
}

bool Bestenliste::VerwerfenBestaetigen(bool abbrechbar)
{
    if (!ungespeichert_)
        return true;
    Dialoge::Wahl antwort = Dialoge::Wahl::Abbrechen;
    if (abbrechbar)
        antwort = dialoge_.JaNeinAbbrechen(kSpeichernFrage);
    else
        antwort = dialoge_.Bestaetigen(kSpeichernFrage) ? Dialoge::Wahl::Ja : Dialoge::Wahl::Nein;
    if (antwort == Dialoge::Wahl::Abbrechen)
        return false;
    // Clears the flag but leaves the list itself alone; replacing it is up to the caller.
    if (antwort == Dialoge::Wahl::Nein) {
        // Given up: the load or the end that follows is not asked about again.
        ungespeichert_ = false;
        return true;
    }
    try {
        speichern1Click();
    } catch (const EinAusgabeFehler& fehler) {
        dialoge_.Fehler(fehler.Text());
        return false;
    }
    return true;
}

QString Bestenliste::Dateipfad() const { return spiel_.WindowsDatei(kBestenlistenDatei); }

}  // namespace quivora
