#pragma once

// Bringing widgets in line with the window models after every event. A property is
// set only where it differs from the model, so that cursors, selections and open
// lists survive the redraw.

#include "game/Steuerelemente.h"
#include "questions/Dialoge.h"
#include "shell/Massstab.h"

#include <QRect>
#include <QString>

#include <functional>

class QAction;
class QWidget;

namespace quivora {

// The control's place in client pixels.
QRect Rechteck(const Steuerelement& s);

// Sets the widget's geometry (unless geometrie is false), visibility, enabled state,
// font and hint; geometry and font as the model stands on the screen at that scale.
void Angleichen(QWidget* w, const Steuerelement& s, bool geometrie = true, const Massstab& massstab = {});

// Sets a menu command's caption, visibility and enabled state.
void MenuepunktAngleichen(QAction* a, const Menuepunkt& m);

// Shows the window, raised and active, or hides it.
void FensterSichtbarkeitAngleichen(QWidget* fenster, bool sichtbar);

// The event boundary: runs handler; a command stopped by a Programmfehler (or any other
// std::exception) shows its text in the error box, after vorDerMeldung has run.
void AmEreignisrand(Dialoge& dialoge, const std::function<void()>& handler,
                    const std::function<void()>& vorDerMeldung = {});

// The text of a label or memo as lines for the widgets: CR LF, a lone CR and a lone
// LF each end a line.
QString Zeilentext(const QString& caption);

}  // namespace quivora
