#include "shell/zeichnen/Textsatz.h"

#include "shell/zeichnen/Schriften.h"

#include "game/Form1Modell.h"
#include "questions/Textregeln.h"

#include <QHash>
#include <QFontMetricsF>
#include <QRectF>

#include <algorithm>
#include <cmath>

namespace quivora {
namespace {

const QString kAuslassung = QStringLiteral("…");

int Pixel(const QFont& schrift)
{
    if (schrift.pixelSize() > 0)
        return schrift.pixelSize();
    return std::max(1, static_cast<int>(std::lround(schrift.pointSizeF() * 96.0 / 72.0)));
}

QFont InGroesse(const QFont& schrift, int pixel)
{
    QFont f = schrift;
    f.setPixelSize(pixel);
    return f;
}

QStringList Zeilen(const QString& text)
{
    QString t = text;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(u'\r', u'\n');
    return t.split(u'\n');
}

class Messung {
public:
    Messung(const QFont& schrift, QSize rahmen) : masse_(schrift), rahmen_(rahmen) {}

    bool PasstInBreite(const QString& zeile) const { return masse_.horizontalAdvance(zeile) <= rahmen_.width(); }

    // The height the rows take as drawText lays them out from the top.
    bool PasstInHoehe(const QStringList& zeilen) const
    {
        if (zeilen.size() > kTextsatzZeilenMax)
            return false;
        const QRectF platz(0, 0, rahmen_.width(), 100000);
        const QRectF belegt = masse_.boundingRect(platz, Qt::AlignTop | Qt::AlignHCenter, zeilen.join(u'\n'));
        return belegt.height() <= rahmen_.height();
    }

    // A word too wide for a row, split into pieces that fit (at least one character each).
    QStringList Zerlegen(const QString& wort) const
    {
        QStringList stuecke;
        QString stueck;
        for (const QChar c : wort) {
            if (!stueck.isEmpty() && !PasstInBreite(stueck + c)) {
                stuecke << stueck;
                stueck.clear();
            }
            stueck += c;
        }
        if (!stueck.isEmpty())
            stuecke << stueck;
        return stuecke;
    }

    // One line as rows: kept whole when it fits, else wrapped at blanks. A word wider
    // than a row is split between letters only when zerlegen is set; otherwise it
    // stands alone in a row that is too wide, which the caller sees.
    QStringList Umbrechen(const QString& zeile, bool zerlegen) const
    {
        if (PasstInBreite(zeile))
            return {zeile};
        QStringList reihen;
        QString reihe;
        for (const QString& wort : zeile.split(u' ', Qt::SkipEmptyParts)) {
            const QString laenger = reihe.isEmpty() ? wort : reihe + u' ' + wort;
            if (PasstInBreite(laenger)) {
                reihe = laenger;
                continue;
            }
            if (!reihe.isEmpty())
                reihen << reihe;
            reihe = wort;
            if (zerlegen && !PasstInBreite(wort)) {
                QStringList stuecke = Zerlegen(wort);
                reihe = stuecke.takeLast();
                reihen << stuecke;
            }
        }
        if (!reihe.isEmpty() || reihen.isEmpty())
            reihen << reihe;
        return reihen;
    }

    QStringList Setzen(const QStringList& zeilen, bool zerlegen) const
    {
        QStringList reihen;
        for (const QString& zeile : zeilen)
            reihen << Umbrechen(zeile, zerlegen);
        return reihen;
    }

    bool Passt(const QStringList& reihen) const
    {
        return std::all_of(reihen.begin(), reihen.end(), [this](const QString& r) { return PasstInBreite(r); }) &&
               PasstInHoehe(reihen);
    }

    // The last row shown, ending in "…": words (or, for a single word, letters) are
    // taken off its end until it fits.
    QString MitAuslassung(QString reihe) const
    {
        reihe = reihe.trimmed();
        while (!reihe.isEmpty() && !PasstInBreite(reihe + kAuslassung)) {
            const qsizetype blank = reihe.lastIndexOf(u' ');
            reihe = blank > 0 ? reihe.left(blank).trimmed() : reihe.chopped(1);
        }
        return reihe + kAuslassung;
    }

private:
    QFontMetricsF masse_;
    QSize rahmen_;
};

}  // namespace

Textsatz TextSetzen(const QString& text, const QFont& schrift, QSize rahmen)
{
    const int groesse = Pixel(schrift);
    if (text.isEmpty())
        return {{}, groesse, false};
    const QStringList zeilen = Zeilen(text);

    const int boden = std::min(groesse, kTextsatzMindestPixel);
    for (int g = groesse; g >= boden; --g) {
        const Messung messung(InGroesse(schrift, g), rahmen);
        const QStringList reihen = messung.Setzen(zeilen, false);
        if (messung.Passt(reihen))
            return {reihen, g, false};
    }

    // At the floor, words too wide for a row are split between letters, so that they
    // are still read whole; what then does not fit is left off by whole rows.
    const Messung messung(InGroesse(schrift, boden), rahmen);
    QStringList reihen = messung.Setzen(zeilen, true);
    if (messung.Passt(reihen))
        return {reihen, boden, false};
    qsizetype bleiben = std::min<qsizetype>(reihen.size(), kTextsatzZeilenMax);
    while (bleiben > 1 && !messung.PasstInHoehe(reihen.first(bleiben)))
        --bleiben;
    reihen = reihen.first(bleiben);
    reihen.last() = messung.MitAuslassung(reihen.last());
    return {reihen, boden, true};
}

QFont Satzschrift(const QFont& schrift, const Textsatz& satz)
{
    return satz.Pixelgroesse > 0 ? InGroesse(schrift, satz.Pixelgroesse) : schrift;
}

Textsatz Satz(const Steuerelement& label)
{
    // The screen is drawn again at every tick of the pointer's climb; a text set once is
    // kept, as a large chosen font may take many sizes to try. Each thread keeps its own.
    thread_local QHash<QString, Textsatz> gesetzt;
    const QFont schrift = QtSchrift(label.Font);
    const QSize rahmen = Rechteck(label).size();
    const QString schluessel =
        QStringLiteral("%1|%2x%3|").arg(schrift.key()).arg(rahmen.width()).arg(rahmen.height()) + label.Caption;
    if (const auto gefunden = gesetzt.constFind(schluessel); gefunden != gesetzt.cend())
        return *gefunden;
    if (gesetzt.size() > 64)
        gesetzt.clear();
    return gesetzt[schluessel] = TextSetzen(label.Caption, schrift, rahmen);
}

std::optional<QStringList> FragetextZeilen(const QString& text)
{
    static const Form1Modell spielschirm;
    Steuerelement label = spielschirm.Anz_FZ1;
    label.Caption = text;
    const Textsatz satz = Satz(label);
    if (satz.Gekuerzt || satz.Zeilen.size() > kTextsatzZeilenMax || satz.Pixelgroesse < Pixel(QtSchrift(label.Font)))
        return std::nullopt;
    QStringList zeilen;
    for (const QString& zeile : satz.Zeilen)
        zeilen << Getrimmt(zeile);
    return zeilen;
}

}  // namespace quivora
