#pragma once

#include <QObject>
#include <QPoint>
#include <QSize>

#include <functional>
#include <future>
#include <memory>

class QPainter;
class QWidget;

namespace quivora {

// Lays the ground of a window's first frame straight into the window's backing store, on
// another thread, while the main thread still builds and shows the window. The first
// frame then need not copy the ground there: in full screen that copy is several
// megabytes, each of whose pages is touched for the first time, and so the dearest step of
// the whole first frame.
//
// The thread writes only into the rows it was given, and only before the window is first
// exposed: any event after which Qt may paint into, resize or drop the backing store
// (expose, resize, update request, paint, hide, close, the native window's end) waits for
// it first, and so does the destructor. The first paint asks whether the ground lies
// there; it does only when the thread succeeded and the backing store is still the same
// memory, of the same size, with the widget at the same place. Otherwise that paint draws
// the ground as always.
class Fenstergrund : public QObject {
public:
    // Starts laying the ground into the backing store of the top-level window `fenster`,
    // at `versatz` and of `groesse` (device pixels, which must span the window's width
    // so that its rows follow each other). `legen` writes the rows, on another thread,
    // and says whether it could. Null when the backing store cannot take it so (no image,
    // another format or layout, a device pixel ratio other than 1).
    static std::unique_ptr<Fenstergrund> Starten(QWidget& fenster, QPoint versatz, QSize groesse,
                                                 std::function<bool(uchar* zeilen)> legen);
    ~Fenstergrund() override;

    // For the first paint of the widget at `versatz` in the window, of `groesse`, through
    // `maler`: waits for the thread and tells whether the ground lies under the widget.
    bool Liegt(const QPainter& maler, QPoint versatz, QSize groesse);

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    Fenstergrund(QWidget& fenster, QPoint versatz, QSize groesse, const uchar* speicher, QSize speichergroesse);
    void Warten();

    QWidget& fenster_;
    QPoint versatz_;
    QSize groesse_;
    const uchar* speicher_;  // the backing store's pixels
    QSize speichergroesse_;
    std::future<bool> faden_;
    bool gelegt_ = false;
};

}  // namespace quivora
