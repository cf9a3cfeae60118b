#pragma once

#include "game/Form1Modell.h"
#include "shell/zeichnen/Massstab.h"
#include "shell/zeichnen/Textsatz.h"

#include <QImage>
#include <QStringList>
#include <QWidget>

#include <future>
#include <memory>

namespace quivora {

// The game window's client area below the menu bar: draws the pictures, labels and
// shapes of the model in their stacking order (bottom first) and finds the control
// that a mouse press meets. The windowed controls are child widgets lying above it.
// The model's 800 x 550 client pixels are shown at whatever size the widget has,
// scaled uniformly and centred (Abbildung): everything is painted at that scale, so
// that edges and text stay sharp, and mouse positions go back to model pixels.
class Spielflaeche : public QWidget {
    Q_OBJECT

public:
    explicit Spielflaeche(const Form1Modell& modell, QWidget* eltern = nullptr);
    ~Spielflaeche() override;

    // The game screen's size in model pixels.
    static constexpr QSize kModellgroesse{800, 550};
    // How the model stands on the widget at its present size.
    Massstab Abbildung() const { return Massstab::Einpassen(size(), kModellgroesse); }

    // The model's control of that name among the painted ones (StapelElement), or nullptr.
    const Steuerelement* Element(const QString& name) const;
    // The painted control that a press at the point (model pixels) meets (Treffer).
    QString Treffer(QPoint punkt) const;

    // Starts painting what lies under the painted controls for a widget of that size, on
    // another thread, so that the first frame finds it ready or nearly so. A frame of
    // another size paints it anew.
    void GrundVorbereiten(QSize groesse, qreal pixelverhaeltnis);

    // The painted controls as they stand in the model, at the widget's size and the
    // given device pixel ratio (without the windowed controls).
    QImage Szene(qreal pixelverhaeltnis = 1) const;

signals:
    // A mouse press (any button) on a painted control.
    void mausGedrueckt(const QString& name);
    // A click: the left button pressed and released on the same painted control.
    void mausGeklickt(const QString& name);
    // The widget's size has changed, and with it how the model stands on it.
    void massstabGeaendert();

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;
    void mousePressEvent(QMouseEvent* ereignis) override;
    void mouseReleaseEvent(QMouseEvent* ereignis) override;
    void mouseMoveEvent(QMouseEvent* ereignis) override;
    bool event(QEvent* ereignis) override;

private:
    void ZeigerFuerPunkt(QPoint punkt);
    // What lies under the painted controls: the window's white, the background picture
    // and, around the model, black; kept until the size or the picture's visibility changes.
    const QImage& Grund(qreal pixelverhaeltnis) const;
    struct Grundschluessel {
        QSize groesse;
        qreal pixelverhaeltnis = 0;
        QRect bild;  // the background picture's place; null while it is hidden
        bool operator==(const Grundschluessel&) const = default;
    };
    Grundschluessel SchluesselFuer(QSize groesse, qreal pixelverhaeltnis) const;
    // Safe on any thread: they touch nothing of the widget or the model. GrundMalen
    // paints the ground for the key into a new picture (RGB32, the key's size in device
    // pixels); GrundNeuMalen paints it into the given one.
    static QImage GrundMalen(const Grundschluessel& schluessel);
    static void GrundNeuMalen(const Grundschluessel& schluessel, QImage& grund);
    // The painted controls over the ground, in stacking order.
    void Malen(QPainter& maler) const;

    const Form1Modell& modell_;
    mutable QImage grund_;
    mutable Grundschluessel grundSchluessel_;
    Grundschluessel vorbereitet_;
    mutable std::future<QImage> vorbereitung_;
    QString gedrueckt_;  // the control under the left button's press, until its release
};

}  // namespace quivora
