#include "shell/Form1Fenster.h"
#include "shell/NachErstemBild.h"
#include "shell/Plattform.h"
#include "shell/Programm.h"

#include <QApplication>

#include <future>

int main(int argc, char** argv)
{
    // What needs no display is prepared on other threads while Qt connects to it.
    auto schriften = quivora::SchriftenVorbereiten();
    auto tabellen = std::async(std::launch::async, &quivora::Programm::Starttabellen);
    QApplication anwendung(argc, argv);
    schriften.wait();
    quivora::AnwendungEinrichten();
    quivora::BildablageEinrichten();
    quivora::Programm programm(QApplication::arguments().mid(1), nullptr, tabellen.get());
    programm.Starten();
    // The start sequence, planned when the window is shown, runs before this end; what
    // the game does after its first frame (setting its icon) does not.
    if (qEnvironmentVariableIsSet("QUIVORA_BEENDEN_NACH_START"))
        quivora::NachErstemBild::Beenden(anwendung, programm.Spielfenster());
    return anwendung.exec();
}
