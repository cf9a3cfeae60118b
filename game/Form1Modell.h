#pragma once

#include "game/Steuerelemente.h"

#include <QString>
#include <QStringList>

namespace quivora {

// The game window TForm1 as the logic sees it: one member per named control, in
// stacking order (bottom first; the windowed controls from Button_Frage on lie above
// all pictures, labels and shapes), plus its timers, menu items and dialogs.
// The constructor gives the creation-time state (placeholders shown).
struct Form1Modell {
    Form1Modell();

    // Puts the controls to their play-time positions and sizes: the button strip, the
    // answer pictures, click areas and labels, the question lines, the link and version
    // labels, the title and author lines, the board, the pointers (left, width and
    // height only: their tops belong to the game), the buttons, the joker marks and
    // click areas and GGAnzeiger. Visibility, captions and colours stay.
    void SpielgeometrieSetzen();

    // The control the keyboard focus belongs on after every step: the one the player
    // takes next. The help text while it covers the game, the name field during the
    // name entry, "Richtig ?" once an answer is chosen, "Frage" while the game goes on,
    // "Noch einmal" / "Namen eingeben" at the end of a game, "Gewinn mitnehmen" when it
    // is the only way on. Nullptr while there is none (the pointer falls): the focus
    // then rests where no key does anything, never on "Ende" or "Gewinn mitnehmen".
    Steuerelement* Fokusziel();

    // Keyboard play: the control a key presses. A to D choose the answer in the frame
    // lettered so on the screen ("Click_A" ... "Click_D", reading order), 5, 6, 7 the
    // jokers ("Click_Jo_50" ... "Click_Jo_Pub"); these stand for a mouse press there.
    // Enter and Space press the button that shows the focus frame (gerahmt), whatever
    // else the screen shows, and nothing when the frame rests on no shown, enabled push
    // button. Empty for a key that is none (with Ctrl, Alt or Meta every key is a
    // command, not a move in the game).
    QString Tastenziel(int taste, Qt::KeyboardModifiers zusatz, const Steuerelement* gerahmt) const;
    // The name of a push button of this window ("Button_Frage" ...), empty for any other.
    QString Knopfname(const Steuerelement* s) const;

    // Window.
    QString Caption = QStringLiteral("Quivora");
    int ClientWidth = 858;  // creation size; SitzungBeginnen sets the outer size
    int ClientHeight = 639;
    int OuterWidth = 0;     // 0 until SitzungBeginnen sets 800 x 600
    int OuterHeight = 0;
    bool SchliessenAngefordert = false;  // the logic asks the shell to close the window
    bool FensterSichtbar = true;         // false while the designer stands in its place

    // Pictures, labels and shapes, bottom first.
    Steuerelement Hintergrundbild;
    Steuerelement CGelb, CGruen, Antwort_C;
    Steuerelement DGelb, DGruen, Antwort_D;
    Steuerelement BGelb, BGruen, Antwort_B;
    Steuerelement Click_C;
    Steuerelement AGelb, AGruen, Antwort_A;
    Steuerelement Anz_FZ1, Anz_FZ2, Anz_FZ3;
    Steuerelement Gewinnzeiger;
    Steuerelement ButtonHintergrund;
    Steuerelement Click_B, Click_D;
    Steuerelement Joker_50_weg, Joker_tel_weg, Joker_pub_weg;
    Steuerelement Click_Jo_50, Click_Jo_Tel, Click_Jo_Pub;
    Steuerelement Copyright2;
    Steuerelement TitelZeileBack;
    Steuerelement Titelzeile;
    Steuerelement Gewinntafel;
    Steuerelement SicherZeiger;
    Steuerelement AutorZeile;
    Steuerelement GGAnzeiger;
    Steuerelement Copyright1;
    QString Copyright1Adresse;  // the link label's address, trimmed when set
    Steuerelement Click_A;

    // Windowed controls, last on top.
    Steuerelement Button_Frage, Button_Richtig, Button_Ende, Button_nochmal, Button_aufhoeren;
    Steuerelement HilfeMemo1;   // Caption holds the lines joined by CR LF
    Liste Gewinnerliste;
    Eingabefeld NamenEingabe;

    // Timers.
    Zeitgeber Timer1{false, 40};
    Zeitgeber Timer2{false, 40};
    Zeitgeber KurzAnzeige{false, 100};

    // Menu bar.
    Menuepunkt Datei1{QStringLiteral("Datei")};
    Menuepunkt Fragendateiauswaehlen1{QStringLiteral("Fragendatei öffnen")};
    Menuepunkt Fragendateibearbeiten1{QStringLiteral("Fragendatei bearbeiten"), false, false};
    Menuepunkt Schriftart1{QStringLiteral("Schriftart")};
    Menuepunkt Beende1{QStringLiteral("Beenden")};
    Menuepunkt Bestenliste2{QStringLiteral("Bestenliste"), false, true};
    Menuepunkt anzeigen1{QStringLiteral("anzeigen")};
    Menuepunkt speichern1{QStringLiteral("speichern")};
    Menuepunkt laden1{QStringLiteral("laden")};
    Menuepunkt Hilfe1{QStringLiteral("Hilfe")};

    // Open dialog.
    QString OpenDialog1InitialDir;
    QString OpenDialog1Filter = QStringLiteral("Fragendateien und Tabellen|*.txt;*.csv|Fragendateien|*.txt|Tabellen|*.csv");
};

// Colours of the game window.
inline constexpr Farbe kSchwarz{0, 0, 0};
inline constexpr Farbe kWeiss{255, 255, 255};
inline constexpr Farbe kGelb{255, 255, 0};
inline constexpr Farbe kBlau{0, 0, 255};
inline constexpr Farbe kRot{255, 0, 0};
inline constexpr Farbe kGruen{0, 255, 0};

}  // namespace quivora
