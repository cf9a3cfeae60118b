#pragma once

#include "game/Form1Modell.h"

#include <QPoint>
#include <QString>
#include <QStringList>

#include <span>

namespace quivora {

// The painted controls of the game screen (pictures, labels and shapes), bottom first,
// with what each one is and how it is drawn. The windowed controls lie above them all.
enum class Ebenenart {
    Hintergrund,  // the background picture
    Antwortbild,  // a yellow or green answer picture
    Text,         // a label
    Gewinnzeiger,
    SicherZeiger,
    Balken,        // filled rectangle, blue fill and outline
    Jokermarke,    // filled red ellipse, no outline
    Titelrahmen,   // blue rectangle with a 4-pixel yellow outline
    Klickflaeche,  // invisible shape: takes the mouse, paints nothing
};

struct Ebene {
    const char* name;
    Steuerelement Form1Modell::*glied;
    Ebenenart art;
    char bild = 0;             // answer pictures: the control's letter
    bool gruen = false;        // answer pictures: green instead of yellow
    bool transparent = false;  // labels: never paint a background
    bool links = false;        // labels: left-aligned instead of centred
    bool satz = false;         // labels: the question and answers, set to be read whole
};

// The painted controls in stacking order, bottom first.
std::span<const Ebene> Stapel();
// Their names, bottom first.
QStringList Stapelfolge();
// The model's control of that name among the painted ones, or nullptr.
const Steuerelement* StapelElement(const Form1Modell& modell, const QString& name);

// The topmost shown painted control whose rectangle contains the point (client pixels);
// empty when there is none. Invisible shapes (the click areas) count like any control.
QString Treffer(const Form1Modell& modell, QPoint punkt);

}  // namespace quivora
