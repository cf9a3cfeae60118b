#include "shell/zeichnen/Textsatz.h"

#include "shell/zeichnen/Schriften.h"

#include "game/Form1Modell.h"
#include "questions/Textregeln.h"

#include <QHash>
#include <QFontMetricsF>
#include <QRectF>

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <vector>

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

// The characters whose widths are added up: the printable part of the Windows-1252 set
// (a question file holds no other), without the soft hyphen, which shaping hides
// between letters.
constexpr char16_t kWin1252Zusatz[] = {u'€', u'‚', u'ƒ', u'„', u'…', u'†', u'‡', u'ˆ', u'‰', u'Š', u'‹', u'Œ', u'Ž', u'‘',
                                       u'’', u'“', u'”', u'•', u'–', u'—', u'˜', u'™', u'š', u'›', u'œ', u'ž', u'Ÿ'};
constexpr int kAscii = 0x7f - 0x20;
constexpr int kLatin1 = 0x100 - 0xa0;
constexpr int kSummenzeichen = kAscii + kLatin1 + static_cast<int>(std::size(kWin1252Zusatz));

// The place of c in the tables below; -1 for a character whose width is not added up.
int Summenplatz(char16_t c)
{
    if (c >= 0x20 && c < 0x7f)
        return c - 0x20;
    if (c >= 0xa0 && c <= 0xff)
        return c == 0xad ? -1 : kAscii + (c - 0xa0);
    const auto* const gefunden = std::find(std::begin(kWin1252Zusatz), std::end(kWin1252Zusatz), c);
    return gefunden == std::end(kWin1252Zusatz) ? -1 : kAscii + kLatin1 + static_cast<int>(gefunden - kWin1252Zusatz);
}

}  // namespace

// Widths of rows in one font as sums: each character's laid-out width, and for each
// pair of neighbours the width of the pair laid out less its two characters. Layout
// adds whole 1/64 pixels, so the sums are exact in a double. The tables fill as
// characters and pairs occur. Also the heights of up to three rows of such characters,
// by which rows are empty.
class Zeichenbreiten {
public:
    Zeichenbreiten() : einzeln_(kSummenzeichen, kUnbekannt), paare_(kSummenzeichen * kSummenzeichen, kUnbekannt) {}

    // The width of the row in the font of masse, or none when it holds a character that
    // is not added up.
    std::optional<double> Breite(QStringView zeile, const QFontMetricsF& masse)
    {
        double summe = 0;
        int vorher = -1;
        for (const QChar c : zeile) {
            const int platz = Summenplatz(c.unicode());
            if (platz < 0)
                return std::nullopt;
            float& eigene = einzeln_[static_cast<size_t>(platz)];
            if (std::isnan(eigene))
                eigene = masse.inFontUcs4(c.unicode()) ? static_cast<float>(masse.horizontalAdvance(QString(c))) : kFremd;
            if (eigene == kFremd)
                return std::nullopt;  // drawn in a fallback font
            summe += eigene;
            if (vorher >= 0) {
                float& paar = paare_[static_cast<size_t>(vorher * kSummenzeichen + platz)];
                if (std::isnan(paar)) {
                    const QChar zwei[] = {QChar(Zeichen(vorher)), c};
                    paar = static_cast<float>(masse.horizontalAdvance(QString(zwei, 2)) -
                                              einzeln_[static_cast<size_t>(vorher)] - eigene);
                }
                summe += paar;
            }
            vorher = platz;
        }
        return summe;
    }

    // The height drawText gives the rows, or none when a row holds a character that is
    // not added up. Rows of the font's own characters are lines of the font's height
    // (an empty row too); the height is laid out once for each count and empty rows.
    std::optional<qreal> Hoehe(const QStringList& zeilen, const QFontMetricsF& masse, qreal breite)
    {
        if (zeilen.size() > kTextsatzZeilenMax)
            return std::nullopt;
        size_t form = static_cast<size_t>(zeilen.size()) << kTextsatzZeilenMax;
        for (qsizetype i = 0; i < zeilen.size(); ++i) {
            if (zeilen[i].isEmpty())
                form |= size_t{1} << i;
            else if (!Breite(zeilen[i], masse))
                return std::nullopt;
        }
        std::optional<qreal>& hoehe = hoehen_[form];
        if (!hoehe)
            hoehe = masse.boundingRect(QRectF(0, 0, breite, 100000), Qt::AlignTop | Qt::AlignHCenter, zeilen.join(u'\n'))
                        .height();
        return hoehe;
    }

private:
    static constexpr float kUnbekannt = std::numeric_limits<float>::quiet_NaN();
    static constexpr float kFremd = -1.0F;

