/*
 * Turns clicks on two stacked arrow buttons into one signal, schritt, whose argument tells the
 * direction, and divides the height between them on each resize.
 */
#include "shell/designerfenster/DesignerDrehknopf.h"

#include <QToolButton>

namespace quivora {

Drehknopfwidget::Drehknopfwidget(QWidget* eltern)
    : QWidget(eltern), hoch_(new QToolButton(this)), runter_(new QToolButton(this))
{
    const auto einrichten = [this](QToolButton* knopf, Qt::ArrowType pfeil, bool hoch) {
        knopf->setArrowType(pfeil);
        knopf->setAutoRepeat(true);
        knopf->setFocusPolicy(Qt::NoFocus);
        connect(knopf, &QToolButton::clicked, this, [this, hoch] { emit schritt(hoch); });
    };
    einrichten(hoch_, Qt::UpArrow, true);
    einrichten(runter_, Qt::DownArrow, false);
}

void Drehknopfwidget::resizeEvent(QResizeEvent* ereignis)
{
    QWidget::resizeEvent(ereignis);
    const int oben = height() / 2;
    hoch_->setGeometry(0, 0, width(), oben);
    // The lower button takes the odd pixel: a height of 25 gives 12 above and 13 below.
    runter_->setGeometry(0, oben, width(), height() - oben);
}

}  // namespace quivora
