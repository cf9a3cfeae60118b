/*
 * Paints the quiz screen's artwork with QPainter: the background picture, the yellow or green
 * answer pictures and the program icon. Shapes are given in fixed picture pixels and go through
 * the painter's transformation, so one drawing serves every scale. The functions that take a
 * painter do the work and restore its state at the end; their namesakes that return a QImage run
 * them on a fresh image at scale 1. Painting runs from back to front, so the order of calls
 * decides what stays visible. The helpers leave pen, brush and font changed, and the next one sets
 * what it needs.
 */
#include "shell/zeichnen/Kunstwerk.h"

#include "shell/zeichnen/Schriften.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>

namespace quivora::kunst {
namespace {

// Horizontal reach of the slanted frame edges per pixel of half-height: every frame
// and picture uses the same slope, so a picture shifted over its frame lines up.
constexpr qreal kAntwortSchraege = 20.0 / 32.0;
constexpr qreal kFrageSchraege = 30.0 / 37.5;

// Dark ground down to this row, field ground below (the question frame's corners
// are dark at the top and yellow-green at the bottom).
constexpr int kGrundwechsel = 273;
constexpr int kLeiterpanelLinks = 620;

// A hexagon with flat top and bottom and a tip at half height on either side. Hexagons with the
// same centre row and slope have parallel slanted edges, which keeps the borders of nested frames
// even.
QPolygonF Sechseck(const QRectF& r, qreal schraege)
{
    // The tips scale with the height: an answer frame 64 high gets 0.625 * 32 = 20 pixels, its
    // interior 52 high gets 16.25.
    const qreal spitze = schraege * r.height() / 2;
    const qreal mitte = r.center().y();
    return QPolygonF({QPointF(r.left(), mitte), QPointF(r.left() + spitze, r.top()),
                      QPointF(r.right() - spitze, r.top()), QPointF(r.right(), mitte),
                      QPointF(r.right() - spitze, r.bottom()), QPointF(r.left() + spitze, r.bottom())});
}

// Leaves the painter without a pen and with this brush; text or lines drawn afterwards need a pen
// of their own.
void FlaecheFuellen(QPainter& p, const QPolygonF& form, QColor farbe)
{
    p.setPen(Qt::NoPen);
    p.setBrush(farbe);
    p.drawPolygon(form);
}

// Sized in pixels rather than points, so the letters keep their proportion to the artwork whatever
// the resolution of the paint device.
QFont Fett(int pixel, bool kursiv = false)
{
    QFont f(Schriftfamilie(QStringLiteral("Arial")));
    f.setPixelSize(pixel);
    f.setBold(true);
    f.setItalic(kursiv);
    return f;
}

// A capital letter stretched exactly into its box (pixel edges).
void BuchstabeMalen(QPainter& p, QChar buchstabe, const QRectF& kasten)
{
    QPainterPath pfad;
    // The size of 64 has no effect on the result, since the outline is scaled to the box below.
    // The character needs a visible outline: a blank would have a width of zero to divide by.
    pfad.addText(0, 0, Fett(64), QString(buchstabe));
    const QRectF umriss = pfad.boundingRect();
    // QTransform applies the last call first: the outline moves to the origin, is scaled to the
    // box's size and then moves to the box. The path starts on the baseline, so umriss.top() is
    // negative for a capital.
    QTransform t;
    t.translate(kasten.left(), kasten.top());
    t.scale(kasten.width() / umriss.width(), kasten.height() / umriss.height());
    t.translate(-umriss.left(), -umriss.top());
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(kDunkelgrau));
    p.drawPath(t.map(pfad));
}

// An answer frame: picture-blue hexagon, coloured interior, dark grey letter.
void AntwortrahmenMalen(QPainter& p, const QRectF& aussen, const QRectF& innen, QColor innenfarbe, QChar buchstabe,
                        const QRectF& buchstabenkasten)
{
    FlaecheFuellen(p, Sechseck(aussen, kAntwortSchraege), QColor(kBildblau));
    FlaecheFuellen(p, Sechseck(innen, kAntwortSchraege), innenfarbe);
    BuchstabeMalen(p, buchstabe, buchstabenkasten);
}

// Three hexagons around the same centre row, 276.5, each covering the middle of the one before:
// what remains visible is a blue border, a cyan line and the white field.
void FragerahmenMalen(QPainter& p)
{
    FlaecheFuellen(p, Sechseck(QRectF(0, 239, 620, 75), kFrageSchraege), QColor(kBildblau));
    FlaecheFuellen(p, Sechseck(QRectF(10.0 / 3, 245, 614 - 10.0 / 3, 63), kFrageSchraege), QColor(kHellcyan));
    FlaecheFuellen(p, Sechseck(QRectF(5, 248, 606, 57), kFrageSchraege), QColor(kWeiss));
}

// One answer frame in background pixels. The interior lies 4 pixels inside the outer shape at the
// sides and 6 at top and bottom; AntwortbildMalen repeats these insets, so change both together.
struct Rahmen {
    QRectF aussen;
    QRectF innen;
    QChar buchstabe;
    QRectF kasten;
};
// The painted answer frames; the letters follow the reading order A B / C D.
const Rahmen kRahmen[] = {
    {QRectF(0, 323, 307, 64), QRectF(4, 329, 299, 52), u'A', QRectF(15, 340, 13, 27)},
    {QRectF(307, 323, 311, 64), QRectF(311, 329, 303, 52), u'B', QRectF(324, 340, 11, 27)},
    {QRectF(0, 395, 307, 64), QRectF(4, 401, 299, 52), u'C', QRectF(15, 412, 11, 27)},
    {QRectF(307, 395, 311, 64), QRectF(311, 401, 303, 52), u'D', QRectF(324, 412, 11, 27)},
};

void RechterRandMalen(QPainter& p)
{
    // The picture's right edge shows the beginning of frames that lie beyond it.
    p.fillRect(QRect(796, 0, 4, kGrundwechsel), QColor(kDunkelgrau));
    p.fillRect(QRect(796, kGrundwechsel, 4, 471 - kGrundwechsel), QColor(kGelbgruen));
    p.fillRect(QRect(796, 471, 4, 8), QColor(kBildblau));
    p.save();
    // The frames reach far past the picture, and the clip leaves their first four columns. There
    // an answer frame's tip has opened to 2 * 4 / 0.625 = 12.8 rows, the question frame's to 10.
    // The restore below lifts this clip again, or the ladder and jokers would be cut away.
    p.setClipRect(QRect(796, 0, 4, kHintergrundHoehe));
    FlaecheFuellen(p, Sechseck(QRectF(796, 239, 620, 75), kFrageSchraege), QColor(kBildblau));
    FlaecheFuellen(p, Sechseck(QRectF(796, 323, 307, 64), kAntwortSchraege), QColor(kBildblau));
    FlaecheFuellen(p, Sechseck(QRectF(796, 395, 307, 64), kAntwortSchraege), QColor(kBildblau));
    p.restore();
}

// The level is used as an index without a check, so it must lie in 0 to 15; the ladder rows hold 1
// to 15.
QString Leiterbetrag(int stufe)
{
    static const char* const kBetraege[] = {"",       "100",    "200",     "300",     "500",     "1.000",
                                            "2.000",  "4.000",  "8.000",   "16.000",  "32.000",  "64.000",
                                            "125.000", "250.000", "500.000", "1 MILLION"};
    return QString::fromLatin1(kBetraege[stufe]);
}

void LeiterMalen(QPainter& p)
{
    p.setFont(Fett(14));
    for (const Leiterzeile& zeile : kLeiterzeilen) {
        // Levels 5, 10 and 15 are white, the others orange.
        const bool sicherheitsstufe = zeile.stufe % 5 == 0;
        p.setPen(QColor(sicherheitsstufe ? kWeiss : kLeiterorange));
        // Both rows belong to the text, hence the + 1: rows 53 to 67 make 15. The right text edge
        // below is inclusive in the same way.
        const int hoehe = zeile.textUnten - zeile.textOben + 1;
        const QRect stufe(kLeiterTextLinks, zeile.textOben, 22, hoehe);
        const QRect euro(659, zeile.textOben, 14, hoehe);
        const QRect betrag(676, zeile.textOben, kLeiterTextRechts + 1 - 676, hoehe);
        p.drawText(stufe, Qt::AlignRight | Qt::AlignVCenter, QString::number(zeile.stufe));
        p.drawText(euro, Qt::AlignCenter, QStringLiteral("€"));
        p.drawText(betrag, Qt::AlignRight | Qt::AlignVCenter, Leiterbetrag(zeile.stufe));
    }
}

void JokerovalMalen(QPainter& p, const QRectF& oval)
{
    QLinearGradient verlauf(oval.topLeft(), oval.bottomLeft());
    verlauf.setColorAt(0, QColor(170, 215, 255));
    verlauf.setColorAt(1, QColor(70, 135, 235));
    p.setPen(QPen(QColor(kWeiss), 2));
    p.setBrush(verlauf);
    // Drawn one pixel inside the box, because half of the 2 pixel outline falls outside the
    // ellipse's edge.
    p.drawEllipse(oval.adjusted(1, 1, -1, -1));
}

void JokerMalen(QPainter& p)
{
    const QRectF oval50(635, 443, 51, 33);
    const QRectF ovalTel(688, 443, 50, 33);
    const QRectF ovalKreuz(741, 443, 51, 33);
    for (const QRectF& oval : {oval50, ovalTel, ovalKreuz})
        JokerovalMalen(p, oval);

    // 50:50
    p.setFont(Fett(13));
    // The joker signs are painted twice: dark and one pixel down and to the right as a shadow,
    // then white on top.
    p.setPen(QColor(20, 40, 140));
    p.drawText(oval50.translated(1, 1), Qt::AlignCenter, QStringLiteral("50:50"));
    p.setPen(QColor(kWeiss));
    p.drawText(oval50, Qt::AlignCenter, QStringLiteral("50:50"));

    // Telephone receiver: a curved handle with an ear and a mouth piece.
    {
        const QPointF m = ovalTel.center();
        QPainterPath hoerer;
        hoerer.moveTo(m + QPointF(-13, -4));
        hoerer.cubicTo(m + QPointF(-8, -12), m + QPointF(8, -12), m + QPointF(13, -4));
        QPen griff(QColor(20, 40, 140), 7, Qt::SolidLine, Qt::RoundCap);
        // The ovals leave their gradient brush set, and drawPath would fill the open curve of the
        // handle with it.
        p.setBrush(Qt::NoBrush);
        p.setPen(griff);
        p.drawPath(hoerer.translated(1, 1));
        griff.setColor(QColor(kWeiss));
        griff.setWidthF(5.5);
        p.setPen(griff);
        p.drawPath(hoerer);
        p.setPen(Qt::NoPen);
        for (qreal seite : {-1.0, 1.0}) {
            // The box is 12 wide and centred 12 pixels left or right of the middle, so it spans
            // -18 to -6 and 6 to 18, under the handle's ends at -13 and 13.
            const QRectF muschel(m.x() + seite * 12 - 6, m.y() - 5, 12, 8);
            p.setBrush(QColor(20, 40, 140));
            p.drawRoundedRect(muschel.translated(1, 1), 3, 3);
            p.setBrush(QColor(kWeiss));
            p.drawRoundedRect(muschel, 3, 3);
        }
        // Cradle of the telephone.
        QPainterPath sockel;
        sockel.moveTo(m + QPointF(-11, 12));
        sockel.lineTo(m + QPointF(-7, 3));
        sockel.lineTo(m + QPointF(7, 3));
        sockel.lineTo(m + QPointF(11, 12));
        sockel.closeSubpath();
        p.setBrush(QColor(kWeiss));
        p.drawPath(sockel);
        p.setBrush(QColor(70, 135, 235));
        p.drawEllipse(m + QPointF(0, 7.5), 2.5, 2.5);
    }

    // Cross.
    {
        const QPointF m = ovalKreuz.center();
        // The shadow has to come first: wider by 1.5 and shifted by one pixel, it shows beside the
        // white strokes.
        for (const auto& [farbe, breite, versatz] :
             {std::tuple{QColor(20, 40, 140), 6.5, 1.0}, std::tuple{QColor(kWeiss), 5.0, 0.0}}) {
            p.setPen(QPen(farbe, breite, Qt::SolidLine, Qt::RoundCap));
            const QPointF v(versatz, versatz);
            p.drawLine(m + QPointF(-9, -9) + v, m + QPointF(9, 9) + v);
            p.drawLine(m + QPointF(9, -9) + v, m + QPointF(-9, 9) + v);
        }
    }
}

}  // namespace

