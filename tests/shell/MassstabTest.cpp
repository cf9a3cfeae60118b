// The game screen drawn at other sizes: in full screen and on high-DPI screens the model
// stays 800 x 550, the drawing is scaled, and clicks find the controls of the model.
#include "Spielfenster.h"

#include "shell/zeichnen/Kunstwerk.h"
#include "shell/zeichnen/Massstab.h"
#include "shell/zeichnen/Schriften.h"

#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>

#include <cmath>

namespace quivora::test {
namespace {

namespace k = quivora::kunst;

QString Farbtext(QRgb f) { return QStringLiteral("(%1,%2,%3)").arg(qRed(f)).arg(qGreen(f)).arg(qBlue(f)); }

// How soft the edges of dark text on a light ground are: pixels in between light and
// dark per dark pixel. Sharp text keeps about one pixel of soft edge at any size, so the
// figure falls as the text grows; an enlarged picture of small text keeps its figure.
double Weichheit(const QImage& bild, const QRect& r)
{
    int dunkel = 0, dazwischen = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const int g = qGray(bild.pixel(x, y));
            dunkel += g < 80;
            dazwischen += g >= 80 && g < 200;
        }
    return dunkel ? double(dazwischen) / dunkel : 1e9;
}

// A size or pixel ratio at which the game screen is shown.
struct Fall {
    const char* name;
    QSize flaeche;     // the client area's size (full screen: the screen below the menu bar)
    qreal pixelverhaeltnis;
    qreal faktor;      // model pixels to device pixels
};

const Fall kFaelle[] = {
    {"Normalfenster", {800, 550}, 1, 1},
    {"Vollbild1_5", {1200, 825}, 1, 1.5},
    {"Vollbild2", {1600, 1100}, 1, 2},
    {"Vollbild1920x1080", {1920, 1080}, 1, 1080.0 / 550},
};
const Fall kHochDpi[] = {
    {"HochDpi1_25", {800, 550}, 1.25, 1.25},
    {"HochDpi1_5", {800, 550}, 1.5, 1.5},
    {"HochDpi2", {800, 550}, 2, 2},
};

class MassstabTest : public SpielfensterTest, public ::testing::WithParamInterface<Fall> {
protected:
    // The client area as the screen shows it at the case's size, in device pixels;
    // at a pixel ratio other than 1 only the painted controls.
    QImage Gemalt()
    {
        const Fall& f = GetParam();
        Flaeche().setFixedSize(f.flaeche);
        Fenster().Zeichnen();
        if (f.pixelverhaeltnis == 1)
            return Bild();
        return Flaeche().Szene(f.pixelverhaeltnis).convertToFormat(QImage::Format_RGB32);
    }
    // The device pixel that shows the centre of a model pixel.
    QPoint Punkt(QPoint modell) const
    {
        const qreal d = GetParam().pixelverhaeltnis;
        const Massstab m = const_cast<MassstabTest*>(this)->Flaeche().Abbildung();
        return QPoint(int(std::floor((m.Versatz.x() + (modell.x() + 0.5) * m.Faktor) * d)),
                      int(std::floor((m.Versatz.y() + (modell.y() + 0.5) * m.Faktor) * d)));
    }
    QRect Rechteck(const QRect& modell) const
    {
        return QRect(Punkt(modell.topLeft()), Punkt(modell.bottomRight()));
    }
};

TEST_P(MassstabTest, DasModellFuelltDieFlaecheGroesstmoeglichUndMittig)
{
    const Fall& f = GetParam();
    Flaeche().setFixedSize(f.flaeche);
    const Massstab m = Flaeche().Abbildung();
    EXPECT_NEAR(m.Faktor * f.pixelverhaeltnis, f.faktor, 1e-9);
    const QRect buehne = m.Buehne(Spielflaeche::kModellgroesse);
    EXPECT_TRUE(QRect(QPoint(0, 0), f.flaeche).contains(buehne));
    // Either the width or the height is filled, and the rest is shared evenly.
    EXPECT_TRUE(buehne.width() >= f.flaeche.width() - 1 || buehne.height() >= f.flaeche.height() - 1);
    EXPECT_LE(std::abs(buehne.left() - (f.flaeche.width() - buehne.right() - 1)), 1);
    EXPECT_LE(std::abs(buehne.top() - (f.flaeche.height() - buehne.bottom() - 1)), 1);
}

TEST_P(MassstabTest, FarbenDerBereicheStehenAnIhrenSkaliertenPunkten)
{
    Modell().AGelb.Show();
    Modell().DGruen.Show();
    Modell().Joker_tel_weg.Show();
    Modell().Gewinnzeiger.Top = 178;
    Modell().Gewinnzeiger.Show();
    const QImage bild = Gemalt();
    const struct {
        QPoint punkt;
        QRgb farbe;
        const char* was;
    } proben[] = {
        {{300, 241}, k::kBildblau, "question frame border"},
        {{300, 246}, k::kHellcyan, "question frame inner line"},
        {{300, 276}, k::kWeiss, "question frame interior"},
        {{2, 250}, k::kDunkelgrau, "question frame top corner"},
        {{2, 305}, k::kGelbgruen, "question frame bottom corner"},
        {{150, 340}, k::kGelb, "AGelb interior"},
        {{150, 325}, k::kBildblau, "AGelb border"},
        {{460, 370}, k::kWeiss, "frame B interior"},
        {{150, 440}, k::kWeiss, "frame C interior"},
        {{460, 430}, k::kGruen, "DGruen interior"},
        {{300, 390}, k::kGelbgruen, "field ground"},
        {{300, 475}, k::kBildblau, "bottom edge"},
        {{625, 5}, k::kBildblau, "ladder panel"},
        {{797, 100}, k::kDunkelgrau, "right margin"},
        {{633, 179}, qRgb(255, 255, 39), "prize pointer outline"},
        {{717, 460}, qRgb(255, 0, 0), "mark of the telephone joker"},
        {{10, 540}, qRgb(0, 0, 255), "button strip"},
        {{799, 549}, qRgb(0, 0, 255), "button strip, last pixel"},
        {{18, 110}, qRgb(0, 0, 255), "title box fill"},
        {{23, 117}, k::kGelb, "title strip"},
    };
    for (const auto& p : proben)
        EXPECT_EQ(Farbtext(bild.pixel(Punkt(p.punkt))), Farbtext(p.farbe)) << p.was;
    // The pointer's outline is 3 model pixels wide and no wider: inside it the panel.
    EXPECT_EQ(Farbtext(bild.pixel(Punkt({700, 181}))), Farbtext(k::kBildblau));
    // Around the game screen: black.
    const Massstab m = Flaeche().Abbildung();
    if (m.Versatz.x() >= 1) {
        EXPECT_EQ(Farbtext(bild.pixel(0, bild.height() / 2)), Farbtext(qRgb(0, 0, 0)));
    }
}

TEST_P(MassstabTest, TextIstSoScharfWieDirektInDieserGroesseGeschrieben)
{
    const Fall& f = GetParam();
    Modell().Antwort_A.Caption = QStringLiteral("Wolfgang Amadeus Mozart");
    Modell().Antwort_A.Top = 345;
    const QImage bild = Gemalt();
    const QRect modell(32, 345, 257, 16);
    const QRect feld = Rechteck(modell);
    const double gemalt = Weichheit(bild, feld);

    // The same text written directly with a font of the scaled size.
    QImage direkt(feld.size(), QImage::Format_RGB32);
    direkt.fill(Qt::white);
    {
        QPainter p(&direkt);
        QFont schrift = QtSchrift(Modell().Antwort_A.Font);
        schrift.setPixelSize(int(std::lround(schrift.pixelSize() * f.faktor)));
        p.setFont(schrift);
        p.setPen(Qt::black);
        p.drawText(direkt.rect(), Qt::AlignTop | Qt::AlignHCenter, Modell().Antwort_A.Caption);
    }
    const double soll = Weichheit(direkt, direkt.rect());
    EXPECT_LE(gemalt, soll * 1.5) << "the label's text is softer than text written at that size";

    // What the check is for: the text of scale 1 enlarged as a picture fails it.
    if (f.faktor >= 1.5) {
        Flaeche().setFixedSize(Spielflaeche::kModellgroesse);
        const QImage klein = Flaeche().Szene().copy(modell);
        const QImage vergroessert = klein.scaled(feld.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        EXPECT_GT(Weichheit(vergroessert, vergroessert.rect()), soll * 1.5);
    }
}

// Mouse positions come in widget pixels, whatever the pixel ratio: only the sizes count.
using KlickTest = MassstabTest;

TEST_P(KlickTest, EinKlickAmSkaliertenPunktTrifftDasSteuerelementDesModells)
{
    Flaeche().setFixedSize(GetParam().flaeche);
    Fenster().Zeichnen();
    QSignalSpy gedrueckt(&Flaeche(), &Spielflaeche::mausGedrueckt);
    const struct {
        QPoint punkt;
        const char* name;
    } treffer[] = {
        {{150, 355}, "Click_A"},   {{4, 323}, "Click_A"},      {{308, 387}, "Click_A"},
        {{460, 355}, "Click_C"},   {{150, 427}, "Click_B"},    {{616, 459}, "Click_D"},
        {{717, 460}, "Click_Jo_Tel"}, {{640, 440}, "Click_Jo_50"}, {{796, 480}, "Click_Jo_Pub"},
        {{700, 5}, "Copyright1"},
    };
    for (const auto& t : treffer) {
        gedrueckt.clear();
        QTest::mousePress(&Flaeche(), Qt::LeftButton, Qt::NoModifier, Punkt(t.punkt));
        QTest::mouseRelease(&Flaeche(), Qt::LeftButton, Qt::NoModifier, Punkt(t.punkt));
        ASSERT_EQ(gedrueckt.size(), 1) << t.name;
        EXPECT_EQ(gedrueckt.at(0).at(0).toString(), QLatin1String(t.name)) << t.punkt.x() << "," << t.punkt.y();
    }
    // The windowed controls stand scaled where the model has them, with scaled fonts.
    auto* frage = Fenster().Fenstersteuerelement(QStringLiteral("Button_Frage"));
    EXPECT_EQ(Flaeche().childAt(Punkt({41, 497})), frage);
    EXPECT_EQ(Flaeche().childAt(Punkt({112, 528})), frage);
    EXPECT_NE(Flaeche().childAt(Punkt({114, 512})), frage);
    EXPECT_EQ(frage->font().pixelSize(), std::lround(13 * GetParam().faktor));
    // A whole click on it runs the handler: a question comes.
    QTest::mouseClick(frage, Qt::LeftButton);
    EXPECT_TRUE(Modell().Anz_FZ1.Caption.endsWith(u"Frage"));
}

const auto kName = [](const auto& info) { return std::string(info.param.name); };
INSTANTIATE_TEST_SUITE_P(Groessen, MassstabTest, ::testing::ValuesIn(kFaelle), kName);
INSTANTIATE_TEST_SUITE_P(Pixelverhaeltnisse, MassstabTest, ::testing::ValuesIn(kHochDpi), kName);
INSTANTIATE_TEST_SUITE_P(Groessen, KlickTest, ::testing::ValuesIn(kFaelle), kName);

}  // namespace
}  // namespace quivora::test
