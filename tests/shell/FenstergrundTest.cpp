// The ground laid into a window's backing store before its first frame: the first paint
// finds it there only when it was laid whole into the memory that paint goes to, and
// otherwise draws the ground as always.
#include "shell/Fenstergrund.h"

#include <QBackingStore>
#include <QPainter>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <new>
#include <optional>

namespace quivora::test {
namespace {

constexpr QRgb kGelegt = 0xffff0000u;  // what the thread lays
constexpr QRgb kGemalt = 0xff00ff00u;  // what the paint draws itself

// A widget whose first paint asks the laid ground, as the game screen does, and draws
// the ground itself only when it does not lie there yet.
class Flaeche : public QWidget {
public:
    using QWidget::QWidget;
    std::unique_ptr<Fenstergrund> grund;
    std::optional<bool> liegt;  // what the first paint found

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        if (grund) {
            liegt = grund->Liegt(p, mapTo(window(), QPoint(0, 0)), size());
            grund.reset();
            if (*liegt)
                return;
        }
        p.fillRect(rect(), QColor::fromRgb(kGemalt));
    }
};

class FenstergrundTest : public ::testing::Test {
protected:
    FenstergrundTest()
    {
        fenster.resize(200, 150);
        flaeche = new Flaeche(&fenster);
        flaeche->setAttribute(Qt::WA_OpaquePaintEvent);
        flaeche->setGeometry(0, 30, 200, 120);
    }

    // Starts laying red rows, by default for the widget's place and size.
    void Starten(QPoint versatz = {0, 30}, QSize groesse = {200, 120})
    {
        flaeche->grund = Fenstergrund::Starten(fenster, versatz, groesse, [groesse](uchar* zeilen) {
            auto* pixel = reinterpret_cast<QRgb*>(zeilen);
            std::fill(pixel, pixel + qsizetype(groesse.width()) * groesse.height(), kGelegt);
            return true;
        });
    }

    // The first paint found nothing laid and drew the ground itself.
    void ErwarteSelbstGemalt(const QImage& bild)
    {
        ASSERT_TRUE(flaeche->liegt.has_value());
        EXPECT_FALSE(*flaeche->liegt);
        EXPECT_EQ(bild.pixel(100, 90), kGemalt);
    }

    // The backing store's pixels once the window has shown its first frame.
    QImage ErstesBild()
    {
        fenster.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&fenster));
        EXPECT_TRUE(QTest::qWaitFor([this] { return flaeche->liegt.has_value(); }, 2000));
        return static_cast<QImage*>(fenster.backingStore()->paintDevice())->copy();
    }

    QWidget fenster;
    Flaeche* flaeche = nullptr;
};

TEST_F(FenstergrundTest, DerErsteRahmenFindetDenGelegtenGrund)
{
    Starten();
    ASSERT_NE(flaeche->grund, nullptr);
    const QImage bild = ErstesBild();
    ASSERT_TRUE(flaeche->liegt.has_value());
    EXPECT_TRUE(*flaeche->liegt);
    for (const QPoint punkt : {QPoint(0, 30), QPoint(199, 149), QPoint(100, 90)})
        EXPECT_EQ(bild.pixel(punkt), kGelegt) << punkt.x() << "," << punkt.y();
}

// A laying that reports failure, or ends in an exception (say, out of memory), has
// failed: the first paint draws the ground, and nothing is thrown at the window.
TEST_F(FenstergrundTest, EinMisslungenesLegenLiegtNicht)
{
    const std::function<bool(uchar*)> faelle[] = {
        [](uchar*) { return false; },
        [](uchar*) -> bool { throw std::bad_alloc(); },
    };
    for (const auto& legen : faelle) {
        flaeche->liegt.reset();
        fenster.hide();
        flaeche->grund = Fenstergrund::Starten(fenster, {0, 30}, {200, 120}, legen);
        ASSERT_NE(flaeche->grund, nullptr);
        ErwarteSelbstGemalt(ErstesBild());
    }
}

// Laid for another place or size than the widget has at its first paint: it does not lie
// under the widget, whatever the thread wrote.
TEST_F(FenstergrundTest, EinGrundFuerEineAndereStelleLiegtNicht)
{
    for (const auto& [versatz, groesse] : {std::pair{QPoint(0, 20), QSize(200, 120)}, std::pair{QPoint(0, 30), QSize(200, 100)}}) {
        flaeche->liegt.reset();
        fenster.hide();
        Starten(versatz, groesse);
        ASSERT_NE(flaeche->grund, nullptr);
        ErwarteSelbstGemalt(ErstesBild());
    }
}

// A window resized after the laying has begun gets a new backing store: the laid rows
// are gone with the old one, and the first paint draws the ground.
TEST_F(FenstergrundTest, EinNeuerFensterspeicherHatDenGrundNicht)
{
    Starten();
    fenster.resize(300, 150);
    flaeche->setGeometry(0, 30, 200, 120);
    ErwarteSelbstGemalt(ErstesBild());
}

// Rows that do not follow each other in the backing store (the widget narrower than the
// window) are not laid at all.
TEST_F(FenstergrundTest, NurGanzeFensterzeilenWerdenGelegt)
{
    Starten({0, 30}, {150, 120});
    EXPECT_EQ(flaeche->grund, nullptr);
}

}  // namespace
}  // namespace quivora::test