void HintergrundMalen(QPainter& p, bool mitBuehne)
{
    p.save();
    // Intersected with the clip the caller has set, so a partial repaint stays partial.
    p.setClipRect(QRect(0, 0, kHintergrundBreite, kHintergrundHoehe), Qt::IntersectClip);
    // Rectangles without antialiasing: at any scale their edges then fall on whole
    // pixels and neighbouring areas meet without a seam.
    p.setRenderHint(QPainter::Antialiasing, false);
    // Covers the whole picture. Rows 239 to 272 beside the question frame keep this grey, as does
    // the stage area when mitBuehne is false.
    p.fillRect(QRect(0, 0, kHintergrundBreite, kHintergrundHoehe), QColor(kDunkelgrau));
    if (mitBuehne)
        BuehneMalen(p);

    // Set again, so that the fills below do not depend on the hint BuehneMalen leaves behind.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(QRect(0, kGrundwechsel, 620, 471 - kGrundwechsel), QColor(kGelbgruen));
    p.fillRect(QRect(0, 471, 620, 8), QColor(kBildblau));
    // Spans columns 620 to 795; the last four belong to RechterRandMalen.
    p.fillRect(QRect(kLeiterpanelLinks, 0, 176, kHintergrundHoehe), QColor(kBildblau));
    RechterRandMalen(p);

    // The slanted edges, curves and letters need smoothing, so these follow after the plain
    // rectangles are done.
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    FragerahmenMalen(p);
    for (const Rahmen& r : kRahmen)
        AntwortrahmenMalen(p, r.aussen, r.innen, QColor(kWeiss), r.buchstabe, r.kasten);

    LeiterMalen(p);
    JokerMalen(p);
    p.restore();
}

