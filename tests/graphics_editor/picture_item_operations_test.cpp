// The "Graphic" panel's operations on a picture item: turns, mirror, transparency, re-sampling
// and where an added picture lands.
#include "graphics_editor/picture_item_operations.h"

#include <gtest/gtest.h>

#include "support/qt_printers.h"

namespace ovanta::graphics_editor {
namespace {

constexpr double kTpp = 15;

// Red and green hold x and y, so up to 256 x 256 no two pixels are alike, and one pixel is enough
// to show which way a turn or mirror went.
QImage pattern(QSize size) {
    QImage picture(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            picture.setPixel(x, y, qRgb(x % 256, y % 256, (x + y) % 7 * 30));
    return picture;
}

// Item 1: a picture of `pixels` shown at `shown` (twips) at the place given.
CanvasItems oneItem(QSize pixels, QSizeF shown, QPointF place = {3000, 3000}, qint16 angle = kNeverRotated) {
    CanvasItems items;
    items.reset();
    const int n = items.append();
    PicItem& item = items.PicItems[n];
    item.Left = float(place.x());
    item.Top = float(place.y());
    item.Width = float(shown.width());
    item.Height = float(shown.height());
    // The true size comes from the pixels and not from `shown`, so a test can start with an item
    // displayed smaller or larger than its picture.
    item.TrueWidth = float(pixels.width() * kTpp);
    item.TrueHeight = float(pixels.height() * kTpp);
    item.Kind = qint16(ItemKind::Picture);
    item.Angle = angle;
    items.Pictures[n] = pattern(pixels);
    return items;
}

TEST(TurnButtons, LeftClockwiseOthersAnticlockwise) {
    EXPECT_FALSE(turnsAnticlockwise(Qt::LeftButton));
    EXPECT_TRUE(turnsAnticlockwise(Qt::RightButton));
    EXPECT_TRUE(turnsAnticlockwise(Qt::MiddleButton));
    // No button at all counts as "not left", so it turns anticlockwise like the right and middle
    // ones.
    EXPECT_TRUE(turnsAnticlockwise(std::nullopt));  // the keyboard before any press
}

TEST(QuarterTurn, SwapsSizesAndMakesOpaque) {
    CanvasItems items = oneItem(QSize(40, 20), QSizeF(1200, 600), {3000, 3000}, 25);
    items.PicItems[1].Transparent = 1;
    items.TransparentColours[1] = qRgb(1, 2, 3);
    ASSERT_TRUE(turnItemQuarter(items, 1, false));
    const PicItem& item = items.PicItems[1];
    EXPECT_EQ(items.Pictures[1].size(), QSize(20, 40));
    // Turned clockwise, the top left corner of the 40 x 20 picture lands at the top right of the
    // 20 x 40 one, at x = 19. Anticlockwise it would land at (0, 39).
    EXPECT_EQ(items.Pictures[1].pixel(19, 0), pattern(QSize(40, 20)).pixel(0, 0));  // clockwise
    EXPECT_EQ(QSizeF(item.Width, item.Height), QSizeF(600, 1200));
    EXPECT_EQ(QSizeF(item.TrueWidth, item.TrueHeight), QSizeF(20 * kTpp, 40 * kTpp));
    // The item started at angle 25. After the turn that angle no longer describes the stored
    // picture, so a marker replaces it.
    EXPECT_EQ(item.Angle, kRotatedThenChanged);
    EXPECT_EQ(item.Transparent, 0);
    // Flag and colour are dropped together; a colour left behind would disagree with Transparent =
    // 0.
    EXPECT_FALSE(items.TransparentColours[1]);
    // Turning back the other way has to restore each pixel, which shows that a quarter turn moves
    // pixels without resampling them.
    ASSERT_TRUE(turnItemQuarter(items, 1, true));
    EXPECT_EQ(items.Pictures[1], pattern(QSize(40, 20)));
}

// The turned item is 300 twips high. At top 100 its bottom would be at 400, so it is moved down to
// top 200, bottom 500; -2000 ends up in the same place. At top 400 the bottom is 700 and nothing
// moves.
TEST(QuarterTurn, NearTheTopKeepsTheBottomReachable) {
    struct Case {
        double top;
        double expectedTop;
    };
    // A 20 x 100 pixel item becomes 100 x 20 (300 twips high).
    for (const Case c : {Case{0, 200}, Case{-2000, 200}, Case{100, 200}, Case{400, 400}}) {
        CanvasItems items = oneItem(QSize(20, 100), QSizeF(300, 1500), {3000, c.top});
        ASSERT_TRUE(turnItemQuarter(items, 1, true));
        EXPECT_EQ(items.PicItems[1].Top, c.expectedTop) << c.top;
        EXPECT_GE(items.PicItems[1].Top + items.PicItems[1].Height, kQuarterTurnLowestBottom) << c.top;
    }
}

// The mirror swaps left and right: x = 0 goes to x = 29 in a picture 30 wide, in the same row. An
// item that was never rotated keeps that mark.
TEST(Mirror, TwiceGivesThePictureBackAndMakesOpaque) {
    CanvasItems items = oneItem(QSize(30, 10), QSizeF(450, 150));
    items.PicItems[1].Transparent = 1;
    items.TransparentColours[1] = qRgb(0, 0, 0);
    ASSERT_TRUE(mirrorItem(items, 1));
    EXPECT_EQ(items.Pictures[1].pixel(29, 0), pattern(QSize(30, 10)).pixel(0, 0));
    EXPECT_EQ(items.PicItems[1].Transparent, 0);
    EXPECT_FALSE(items.TransparentColours[1]);
    EXPECT_EQ(items.PicItems[1].Angle, kNeverRotated);
    ASSERT_TRUE(mirrorItem(items, 1));
    EXPECT_EQ(items.Pictures[1], pattern(QSize(30, 10)));
}

TEST(Transparency, TheClickedColourBecomesTheItemsOwn) {
    // 200 x 100 pixels shown at half size from (3000, 3000).
    CanvasItems items = oneItem(QSize(200, 100), QSizeF(1500, 750));
    const QImage before = items.Pictures[1];
    // The offset of 300 x 150 twips is 20 x 10 screen pixels. The picture is shown at half size,
    // so the colour is taken from picture pixel (40, 20).
    ASSERT_TRUE(makeTransparent(items, 1, {3000 + 300, 3000 + 150}));  // 20, 10 screen pixels in
    EXPECT_EQ(items.PicItems[1].Transparent, 1);
    EXPECT_EQ(items.TransparentColours[1], before.pixel(40, 20));
    // Transparency is only a flag and a colour beside the picture. Since no pixel is altered,
    // dropping it below needs nothing but clearing the two.
    EXPECT_EQ(items.Pictures[1], before);  // pixel (0, 0) keeps its colour
    dropTransparency(items, 1);
    EXPECT_EQ(items.PicItems[1].Transparent, 0);
    EXPECT_FALSE(items.TransparentColours[1]);
    EXPECT_EQ(items.Pictures[1], before);  // in its full colour
}

// The offset is scaled from the shown 1500 twips to 100 pixels, rounded, then held within 0 to 99.
// 1750 gives 750 / 15 = 50; the right edge at 2500 would give 100 and is held at 99. 1007 gives
// 0.47, so 0, and 1008 gives 0.53, so 1.
TEST(Transparency, ClickSpotKeptOnThePicture) {
    PicItem item;
    item.Left = 1000;
    item.Top = 1000;
    item.Width = 1500;
    item.Height = 1500;
    struct Case {
        core::TwipsPoint pointer;
        QPoint spot;
    };
    const Case cases[] = {
        {{1000, 1000}, {0, 0}},   {{1750, 1750}, {50, 50}}, {{2500, 2500}, {99, 99}},
        {{9000, 9000}, {99, 99}}, {{0, 0}, {0, 0}},         {{1007, 1008}, {0, 1}},  // rounded
    };
    for (const Case& c : cases)
        EXPECT_EQ(pictureSpotUnder(item, QSize(100, 100), c.pointer), c.spot)
            << c.pointer.X << "," << c.pointer.Y;
}

// 1500 x 750 twips at 15 a pixel make 100 x 50 pixels, which replace the 400 x 200 ones. Unlike a
// quarter turn, this keeps angle and transparency.
TEST(AntiAlias, ResamplesToTheShownSizeWhichBecomesTheTrueSize) {
    CanvasItems items = oneItem(QSize(400, 200), QSizeF(100 * kTpp, 50 * kTpp), {3000, 3000}, 40);
    items.PicItems[1].Transparent = 1;
    ASSERT_TRUE(antiAliasItem(items, 1, kTpp, kTpp));
    EXPECT_EQ(items.Pictures[1].size(), QSize(100, 50));
    EXPECT_EQ(items.PicItems[1].TrueWidth, 100 * kTpp);
    EXPECT_EQ(items.PicItems[1].TrueHeight, 50 * kTpp);
    EXPECT_EQ(items.PicItems[1].Angle, 40);
    EXPECT_EQ(items.PicItems[1].Transparent, 1);
}

TEST(ReduceByAA, OnlyAHolderMoreThanAPixelNarrower) {
    EXPECT_TRUE(reduceByAANeeded(1000, 1500, kTpp));
    // Exactly one pixel (15 twips) narrower is not enough; the difference has to be greater.
    EXPECT_FALSE(reduceByAANeeded(1485, 1500, kTpp));
    EXPECT_FALSE(reduceByAANeeded(2000, 1500, kTpp));
    const QImage picture = pattern(QSize(400, 300));
    EXPECT_EQ(ReduceByAA(picture, QSize(100, 75)).size(), QSize(100, 75));
    // One pixel narrower, or larger than the picture, gives the picture back unchanged: this
    // routine does not enlarge.
    EXPECT_EQ(ReduceByAA(picture, QSize(399, 300)), picture);
    EXPECT_EQ(ReduceByAA(picture, QSize(800, 600)), picture);
    // An even block average: a picture of one colour stays that colour.
    QImage grey(400, 300, QImage::Format_RGB32);
    grey.fill(qRgb(120, 130, 140));
    EXPECT_EQ(ReduceByAA(grey, QSize(100, 75)).pixel(50, 40), qRgb(120, 130, 140));
}

// Width is fitted first, then height, then the rest is shared equally on both sides. 6000 x 6000
// becomes 3000 x 3000, still too high for 2000, so 2000 x 2000 with 500 at the left. 1000 x 8000
// becomes 250 x 2000 with 1375 at the left.
TEST(AddedPicture, ShrunkIntoTheCanvasOrCentred) {
    struct Case {
        const char* name;
        QSizeF picture;
        core::TwipsBox place;
    };
    const QSizeF canvas(3000, 2000);
    const Case cases[] = {
        {"wider", {6000, 1000}, {0, 750, 3000, 500}},
        {"taller", {1000, 8000}, {1375, 0, 250, 2000}},
        {"wider then still taller", {6000, 6000}, {500, 0, 2000, 2000}},
        {"smaller", {1000, 500}, {1000, 750, 1000, 500}},
        {"the canvas's size", {3000, 2000}, {0, 0, 3000, 2000}},
    };
    for (const Case& c : cases) EXPECT_EQ(addedPicturePlace(c.picture, canvas), c.place) << c.name;
}

}  // namespace
}  // namespace ovanta::graphics_editor
