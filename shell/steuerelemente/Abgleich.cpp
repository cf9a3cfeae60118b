/*
 * Carries the state of the window models over to Qt widgets, menu actions and windows, in that
 * direction alone; nothing is read back into a model.
 */
#include "shell/steuerelemente/Abgleich.h"

#include "shell/zeichnen/Schriften.h"

#include <QAction>
#include <QWidget>

namespace quivora {

void Angleichen(QWidget* w, const Steuerelement& s, bool geometrie, const Massstab& massstab)
{
    if (geometrie && w->geometry() != massstab.Abbilden(Rechteck(s)))
        w->setGeometry(massstab.Abbilden(Rechteck(s)));
    // Equal values mean a mismatch here, as one says hidden and the other visible. isHidden tells
    // the widget's own setting; isVisible would also be false under a hidden parent.
    if (w->isHidden() == s.Visible)
        w->setVisible(s.Visible);
    if (w->isEnabled() != s.Enabled)
        w->setEnabled(s.Enabled);
    const QFont schrift = massstab.Schrift(QtSchrift(s.Font));
    if (w->font() != schrift)
        w->setFont(schrift);
    if (w->toolTip() != s.Hint)
        w->setToolTip(s.Hint);
}

void MenuepunktAngleichen(QAction* a, const Menuepunkt& m)
{
    if (a->text() != m.Caption)
        a->setText(m.Caption);
    if (a->isVisible() != m.Visible)
        a->setVisible(m.Visible);
    if (a->isEnabled() != m.Enabled)
        a->setEnabled(m.Enabled);
}

void FensterSichtbarkeitAngleichen(QWidget* fenster, bool sichtbar)
{
    if (fenster->isVisible() == sichtbar)
        return;
    if (sichtbar) {
        fenster->show();
        fenster->raise();
        fenster->activateWindow();
    } else {
        fenster->hide();
    }
}

}  // namespace quivora
