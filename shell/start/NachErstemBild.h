#pragma once

// Runs a function once, as soon as a window's first frame is on the screen, that is once
// the window is exposed, whose handling paints it. Installed on the application, since
// the expose event goes to the window's platform handle, which exists only once the
// window is shown. The game sets its program icon this way, after the first frame, and
// ends right there under QUIVORA_BEENDEN_NACH_START (bench/startzeit.sh), as does the
// yardstick windows of that script, each telling the moment of its first frame.

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <chrono>
#include <cstdio>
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

    // Ends the program after the first frame of the window, and writes the moment of that
    // frame to the standard output first ("Erstes Bild: " and microseconds since
    // 1970-01-01), so that a measurement can tell the start from the program's end.
    static void Beenden(QCoreApplication& anwendung, QWidget& fenster)
    {
        new NachErstemBild(
            fenster,
            [] {
                const auto jetzt = std::chrono::system_clock::now().time_since_epoch();
                std::printf("Erstes Bild: %lld\n",
                            static_cast<long long>(std::chrono::duration_cast<std::chrono::microseconds>(jetzt).count()));
                std::fflush(stdout);
                QCoreApplication::quit();
            },
            &anwendung);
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
