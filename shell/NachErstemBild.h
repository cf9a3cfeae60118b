#pragma once

// Runs a function once, as soon as a window's first frame is on the screen, that is once
// the window is exposed, whose handling paints it. Installed on the application, since
// the expose event goes to the window's platform handle, which exists only once the
// window is shown. The game sets its program icon this way, after the first frame, and
// ends right there under QUIVORA_BEENDEN_NACH_START (bench/startzeit.sh), as does the
// empty yardstick window.

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <functional>
#include <utility>

namespace quivora {

class NachErstemBild : public QObject {
public:
    NachErstemBild(QWidget& fenster, std::function<void()> danach, QObject* eltern = nullptr)
        : QObject(eltern), fenster_(&fenster), danach_(std::move(danach))
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

    // Ends the program after the first frame of the window.
    static void Beenden(QCoreApplication& anwendung, QWidget& fenster)
    {
        new NachErstemBild(fenster, [] { QCoreApplication::quit(); }, &anwendung);
    }

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        if (ereignis->type() == QEvent::Expose && fenster_ && objekt == fenster_->windowHandle()
            && fenster_->windowHandle()->isExposed() && danach_) {
            QCoreApplication::instance()->removeEventFilter(this);
            // After the expose event's handling, which paints the frame.
            QMetaObject::invokeMethod(this, std::exchange(danach_, nullptr), Qt::QueuedConnection);
        }
        return false;
    }

private:
    QPointer<QWidget> fenster_;
    std::function<void()> danach_;
};

}  // namespace quivora
