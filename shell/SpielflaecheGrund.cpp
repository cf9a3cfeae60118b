// The ground of the game screen: what lies under the painted controls (the window's
// white, the background picture and, around the model, black). Painted once per size and
// kept in the program's picture store; prepared on another thread while the window is
// built, and for a window's first frame laid straight into its backing store.
#include "shell/Spielflaeche.h"

#include "shell/Abgleich.h"
#include "shell/Bildablage.h"
#include "shell/Fenstergrund.h"
#include "shell/Kunstwerk.h"

#include <QPainter>
#include <QTimer>

#include <cstring>
#include <future>

namespace quivora {

QString Spielflaeche::Grundname(const Grundschluessel& schluessel)
{
    return QStringLiteral("grund-%1x%2-%3-%4_%5_%6_%7")
        .arg(schluessel.groesse.width())
        .arg(schluessel.groesse.height())
        .arg(qRound(schluessel.pixelverhaeltnis * 1000))
        .arg(schluessel.bild.x())
        .arg(schluessel.bild.y())
        .arg(schluessel.bild.width())
        .arg(schluessel.bild.height());
}

QImage Spielflaeche::GrundMalen(const Grundschluessel& schluessel)
{
    QImage grund((QSizeF(schluessel.groesse) * schluessel.pixelverhaeltnis).toSize(), QImage::Format_RGB32);
    GrundFuellen(schluessel, Bildablage::Programmweit(), grund.bits());
    grund.setDevicePixelRatio(schluessel.pixelverhaeltnis);
    return grund;
}

void Spielflaeche::GrundFuellen(const Grundschluessel& schluessel, const Bildablage* ablage, uchar* zeilen)
{
    const QSize pixel = (QSizeF(schluessel.groesse) * schluessel.pixelverhaeltnis).toSize();
    const QString name = Grundname(schluessel);
    if (ablage && ablage->LadenIn(name, pixel, zeilen))
        return;
    QImage grund(zeilen, pixel.width(), pixel.height(), qsizetype(pixel.width()) * 4, QImage::Format_RGB32);
    GrundNeuMalen(schluessel, grund);
    if (ablage)
        ablage->Ablegen(name, grund);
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

bool Spielflaeche::GrundInsFensterLegen(QPoint versatz, QSize groesse)
{
    const Bildablage* ablage = Bildablage::Programmweit();
    if (!ablage)
        return false;
    const Grundschluessel schluessel = SchluesselFuer(groesse, 1.0);
    fenstergrund_ = Fenstergrund::Starten(*window(), versatz, groesse, [ablage = *ablage, schluessel](uchar* zeilen) {
        GrundFuellen(schluessel, &ablage, zeilen);
        return true;
    });
    if (fenstergrund_)
        vorbereitet_ = schluessel;
    return fenstergrund_ != nullptr;
}

bool Spielflaeche::GrundLiegtSchon(const QPainter& maler)
{
    if (!fenstergrund_)
        return false;
    const std::unique_ptr<Fenstergrund> fenstergrund = std::move(fenstergrund_);
    // Whatever is asked first, the thread is waited for.
    const bool liegt = fenstergrund->Liegt(maler, mapTo(window(), QPoint(0, 0)), size());
    if (!liegt || !(vorbereitet_ == SchluesselFuer(size(), devicePixelRatioF())))
        return false;  // not laid, or the screen has changed meanwhile
    // The later frames draw the ground from a picture of their own, read on another
    // thread once the start has settled, so that the reading takes no time from what
    // the start still does after its first frame. A frame that comes sooner reads it
    // itself.
    constexpr int kNachDemStart = 250;  // ms
    QTimer::singleShot(kNachDemStart, this, [this] {
        if (grund_.isNull() && !vorbereitung_.valid())
            GrundVorbereiten(size(), devicePixelRatioF());
    });
    return true;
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
