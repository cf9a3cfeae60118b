// The decorative area of the background picture: a quiz show stage seen from the
// audience, with a lighting truss, coloured spotlight beams, a glowing floor and the
// show's logo. Everything is painted; the dark grey ground shows between the lights.
#include "shell/zeichnen/Kunstwerk.h"
#include "shell/zeichnen/Schriften.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>

#include <cmath>

namespace quivora::kunst {
namespace {

// The picture's own coordinate system; the width 620 stands again as a literal in the loops and
// rails below, so a change here must be carried there.
constexpr QRectF kFlaeche(0, 0, 620, 239);
constexpr QPointF kLogoMitte(310, 47);

QColor MitAlpha(QColor farbe, int alpha)
{
    farbe.setAlpha(alpha);
    return farbe;
}

void RueckwandMalen(QPainter& p)
{
    // A dim violet glow behind the logo and a cooler one low on the floor.
    QRadialGradient wand(kLogoMitte, 330);
    wand.setColorAt(0, QColor(92, 58, 170, 170));
    wand.setColorAt(0.45, QColor(52, 40, 120, 90));
    wand.setColorAt(1, QColor(46, 46, 46, 0));
    p.fillRect(kFlaeche, wand);

    // Vertical panels of a video wall, just visible.
    for (int x = 6; x < 620; x += 34) {
        QLinearGradient streifen(0, 0, 0, 200);
        streifen.setColorAt(0, QColor(120, 130, 255, 0));
        streifen.setColorAt(0.5, QColor(120, 130, 255, 22));
        streifen.setColorAt(1, QColor(120, 130, 255, 0));
        p.fillRect(QRectF(x, 14, 1, 190), streifen);
    }

    // Out-of-focus lights in the background.
    QRandomGenerator zufall(20261201);
    // The fixed seed yields the same number sequence on each run, so the lights stay put when the
    // picture is painted again. One more draw inside the loop would shift the lights that follow.
    for (int i = 0; i < 46; ++i) {
        const QPointF ort(zufall.bounded(620), 16 + zufall.bounded(150));
        const qreal radius = 2 + zufall.bounded(6);
        static const QColor kFarben[] = {QColor(120, 170, 255), QColor(220, 120, 255), QColor(255, 210, 120)};
        const QColor farbe = kFarben[zufall.bounded(3)];
        QRadialGradient punkt(ort, radius);
        punkt.setColorAt(0, MitAlpha(farbe, 70));
        punkt.setColorAt(1, MitAlpha(farbe, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(punkt);
        p.drawEllipse(ort, radius, radius);
    }
}

void BodenMalen(QPainter& p)
{
    // The round stage floor, lit from below, its far edge at y 170.
    const QPointF mitte(310, 262);
    // Painted as a circle of radius 330 and squashed to 0.28 about its own centre: 330 * 0.28 is
    // about 92, and 262 - 92 gives the far edge at 170. The centre lies below the picture's height
    // of 239, so the clip leaves just the far part of the disc.
    QRadialGradient glanz(mitte, 330);
    glanz.setColorAt(0, QColor(70, 130, 255, 190));
    glanz.setColorAt(0.55, QColor(40, 70, 200, 110));
    glanz.setColorAt(1, QColor(20, 30, 90, 0));
    p.save();
    p.translate(mitte);
    p.scale(1, 0.28);
    p.translate(-mitte);
    p.setPen(Qt::NoPen);
    p.setBrush(glanz);
    p.drawEllipse(mitte, 330, 330);
    // Rings of light set into the floor.
    for (const auto& [radius, alpha] : {std::pair{300.0, 150}, std::pair{230.0, 120}, std::pair{150.0, 110},
                                         std::pair{80.0, 130}}) {
        p.setBrush(Qt::NoBrush);
        // A wide stroke at a third of the alpha makes the halo, the narrow one on top the bright
        // ring. Pen widths are squashed as well: the halo's 9 becomes about 2.5 at the far edge.
        p.setPen(QPen(QColor(110, 230, 255, alpha / 3), 9));
        p.drawEllipse(mitte, radius, radius);
        p.setPen(QPen(QColor(150, 245, 255, alpha), 3));
        p.drawEllipse(mitte, radius, radius);
    }
    p.restore();
}

// One lamp, shared by two painters: StrahlenMalen draws its beam, TraversenMalen its housing,
// turned to the same target.
struct Scheinwerfer {
    qreal x;        // lamp position on the truss
    qreal zielX;    // where the beam meets the floor
    qreal breite;   // width of the beam on the floor
    QColor farbe;
};

// The lamps mirror each other about x 310: the first and last stand at 26 and 594 and aim at 150
// and 470, both pairs adding up to 620. Change a lamp together with its partner to keep the
// balance.
const Scheinwerfer kScheinwerfer[] = {
    {26, 150, 110, QColor(80, 210, 255)},  {92, 250, 90, QColor(255, 235, 190)},
    {160, 60, 90, QColor(230, 90, 255)},   {226, 380, 100, QColor(255, 190, 60)},
    {394, 240, 100, QColor(255, 190, 60)}, {460, 560, 90, QColor(230, 90, 255)},
    {528, 370, 90, QColor(255, 235, 190)}, {594, 470, 110, QColor(80, 210, 255)},
};
// Matches the lens of an unturned housing: pivot at y 17 plus 6.
constexpr qreal kLampenUnterkante = 23;

void StrahlenMalen(QPainter& p)
{
    p.save();
    // Adding colours makes crossing beams brighter, as light does, where normal blending would let
    // the later beam cover the earlier. The backdrop must already be there to be added to, and the
    // restore at the end takes the mode back before the truss is painted.
    p.setCompositionMode(QPainter::CompositionMode_Plus);
    p.setPen(Qt::NoPen);
    for (const Scheinwerfer& s : kScheinwerfer) {
        const QPointF quelle(s.x, kLampenUnterkante);
        const QPointF ziel(s.zielX, 226);
        QPolygonF kegel;
        kegel << quelle + QPointF(-4, 0) << quelle + QPointF(4, 0) << ziel + QPointF(s.breite / 2, 0)
              << ziel + QPointF(-s.breite / 2, 0);
        QLinearGradient verlauf(quelle, ziel);
        verlauf.setColorAt(0, MitAlpha(s.farbe, 120));
        verlauf.setColorAt(0.6, MitAlpha(s.farbe, 45));
        verlauf.setColorAt(1, MitAlpha(s.farbe, 20));
        p.setBrush(verlauf);
        p.drawPolygon(kegel);
        // A brighter core inside the beam.
        QPolygonF kern;
        kern << quelle + QPointF(-1.5, 0) << quelle + QPointF(1.5, 0) << ziel + QPointF(s.breite / 6, 0)
             << ziel + QPointF(-s.breite / 6, 0);
        // Setting a colour at an existing position replaces that stop, so the one at 0.6 with
        // alpha 45 stays in force for the core.
        verlauf.setColorAt(0, MitAlpha(s.farbe, 90));
        verlauf.setColorAt(1, MitAlpha(s.farbe, 0));
        p.setBrush(verlauf);
        p.drawPolygon(kern);
        // The pool of light where the beam meets the floor.
        QRadialGradient lache(ziel, s.breite / 2);
        lache.setColorAt(0, MitAlpha(s.farbe, 110));
        lache.setColorAt(1, MitAlpha(s.farbe, 0));
        p.save();
        // Flattened to a quarter about its own centre: a beam 110 wide leaves a pool 110 by 27.5.
        p.translate(ziel);
        p.scale(1, 0.25);
        p.translate(-ziel);
        p.setBrush(lache);
        p.drawEllipse(ziel, s.breite / 2, s.breite / 2);
        p.restore();
    }
    p.restore();
}

void TraversenMalen(QPainter& p)
{
    // A lattice truss across the top of the stage.
    QLinearGradient metall(0, 0, 0, 11);
    metall.setColorAt(0, QColor(150, 150, 160));
    metall.setColorAt(1, QColor(70, 70, 80));
    p.setPen(Qt::NoPen);
    p.setBrush(metall);
    p.drawRect(QRectF(0, 1, 620, 2.5));
    p.drawRect(QRectF(0, 8.5, 620, 2.5));
    p.setPen(QPen(QColor(110, 110, 120), 1.2));
    for (qreal x = 0; x < 620; x += 12) {
        p.drawLine(QPointF(x, 3), QPointF(x + 6, 8.5));
        p.drawLine(QPointF(x + 6, 8.5), QPointF(x + 12, 3));
    }

    for (const Scheinwerfer& s : kScheinwerfer) {
        // Bracket, housing turned towards the beam's target, glowing lens.
        p.setPen(QPen(QColor(60, 60, 66), 2));
        p.drawLine(QPointF(s.x, 10), QPointF(s.x, 14));
        // The angle is measured from straight down, positive to the right: the first lamp has
        // atan2(124, 203), about 31 degrees. QPainter turns clockwise for positive angles, which
        // would swing the lens to the left, hence the minus in rotate.
        const qreal winkel = std::atan2(s.zielX - s.x, 226 - kLampenUnterkante) * 180 / M_PI;
        p.save();
        p.translate(s.x, 17);
        p.rotate(-winkel);
        QLinearGradient gehaeuse(-7, 0, 7, 0);
        gehaeuse.setColorAt(0, QColor(30, 30, 34));
        gehaeuse.setColorAt(0.5, QColor(85, 85, 95));
        gehaeuse.setColorAt(1, QColor(30, 30, 34));
        p.setPen(Qt::NoPen);
        p.setBrush(gehaeuse);
        p.drawRoundedRect(QRectF(-6, -5, 12, 11), 2, 2);
        QRadialGradient linse(QPointF(0, 6), 7);
        linse.setColorAt(0, QColor(255, 255, 255));
        linse.setColorAt(0.35, s.farbe.lighter(130));
        linse.setColorAt(1, MitAlpha(s.farbe, 0));
        p.setBrush(linse);
        p.drawEllipse(QPointF(0, 6), 7, 4);
        p.restore();
    }
}

// Draws a four-pointed star over a round glow. The curves between the tips take the centre as
// control point, which pulls the sides inwards; the glow ends at 0.8 of the size, so the tips
// reach beyond it.
void Funkeln(QPainter& p, QPointF ort, qreal groesse, QColor farbe)
{
    QPainterPath stern;
    stern.moveTo(ort + QPointF(0, -groesse));
    stern.quadTo(ort, ort + QPointF(groesse, 0));
    stern.quadTo(ort, ort + QPointF(0, groesse));
    stern.quadTo(ort, ort + QPointF(-groesse, 0));
    stern.quadTo(ort, ort + QPointF(0, -groesse));
    QRadialGradient hof(ort, groesse * 0.8);
    hof.setColorAt(0, MitAlpha(farbe, 160));
    hof.setColorAt(1, MitAlpha(farbe, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(hof);
    p.drawEllipse(ort, groesse * 0.8, groesse * 0.8);
    p.setBrush(QColor(255, 255, 255, 235));
    p.drawPath(stern);
}

void LogoMalen(QPainter& p)
{
    // An orbit of light around the name.
    const QRectF bahn(kLogoMitte.x() - 165, kLogoMitte.y() - 30, 330, 62);
    p.setBrush(Qt::NoBrush);
    for (const auto& [breite, alpha] : {std::pair{10.0, 25}, std::pair{5.0, 60}, std::pair{2.0, 200}}) {
        QLinearGradient ring(bahn.topLeft(), bahn.topRight());
        ring.setColorAt(0, QColor(90, 220, 255, 0));
        ring.setColorAt(0.25, QColor(90, 220, 255, alpha));
        ring.setColorAt(0.75, QColor(90, 220, 255, alpha));
        ring.setColorAt(1, QColor(90, 220, 255, 0));
        p.setPen(QPen(QBrush(ring), breite));
        p.drawEllipse(bahn);
    }

    QFont schrift(Schriftfamilie(QStringLiteral("Arial")));
    schrift.setPixelSize(50);
    schrift.setBold(true);
    schrift.setItalic(true);
    schrift.setLetterSpacing(QFont::AbsoluteSpacing, 1);
    QPainterPath name;
    name.addText(0, 0, schrift, QStringLiteral("Quivora"));
    // The name is centred by its real outline, not by font metrics, since addText starts at a
    // baseline of y 0. As a path it can also be stroked and filled with gradients.
    const QRectF umriss = name.boundingRect();
    name.translate(kLogoMitte.x() - umriss.center().x(), kLogoMitte.y() - umriss.center().y());

    // Glow: a wide soft stroke under the letters (one only: stroking the letters is the
    // dearest part of the picture).
    p.setPen(QPen(QColor(255, 170, 40, 60), 12, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(name);
    const QRectF feld = name.boundingRect();
    QLinearGradient gold(0, feld.top(), 0, feld.bottom());
    gold.setColorAt(0, QColor(255, 250, 200));
    gold.setColorAt(0.45, QColor(255, 212, 60));
    gold.setColorAt(0.55, QColor(250, 180, 20));
    gold.setColorAt(1, QColor(210, 110, 0));
    p.setPen(QPen(QColor(90, 40, 0), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(gold);
    p.drawPath(name);

    // A sheen over the upper half of the letters.
    QLinearGradient glanz(0, feld.top(), 0, feld.bottom());
    glanz.setColorAt(0, QColor(255, 255, 255, 120));
    glanz.setColorAt(0.5, QColor(255, 255, 255, 0));
    glanz.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillPath(name, glanz);

    // Sits on the orbit: at x 185 the ellipse's upper arc passes at about y 28, next to the
    // sparkle's 27.
    Funkeln(p, QPointF(bahn.left() + 40, bahn.top() + 10), 7, QColor(120, 230, 255));
    Funkeln(p, QPointF(bahn.right() - 30, bahn.bottom() - 8), 8, QColor(120, 230, 255));
    Funkeln(p, QPointF(feld.right() - 4, feld.top() + 4), 6, QColor(255, 230, 150));
}

}  // namespace

// Paints from back to front, and the order matters: the beams add their light to wall and floor,
// the lenses cover the beams' starts, and the logo lies over them. The caller's painter gets its
// state back, and IntersectClip narrows a clip already set instead of replacing it.
void BuehneMalen(QPainter& p)
{
    p.save();
    p.setClipRect(kFlaeche, Qt::IntersectClip);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(kFlaeche, QColor(kDunkelgrau));
    RueckwandMalen(p);
    BodenMalen(p);
    StrahlenMalen(p);
    TraversenMalen(p);
    LogoMalen(p);
    p.restore();
}

}  // namespace quivora::kunst
