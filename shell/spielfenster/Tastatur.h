#pragma once

// Keyboard aids of the game window: push buttons that show when they have the focus,
// and a filter that drops auto-repeated key presses.

#include <QKeyEvent>
#include <QObject>
#include <QPointer>
#include <QPushButton>

namespace quivora {

// A push button of the game window. While it has the keyboard focus it draws a thick
// frame inside its edge, so that a player sees which button Enter or Space presses.
class Spielknopf : public QPushButton {
public:
    using QPushButton::QPushButton;
    // The frame's colour and width in pixels.
    static constexpr QRgb kRahmenfarbe = qRgb(255, 128, 0);
    static constexpr int kRahmenbreite = 3;

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void focusInEvent(QFocusEvent* ereignis) override;
    void focusOutEvent(QFocusEvent* ereignis) override;
};

// Installed on the application: an auto-repeated key press (a key held down) reaches
// neither the game window nor a box standing over it, so one held Enter presses one
// button once. In a text field only Enter is held back; other keys repeat as usual
// while a name is typed.
class Tastenwiederholungssperre : public QObject {
public:
    explicit Tastenwiederholungssperre(QWidget* fenster);

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    bool Betrifft(const QWidget* w) const;
    QPointer<QWidget> fenster_;
};

// The key code that the handlers know (the Windows virtual key), 0 for keys they never see.
int VirtuelleTaste(const QKeyEvent& taste);

}  // namespace quivora
