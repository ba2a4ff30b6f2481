/*
 * Runs the editor's picture operations on small images built in memory, so no image files are
 * needed. Turns, mirrors and size changes are checked through exact sizes and single marker
 * pixels, while filters and palette reduction are judged by how far the result lies from its
 * source. A synthetic picture and a summed channel distance are shared by several tests for that
 * purpose. The tests keep no state between them and can run in any order.
 */
#include "graphics_editor/image_operations.h"

#include <QImage>

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace ovanta::graphics_editor;

// Gradients with a checker on top: every filter has edges and flat parts to work on.
QImage fixture(int w = 40, int h = 30) {
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Cells are 4 by 4 pixels: (4, 0) gives 1 + 0, odd, so 60 is added, while (4, 4) gives
            // 2 and adds nothing. Red can wrap and form a hard edge: at x = 36, y = 0 it is 229 +
            // 60 = 289, stored as 33.
            const int checker = ((x / 4 + y / 4) % 2) ? 60 : 0;
            image.setPixel(x, y,
                           qRgb((x * 255 / w + checker) % 256, (y * 255 / h) % 256, (128 + checker) % 256));
        }
    return image;
}

// Sums the absolute red, green and blue differences over all pixels and ignores alpha. Both images
// are converted first, so a palette image can be compared with an RGB one. The loops follow the
// size of the first image, so the second must be at least as large.
qint64 difference(const QImage& a, const QImage& b) {
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    qint64 total = 0;
    for (int j = 0; j < x.height(); ++j)
        for (int i = 0; i < x.width(); ++i) {
            const QRgb p = x.pixel(i, j);
            const QRgb q = y.pixel(i, j);
            total +=
                std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    return total;
}

TEST(RoundHalfUp, RoundsHalvesTowardsPositive) {
    // Negative halves separate this from rounding away from zero: -2.5 becomes -2, not -3, while
    // -0.51 is past the half and becomes -1.
    const struct {
        double x;
        qint32 expected;
    } cases[] = {{2.5, 3}, {-2.5, -2}, {2.49, 2}, {-0.5, 0}, {-0.51, -1}, {0.0, 0}, {7.0, 7}};
    for (const auto& c : cases) EXPECT_EQ(RoundHalfUp(c.x), c.expected) << c.x;
}

TEST(Rotate, AQuarterTurnSwapsTheSizeAndTurnsAnticlockwise) {
    QImage source(200, 100, QImage::Format_RGB32);
    source.fill(Qt::black);
    source.setPixel(0, 0, qRgb(255, 0, 0));  // top left
    // The bounds allow one extra pixel each way, since the size is computed from an angle and may
    // round up.
    const QSize size = rotatedSize(source.size(), 90);
    EXPECT_GE(size.width(), 100);
    EXPECT_LE(size.width(), 101);
    EXPECT_GE(size.height(), 200);
    EXPECT_LE(size.height(), 201);
    const QImage turned = rotate(source, 90, size);
    ASSERT_EQ(turned.size(), size);
    // Anticlockwise, the top left corner goes to the bottom left.
    const QRgb corner = turned.pixel(0, size.height() - 1);
    // The threshold is well below 255 because the single red pixel may be blended with its
    // neighbours.
    EXPECT_GT(qRed(corner), 100);
    EXPECT_LT(qGreen(turned.pixel(size.width() / 2, size.height() / 2)), 20);
}

TEST(Rotate, TheCornersOfAnOddTurnAreWhite) {
    QImage source(200, 100, QImage::Format_RGB32);
    source.fill(Qt::black);
    const QSize size = rotatedSize(source.size(), 45);
    // Each side is 200 · cos 45° + 100 · sin 45°, about 212.13, which takes 213 whole pixels.
    EXPECT_EQ(size, QSize(213, 213));
    const QImage turned = rotate(source, 45, size);
    for (const QPoint corner : {QPoint(0, 0), QPoint(size.width() - 1, 0), QPoint(0, size.height() - 1),
                                QPoint(size.width() - 1, size.height() - 1)})
        EXPECT_EQ(turned.pixel(corner), qRgb(255, 255, 255)) << corner.x() << "," << corner.y();
    EXPECT_EQ(turned.pixel(size.width() / 2, size.height() / 2), qRgb(0, 0, 0));
}

TEST(Rotate90, FourTurnsAndTwoMirrorsGiveThePictureBack) {
    const QImage source = fixture();
    for (const bool anticlockwise : {false, true}) {
        QImage turned = source;
        for (int i = 0; i < 4; ++i) {
            turned = rotate90(turned, anticlockwise);
            // Odd turns swap the sides: 40 by 30 becomes 30 by 40 after the first turn and is back
            // to 40 by 30 after the second.
            EXPECT_EQ(turned.size(), i % 2 == 0 ? source.size().transposed() : source.size());
        }
        EXPECT_EQ(turned, source);
    }
    // Clockwise, the top left corner goes to the top right.
    EXPECT_EQ(rotate90(source, false).pixel(source.height() - 1, 0), source.pixel(0, 0));
    EXPECT_EQ(rotate90(source, true).pixel(0, source.width() - 1), source.pixel(0, 0));
    for (const bool vertical : {false, true}) {
        const QImage once = mirror(source, vertical);
        // Without this check, a mirror that did nothing would also pass the round trip below.
        EXPECT_NE(once, source);
        EXPECT_EQ(mirror(once, vertical), source);
    }
    EXPECT_EQ(mirror(source).pixel(source.width() - 1, 0), source.pixel(0, 0));
}

TEST(ToneFilters, AreTheIdentityAtZeroAndChangeMoreAsTheirValueGrows) {
    const QImage source = fixture();
    // Strengths are listed as positive numbers; the darkening row negates its value in the lambda.
    // Only the order of the distances is tested, zero < small < large, so a filter's exact output
    // can change without breaking the test.
    const struct {
        const char* name;
        std::function<QImage(int)> apply;
        int small;
        int large;
    } filters[] = {
        {"changebright+", [&](int v) { return changebright(source, v); }, 10, 60},
        {"changebright-", [&](int v) { return changebright(source, -v); }, 10, 60},
        {"expandcontrast", [&](int v) { return expandcontrast(source, v); }, 10, 60},
        {"erode", [&](int v) { return erode(source, v); }, 40, 160},
        {"dilate", [&](int v) { return dilate(source, v); }, 40, 160},
        {"blurthresh", [&](int v) { return blurthresh(source, v); }, 10, 120},
    };
    for (const auto& f : filters) {
        EXPECT_EQ(difference(f.apply(0), source), 0) << f.name;
        const qint64 small = difference(f.apply(f.small), source);
        EXPECT_GT(small, 0) << f.name;
        EXPECT_GT(difference(f.apply(f.large), source), small) << f.name;
        EXPECT_EQ(f.apply(f.large).size(), source.size()) << f.name;
    }
    // Lighter is lighter, and erode lets light areas grow.
    EXPECT_GT(qRed(changebright(source, 50).pixel(5, 5)), qRed(source.pixel(5, 5)));
    // Pixel (3, 3) is the corner of a plain cell and touches brighter ones: its red is 19 against
    // 85 at x = 4, so growing light areas can reach it.
    EXPECT_GE(qRed(erode(source, 200).pixel(3, 3)), qRed(source.pixel(3, 3)));
    EXPECT_LE(qRed(dilate(source, 200).pixel(3, 3)), qRed(source.pixel(3, 3)));
}

TEST(PaletteConversions, KeepColoursAndAnswerIndexes) {
    QImage mono(16, 8, QImage::Format_Mono);
    mono.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    // A new QImage has uninitialised pixels, so it is filled with index 0, black, before one pixel
    // is set to index 1.
    mono.fill(0);
    mono.setPixel(3, 2, 1);
    const QImage eight = convert1bitto8bit(mono);
    EXPECT_EQ(eight.format(), QImage::Format_Indexed8);
    EXPECT_EQ(eight.pixel(3, 2), qRgb(255, 255, 255));
    EXPECT_EQ(eight.pixel(0, 0), qRgb(0, 0, 0));

    const QImage palette = convertrgbtopal(fixture(), 256);
    ASSERT_EQ(palette.format(), QImage::Format_Indexed8);
    EXPECT_LE(palette.colorCount(), 256);
    EXPECT_EQ(palette.size(), fixture().size());
    // Dividing by pixels times channels gives the mean error per channel, which must stay below 8
    // of 255.
    EXPECT_LT(difference(palette, fixture()) / (40 * 30 * 3), 8);
    // The result is an index into the colour table, not a colour. It is -1 outside the picture, as
    // at x = 40 where the last column is 39, and for an image without a palette.
    EXPECT_EQ(palette.color(getpixelcolor(palette, 5, 5)), palette.pixel(5, 5));
    EXPECT_EQ(getpixelcolor(palette, 40, 0), -1);
    EXPECT_EQ(getpixelcolor(fixture(), 1, 1), -1);
    EXPECT_EQ(convertrgbtopal(QImage(), 256), QImage());
}

TEST(Resizeex, ResamplesToAnySize) {
    // Width shrinks from 40 to 13 while height grows from 30 to 71, so the proportions are not
    // preserved. A zero side yields a null image.
    EXPECT_EQ(resizeex(fixture(), QSize(13, 71)).size(), QSize(13, 71));
    EXPECT_TRUE(resizeex(fixture(), QSize(0, 5)).isNull());
}

}  // namespace
