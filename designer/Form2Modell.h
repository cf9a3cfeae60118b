#pragma once

#include "game/Form1Modell.h"
#include "game/Steuerelemente.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace quivora {

// A label: text, alignment, and whether it grows to fit its text.
struct Beschriftung : Steuerelement {
    bool Zentriert = false;
    bool AutoSize = false;
};

// An edit field or a multi-line text field. Caption holds the text; lines of a
// multi-line field are separated by CR LF.
struct Feld : Steuerelement {
    bool Mehrzeilig = false;
    bool Zentriert = false;  // lines centred
    bool ReadOnly = false;
    bool TabStop = false;
    bool Rahmen = false;
    bool HinweisZeigen = true;
    // Raised each time the logic loads another question's text into the field.
    int Geladen = 0;
};

// An up-down spinner beside its partner field.
struct Drehknopf : Steuerelement {
    int Min = 1;
    int Max = 100;
    int Position = 1;
    int Increment = 1;
};

// A drop-down list; Caption is the text of the edit part of an editable list.
struct Auswahlliste : Liste {
    bool Editierbar = false;
    int SichtbareEintraege = 8;
    int Eintragshoehe = 16;
};

// The designer window TForm2 as the logic sees it: one member per named control, in
// stacking order (bottom first; all windowed controls from E_AutorZeile on lie above
// the labels). The constructor gives the creation-time state.
struct Form2Modell {
    Form2Modell();

    // Window: screen position and outer size in pixels.
    QString Caption = QStringLiteral("Quivora - Fragendesigner");
    int Left = 196;
    int Top = 258;
    int OuterWidth = 801;
    int OuterHeight = 675;
    bool Visible = false;
    // Set by the activation: the shell puts the window at Left, Top in its outer size
    // again, wherever the teacher has moved it, and clears the request.
    bool PlatzAnfordern = false;
    Schrift Font;

    // Drawn controls, bottom first.
    Steuerelement ButtonHintergrund;
    Beschriftung A_richtig, B_Richtig, D_Richtig, C_Richtig;
    Beschriftung Label1;
    Beschriftung Hinweis_3_Zeilen;
    Beschriftung LabelFragenZahl, Label2, Label3, Label4, Label5, Label6;
    Beschriftung Hinweis_richtige_Antwort;

    // Windowed controls, in creation order (last on top).
    Feld E_AutorZeile;
    Feld E_TitelZeile;
    Feld Fragentext;
    Feld FragenPointer;
    Drehknopf UpDownFragen;
    Steuerelement Button_Frage_einfuegen;
    Feld FragenZahlAnz;
    Steuerelement Button_Frage_ausschneiden;
    Drehknopf UpDown_Fragen_10;
    Feld FragenPointer10;
    Feld E_DateiName;
    Steuerelement Button_Suchen;
    Feld SuchBegriffE;
    Auswahlliste ComboBoxMin;
    Auswahlliste ComboBoxMax;
    Auswahlliste ComboBoxFVerteilung;
    Steuerelement Button_Frage_loeschen;
    Feld E_Antwort_C;
    Feld E_Antwort_B;
    Feld E_Antwort_D;
    Feld E_Antwort_A;
    Feld HilfeMemoEdit;

    // Menu bar.
    Menuepunkt Datei1{QStringLiteral("Datei")};
    Menuepunkt ffnen1{QStringLiteral("Öffnen")};
    Menuepunkt Importieren1{QStringLiteral("Importieren")};
    Menuepunkt Speichern1{QStringLiteral("Speichern")};
    Menuepunkt Speichernunter1{QStringLiteral("Speichern unter")};
    Menuepunkt Beenden1{QStringLiteral("Zurück")};
    Menuepunkt HilfeFragendesigner{QStringLiteral("Hilfe")};

    // Open and save dialogs.
    QString OpenDialog1Filter = QStringLiteral("Fragendatein|*.txt|Alle Dateien|*.*");
    QString SaveDialog1Filter = QStringLiteral("Fragendateien|*.txt|alle Dateien|*.*");
    QString SaveDialog1DefaultExt;

    // Answer field of answer k (1 to 4): A, B, C, D.
    Feld& AntwortFeld(int k);
    const Feld& AntwortFeld(int k) const;
    // The fields the Tab key visits, in order; HilfeMemoEdit only while shown.
    std::vector<const Feld*> Tabfolge() const;
};

// Colours beside those of the game window (kBlau, kGelb, kRot, kGruen = lime, kWeiss).
inline constexpr Farbe kSilber{192, 192, 192};

// Entry text of a range list: the amount right-aligned in 7 characters with "." before
// the last three and six digits, a blank and the euro sign ("  1.000 €").
QString BetragsEintrag(qint32 betrag);

// The 34 lines of the designer's help text.
QStringList DesignerHilfetext();

}  // namespace quivora
