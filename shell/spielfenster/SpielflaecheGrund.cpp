// The ground of the game screen: what lies under the painted controls (the window's
// white, the background picture and, around the model, black). Painted into a picture
// of its own, on another thread while the window is built, and kept in memory until the
// size or the background picture's visibility changes.
#include "shell/spielfenster/Spielflaeche.h"

#include "shell/steuerelemente/Abgleich.h"
#include "shell/zeichnen/Kunstwerk.h"

#include <QPainter>

#include <cstring>
#include <future>

namespace quivora {

QImage Spielflaeche::GrundMalen(const Grundschluessel& schluessel)
{
    QImage grund((QSizeF(schluessel.groesse) * schluessel.pixelverhaeltnis).toSize(), QImage::Format_RGB32);
    GrundNeuMalen(schluessel, grund);
    return grund;
}

void Spielflaeche::GrundNeuMalen(const Grundschluessel& schluessel, QImage& grund)
{
    const qreal d = schluessel.pixelverhaeltnis;
    const Massstab massstab = Massstab::Einpassen(schluessel.groesse, kModellgroesse);

    // The decorative stage is the dearest part: it is painted on a thread of its own and
    // laid in pixel for pixel, where its corner falls on a whole device pixel.
    const qreal f = massstab.Faktor * d;
    const QPointF ecke = (massstab.Versatz + QPointF(schluessel.bild.topLeft()) * massstab.Faktor) * d;
    const bool getrennt = !schluessel.bild.isNull() && ecke == ecke.toPoint();
    QRect buehnenfeld;  // device pixels wholly inside the decorative area
    std::future<QImage> buehne;
    if (getrennt) {
        const QRect flaeche = kunst::kBuehnenflaeche;
        buehnenfeld = QRect(ecke.toPoint() + QPoint(int(flaeche.left() * f), int(flaeche.top() * f)),
                            QSize(int(flaeche.width() * f), int(flaeche.height() * f)));
        buehne = std::async(std::launch::async, [f, groesse = buehnenfeld.size()] {
            QImage bild(groesse, QImage::Format_RGB32);
            QPainter p(&bild);
            p.scale(f, f);
            kunst::BuehneMalen(p);
            return bild;
        });
    }

    grund.setDevicePixelRatio(d);
    grund.fill(Qt::black);  // around the game screen when it does not fill the widget
    QPainter p(&grund);
    p.setTransform(massstab.Transformation());
    p.fillRect(QRect(QPoint(0, 0), kModellgroesse), Qt::white);  // the window's own colour
    if (!schluessel.bild.isNull()) {
        p.setClipRect(schluessel.bild);
        p.translate(schluessel.bild.topLeft());
        kunst::HintergrundMalen(p, !getrennt);
    }
    p.end();

    if (getrennt) {
        const QImage bild = buehne.get();
        const QRect ziel = buehnenfeld.intersected(grund.rect());
        for (int y = ziel.top(); y <= ziel.bottom(); ++y)
            std::memcpy(grund.scanLine(y) + ziel.left() * 4,
                        bild.constScanLine(y - buehnenfeld.top()) + (ziel.left() - buehnenfeld.left()) * 4,
                        size_t(ziel.width()) * 4);
    }
}

Spielflaeche::Grundschluessel Spielflaeche::SchluesselFuer(QSize groesse, qreal pixelverhaeltnis) const
{
    const Steuerelement& bild = modell_.Hintergrundbild;
    return {groesse, pixelverhaeltnis, bild.Visible ? Rechteck(bild) : QRect()};
}

void Spielflaeche::GrundVorbereiten(QSize groesse, qreal pixelverhaeltnis)
{
    vorbereitet_ = SchluesselFuer(groesse, pixelverhaeltnis);
    vorbereitung_ = std::async(std::launch::async, [schluessel = vorbereitet_] { return GrundMalen(schluessel); });
}

const QImage& Spielflaeche::Grund(qreal pixelverhaeltnis) const
{
    const Grundschluessel schluessel = SchluesselFuer(size(), pixelverhaeltnis);
    if (vorbereitung_.valid()) {
        QImage fertig = vorbereitung_.get();
        if (vorbereitet_ == schluessel) {
            grund_ = std::move(fertig);
            grundSchluessel_ = schluessel;
        }
    }
    if (grund_.isNull() || !(grundSchluessel_ == schluessel)) {
        grund_ = GrundMalen(schluessel);
        grundSchluessel_ = schluessel;
    }
    return grund_;
}

}  // namespace quivora
