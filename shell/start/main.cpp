#include "shell/spielfenster/Form1Fenster.h"
#include "shell/start/NachErstemBild.h"
#include "shell/zeichnen/Schriften.h"
#include "shell/start/Anwendung.h"
#include "shell/start/Programm.h"

#include <QApplication>

#include <future>

int main(int argc, char** argv)
{
    // What needs no display is prepared while Qt connects to it: the font configuration,
    // then the question tables. On one thread: with two cores, the main thread and the
    // display server need the other one.
    auto vorbereitung = std::async(std::launch::async, [] {
        quivora::SchriftenEinlesen();
        return quivora::Programm::Starttabellen();
    });
    QApplication anwendung(argc, argv);
    quivora::Fragenbestand tabellen = vorbereitung.get();
    quivora::AnwendungEinrichten();
    quivora::Programm programm(QApplication::arguments().mid(1), nullptr, std::move(tabellen));
    programm.Starten();
    // The start sequence, planned when the window is shown, runs before this end; what
    // the game does after its first frame (setting its icon) does not.
    if (qEnvironmentVariableIsSet("QUIVORA_BEENDEN_NACH_START"))
        quivora::NachErstemBild::Beenden(anwendung, programm.Spielfenster());
    return anwendung.exec();
}
