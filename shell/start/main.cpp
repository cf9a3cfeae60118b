#include "game/Aufruf.h"
#include "shell/spielfenster/Form1Fenster.h"
#include "shell/start/Anwendung.h"
#include "shell/start/NachErstemBild.h"
#include "shell/start/Programm.h"
#include "shell/zeichnen/Schriften.h"

#include <QApplication>
#include <QStringList>

#include <cstdio>
#include <future>

int main(int argc, char** argv)
{
    // The help and the version need no display: answered before Qt looks for one.
    QStringList argumente;
    for (int i = 1; i < argc; ++i)
        argumente << QString::fromLocal8Bit(argv[i]);
    if (const auto antwort = quivora::AntwortOhneFenster(argumente)) {
        std::fputs(antwort->toLocal8Bit().constData(), stdout);
        return 0;
    }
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