QImage HintergrundMalen()
{
    // A new QImage has undefined pixels; the full-size ground fill makes clearing it unnecessary.
    QImage bild(kHintergrundBreite, kHintergrundHoehe, QImage::Format_RGB32);
    QPainter p(&bild);
    HintergrundMalen(p);
    return bild;
}

QSize Antwortbildgroesse(char steuerelement)
{
    return steuerelement == 'A' || steuerelement == 'B' ? QSize(307, 64) : QSize(309, 64);
}

void AntwortbildMalen(QPainter& p, char steuerelement, bool gruen)
{
    // The controls named B stand in the frame lettered C and vice versa.
    QChar buchstabe;
    switch (steuerelement) {
    case 'A': buchstabe = u'A'; break;
    case 'B': buchstabe = u'C'; break;
    case 'C': buchstabe = u'B'; break;
    default: buchstabe = u'D'; break;
    }
    const int breite = Antwortbildgroesse(steuerelement).width();
    p.save();
    p.setClipRect(QRect(0, 0, breite, 64), Qt::IntersectClip);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(QRect(0, 0, breite, 64), QColor(kGelbgruen));
    // 620 - 313 = 307, so the blue starts at column 307. The rectangle is wider than needed, and
    // the clip cuts it down to columns 307 and 308.
    if (breite == 309) {
        // Drawn at x 313, the last two columns lie over the ladder panel: its blue there.
        p.fillRect(QRect(kLeiterpanelLinks - 313, 0, breite, 64), QColor(kBildblau));
    }
    p.setRenderHint(QPainter::Antialiasing);
    // The interior is 299 or 301 wide, depending on the picture. The A gets a letter box 13 wide,
    // the other letters 11, as in kRahmen.
    AntwortrahmenMalen(p, QRectF(0, 0, breite, 64), QRectF(4, 6, breite - 8, 52), QColor(gruen ? kGruen : kGelb),
                       buchstabe, QRectF(15, 17, buchstabe == u'A' ? 13 : 11, 27));
    p.restore();
}

