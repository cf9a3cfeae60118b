#pragma once

// For measuring the start-up time (bench/startzeit.sh): installed on the application, it
// ends the program as soon as the given window's first frame is on the screen, that is
// once the window is exposed, whose handling paints it. Used by the game under
// QUIVORA_BEENDEN_NACH_START and by the empty yardstick window.

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>
#include <QWindow>

namespace quivora {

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

}  // namespace quivora
