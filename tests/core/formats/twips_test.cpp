#include "core/formats/twips.h"

#include <QRectF>

#include <gtest/gtest.h>

#include "support/qt_printers.h"

namespace ovanta::core {
namespace {

// Each case goes both ways: twips to pixels rounds to the nearest pixel, pixels to twips is exact.
TEST(Twips, PointsAndBoxesCrossToPixelsOnceEachWay) {
    struct Case {
        const char* what;
        double twipsPerPixel;
        TwipsBox twips;
        QRect pixels;
        TwipsBox back;  // the pixels in twips again
    };
    const Case cases[] = {
        {"whole pixels", 15, {1500, 3000, 9000, 6000}, {100, 200, 600, 400}, {1500, 3000, 9000, 6000}},
        {"a second monitor",
         15,
         {28800, 1500, 12000, 9000},
         {1920, 100, 800, 600},
         {28800, 1500, 12000, 9000}},
        {"left of the primary",
         15,
         {-15000, -1500, 1500, 1500},
         {-1000, -100, 100, 100},
         {-15000, -1500, 1500, 1500}},
        {"rounded to the nearest", 15, {22, 7, 8, 38}, {1, 0, 1, 3}, {15, 0, 15, 45}},
        {"another resolution", 12, {1200, 600, 2400, 1206}, {100, 50, 200, 101}, {1200, 600, 2400, 1212}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(twipsToPixels(c.twips, c.twipsPerPixel), c.pixels) << c.what;
        EXPECT_EQ(pixelsToTwips(c.pixels, c.twipsPerPixel), c.back) << c.what;
        EXPECT_EQ(twipsToPixels(c.twips.topLeft(), c.twipsPerPixel), c.pixels.topLeft()) << c.what;
        EXPECT_EQ(pixelsToTwips(c.pixels.topLeft(), c.twipsPerPixel), c.back.topLeft()) << c.what;
    }
}

// Text widths and pointer places keep their fractions: nothing is rounded either way.
TEST(Twips, FractionalPixelsCrossWithoutRounding) {
    struct Case {
        const char* what;
        double twipsPerPixel;
        QRectF pixels;
        TwipsBox twips;
    };
    const Case cases[] = {
        {"half pixels", 15, {0.5, 10.5, 20.25, 1.5}, {7.5, 157.5, 303.75, 22.5}},
        {"left of the primary", 15, {-100.5, -0.25, 0, 0}, {-1507.5, -3.75, 0, 0}},
        {"another resolution", 12, {1.25, 2.5, 3.75, 100}, {15, 30, 45, 1200}},
    };
    for (const Case& c : cases) {
        const TwipsPoint at = pixelsToTwips(c.pixels.topLeft(), c.twipsPerPixel);
        EXPECT_EQ(at, c.twips.topLeft()) << c.what;
        EXPECT_EQ(pixelToTwips(c.pixels.width(), c.twipsPerPixel), c.twips.Width) << c.what;
        EXPECT_EQ(twipsToPixelF(c.twips.Left, c.twipsPerPixel), c.pixels.left()) << c.what;
        EXPECT_EQ(twipsToPixelF(c.twips.Height, c.twipsPerPixel), c.pixels.height()) << c.what;
    }
    // A whole pixel still rounds to the nearest one; the fractional form keeps the 7 twips.
    EXPECT_EQ(twipsToPixel(22), 1);
    EXPECT_DOUBLE_EQ(twipsToPixelF(22), 22 / 15.0);
}

// A monitor whose pixels are not square: X never takes the Y factor, nor Y the X factor.
TEST(Twips, EachAxisCrossesWithItsOwnFactor) {
    struct Case {
        const char* what;
        double twipsPerPixelX;
        double twipsPerPixelY;
        TwipsBox twips;
        QRect pixels;
        TwipsBox back;
    };
    const Case cases[] = {
        {"square pixels", 15, 15, {1500, 3000, 9000, 6000}, {100, 200, 600, 400}, {1500, 3000, 9000, 6000}},
        {"taller than wide", 15, 12, {1500, 1500, 1500, 1500}, {100, 125, 100, 125}, {1500, 1500, 1500, 1500}},
        {"wider than tall", 12, 15, {1206, -1500, 22, 22}, {101, -100, 2, 1}, {1212, -1500, 24, 15}},
    };
    for (const Case& c : cases) {
        const double x = c.twipsPerPixelX;
        const double y = c.twipsPerPixelY;
        EXPECT_EQ(twipsToPixels(c.twips, x, y), c.pixels) << c.what;
        EXPECT_EQ(pixelsToTwips(c.pixels, x, y), c.back) << c.what;
        EXPECT_EQ(twipsToPixels(c.twips.topLeft(), x, y), c.pixels.topLeft()) << c.what;
        EXPECT_EQ(pixelsToTwips(c.pixels.topLeft(), x, y), c.back.topLeft()) << c.what;
        EXPECT_EQ(twipsToPixels(TwipsSize{c.twips.Width, c.twips.Height}, x, y), c.pixels.size()) << c.what;
        EXPECT_EQ(pixelsToTwips(c.pixels.size(), x, y), (TwipsSize{c.back.Width, c.back.Height})) << c.what;
    }
}

TEST(Twips, ABoxKeepsItsSizeWhenMovedAndPointsAddUp) {
    const TwipsBox box{1500, 3000, 9000, 6000};
    EXPECT_EQ(box.right(), 10500);
    EXPECT_EQ(box.bottom(), 9000);
    EXPECT_EQ(box.movedTo({30000, 120}), (TwipsBox{30000, 120, 9000, 6000}));
    EXPECT_EQ((box.topLeft() + TwipsPoint{120, 1000}), (TwipsPoint{1620, 4000}));
    EXPECT_EQ((box.topLeft() - TwipsPoint{1500, 3000}), TwipsPoint{});
}

}  // namespace
}  // namespace ovanta::core
