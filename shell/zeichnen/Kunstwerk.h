#pragma once

#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QRgb>

namespace quivora::kunst {

// Colours of the artwork.
inline constexpr QRgb kBildblau = qRgb(46, 46, 216);     // ladder panel, frame borders
inline constexpr QRgb kGelbgruen = qRgb(228, 255, 46);   // field ground, pictures' corners
inline constexpr QRgb kHellcyan = qRgb(82, 255, 216);    // inner line of the question frame
inline constexpr QRgb kDunkelgrau = qRgb(46, 46, 46);    // letters, decorative ground
inline constexpr QRgb kLeiterorange = qRgb(255, 192, 46);
inline constexpr QRgb kWeiss = qRgb(255, 255, 255);
inline constexpr QRgb kGelb = qRgb(255, 255, 0);
inline constexpr QRgb kGruen = qRgb(0, 255, 0);

// Size of the background picture; its control is one pixel higher.
inline constexpr int kHintergrundBreite = 800;
inline constexpr int kHintergrundHoehe = 479;

// One painted ladder row: the level, the first and last pixel row of its text.
struct Leiterzeile {
    int stufe;
    int textOben;
    int textUnten;
};
inline constexpr Leiterzeile kLeiterzeilen[] = {
    {15, 53, 67},   {14, 78, 92},   {13, 104, 118}, {12, 130, 144}, {11, 155, 169},
    {10, 180, 194}, {9, 205, 219},  {8, 230, 244},  {7, 256, 270},  {6, 281, 295},
    {5, 307, 321},  {4, 332, 346},  {3, 357, 371},  {2, 382, 396},  {1, 408, 422},
};
inline constexpr int kLeiterTextLinks = 633;
inline constexpr int kLeiterTextRechts = 788;

// The background picture: decorative area, question frame, the four answer frames
// lettered A to D, field ground, the ladder panel with its rows and the joker icons.
// Painted in its own pixels (0, 0 to 800, 479) through the painter's transformation,
// so that it is drawn sharp at whatever scale the painter has.
// Without the decorative area (mitBuehne false) the area stays dark grey, for the
// decoration to be painted apart and laid in afterwards.
void HintergrundMalen(QPainter& maler, bool mitBuehne = true);
QImage HintergrundMalen();

// An answer-field picture for the control whose name ends in the given letter
// ('A' to 'D'): yellow or green interior, lettered with the frame it covers.
// 'A' and 'B' pictures are 307 x 64, 'C' and 'D' 309 x 64; painted like the background.
QSize Antwortbildgroesse(char steuerelement);
void AntwortbildMalen(QPainter& maler, char steuerelement, bool gruen);
QImage AntwortbildMalen(char steuerelement, bool gruen);

// The decorative area x 0..619, y 0..238: a quiz show stage with lights and the logo.
inline constexpr QRect kBuehnenflaeche(0, 0, 620, 239);
void BuehneMalen(QPainter& maler);

// The program's and the window's icon.
QIcon Programmsymbol();
QImage SymbolMalen(int kante);

}  // namespace quivora::kunst
