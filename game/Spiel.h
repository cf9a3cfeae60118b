#pragma once

#include "game/Einstellungen.h"
#include "game/Form1Modell.h"
#include "game/Spielzustand.h"
#include "game/Zufall.h"
#include "questions/Dialoge.h"
#include "questions/Fragenbestand.h"
#include "questions/Fragenlader.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace quivora {

// Connections to the other windows' logic, wired by the program's top-level object.
struct SpielAnbindung {
    std::function<void()> BestenlisteLaden;        // the winners list's "laden" (switch B)
    std::function<void()> DesignerZuruecksetzen;  // the designer part of SpielZuruecksetzen
    std::function<void()> DesignerOeffnen;        // show the designer, then its "Öffnen"
    // The folder of the selection file and the winners list; defaults to the
    // program's configuration folder.
    std::function<QString()> WindowsVerzeichnis;
};

// The logic of the game window: start sequence, game state, draw, display, reveal,
// jokers and end of game. Acts on the window model and the program state only.
class Spiel : public LadeZiel {
public:
    Spiel(Form1Modell& form, Fragenbestand& bestand, Einstellungen& einstellungen, Spielzustand& zustand,
          Dialoge& dialoge, Zufallsgenerator& zufall, QStringList parameter);

    SpielAnbindung Anbindung;

    // Start sequence and command line.
    void FormActivate();
    void ParameterAuswerten();
    QString WindowsVerzeichnis() const;
    void Fragendateiauswaehlen1Click();
    void Fragendateibearbeiten1Click();

    // State and reset.
    void SitzungBeginnen();
    void SpielZuruecksetzen();
    void SchriftenSetzen();
    void SpielknoepfeVerbergen() override;

    // Draw and display.
    void FrageWaehlen();
    void KeineFragenMelden();
    void MarkierungenLoeschen();
    static int ZeilenZaehlen(const QString& text);
    void FrageAnzeigen();
    void KurzAnzeigeTimer();

    // Answer and reveal.
    void Button_FrageClick();
    void Click_AMouseDown();
    void Click_BMouseDown();
    void Click_CMouseDown();
    void Click_DMouseDown();
    void Button_RichtigClick();
    void Timer1Timer();
    void Timer2Timer();

    // Jokers.
    void Click_Jo_50MouseDown();
    void Click_Jo_TelMouseDown();
    void Click_Jo_PubMouseDown();

    // End of game.
    void SpielBeenden();
    void GesamtgewinnAnzeigen();
    static QString BetragFormatieren(qint64 betrag);
    void Button_aufhoerenClick();

    // LadeZiel: what the loader touches on this window.
    QString Titelzeile() const override;
    void TitelzeileSetzen(const QString& text) override;
    void AutorZeileSetzen(const QString& text) override;
    bool FragenzahlZeigen() const override;
    void MauszeigerSetzen() override;

    Form1Modell& Form() { return form_; }
    // Set by MauszeigerSetzen; the shell moves the pointer onto Button_Frage and clears it.
    bool MauszeigerAnfordern = false;

private:
    Form1Modell& form_;
    Fragenbestand& bestand_;
    Einstellungen& einstellungen_;
    Spielzustand& zustand_;
    Dialoge& dialoge_;
    Zufallsgenerator& zufall_;
    QStringList parameter_;
};

}  // namespace quivora