QImage AntwortbildMalen(char steuerelement, bool gruen)
{
    QImage bild(Antwortbildgroesse(steuerelement), QImage::Format_RGB32);
    QPainter p(&bild);
    AntwortbildMalen(p, steuerelement, gruen);
    return bild;
}

QImage SymbolMalen(int kante)
{
    QImage bild(kante, kante, QImage::Format_ARGB32_Premultiplied);
    // The corners outside the rounded square are never painted and have to be transparent; without
    // the fill they would be undefined.
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    // Everything below is laid out on a 64 x 64 grid; for an edge of 16 the factor is 0.25. The
    // divisor must stay a floating-point number, as 16 / 64 in integers is 0.
    p.scale(kante / 64.0, kante / 64.0);

    QLinearGradient grund(0, 0, 0, 64);
    grund.setColorAt(0, QColor(40, 40, 120));
    grund.setColorAt(1, QColor(12, 12, 40));
    p.setPen(Qt::NoPen);
    p.setBrush(grund);
    p.drawRoundedRect(QRectF(1, 1, 62, 62), 12, 12);

    FlaecheFuellen(p, Sechseck(QRectF(3, 14, 58, 36), 0.6), QColor(kBildblau));
    FlaecheFuellen(p, Sechseck(QRectF(6, 17, 52, 30), 0.6), QColor(kHellcyan));
    FlaecheFuellen(p, Sechseck(QRectF(8, 19, 48, 26), 0.6), QColor(25, 25, 110));

    QPainterPath q;
    q.addText(0, 0, Fett(40, true), QStringLiteral("Q"));
    const QRectF u = q.boundingRect();
    // Centres the visible outline on (32, 32), not the text's advance and line height, which would
    // leave the letter off the middle.
    q.translate(32 - u.center().x(), 32 - u.center().y());
    QLinearGradient gold(0, 12, 0, 52);
    gold.setColorAt(0, QColor(255, 245, 170));
    gold.setColorAt(0.5, QColor(255, 205, 40));
    gold.setColorAt(1, QColor(225, 130, 0));
    p.setPen(QPen(QColor(60, 30, 0), 1.5));
    p.setBrush(gold);
    p.drawPath(q);
    return bild;
}

// Paints each size from the shapes instead of shrinking one picture, which keeps small icons
// crisp. QPixmap needs the QGuiApplication to exist.
QIcon Programmsymbol()
{
    QIcon symbol;
    // The sizes a window's title bar and task bar ask for. Larger ones come from the
    // installed icon.
    for (int kante : {16, 24, 32, 48, 64})
        symbol.addPixmap(QPixmap::fromImage(SymbolMalen(kante)));
    return symbol;
}

}  // namespace quivora::kunst
