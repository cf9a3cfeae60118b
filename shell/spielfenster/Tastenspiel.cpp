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
    if (!fenster_.isActiveWindow())
        return false;
    const auto* taste = static_cast<QKeyEvent*>(ereignis);
    if (taste->key() == Qt::Key_Escape && taste->modifiers() == Qt::NoModifier && Escape && Escape())
        return true;
    // Typing into the name field or the winners list is never a move in the game.
    for (const QObject* o = QApplication::focusWidget(); o; o = o->parent())
        if (qobject_cast<const QLineEdit*>(o) || qobject_cast<const QComboBox*>(o))
            return false;
    const QString ziel = modell_.Tastenziel(taste->key(), taste->modifiers(), Gerahmt ? Gerahmt() : nullptr);
    if (ziel.isEmpty())
        return false;

    if (ziel.startsWith(QLatin1String("Button_"))) {
        if (!taste->isAutoRepeat() && Knopfdruecken)
            Knopfdruecken(ziel);
        return true;
    }
    if (!Erreichbar(ziel))
        return false;
    if (!taste->isAutoRepeat() && Druecken)
        Druecken(ziel);
    return true;
}

}  // namespace quivora
