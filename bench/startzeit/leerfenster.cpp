// The smallest Qt Widgets program that shows a window of the game window's size: the
// yardstick for the game's start-up time (bench/startzeit.sh). It ends as soon as its
// first frame is on the screen, by the same rule as the game under
// QUIVORA_BEENDEN_NACH_START=1: once the window is exposed, whose handling paints it.
#include <QApplication>
#include <QExposeEvent>
#include <QMainWindow>
#include <QWindow>

namespace {

class NachErstemBild : public QObject {
public:
    explicit NachErstemBild(QWidget& fenster) : fenster_(fenster) {}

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
    QMainWindow fenster;
    fenster.setWindowTitle(QStringLiteral("Leerfenster"));
    fenster.resize(800, 600);
    NachErstemBild beenden(fenster);
    anwendung.installEventFilter(&beenden);
    fenster.show();
    return anwendung.exec();
}
