/*
 * Carries state one way, from the window models to Qt widgets, menu actions and windows; nothing
 * is read back into a model. Each setter runs only after a comparison finds a difference. A
 * separate wrapper runs event handlers and turns their exceptions into an error box.
 */
#include "shell/Abgleich.h"

#include "questions/Fehler.h"
#include "shell/Plattform.h"

#include <QAction>
#include <QWidget>

namespace quivora {

QRect Rechteck(const Steuerelement& s) { return QRect(s.Left, s.Top, s.Width, s.Height); }

void Angleichen(QWidget* w, const Steuerelement& s, bool geometrie, const Massstab& massstab)
{
    if (geometrie && w->geometry() != massstab.Abbilden(Rechteck(s)))
        w->setGeometry(massstab.Abbilden(Rechteck(s)));
    // isHidden is the widget's own flag; isVisible would also be false under a hidden parent and
    // cause a needless call each time.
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
    // A window already showing is not raised or activated again.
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

QString Zeilentext(const QString& caption)
{
    QString text = caption;
    // The pair goes first, otherwise its CR would become a second line break.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

void AmEreignisrand(Dialoge& dialoge, const std::function<void()>& handler,
                    const std::function<void()>& vorDerMeldung)
{
    QString meldung;
    try {
        handler();
        return;
    } catch (const Programmfehler& fehler) {
        meldung = fehler.Text();
    } catch (const std::exception& fehler) {
        // Not expected; shown like a stopped command rather than ending the program.
        meldung = QString::fromLocal8Bit(fehler.what());
    }
    // Reached only after an exception; one thrown by vorDerMeldung itself leaves this function
    // before the box appears.
    if (vorDerMeldung)
        vorDerMeldung();
    dialoge.Fehler(meldung);
}

}  // namespace quivora
