#pragma once

// Bringing widgets in line with the window models after every event. A property is
// set only where it differs from the model, so that cursors, selections and open
// lists survive the redraw.

#include "game/Steuerelemente.h"
#include "shell/zeichnen/Massstab.h"

class QAction;
class QWidget;

namespace quivora {

// Sets the widget's geometry (unless geometrie is false), visibility, enabled state,
// font and hint; geometry and font as the model stands on the screen at that scale.
void Angleichen(QWidget* w, const Steuerelement& s, bool geometrie = true, const Massstab& massstab = {});

// Sets a menu command's caption, visibility and enabled state.
void MenuepunktAngleichen(QAction* a, const Menuepunkt& m);

// Shows the window, raised and active, or hides it.
void FensterSichtbarkeitAngleichen(QWidget* fenster, bool sichtbar);

}  // namespace quivora
