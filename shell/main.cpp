#include "shell/Form1Fenster.h"
#include "shell/NachErstemBild.h"
#include "shell/Plattform.h"
#include "shell/Programm.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication anwendung(argc, argv);
    quivora::AnwendungEinrichten();
    quivora::Programm programm(QApplication::arguments().mid(1));
    // The start sequence, planned when the window is shown, runs before this end.
    quivora::NachErstemBildBeenden beenden(programm.Spielfenster());
    if (qEnvironmentVariableIsSet("QUIVORA_BEENDEN_NACH_START"))
        anwendung.installEventFilter(&beenden);
    programm.Starten();
    return anwendung.exec();
}
