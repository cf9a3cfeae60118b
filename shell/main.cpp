#include "shell/Plattform.h"
#include "shell/Programm.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication anwendung(argc, argv);
    quivora::AnwendungEinrichten();
    quivora::Programm programm(QApplication::arguments().mid(1));
    programm.Starten();
    return anwendung.exec();
}
