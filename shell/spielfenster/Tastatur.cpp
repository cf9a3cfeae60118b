#include "shell/spielfenster/Tastatur.h"

#include <QAbstractSpinBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace quivora {

void Spielknopf::paintEvent(QPaintEvent* ereignis)
{
    QPushButton::paintEvent(ereignis);
    if (!hasFocus())
        return;
    QPainter maler(this);
    const int b = Rahmenbreite();
    maler.setPen(QPen(QColor(kRahmenfarbe), b, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    maler.setBrush(Qt::NoBrush);
    maler.drawRect(QRectF(rect()).adjusted(b / 2.0, b / 2.0, -b / 2.0, -b / 2.0));
}

void Spielknopf::RahmenMassstab(qreal faktor)
{
    if (qFuzzyCompare(faktor, massstab_))
        return;
    massstab_ = faktor;
    update();
}

int Spielknopf::Rahmenbreite() const { return qMax(kRahmenbreite, qRound(kRahmenbreite * massstab_)); }

void Spielknopf::focusInEvent(QFocusEvent* ereignis)
{
    QPushButton::focusInEvent(ereignis);
    update();
}

void Spielknopf::focusOutEvent(QFocusEvent* ereignis)
{
    QPushButton::focusOutEvent(ereignis);
    update();
}

Tastenwiederholungssperre::Tastenwiederholungssperre(QWidget* fenster) : QObject(fenster), fenster_(fenster) {}

// The game window itself and the boxes and dialogs that stand over it.
bool Tastenwiederholungssperre::Betrifft(const QWidget* w) const
{
    if (!fenster_ || !w)
        return false;
    const QWidget* oben = w->window();
    if (qobject_cast<const QMessageBox*>(oben))
        return true;
    for (const QWidget* v = oben; v; v = v->parentWidget())
        if (v == fenster_)
            return true;
    return false;
}

namespace {

// A key by its place on the keyboard where the system names it, so that Shift or a
// layout switch between press and release does not lose it; else by its Qt code.
quint32 Tastenkennung(const QKeyEvent& taste)
{
    return taste.nativeScanCode() != 0 ? (0x80000000u | taste.nativeScanCode()) : quint32(taste.key());
}

}  // namespace

bool Tastenwiederholungssperre::Wiederholung(const QKeyEvent& taste)
{
    const quint32 kennung = Tastenkennung(taste);
    const quint64 zeit = taste.timestamp();
    if (const auto gedrueckt = gehalten_.constFind(kennung); gedrueckt != gehalten_.cend())
        return taste.isAutoRepeat() || *gedrueckt != zeit;
    if (taste.isAutoRepeat())
        return true;
    // Without detectable repeat the system sends a release and a press of one time
    // for each repeat; no hand presses a key again within the same millisecond.
    if (const auto los = losgelassen_.constFind(kennung); los != losgelassen_.cend() && zeit != 0 && *los == zeit)
        return true;
    gehalten_.insert(kennung, zeit);
    return false;
}

bool Tastenwiederholungssperre::eventFilter(QObject* objekt, QEvent* ereignis)
{
    const QEvent::Type art = ereignis->type();
    if (art == QEvent::ApplicationDeactivate) {
        // Keys released while another program has the keyboard are never seen.
        gehalten_.clear();
        return false;
    }
    if (art == QEvent::Hide) {
        // A window that closes while a key pressed in it is down never sees the release.
        if (const auto* w = qobject_cast<QWidget*>(objekt); w && w->isWindow()) {
            for (auto it = gedruecktIn_.begin(); it != gedruecktIn_.end();) {
                if (it.value() == w) {
                    gehalten_.remove(it.key());
                    it = gedruecktIn_.erase(it);
                } else {
                    ++it;
                }
            }
        }
        return false;
    }
    if (art == QEvent::KeyRelease) {
        const auto* taste = static_cast<QKeyEvent*>(ereignis);
        if (!taste->isAutoRepeat()) {
            gehalten_.remove(Tastenkennung(*taste));
            gedruecktIn_.remove(Tastenkennung(*taste));
            losgelassen_.insert(Tastenkennung(*taste), taste->timestamp());
        }
        return false;
    }
    if (art != QEvent::KeyPress && art != QEvent::ShortcutOverride)
        return false;
    const auto* taste = static_cast<QKeyEvent*>(ereignis);
    const auto* w = qobject_cast<QWidget*>(objekt);
    if (!Wiederholung(*taste)) {
        if (w)
            gedruecktIn_.insert(Tastenkennung(*taste), w->window());
        return false;
    }
    if (!Betrifft(w))
        return false;
    const bool eingabe = taste->key() == Qt::Key_Return || taste->key() == Qt::Key_Enter;
    const bool textfeld = qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
                          qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QTextEdit*>(w);
    if (textfeld && !eingabe)
        return false;
    // Taken as handled: for a shortcut override this also keeps a shortcut from firing.
    ereignis->accept();
    return true;
}

int VirtuelleTaste(const QKeyEvent& taste)
{
    const int k = taste.key();
    switch (k) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: return 9;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return 32;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    default: break;
    }
    if ((k >= Qt::Key_0 && k <= Qt::Key_9) || (k >= Qt::Key_A && k <= Qt::Key_Z))
        return k;
    if (k >= Qt::Key_F1 && k <= Qt::Key_F12)
        return 112 + (k - Qt::Key_F1);
    return 0;
}

}  // namespace quivora
