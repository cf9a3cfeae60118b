#include "shell/zeichnen/Massstab.h"

#include <algorithm>
#include <cmath>

namespace quivora {

Massstab Massstab::Einpassen(QSize flaeche, QSize modell)
{
    if (modell.isEmpty() || flaeche.isEmpty())
        return {};
    Massstab m;
    m.Faktor = std::min(qreal(flaeche.width()) / modell.width(), qreal(flaeche.height()) / modell.height());
    // Whole pixels of margin, so that the model's left and top edges fall on pixel edges.
    m.Versatz = QPointF(std::floor((flaeche.width() - modell.width() * m.Faktor) / 2),
                        std::floor((flaeche.height() - modell.height() * m.Faktor) / 2));
    return m;
}

QTransform Massstab::Transformation() const
{
    return QTransform(Faktor, 0, 0, Faktor, Versatz.x(), Versatz.y());
}

QRect Massstab::Abbilden(const QRect& modell) const
{
    const auto x = [this](int v) { return int(std::lround(Versatz.x() + v * Faktor)); };
    const auto y = [this](int v) { return int(std::lround(Versatz.y() + v * Faktor)); };
    const int links = x(modell.left());
    const int oben = y(modell.top());
    return QRect(links, oben, x(modell.left() + modell.width()) - links, y(modell.top() + modell.height()) - oben);
}

QPoint Massstab::Modellpunkt(QPointF punkt) const
{
    // The centre of the widget pixel decides, as it does when the model is drawn.
    return QPoint(int(std::floor((std::floor(punkt.x()) + 0.5 - Versatz.x()) / Faktor)),
                  int(std::floor((std::floor(punkt.y()) + 0.5 - Versatz.y()) / Faktor)));
}

QFont Massstab::Schrift(const QFont& modellschrift) const
{
    if (Faktor == 1 || modellschrift.pixelSize() <= 0)
        return modellschrift;
    QFont f = modellschrift;
    f.setPixelSize(std::max(1, int(std::lround(modellschrift.pixelSize() * Faktor))));
    return f;
}

}  // namespace quivora
