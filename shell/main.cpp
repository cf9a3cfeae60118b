#include "shell/Form1Fenster.h"
#include "shell/Plattform.h"
#include "shell/Programm.h"

#include <QApplication>
#include <QExposeEvent>
#include <QWindow>

namespace {

// For measuring the start-up time (bench/startzeit.sh): with QUIVORA_BEENDEN_NACH_START
// set, the program ends as soon as the game window's first frame is on the screen, that
// is once the window is exposed, whose handling paints it. The start sequence, planned
// when the window is shown, runs before that end.
class NachErstemBildBeenden : public QObject {
public:
    explicit NachErstemBildBeenden(QWidget& fenster) : fenster_(fenster) {}

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        if (ereignis->type() == QEvent::Expose && objekt == fenster_.windowHandle() && fenster_.windowHandle()->isExposed())
            QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        return false;
    }

private:
    QWidget& fenster_;
};

}  // namespace

int main(int argc, char** argv)
{
    QApplication anwendung(argc, argv);
    quivora::AnwendungEinrichten();
    quivora::Programm programm(QApplication::arguments().mid(1));
    NachErstemBildBeenden beenden(programm.Spielfenster());
    if (qEnvironmentVariableIsSet("QUIVORA_BEENDEN_NACH_START"))
        anwendung.installEventFilter(&beenden);
    programm.Starten();
    return anwendung.exec();
}
