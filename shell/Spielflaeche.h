#pragma once

#include "game/Form1Modell.h"
#include "shell/Textsatz.h"

#include <QImage>
#include <QStringList>
#include <QWidget>

namespace quivora {

// The game window's client area below the menu bar: draws the pictures, labels and
// shapes of the model in their stacking order (bottom first) and finds the control
// that a mouse press meets. The windowed controls are child widgets lying above it.
class Spielflaeche : public QWidget {
    Q_OBJECT

public:
    explicit Spielflaeche(const Form1Modell& modell, QWidget* eltern = nullptr);

    // How a question or answer label's caption is set into the label's frame.
    static Textsatz Satz(const Steuerelement& label);

    // Names of the painted controls, bottom first.
    static QStringList Stapelfolge();
    // The model's control of that name among the painted ones, or nullptr.
    const Steuerelement* Element(const QString& name) const;

    // The topmost shown painted control whose rectangle contains the point (client
    // pixels); empty when there is none. Invisible shapes count like any control.
    QString Treffer(QPoint punkt) const;

    // The painted controls as they stand in the model, in client pixels.
    QImage Szene() const;

signals:
    // A mouse press (any button) on a painted control.
    void mausGedrueckt(const QString& name);
    // A click: the left button pressed and released on the same painted control.
    void mausGeklickt(const QString& name);

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void mousePressEvent(QMouseEvent* ereignis) override;
    void mouseReleaseEvent(QMouseEvent* ereignis) override;
    void mouseMoveEvent(QMouseEvent* ereignis) override;
    bool event(QEvent* ereignis) override;

private:
    void ZeigerFuerPunkt(QPoint punkt);

    const Form1Modell& modell_;
    QString gedrueckt_;  // the control under the left button's press, until its release
};

}  // namespace quivora
