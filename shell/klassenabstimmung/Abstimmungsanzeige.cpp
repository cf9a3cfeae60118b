/*
 * Paints the class vote as a see-through layer over the game screen. Setzen stores a complete new
 * content and asks for a repaint when a compared field differs; paintEvent draws from that stored
 * content alone. All positions are in the game's 800 x 550 model, which abbildung_ maps onto the
 * widget. The large view stands alone, while the normal view has the corner panel, with the chart
 * and the line on right answers added when their values are set.
 */
#include "shell/klassenabstimmung/Abstimmungsanzeige.h"

#include "shell/zeichnen/Massstab.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace quivora {

namespace {

// The game's colours: the deep blue of its panels, gold for frames and marks.
const QColor kTiefblau(0, 0, 70);
const QColor kBlau(0, 40, 150);
const QColor kGold(255, 200, 0);

// The size is in model units: the painter's transformation enlarges the writing together with the
// game screen.
QFont Schrift(int pixel, bool fett = true)
{
    QFont schrift(QStringLiteral("Arial"));
    schrift.setPixelSize(pixel);
    schrift.setBold(fett);
    return schrift;
}

// Leaves the gold pen and the gradient brush set on the painter, so callers choose their own pen
// before writing.
void Tafel(QPainter& maler, const QRectF& platz)
{
    QLinearGradient verlauf(platz.topLeft(), platz.bottomLeft());
    verlauf.setColorAt(0, kBlau);
    verlauf.setColorAt(1, kTiefblau);
    maler.setPen(QPen(kGold, 2));
    maler.setBrush(verlauf);
    maler.drawRoundedRect(platz, 10, 10);
}

// The QR code as one path of squares, with a white quiet zone of two modules.
void QrMalen(QPainter& maler, const QrCode& qr, const QRectF& platz)
{
    maler.setPen(Qt::NoPen);
    maler.setBrush(Qt::white);
    maler.drawRect(platz);
    if (qr.breite == 0)
        return;
    // The quiet zone adds two modules on each side: a code 21 modules wide on 300 units gets 300 /
    // 25 = 12 units a module and begins 24 units in. The module's height comes from the width too,
    // so platz has to be square.
    const qreal modul = platz.width() / (qr.breite + 4);
    QPainterPath pfad;
    for (int y = 0; y < qr.breite; ++y)
        for (int x = 0; x < qr.breite; ++x)
            if (qr.Dunkel(x, y))
                pfad.addRect(platz.left() + (x + 2) * modul, platz.top() + (y + 2) * modul, modul, modul);
    // In one path, neighbouring squares are smoothed together and show no light seams. The default
    // odd-even rule would leave gaps where rounding makes two squares overlap.
    pfad.setFillRule(Qt::WindingFill);
    maler.setBrush(Qt::black);
    maler.drawPath(pfad);
}

}  // namespace

// abbildung is called without a check whenever an active content is painted, so it must not be
// empty and must stay callable as long as the widget lives.
Abstimmungsanzeige::Abstimmungsanzeige(std::function<Massstab()> abbildung, QWidget* eltern)
    : QWidget(eltern), abbildung_(std::move(abbildung))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Without a background of its own, the widget leaves the game visible wherever nothing is
    // painted.
    setAttribute(Qt::WA_NoSystemBackground);
    setObjectName(QStringLiteral("Abstimmungsanzeige"));
}

void Abstimmungsanzeige::Setzen(Inhalt inhalt)
{
    // qr is stored but not compared: a new code asks for a repaint only along with another change,
    // such as its address.
    const bool anders = inhalt.aktiv != inhalt_.aktiv || inhalt.adresse != inhalt_.adresse ||
                        inhalt.gross != inhalt_.gross || inhalt.stimmen != inhalt_.stimmen ||
                        inhalt.verteilung != inhalt_.verteilung || inhalt.anteilRichtig != inhalt_.anteilRichtig;
    // Moved only after the comparison, which needs both the old and the new content.
    inhalt_ = std::move(inhalt);
    if (anders)
        update();
}

