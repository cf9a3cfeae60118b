/*
 * Paints the play area and turns mouse positions into the names of model elements. Both directions
 * go through Abbildung(): Malen draws the layers of Stapel() in model units over the artwork from
 * Grund, and the mouse events convert widget points back into model points for Treffer. paintEvent
 * and Szene share Malen, so screen and image show the same layers. The model is only read here;
 * presses and clicks leave as signals carrying the element's name, with gedrueckt_ linking a press
 * to its release.
 */
#include "shell/spielfenster/Spielflaeche.h"

#include "game/Stapel.h"
#include "shell/steuerelemente/Abgleich.h"
#include "shell/zeichnen/Kunstwerk.h"
#include "shell/zeichnen/Schriften.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>

#include <utility>

namespace quivora {
namespace {

using Art = Ebenenart;

// The 3-pixel outline of a pointer, each of its pixels painted once and on whole
// pixels at any scale (the raster operations combine with what lies beneath).
void ZeigerrahmenMalen(QPainter& p, const QRect& r, QPainter::CompositionMode art, QRgb farbe)
{
    constexpr int kStrich = 3;
    QPainterPath rahmen;
    rahmen.setFillRule(Qt::OddEvenFill);
    rahmen.addRect(r);
    // Under the odd-even rule the inner rectangle becomes a hole: a 100 by 40 outline leaves 94 by
    // 34 untouched.
    rahmen.addRect(r.adjusted(kStrich, kStrich, -kStrich, -kStrich));
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setCompositionMode(art);
    p.fillPath(rahmen, QColor(farbe));
    p.restore();
}

// The background is filled before the caption is tested, so an opaque element without text still
// shows its coloured box.
void TextMalen(QPainter& p, const Steuerelement& s, const Ebene& ebene)
{
    const QRect r = Rechteck(s);
    if (!ebene.transparent && s.Color)
        p.fillRect(r, QtFarbe(*s.Color));
    if (s.Caption.isEmpty())
        return;
    p.save();
    // Cuts text that is larger than the element at its edge. This replaces the clip set in Malen
    // until restore brings it back.
    p.setClipRect(r);
    p.setPen(QtFarbe(s.Font.Farbe_));
    const int flags = Qt::AlignTop | Qt::TextExpandTabs | (ebene.links ? Qt::AlignLeft : Qt::AlignHCenter);
    // Line breaks and font come from the same Satz result and belong together; the other branch
    // breaks only where the caption does, as no word wrap is requested.
    if (ebene.satz) {
        const Textsatz satz = Satz(s);
        p.setFont(Satzschrift(QtSchrift(s.Font), satz));
        p.drawText(r, flags, satz.Zeilen.join(u'\n'));
    } else {
        p.setFont(QtSchrift(s.Font));
        p.drawText(r, flags, Zeilentext(s.Caption));
    }
    p.restore();
}

}  // namespace

Spielflaeche::~Spielflaeche() = default;

Spielflaeche::Spielflaeche(const Form1Modell& modell, QWidget* eltern) : QWidget(eltern), modell_(modell)
{
    // Move events then arrive without a pressed button, which the changing pointer shape needs.
    // The opaque attribute stops Qt from clearing the widget first, so paintEvent has to lay the
    // ground itself.
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

const Steuerelement* Spielflaeche::Element(const QString& name) const { return StapelElement(modell_, name); }

// The namespace is spelled out because the member of the same name would otherwise hide the free
// function.
QString Spielflaeche::Treffer(QPoint punkt) const { return quivora::Treffer(modell_, punkt); }

void Spielflaeche::resizeEvent(QResizeEvent* ereignis)
{
    QWidget::resizeEvent(ereignis);
    emit massstabGeaendert();
}

// Sets transform, clip and render hints without restoring them, so callers must draw anything in
// widget coordinates beforehand.
void Spielflaeche::Malen(QPainter& p) const
{
    p.setTransform(Abbildung().Transformation());
    p.setClipRect(QRect(QPoint(0, 0), kModellgroesse));
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    for (const Ebene& e : Stapel()) {
        const Steuerelement& s = modell_.*(e.glied);
        if (!s.Visible)
            continue;
        const QRect r = Rechteck(s);
        switch (e.art) {
        case Art::Hintergrund:
            break;  // part of the ground
        case Art::Antwortbild:
            p.save();
            // The clip is set before the translation because r is in model coordinates; afterwards
            // the picture is painted from its own origin.
            p.setClipRect(r, Qt::IntersectClip);
            p.translate(r.topLeft());
            kunst::AntwortbildMalen(p, e.bild, e.gruen);
            p.restore();
            break;
        case Art::Text:
            TextMalen(p, s, e);
            break;
        case Art::Gewinnzeiger:
            // A yellow pen merged with the inverted ground: yellow (255, 255, 39) on picture blue.
            ZeigerrahmenMalen(p, r, QPainter::RasterOp_SourceOrNotDestination, kunst::kGelb);
            break;
        // The complement of 0xff800080 is 0x007fff7f, with alpha zero; the OR restores full alpha,
        // giving 0xff7fff7f or (127, 255, 127).
        case Art::SicherZeiger:
            // The inverse of a purple (128, 0, 128) pen: light green whatever lies beneath.
            ZeigerrahmenMalen(p, r, QPainter::CompositionMode_SourceOver, ~qRgb(128, 0, 128) | 0xff000000u);
            break;
        case Art::Balken:
            p.save();
            p.setRenderHint(QPainter::Antialiasing, false);
            p.fillRect(r, QColor(0, 0, 255));
            p.restore();
            break;
        case Art::Jokermarke:
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 0, 0));
            p.drawEllipse(QRectF(r));
            break;
        case Art::Titelrahmen:
            p.save();
            p.setRenderHint(QPainter::Antialiasing, false);
            p.fillRect(r, QColor(255, 255, 0));
            // Covering all but 4 units on each side leaves a yellow border: of 300 by 100, the
            // blue takes 292 by 92.
            p.fillRect(r.adjusted(4, 4, -4, -4), QColor(0, 0, 255));
            p.restore();
            break;
        case Art::Klickflaeche:
            break;
        }
    }
}

