#pragma once

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QTransform>

namespace quivora {

// How the game screen's model (client pixels, 800 x 550) stands on the widget that shows
// it: scaled uniformly by Faktor and moved by Versatz (widget pixels), so that the whole
// model fits and stands centred. Only drawing and mouse positions go through it; the
// models and the logic never see it.
struct Massstab {
    qreal Faktor = 1;
    QPointF Versatz;

    // The largest uniform scale at which a model of that size fits the area, centred.
    static Massstab Einpassen(QSize flaeche, QSize modell);

    // Model coordinates to widget coordinates, for a painter.
    QTransform Transformation() const;
    // A model rectangle on the widget: the edges are scaled and rounded each on its own,
    // so that rectangles that touch in the model touch on the widget.
    QRect Abbilden(const QRect& modell) const;
    // The whole model's area on the widget.
    QRect Buehne(QSize modell) const { return Abbilden(QRect(QPoint(0, 0), modell)); }
    // A widget position back in the model: the model pixel under the centre of the
    // widget pixel at that position.
    QPoint Modellpunkt(QPointF punkt) const;
    // A font sized for the screen: a pixel size scaled and rounded.
    QFont Schrift(const QFont& modellschrift) const;

    bool operator==(const Massstab&) const = default;
};

}  // namespace quivora