void Abstimmungsanzeige::paintEvent(QPaintEvent*)
{
    if (!inhalt_.aktiv)
        return;
    QPainter maler(this);
    maler.setRenderHint(QPainter::Antialiasing);
    // Asked anew at each paint, so a changed scale takes effect with the next one.
    maler.setTransform(abbildung_().Transformation());

    if (inhalt_.gross) {
        // Large: the code across most of the screen, the address below it.
        maler.fillRect(QRectF(0, 0, 800, 550), QColor(0, 0, 30, 235));
        QrMalen(maler, inhalt_.qr, QRectF(250, 30, 300, 300));
        maler.setPen(Qt::white);
        maler.setFont(Schrift(24));
        maler.drawText(QRectF(0, 345, 800, 40), Qt::AlignCenter, inhalt_.adresse);
        maler.setFont(Schrift(18, false));
        maler.drawText(QRectF(0, 390, 800, 60), Qt::AlignCenter,
                       QStringLiteral("Mit dem Handy scannen oder die Adresse eingeben.\n"
                                      "Das Handy muss im selben Netz sein wie dieser Rechner."));
        if (inhalt_.stimmen) {
            maler.setPen(kGold);
            maler.setFont(Schrift(24));
            maler.drawText(QRectF(0, 460, 800, 40), Qt::AlignCenter, StimmenText(*inhalt_.stimmen));
        }
        // Chart and right answers are left out while the large view is up, even when they are set.
        return;
    }

    // The corner: code, address and count, on the game's blue, in the stage's upper left
    // where neither the title nor the ladder lies.
    const QRectF ecke(4, 4, 204, 100);
    // The code covers 9 to 99 across; the text begins at 103 and ends at 204, four units inside
    // the panel's edge.
    Tafel(maler, ecke);
    QrMalen(maler, inhalt_.qr, QRectF(ecke.left() + 5, ecke.top() + 5, 90, 90));
    maler.setPen(Qt::white);
    maler.setFont(Schrift(9, false));
    // An address may offer no space to break at, so it wraps at any character.
    maler.drawText(QRectF(ecke.left() + 99, ecke.top() + 6, ecke.width() - 103, 50),
                   Qt::AlignLeft | Qt::AlignTop | Qt::TextWrapAnywhere, inhalt_.adresse);
    // A count of 0 is shown too; only an empty optional leaves the line out.
    if (inhalt_.stimmen) {
        maler.setPen(kGold);
        maler.setFont(Schrift(16));
        maler.drawText(QRectF(ecke.left() + 99, ecke.top() + 60, ecke.width() - 103, 34),
                       Qt::AlignLeft | Qt::AlignVCenter, StimmenText(*inhalt_.stimmen));
    }

    if (inhalt_.verteilung) {
        // The audience joker: the class's votes as four bars, A to D, over the stage,
        // so that the question and the answers stay in view.
        const QRectF tafel(214, 4, 400, 228);
        Tafel(maler, tafel);
        maler.setPen(Qt::white);
        maler.setFont(Schrift(16));
        maler.drawText(QRectF(tafel.left(), tafel.top() + 6, tafel.width(), 24), Qt::AlignCenter,
                       QStringLiteral("Die Klasse meint"));
        const std::array<int, 4> prozente = Prozente(*inhalt_.verteilung);
        // The 34 units below the bars hold their letters.
        const qreal unten = tafel.bottom() - 34;
        const qreal hoehe = 140;
        for (int i = 0; i < 4; ++i) {
            const qreal links = tafel.left() + 38 + i * 88;
            // 100 percent is 140 units high and 50 percent 70. The tallest bar ends at 58, with
            // its figure above it from 36 to 56, just clear of the heading, which ends at 34.
            const qreal balken = hoehe * prozente[i] / 100.0;
            QLinearGradient verlauf(links, unten - balken, links + 56, unten);
            verlauf.setColorAt(0, kGold);
            verlauf.setColorAt(1, QColor(255, 130, 0));
            maler.setPen(Qt::NoPen);
            maler.setBrush(verlauf);
            maler.drawRect(QRectF(links, unten - balken, 56, balken));
            maler.setPen(Qt::white);
            maler.setFont(Schrift(14));
            // Ten units wider than the bar on each side, so that "100 %" has room and stays
            // centred. arg leaves the second percent sign alone, as no digit follows it.
            maler.drawText(QRectF(links - 10, unten - balken - 22, 76, 20), Qt::AlignCenter,
                           QStringLiteral("%1 %").arg(prozente[i]));
            maler.setPen(kGold);
            maler.setFont(Schrift(20));
            maler.drawText(QRectF(links, unten + 4, 56, 26), Qt::AlignCenter, QString(QLatin1Char('A' + i)));
        }
    }

    // Drawn last: it lies within the chart's area and would cover part of it if both were set.
    if (inhalt_.anteilRichtig) {
        const QRectF zeile(214, 150, 400, 40);
        Tafel(maler, zeile);
        maler.setPen(kGold);
        maler.setFont(Schrift(20));
        maler.drawText(zeile, Qt::AlignCenter, RichtigText(*inhalt_.anteilRichtig));
    }
}

}  // namespace quivora
