#pragma once

// Keyboard aids of the game window: push buttons that show when they have the focus,
// and a filter that drops auto-repeated key presses.

#include <QHash>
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
    static constexpr int kRahmenbreite = 3;  // at the game screen's own size
    // The game screen's scale: the frame grows with the button.
    void RahmenMassstab(qreal faktor);
    int Rahmenbreite() const;

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void focusInEvent(QFocusEvent* ereignis) override;
    void focusOutEvent(QFocusEvent* ereignis) override;

private:
    qreal massstab_ = 1;
};

// Installed on the application: a key acts once per press. It keeps which keys are down
// by their presses and releases, because the auto-repeat flag alone is not reliable (on
// X11 many repeats come without it): a press of a key that has not been released, or
// one that comes in the same instant as that key's release (the pair a system without
// detectable repeat sends), reaches neither the game window nor a box standing over it.
// So one held Enter presses one button once, and a box that a key opened does not take
// that key's repeats as its answer. In a text field only Enter is held back; other keys
// repeat as usual while a name is typed. A key pressed in a window that then closes is
// forgotten with that window: its release goes to a window that no longer exists, and
// the next press of it is a new one.
class Tastenwiederholungssperre : public QObject {
public:
    explicit Tastenwiederholungssperre(QWidget* fenster);

    // Whether the press is a repeat of a key held down; records a new press as held.
    // The same press seen again (as the shortcut check before the press, or passed on
    // to a parent) is no repeat.
    bool Wiederholung(const QKeyEvent& taste);

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    bool Betrifft(const QWidget* w) const;
    QPointer<QWidget> fenster_;
    QHash<quint32, quint64> gehalten_;     // key -> time of the press that acted
    QHash<quint32, quint64> losgelassen_;  // key -> time of its last release
    QHash<quint32, const QObject*> gedruecktIn_;  // key -> the window its press went to
};

// The key code that the handlers know (the Windows virtual key), 0 for keys they never see.
int VirtuelleTaste(const QKeyEvent& taste);

}  // namespace quivora