    static char16_t Zeichen(int platz)
    {
        if (platz < kAscii)
            return static_cast<char16_t>(0x20 + platz);
        if (platz < kAscii + kLatin1)
            return static_cast<char16_t>(0xa0 + platz - kAscii);
        return kWin1252Zusatz[platz - kAscii - kLatin1];
    }

    std::vector<float> einzeln_;
    std::vector<float> paare_;
    std::array<std::optional<qreal>, (kTextsatzZeilenMax + 1) << kTextsatzZeilenMax> hoehen_{};
};

namespace {

class Messung {
public:
    Messung(const QFont& schrift, QSize rahmen, Zeichenbreiten* summen)
        : masse_(schrift), rahmen_(rahmen), summen_(summen)
    {
    }

    bool PasstInBreite(const QString& zeile) const
    {
        // A sum is trusted only a pixel away from the frame's edge; nearer, the row is shaped.
        constexpr double kSpielraum = 1.0;
        if (summen_)
            if (const std::optional<double> breite = summen_->Breite(zeile, masse_)) {
                if (*breite + kSpielraum <= rahmen_.width())
                    return true;
                if (*breite - kSpielraum > rahmen_.width())
                    return false;
            }
        return masse_.horizontalAdvance(zeile) <= rahmen_.width();
    }

    // The height the rows take as drawText lays them out from the top.
    bool PasstInHoehe(const QStringList& zeilen) const
    {
        if (zeilen.size() > kTextsatzZeilenMax)
            return false;
        if (summen_)
            if (const std::optional<qreal> hoehe = summen_->Hoehe(zeilen, masse_, rahmen_.width()))
                return *hoehe <= rahmen_.height();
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
    // stands alone in a row that is too wide, which the caller sees. Stops once bis rows
    // are complete: rows already set never change, and the caller needs no more.
    QStringList Umbrechen(const QString& zeile, bool zerlegen, qsizetype bis) const
    {
        if (PasstInBreite(zeile))
            return {zeile};
        QStringList reihen;
        QString reihe;
        for (const QString& wort : zeile.split(u' ', Qt::SkipEmptyParts)) {
            if (reihen.size() >= bis)
                return reihen;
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

    // The rows of all lines, up to the first row past the frame's most: whether more
    // rows follow changes neither that the text does not fit nor the rows shown of it.
    QStringList Setzen(const QStringList& zeilen, bool zerlegen) const
    {
        constexpr qsizetype kGenug = kTextsatzZeilenMax + 1;
        QStringList reihen;
        for (const QString& zeile : zeilen) {
            if (reihen.size() >= kGenug)
                break;
            reihen << Umbrechen(zeile, zerlegen, kGenug - reihen.size());
        }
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
    Zeichenbreiten* summen_;
};

// Rows measured in the font of schrift; with summen, widths added up in its tables.
Textsatz Setzen(const QString& text, const QFont& schrift, QSize rahmen, Summenschrift* summen)
{
    const int groesse = Pixel(schrift);
    if (text.isEmpty())
        return {{}, groesse, false};
    const QStringList zeilen = Zeilen(text);

    const int boden = std::min(groesse, kTextsatzMindestPixel);
    for (int g = groesse; g >= boden; --g) {
        const Messung messung(InGroesse(schrift, g), rahmen, summen ? &summen->InGroesse(g) : nullptr);
        const QStringList reihen = messung.Setzen(zeilen, false);
        if (messung.Passt(reihen))
            return {reihen, g, false};
    }

    // At the floor, words too wide for a row are split between letters, so that they
    // are still read whole; what then does not fit is left off by whole rows.
    const Messung messung(InGroesse(schrift, boden), rahmen, summen ? &summen->InGroesse(boden) : nullptr);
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

}  // namespace

Textsatz TextSetzen(const QString& text, const QFont& schrift, QSize rahmen)
{
    return Setzen(text, schrift, rahmen, nullptr);
}

Summenschrift::Summenschrift(const QFont& schrift) : schrift_(schrift) {}
Summenschrift::~Summenschrift() = default;

Zeichenbreiten& Summenschrift::InGroesse(int pixel)
{
    std::unique_ptr<Zeichenbreiten>& breiten = groessen_[pixel];
    if (!breiten)
        breiten = std::make_unique<Zeichenbreiten>();
    return *breiten;
}

Textsatz TextSetzen(const QString& text, Summenschrift& schrift, QSize rahmen)
{
    return Setzen(text, schrift.Schrift(), rahmen, &schrift);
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
