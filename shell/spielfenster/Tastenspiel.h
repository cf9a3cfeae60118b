#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QWidget;

namespace quivora {

struct Form1Modell;
struct Steuerelement;
class Spielflaeche;

// Keyboard play on the game window, for a teacher with a presenter or a class without
// a mouse at the front; which key stands for which control is the model's
// (Form1Modell::Tastenziel), this forwards the keys. A, B, C and D choose the answer in
// the frame lettered so on the screen (reading order: A B above, C D below), 5, 6 and 7
// use the 50:50, telephone and third joker; each does exactly what a mouse press on that
// place does, and nothing where a click would not reach the place (the help text over
// it). Enter and Space press the button with the focus frame, once, on the press. While
// the name field or the winners list has the focus, every key goes to it.
class Tastenspiel : public QObject {
    Q_OBJECT

public:
    Tastenspiel(QWidget& fenster, const Spielflaeche& flaeche, const Form1Modell& modell);

    // Runs the mouse-down handler of a painted control.
    std::function<void(const QString& name)> Druecken;
    // The model's control whose widget has the keyboard focus, nullptr for none.
    std::function<const Steuerelement*()> Gerahmt;
    // Presses a push button by its name.
    std::function<void(const QString& name)> Knopfdruecken;
    // Esc, wherever the focus is in the window; false when it does nothing.
    std::function<bool()> Escape;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    bool Erreichbar(const QString& name) const;

    QWidget& fenster_;
    const Spielflaeche& flaeche_;
    const Form1Modell& modell_;
};

}  // namespace quivora
