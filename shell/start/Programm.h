#pragma once

#include "game/Einstellungen.h"
#include "game/Form1Modell.h"
#include "game/Menuebefehle.h"
#include "game/Spiel.h"
#include "game/Spielzustand.h"
#include "game/Zufall.h"
#include "designer/Designer.h"
#include "designer/Form2Modell.h"
#include "questions/Fragenbestand.h"
#include "shell/designerfenster/Form2Fenster.h"
#include "shell/dialoge/QtDialoge.h"
#include "winners/Bestenliste.h"

#include <QMainWindow>
#include <QStringList>
#include <memory>

namespace quivora {

class Form1Fenster;
class Klassenabstimmung;

// The program: owns the program-wide state, the logic objects and the two windows,
// and wires them together. Lives as long as the run.
class Programm {
public:
    // parameter: the command-line items after the program's name. dialoge: the modal
    // dialogs to use; nullptr for the Qt dialogs (tests pass scripted ones). bestand:
    // the question tables in their program-start state, a new Fragenbestand or
    // Starttabellen(), which the program builds on another thread while Qt connects to
    // the display.
    explicit Programm(QStringList parameter, Dialoge* dialoge = nullptr, Fragenbestand bestand = {});

    // The question tables as the program's start leaves them: empty, with the rule the
    // designer's creation applies to empty answers already applied. Safe on any thread.
    static Fragenbestand Starttabellen();
    ~Programm();
    Programm(const Programm&) = delete;
    Programm& operator=(const Programm&) = delete;

    // Shows the game window; its first showing runs the start sequence. The program
    // ends when the game window closes.
    void Starten();

    Form1Fenster& Spielfenster() { return *spielfenster_; }
    // The designer window, created on first use: a start that only plays never builds it.
    Form2Fenster& Designerfenster();
    Form2Modell& Form2() { return form2_; }
    Designer& DesignerLogik() { return *designer_; }
    Form1Modell& Form1() { return form1_; }
    Fragenbestand& Bestand() { return bestand_; }
    Spielzustand& Zustand() { return zustand_; }
    Einstellungen& Schalterwerte() { return einstellungen_; }
    Spiel& SpielLogik() { return spiel_; }
    Bestenliste& Gewinner() { return bestenliste_; }
#ifdef QUIVORA_KLASSENABSTIMMUNG
    Klassenabstimmung& Klasse() { return *klasse_; }
#endif

private:
    void DesignerErstellen();

    Fragenbestand bestand_;
    Einstellungen einstellungen_;
    Spielzustand zustand_;
    Form1Modell form1_;
    Uhrzufall zufall_;
    QtDialoge qtDialoge_;
    Dialoge& dialoge_;
    Spiel spiel_;
    Menuebefehle menue_;
    Bestenliste bestenliste_;

    std::unique_ptr<Form1Fenster> spielfenster_;
#ifdef QUIVORA_KLASSENABSTIMMUNG
    Klassenabstimmung* klasse_ = nullptr;  // owned by the game window
#endif
    Form2Modell form2_;
    Feldumbruch umbruch_;
    std::unique_ptr<Form2Fenster> designerfenster_;
    std::unique_ptr<Designer> designer_;
};

}  // namespace quivora
