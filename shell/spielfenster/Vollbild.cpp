/*
 * Switches a main window between a fixed normal size and the whole screen. The mode changes in
 * Setzen alone, which the F11 action and Verlassen both go through. The fixed size is held twice,
 * on the client area and by the window's layout, so both are lifted on the way in and restored on
 * the way out. The menu bar's font is set before sizes are taken, since the bar's height depends
 * on it.
 */
#include "shell/spielfenster/Vollbild.h"

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QMenu>
#include <QLayout>
#include <QMenuBar>
#include <QMainWindow>
#include <QScreen>

namespace quivora {

Vollbild::Vollbild(QMainWindow& fenster, QWidget& flaeche, QSize normalgroesse)
    : QObject(&fenster), fenster_(fenster), flaeche_(flaeche), normalgroesse_(normalgroesse)
{
    // Window-wide keys that no menu shows: they work wherever the focus is in the window.
    umschalten_ = new QAction(&fenster);
    umschalten_->setShortcut(Qt::Key_F11);
    connect(umschalten_, &QAction::triggered, this, [this] { Setzen(!aktiv_); });
    fenster.addAction(umschalten_);

    flaeche_.setFixedSize(normalgroesse_);
    fenster_.layout()->setSizeConstraint(QLayout::SetFixedSize);
}

QSize Vollbild::Flaechengroesse(bool vollbild)
{
    MenueSchriftSetzen(vollbild);
    const QScreen* bildschirm = fenster_.screen();
    if (!vollbild || !bildschirm)
        return normalgroesse_;
    const QSize schirm = bildschirm->geometry().size();
    return schirm - QSize(0, fenster_.menuBar()->sizeHint().height());
}

// The measure comes from the screen and the bar's usual height, not from the game
// screen's scale, which itself depends on the bar's height.
void Vollbild::MenueSchriftSetzen(bool vollbild)
{
    // Starts from the application's menu font each time, so repeated switching does not multiply
    // the factor.
    QFont schrift = QApplication::font("QMenu");
    const QScreen* bildschirm = fenster_.screen();
    if (vollbild && bildschirm) {
        const QSize schirm = bildschirm->geometry().size();
        const int leiste = QFontMetrics(schrift).height() + 6;
        // For a normal size of 800 x 550, a 1920 x 1080 screen and a bar of 24, the width gives
        // 2.4 and the height 1056 / 574 = 1.84; the smaller counts, and 10 points become about
        // 18.4.
        const qreal faktor = qMin(schirm.width() / qreal(normalgroesse_.width()),
                                  (schirm.height() - leiste) / qreal(normalgroesse_.height() + leiste));
        if (faktor > 1.1) {
            if (schrift.pointSizeF() > 0)
                schrift.setPointSizeF(schrift.pointSizeF() * faktor);
            else
                schrift.setPixelSize(qRound(schrift.pixelSize() * faktor));
        }
    }
    QMenuBar* leiste = fenster_.menuBar();
    if (leiste->font() == schrift)
        return;
    leiste->setFont(schrift);
    // Menus are windows of their own and do not inherit the bar's font.
    for (QMenu* menue : leiste->findChildren<QMenu*>())
        menue->setFont(schrift);
}

QPoint Vollbild::Platz(QSize fenster, QRect frei)
{
    // A 1000 x 700 window on an 800 x 600 area at 0, 0 would land at -101, -51; the limits below
    // make that 0, 0.
    const QPoint mitte = frei.center() - QPoint(fenster.width() / 2, fenster.height() / 2);
    return {qMax(mitte.x(), frei.left()), qMax(mitte.y(), frei.top())};
}

void Vollbild::Platzieren(QWidget& fenster)
{
    if (const QScreen* bildschirm = fenster.screen())
        fenster.move(Platz(fenster.frameGeometry().size(), bildschirm->availableGeometry()));
}

void Vollbild::Bildschirmgroesse()
{
    // Lifted first, or the layout would fix the window's size again; the limits it has already set
    // are cleared below.
    fenster_.layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
    flaeche_.setMinimumSize(0, 0);
    flaeche_.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    fenster_.setMinimumSize(0, 0);
    fenster_.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    if (const QScreen* bildschirm = fenster_.screen())
        fenster_.setGeometry(bildschirm->geometry());
}

bool Vollbild::Verlassen()
{
    if (!aktiv_)
        return false;
    Setzen(false);
    return true;
}

void Vollbild::Setzen(bool an)
{
    if (an == aktiv_)
        return;
    aktiv_ = an;
    MenueSchriftSetzen(an);
    if (an) {
        // The screen's size first, for a desktop without a window manager that carries out
        // the full-screen state; then the state itself.
        Bildschirmgroesse();
        fenster_.showFullScreen();
    } else {
        fenster_.showNormal();
        flaeche_.setFixedSize(normalgroesse_);
        fenster_.layout()->setSizeConstraint(QLayout::SetFixedSize);
        fenster_.adjustSize();
        // Comes last because centring needs the final size; the position before full screen is not
        // kept.
        Platzieren(fenster_);
    }
}

}  // namespace quivora
