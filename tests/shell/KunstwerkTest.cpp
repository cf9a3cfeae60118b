// Pixels of the grabbed game window against the artwork's geometry and colours.
#include "Spielfenster.h"

#include "shell/zeichnen/Kunstwerk.h"

#include <QSet>

namespace quivora::test {
namespace {

namespace k = quivora::kunst;

constexpr QRgb kBlau = qRgb(0, 0, 255);
constexpr QRgb kRot = qRgb(255, 0, 0);

// Colours are compared as text so that a failed check prints (255,0,0) and not a bare number.
// Alpha is left out.
QString Farbtext(QRgb f) { return QStringLiteral("(%1,%2,%3)").arg(qRed(f)).arg(qGreen(f)).arg(qBlue(f)); }

// Pixels of a colour within a rectangle.
int Anzahl(const QImage& bild, const QRect& r, QRgb farbe)
{
    // QRect's bottom() and right() are the last row and column inside it, hence the <= in both
    // loops. The mask drops alpha, so only red, green and blue must match, and they must match
    // exactly: softened edge pixels of text are not counted.
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += (bild.pixel(x, y) & 0xffffff) == (farbe & 0xffffff);
    return n;
}

// One expected pixel: its place in the grabbed window, its colour and a name for the failure
// message.
struct Probe {
    QPoint punkt;
    QRgb farbe;
    const char* was;
};

void Pruefen(const QImage& bild, std::initializer_list<Probe> proben)
{
    // EXPECT and not ASSERT, so one run reports every probe that is off.
    for (const Probe& p : proben)
        EXPECT_EQ(Farbtext(bild.pixel(p.punkt)), Farbtext(p.farbe)) << p.was << " at " << p.punkt.x() << ","
                                                                     << p.punkt.y();
}

// Checks the resting screen, with no answer picture, pointer or joker mark shown by the test.
TEST_F(SpielfensterTest, RahmenGrundUndStreifenInIhrenFarben)
{
    const QImage bild = Bild();
    // Neighbouring probes fix the edges between areas. At x 300 the question frame goes from
    // border (y 241) over the inner line (246) to the interior (276); at frame A's left end,
    // (1,355) is the blue tip while (2,325) is still field ground. When the artwork's geometry
    // moves, these points must move with it.
    Pruefen(bild, {
                      {{300, 241}, k::kBildblau, "question frame border"},
                      {{300, 246}, k::kHellcyan, "question frame inner line"},
                      {{300, 276}, k::kWeiss, "question frame interior"},
                      {{8, 276}, k::kWeiss, "question frame interior near its tip"},
                      {{608, 276}, k::kWeiss, "question frame interior near its right tip"},
                      {{2, 250}, k::kDunkelgrau, "question frame top corner"},
                      {{2, 305}, k::kGelbgruen, "question frame bottom corner"},
                      {{150, 325}, k::kBildblau, "frame A top border"},
                      {{150, 384}, k::kBildblau, "frame A bottom border"},
                      {{1, 355}, k::kBildblau, "frame A left tip"},
                      {{150, 360}, k::kWeiss, "frame A interior"},
                      {{460, 370}, k::kWeiss, "frame B interior"},
                      {{150, 440}, k::kWeiss, "frame C interior"},
                      {{460, 440}, k::kWeiss, "frame D interior"},
                      {{2, 325}, k::kGelbgruen, "field ground beside a frame's tip"},
                      {{300, 318}, k::kGelbgruen, "field ground row 314-322"},
                      {{300, 390}, k::kGelbgruen, "field ground row 387-394"},
                      {{300, 465}, k::kGelbgruen, "field ground row 459-470"},
                      {{300, 475}, k::kBildblau, "bottom edge"},
                      {{625, 5}, k::kBildblau, "ladder panel"},
                      {{700, 430}, k::kBildblau, "ladder panel below the rows"},
                      {{797, 100}, k::kDunkelgrau, "right margin, upper part"},
                      {{797, 420}, k::kGelbgruen, "right margin, lower part"},
                      {{10, 540}, kBlau, "button strip"},
                      {{799, 549}, kBlau, "button strip, last pixel"},
                      {{13, 105}, k::kGelb, "title box outline"},
                      {{18, 110}, kBlau, "title box fill"},
                      {{23, 117}, k::kGelb, "title strip"},
                      {{640, 5}, kBlau, "link label background"},
                  });
}

TEST_F(SpielfensterTest, BuchstabenStehenInIhrenKaesten)
{
    // The boxes are tight: a letter that shifts by a pixel or changes its size leaves an edge
    // empty or spills out of its box.
    const QImage bild = Bild();
    const struct {
        QRect kasten;
        const char* buchstabe;
    } faelle[] = {
        {{15, 340, 13, 27}, "A"},
        {{324, 340, 11, 27}, "B"},
        {{15, 412, 11, 27}, "C"},
        {{324, 412, 11, 27}, "D"},
    };
    for (const auto& f : faelle) {
        EXPECT_GT(Anzahl(bild, f.kasten, k::kDunkelgrau), 40) << f.buchstabe;
        // The letter reaches every edge of its box, and nothing dark lies around it.
        const QRect aussen = f.kasten.adjusted(-3, -3, 3, 3);
        // Box A covers x 15 to 27 and y 340 to 366, and the wider one x 12 to 30 and y 337 to 369.
        // Equal counts mean that the 3-pixel ring adds no dark grey.
        EXPECT_EQ(Anzahl(bild, aussen, k::kDunkelgrau), Anzahl(bild, f.kasten, k::kDunkelgrau)) << f.buchstabe;
        // Four strips, one pixel thick, along the top, bottom, left and right edge of the box.
        for (const QRect& rand : {QRect(f.kasten.left(), f.kasten.top(), f.kasten.width(), 1),
                                  QRect(f.kasten.left(), f.kasten.bottom(), f.kasten.width(), 1),
                                  QRect(f.kasten.left(), f.kasten.top(), 1, f.kasten.height()),
                                  QRect(f.kasten.right(), f.kasten.top(), 1, f.kasten.height())}) {
            // An edge may hold only softened pixels of the letter, so any grey value below 160
            // counts here, not just the exact dark grey.
            int dunkel = 0;
            for (int y = rand.top(); y <= rand.bottom(); ++y)
                for (int x = rand.left(); x <= rand.right(); ++x)
                    dunkel += qGray(bild.pixel(x, y)) < 160;
            EXPECT_GT(dunkel, 0) << f.buchstabe << " edge " << rand.x() << "," << rand.y();
        }
    }
}

TEST_F(SpielfensterTest, LeiterzeilenInWeissUndOrangeZwischenIhnenNurBlau)
{
    const QImage bild = Bild();
    for (const k::Leiterzeile& z : k::kLeiterzeilen) {
        // The bounds name the first and last pixel of the text, so width and height each need the
        // + 1.
        const QRect zeile(k::kLeiterTextLinks, z.textOben, k::kLeiterTextRechts - k::kLeiterTextLinks + 1,
                          z.textUnten - z.textOben + 1);
        // Levels 5, 10 and 15 are white and the others orange. Every row must show its own colour
        // and nothing of the other, so a row painted in the wrong one fails both checks.
        const bool weiss = z.stufe == 5 || z.stufe == 10 || z.stufe == 15;
        EXPECT_GT(Anzahl(bild, zeile, weiss ? k::kWeiss : k::kLeiterorange), 40) << "level " << z.stufe;
        EXPECT_EQ(Anzahl(bild, zeile, weiss ? k::kLeiterorange : k::kWeiss), 0) << "level " << z.stufe;
        // The rows above and below the text are the panel's blue across the pointer's width.
        for (int y : {z.textOben - 1, z.textUnten + 1})
            EXPECT_EQ(Anzahl(bild, QRect(632, y, 162, 1), k::kBildblau), 162) << "level " << z.stufe << " y " << y;
    }
}

TEST_F(SpielfensterTest, ZeigerGelbUndHellgruenAufDerLeiter)
{
    // A pointer covers 162 x 21 pixels from x 632, so with Top 178 it takes rows 178 to 198 and
    // columns 632 to 793.
    Modell().Gewinnzeiger.Top = 178;  // 32 000 €
    Modell().Gewinnzeiger.Show();
    Modell().SicherZeiger.Top = 305;  // 1 000 €
    Modell().SicherZeiger.Show();
    const QImage bild = Bild();
    const QRgb zeigergelb = qRgb(255, 255, 39);
    const QRgb hellgruen = qRgb(127, 255, 127);
    // The whole 3-pixel outline on the panel; the interior stays as painted.
    EXPECT_EQ(Anzahl(bild, QRect(632, 178, 162, 3), zeigergelb), 162 * 3);
    // The lower edge starts at 178 + 21 - 3 = 196, and the right one below at 632 + 162 - 3 = 791.
    EXPECT_EQ(Anzahl(bild, QRect(632, 196, 162, 3), zeigergelb), 162 * 3);
    EXPECT_EQ(Anzahl(bild, QRect(632, 178, 3, 21), zeigergelb), 3 * 21);
    EXPECT_EQ(Anzahl(bild, QRect(791, 178, 3, 21), zeigergelb), 3 * 21);
    // White text must still show here: the pointer is an outline and must not fill the row it
    // marks.
    EXPECT_GT(Anzahl(bild, QRect(633, 180, 156, 15), k::kWeiss), 40) << "the 32 000 row inside the pointer";
    EXPECT_EQ(Anzahl(bild, QRect(632, 305, 162, 3), hellgruen), 162 * 3);
    EXPECT_EQ(Anzahl(bild, QRect(632, 323, 162, 3), hellgruen), 162 * 3);
    EXPECT_EQ(Anzahl(bild, QRect(632, 305, 3, 21), hellgruen), 3 * 21);
    // Row 199 is the first one below the pointer.
    EXPECT_EQ(Anzahl(bild, QRect(632, 199, 162, 1), zeigergelb), 0) << "nothing outside the pointer";
}

// The pictures are named by slot, not by the letter on them: the C pictures lie at the upper
// right, where letter B stands, and the B pictures at the lower left, where letter C stands.
TEST_F(SpielfensterTest, AntwortbilderUeberdeckenDenRahmenUmVierPunkteVersetzt)
{
    Modell().AGelb.Show();
    Modell().CGruen.Show();
    Modell().DGelb.Show();
    Modell().DGruen.Show();  // green lies above yellow
    Modell().BGelb.Show();
    const QImage bild = Bild();
    // The corners must look like what surrounds them. The upper right picture reaches across the
    // field's edge, so its left corner at x 316 shows field ground and its right one at x 621 the
    // ladder panel's blue.
    Pruefen(bild, {
                      {{150, 340}, k::kGelb, "AGelb interior"},
                      {{150, 325}, k::kBildblau, "AGelb border"},
                      {{460, 350}, k::kGruen, "CGruen interior"},
                      {{460, 430}, k::kGruen, "DGruen over DGelb"},
                      {{150, 430}, k::kGelb, "BGelb interior"},
                      {{6, 324}, k::kGelbgruen, "AGelb corner"},
                      {{316, 324}, k::kGelbgruen, "CGruen corner on the field ground"},
                      {{621, 324}, k::kBildblau, "CGruen corner over the ladder panel"},
                  });
    // The letters move with the pictures: A and C on the left, B and D on the right.
    EXPECT_GT(Anzahl(bild, QRect(19, 340, 13, 27), k::kDunkelgrau), 40);
    // These are the boxes of the resting letters moved 4 pixels to the right, 15 to 19 and 324 to
    // 328, with the rows unchanged.
    EXPECT_GT(Anzahl(bild, QRect(19, 412, 11, 27), k::kDunkelgrau), 40);
    EXPECT_GT(Anzahl(bild, QRect(328, 340, 11, 27), k::kDunkelgrau), 40);
    EXPECT_GT(Anzahl(bild, QRect(328, 412, 11, 27), k::kDunkelgrau), 40);
}

TEST_F(SpielfensterTest, JokersymboleUndRoteMarken)
{
    // First the unused state: each of the three symbols shows white and no red.
    QImage bild = Bild();
    for (const QRect& symbol : {QRect(635, 443, 51, 33), QRect(688, 443, 50, 33), QRect(741, 443, 51, 33)}) {
        EXPECT_GT(Anzahl(bild, symbol, k::kWeiss), 30) << symbol.x();
        EXPECT_EQ(Anzahl(bild, symbol, kRot), 0) << symbol.x();
    }
    Modell().Joker_tel_weg.Show();
    // The earlier image was taken before the mark was shown, so the window has to be grabbed
    // again. The point (717,460) lies in the middle symbol's box, x 688 to 737.
    bild = Bild();
    EXPECT_EQ(Farbtext(bild.pixel(717, 460)), Farbtext(kRot));
    EXPECT_EQ(Anzahl(bild, QRect(635, 443, 51, 33), kRot), 0) << "only the used joker is marked";
}

TEST_F(SpielfensterTest, DurchsichtigeBeschriftungenMalenKeinenGrund)
{
    // Loud ground colours make the check count: a label that filled its ground would turn the
    // probed points yellow or red instead of the frame's white.
    Modell().Antwort_A.Color = Farbe{255, 255, 0};
    Modell().Anz_FZ1.Color = Farbe{255, 0, 0};
    Modell().Antwort_A.Caption = QStringLiteral("Text");
    const QImage bild = Bild();
    Pruefen(bild, {{{40, 375}, k::kWeiss, "transparent answer label"}, {{40, 300}, k::kWeiss, "transparent question line"}});
    // The band covers rows 329 to 344 of the label. Only pure black pixels count, so the limit is
    // low.
    EXPECT_GT(Anzahl(bild, QRect(32, 329, 257, 16), qRgb(0, 0, 0)), 5) << "the answer's text, centred at the top";
}

TEST(Kunstwerk, AntwortbilderHabenIhreGroesse)
{
    // The pictures for the right-hand fields, C and D, are 2 pixels wider than those for A and B;
    // the height is the same.
    for (char c : {'A', 'B'})
        EXPECT_EQ(k::AntwortbildMalen(c, false).size(), QSize(307, 64)) << c;
    for (char c : {'C', 'D'})
        EXPECT_EQ(k::AntwortbildMalen(c, true).size(), QSize(309, 64)) << c;
    // The background ends at row 478. The rest of the 550-pixel screen, with the button strip, is
    // not part of this picture.
    EXPECT_EQ(k::HintergrundMalen().size(), QSize(800, 479));
}

TEST(Kunstwerk, ZierflaecheIstEineBuehneAufDunkelgrauemGrund)
{
    // The picture is painted directly and not grabbed from a window, so no label or box covers the
    // stage.
    const QImage bild = k::HintergrundMalen();
    QSet<QRgb> farben;
    // Every second pixel in both directions is enough: 120 rows of 310 samples, 37200 in all, to
    // find more than 500 colours.
    for (int y = 0; y <= 238; y += 2)
        for (int x = 0; x <= 619; x += 2)
            farben.insert(bild.pixel(x, y));
    EXPECT_GT(farben.size(), 500) << "lights, beams and the logo, not a flat ground";
    // The area has 620 x 239 = 148180 pixels, so 1000 asks for less than one in a hundred to be
    // bare ground.
    EXPECT_GT(Anzahl(bild, QRect(0, 0, 620, 239), k::kDunkelgrau), 1000) << "the ground shows between the lights";
}

}  // namespace
}  // namespace quivora::test
