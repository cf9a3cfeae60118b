#include "shell/spielfenster/Tastenspiel.h"

#include "game/Form1Modell.h"
#include "shell/steuerelemente/Abgleich.h"
#include "shell/spielfenster/Spielflaeche.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>

namespace quivora {

Tastenspiel::Tastenspiel(QWidget& fenster, const Spielflaeche& flaeche, const Form1Modell& modell)
    : QObject(&fenster), fenster_(fenster), flaeche_(flaeche), modell_(modell)
{
    // On the window and on every control in it: a push button with the focus would
    // otherwise take Enter and Space for itself.
    fenster.installEventFilter(this);
    for (QWidget* w : fenster.findChildren<QWidget*>())
        w->installEventFilter(this);
}

// A press at the middle of the control would reach it: it is the topmost painted
// control there and no windowed control lies above it.
bool Tastenspiel::Erreichbar(const QString& name) const
{
    const Steuerelement* s = flaeche_.Element(name);
    if (!s)
        return false;
    const QPoint mitte = Rechteck(*s).center();
    if (flaeche_.Treffer(mitte) != name)
        return false;
    const QPoint aufDemSchirm = flaeche_.Abbildung().Abbilden(QRect(mitte, QSize(1, 1))).topLeft();
    const QWidget* darueber = flaeche_.childAt(aufDemSchirm);
    return !darueber || !darueber->isVisible();
}

bool Tastenspiel::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (ereignis->type() != QEvent::KeyPress)
        return false;
    // A key is handled once, by the first control that sees it: the focused one.
    if (objekt != QApplication::focusWidget() && !(objekt == &fenster_ && !QApplication::focusWidget()))
        return false;
    const auto* taste = static_cast<QKeyEvent*>(ereignis);
    const QString ziel = Form1Modell::Tastenziel(taste->key(), taste->modifiers());
    if (ziel.isEmpty() || !fenster_.isActiveWindow())
        return false;
    // Typing into the name field or the winners list is never a move in the game.
    for (const QObject* o = QApplication::focusWidget(); o; o = o->parent())
        if (qobject_cast<const QLineEdit*>(o) || qobject_cast<const QComboBox*>(o))
            return false;

    if (ziel == QLatin1String("Button_Richtig")) {
        if (!modell_.AufdeckenPerTaste())
            return false;
        if (!taste->isAutoRepeat() && Aufdecken)
            Aufdecken();
        return true;
    }
    if (!Erreichbar(ziel))
        return false;
    if (!taste->isAutoRepeat() && Druecken)
        Druecken(ziel);
    return true;
}

}  // namespace quivora