QImage Spielflaeche::Szene(qreal pixelverhaeltnis) const
{
    // Works on a copy, so the layers never end up in the image that Grund supplied.
    QImage bild = Grund(pixelverhaeltnis).copy();
    QPainter p(&bild);
    Malen(p);
    p.end();
    return bild;
}

void Spielflaeche::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawImage(QPoint(0, 0), Grund(devicePixelRatioF()));
    Malen(p);
}

void Spielflaeche::mousePressEvent(QMouseEvent* ereignis)
{
    const QString name = Treffer(Abbildung().Modellpunkt(ereignis->position()));
    ereignis->accept();
    // Only the left button is remembered, and a press beside every element stores an empty name,
    // while mausGedrueckt is emitted for any button.
    if (ereignis->button() == Qt::LeftButton)
        gedrueckt_ = name;
    if (!name.isEmpty())
        emit mausGedrueckt(name);
}

void Spielflaeche::mouseReleaseEvent(QMouseEvent* ereignis)
{
    ereignis->accept();
    if (ereignis->button() != Qt::LeftButton)
        return;
    // The remembered name is cleared before the signal goes out, so a handler that processes
    // further events finds no old press. A click counts only when the release hits the element
    // that was pressed.
    const QString name = std::exchange(gedrueckt_, QString());
    if (!name.isEmpty() && Treffer(Abbildung().Modellpunkt(ereignis->position())) == name)
        emit mausGeklickt(name);
}

void Spielflaeche::mouseMoveEvent(QMouseEvent* ereignis)
{
    ZeigerFuerPunkt(Abbildung().Modellpunkt(ereignis->position()));
    QWidget::mouseMoveEvent(ereignis);
}

void Spielflaeche::ZeigerFuerPunkt(QPoint punkt)
{
    const QString name = Treffer(punkt);
    Qt::CursorShape form = Qt::ArrowCursor;
    if (name == QLatin1String("Copyright2"))
        form = Qt::BusyCursor;
    else if (name == QLatin1String("Copyright1"))
        form = Qt::PointingHandCursor;
    // Moves arrive in quick succession, so the cursor is set only when its shape changes.
    if (cursor().shape() != form)
        setCursor(form);
}

// The hint's rectangle is mapped back to widget coordinates, and Qt hides the tip once the mouse
// leaves it. Without an element or a hint, a tip still showing is hidden.
bool Spielflaeche::event(QEvent* ereignis)
{
    if (ereignis->type() == QEvent::ToolTip) {
        auto* hilfe = static_cast<QHelpEvent*>(ereignis);
        const QString name = Treffer(Abbildung().Modellpunkt(hilfe->pos()));
        const Steuerelement* s = name.isEmpty() ? nullptr : Element(name);
        if (s && !s->Hint.isEmpty())
            QToolTip::showText(hilfe->globalPos(), s->Hint, this, Abbildung().Abbilden(Rechteck(*s)));
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(ereignis);
}

}  // namespace quivora
