#pragma once

#include <QObject>
#include <QSize>

class QAction;
class QMainWindow;
class QWidget;

namespace quivora {

// Full screen for the game window, for the class in front of a projector. F11 switches
// it on and off, Esc leaves it. In full screen the client area below the menu bar takes
// the whole screen and the game screen is drawn scaled to it (the menu bar stays at the
// top, reachable as always); in the normal window the client area has the model's size
// and the window cannot be resized.
class Vollbild : public QObject {
    Q_OBJECT

public:
    Vollbild(QMainWindow& fenster, QWidget& flaeche, QSize normalgroesse);

    void Setzen(bool an);
    bool Aktiv() const { return aktiv_; }
    // The client area's size in full screen or in the normal window, known before the
    // window is shown.
    QSize Flaechengroesse(bool vollbild) const;

private:
    // Lifts the fixed size and gives the window the screen's geometry.
    void Bildschirmgroesse();

    QMainWindow& fenster_;
    QWidget& flaeche_;
    QSize normalgroesse_;
    QAction* umschalten_ = nullptr;
    QAction* verlassen_ = nullptr;
    bool aktiv_ = false;
};

}  // namespace quivora
