#include "shell/Tastenspiel.h"

#include "game/Form1Modell.h"
#include "shell/Abgleich.h"
#include "shell/Spielflaeche.h"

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

QString Tastenspiel::Ziel(int taste, Qt::KeyboardModifiers zusatz)
{
    if (zusatz & ~(Qt::ShiftModifier | Qt::KeypadModifier))
        return {};  // with Ctrl, Alt or Meta a key is a command, not a move in the game
    switch (taste) {
    // The frames are lettered in reading order; the controls' names are not (the
    // control named B stands in the frame lettered C and the other way round).
    case Qt::Key_A: return QStringLiteral("Click_A");
    case Qt::Key_B: return QStringLiteral("Click_C");
    case Qt::Key_C: return QStringLiteral("Click_B");
    case Qt::Key_D: return QStringLiteral("Click_D");
    case Qt::Key_5: return QStringLiteral("Click_Jo_50");
    case Qt::Key_6: return QStringLiteral("Click_Jo_Tel");
    case Qt::Key_7: return QStringLiteral("Click_Jo_Pub");
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space: return QStringLiteral("Button_Richtig");
    default: return {};
    }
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
    const QString ziel = Ziel(taste->key(), taste->modifiers());
    if (ziel.isEmpty() || !fenster_.isActiveWindow())
        return false;
    // Typing into the name field or the winners list is never a move in the game.
    for (const QObject* o = QApplication::focusWidget(); o; o = o->parent())
        if (qobject_cast<const QLineEdit*>(o) || qobject_cast<const QComboBox*>(o))
            return false;

    if (ziel == QLatin1String("Button_Richtig")) {
        // Only while the button is there to be pressed (the help text covers it when shown).
        if (!modell_.Button_Richtig.Visible || !modell_.Button_Richtig.Enabled || modell_.HilfeMemo1.Visible)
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
