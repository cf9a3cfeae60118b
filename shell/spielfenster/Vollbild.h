#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>

class QAction;
class QMainWindow;
class QWidget;

namespace quivora {

// Full screen for the game window, for the class in front of a projector. F11 switches
// it on and off, Esc leaves it (Esc comes through the game window's keys, so that an Esc
// that closes a dropped-down list or a menu does nothing more). In full screen the client area below the menu bar takes
// the whole screen and the game screen is drawn scaled to it (the menu bar stays at the
// top, reachable as always); in the normal window the client area has the model's size
// and the window cannot be resized.
class Vollbild : public QObject {
    Q_OBJECT

public:
    Vollbild(QMainWindow& fenster, QWidget& flaeche, QSize normalgroesse);

    void Setzen(bool an);
    // Esc in the game window: leaves full screen; false when it was not on.
    bool Verlassen();
    bool Aktiv() const { return aktiv_; }
    // The client area's size in full screen or in the normal window, known before the
    // window is shown.
    // Sets the menu bar's font for that case first: in full screen the bar and its menus
    // are written larger in the measure the game screen grows.
    QSize Flaechengroesse(bool vollbild);
    // Where a window of this size stands on the screen's free area: centred, but with its
    // top left corner (and so the menu bar) never above or left of the area, also when
    // the window is larger than the screen (a large scale factor on a small screen).
    static QPoint Platz(QSize fenster, QRect frei);
    // Puts the window there on its screen.
    static void Platzieren(QWidget& fenster);

private:
    void MenueSchriftSetzen(bool vollbild);
    // Lifts the fixed size and gives the window the screen's geometry.
    void Bildschirmgroesse();

    QMainWindow& fenster_;
    QWidget& flaeche_;
    QSize normalgroesse_;
    QAction* umschalten_ = nullptr;
    bool aktiv_ = false;
};

}  // namespace quivora
