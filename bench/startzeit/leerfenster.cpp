// The smallest Qt Widgets program that shows a window of the game window's size: the
// yardstick for the game's start-up time (bench/startzeit.sh). It ends as soon as its
// first frame is on the screen, by the same rule as the game under
// QUIVORA_BEENDEN_NACH_START=1. With the argument /V it is shown full screen, as the game
// with its switch V. With /T it shows one line of text, so that it pays what any window
// with text pays before its first frame: the font configuration, a font engine, shaping
// and glyphs.
#include "shell/start/NachErstemBild.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QScreen>

int main(int argc, char** argv)
{
    QApplication anwendung(argc, argv);
    QMainWindow fenster;
    fenster.setWindowTitle(QStringLiteral("Leerfenster"));
    fenster.resize(800, 600);
    if (anwendung.arguments().contains(QStringLiteral("/T")))
        fenster.setCentralWidget(new QLabel(QStringLiteral("Allgemeinwissen"), &fenster));
    quivora::NachErstemBild::Beenden(anwendung, fenster);
    if (anwendung.arguments().contains(QStringLiteral("/V"))) {
        // The screen's size first, as the game does: without a window manager (Xvfb)
        // nobody else carries out the full-screen state, and the window would keep its
        // size.
        fenster.setGeometry(fenster.screen()->geometry());
        fenster.showFullScreen();
    }
    else
        fenster.show();
    return anwendung.exec();
}
