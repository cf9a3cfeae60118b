// The smallest Qt Widgets program that shows a window of the game window's size: the
// yardstick for the game's start-up time (bench/startzeit.sh). It ends as soon as its
// first frame is on the screen, by the same rule as the game under
// QUIVORA_BEENDEN_NACH_START=1. With the argument /V it is shown full screen, as the game
// with its switch V.
#include "shell/NachErstemBild.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication anwendung(argc, argv);
    QMainWindow fenster;
    fenster.setWindowTitle(QStringLiteral("Leerfenster"));
    fenster.resize(800, 600);
    quivora::NachErstemBild::Beenden(anwendung, fenster);
    if (anwendung.arguments().contains(QStringLiteral("/V")))
        fenster.showFullScreen();
    else
        fenster.show();
    return anwendung.exec();
}
