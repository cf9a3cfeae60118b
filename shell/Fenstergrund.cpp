#include "shell/Fenstergrund.h"

#include <QBackingStore>
#include <QEvent>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QWidget>
#include <QWindow>

namespace quivora {
namespace {

// The backing store's pixels as an image, when they are one in memory.
const QImage* Speicherbild(QPaintDevice* geraet)
{
    return geraet && geraet->devType() == QInternal::Image ? static_cast<const QImage*>(geraet) : nullptr;
}

}  // namespace

std::unique_ptr<Fenstergrund> Fenstergrund::Starten(QWidget& fenster, QPoint versatz, QSize groesse,
                                                    std::function<bool(uchar* zeilen)> legen)
{
    if (!fenster.isWindow() || fenster.devicePixelRatioF() != 1.0 || groesse.isEmpty())
        return nullptr;
    fenster.winId();  // the native window, and with it the backing store
    QBackingStore* speicher = fenster.backingStore();
    QWindow* fensterhandle = fenster.windowHandle();
    if (!speicher || !fensterhandle)
        return nullptr;
    speicher->resize(fenster.size());
    QPaintDevice* geraet = speicher->paintDevice();
    const QImage* bild = Speicherbild(geraet);
    if (!bild || bild->size() != fenster.size() || bild->devicePixelRatio() != 1.0
        || (bild->format() != QImage::Format_RGB32 && bild->format() != QImage::Format_ARGB32_Premultiplied)
        || bild->bytesPerLine() != qsizetype(bild->width()) * 4 || versatz.x() != 0 || groesse.width() != bild->width()
        || versatz.y() < 0 || versatz.y() + groesse.height() > bild->height())
        return nullptr;
    // Painting into the image would do the same: the backing store's own memory, with no
    // copy made (a copy would leave the window showing other pixels than those painted).
    uchar* zeilen = static_cast<QImage*>(geraet)->bits() + qsizetype(versatz.y()) * bild->bytesPerLine();
    std::unique_ptr<Fenstergrund> grund(new Fenstergrund(fenster, versatz, groesse, bild->constBits(), bild->size()));
    grund->faden_ = std::async(std::launch::async, [zeilen, legen = std::move(legen)] { return legen(zeilen); });
    fenster.installEventFilter(grund.get());
    fensterhandle->installEventFilter(grund.get());
    return grund;
}

Fenstergrund::Fenstergrund(QWidget& fenster, QPoint versatz, QSize groesse, const uchar* speicher,
                           QSize speichergroesse)
    : fenster_(fenster), versatz_(versatz), groesse_(groesse), speicher_(speicher), speichergroesse_(speichergroesse)
{
}

Fenstergrund::~Fenstergrund() { Warten(); }

void Fenstergrund::Warten()
{
    if (!faden_.valid())
        return;
    try {
        gelegt_ = faden_.get();
    } catch (...) {
        gelegt_ = false;  // say, out of memory: the first paint draws the ground itself
    }
}

bool Fenstergrund::eventFilter(QObject* objekt, QEvent* ereignis)
{
    switch (ereignis->type()) {
    case QEvent::Expose:
    case QEvent::Resize:
    case QEvent::UpdateRequest:
    case QEvent::UpdateLater:
    case QEvent::Paint:
    case QEvent::PlatformSurface:
    case QEvent::Hide:
    case QEvent::Close:
        // A resize event to the widget is only news of its own size; the platform's is
        // one after which Qt may resize the backing store.
        if (ereignis->type() == QEvent::Resize && objekt == &fenster_)
            break;
        Warten();
        fenster_.removeEventFilter(this);
        if (QWindow* w = fenster_.windowHandle())
            w->removeEventFilter(this);
        break;
    default:
        break;
    }
    return QObject::eventFilter(objekt, ereignis);
}

bool Fenstergrund::Liegt(const QPainter& maler, QPoint versatz, QSize groesse)
{
    Warten();
    const QPaintEngine* engine = maler.paintEngine();
    const QImage* bild = engine ? Speicherbild(engine->paintDevice()) : nullptr;
    return gelegt_ && bild && bild->constBits() == speicher_ && bild->size() == speichergroesse_ && versatz == versatz_
           && groesse == groesse_;
}

}  // namespace quivora
