#include "shell/spielfenster/Vollbild.h"

#include <QAction>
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

    verlassen_ = new QAction(&fenster);
    verlassen_->setShortcut(Qt::Key_Escape);
    verlassen_->setEnabled(false);  // Esc is left to the window's controls outside full screen
    connect(verlassen_, &QAction::triggered, this, [this] { Setzen(false); });
    fenster.addAction(verlassen_);

    flaeche_.setFixedSize(normalgroesse_);
    fenster_.layout()->setSizeConstraint(QLayout::SetFixedSize);
}

QSize Vollbild::Flaechengroesse(bool vollbild) const
{
    const QScreen* bildschirm = fenster_.screen();
    if (!vollbild || !bildschirm)
        return normalgroesse_;
    const QSize schirm = bildschirm->geometry().size();
    return schirm - QSize(0, fenster_.menuBar()->sizeHint().height());
}

void Vollbild::Bildschirmgroesse()
{
    fenster_.layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
    flaeche_.setMinimumSize(0, 0);
    flaeche_.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    fenster_.setMinimumSize(0, 0);
    fenster_.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    if (const QScreen* bildschirm = fenster_.screen())
        fenster_.setGeometry(bildschirm->geometry());
}

void Vollbild::Setzen(bool an)
{
    if (an == aktiv_)
        return;
    aktiv_ = an;
    verlassen_->setEnabled(an);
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
        if (const QScreen* bildschirm = fenster_.screen())
            fenster_.move(bildschirm->availableGeometry().center() - QPoint(fenster_.width() / 2, fenster_.height() / 2));
    }
}

}  // namespace quivora
