// The crop lines: where they start, the pointer's zones, the clamps of every move and the crop
// at the picture's own scale.
#include "graphics_editor/crop_lines.h"
#include "graphics_editor/crop_pointers.h"

#include <gtest/gtest.h>

#include <random>

#include "support/qt_printers.h"

namespace ovanta::graphics_editor {
namespace {

using core::TwipsBox;
using core::TwipsPoint;

// A 1920 x 1080 window at 15 twips per pixel; four pixels are 60 twips.
constexpr double kTpp = 15;
// The size is in twips like the boxes and moves below: 1920 x 15 = 28800 and 1080 x 15 = 16200.
// The literals have to change together with kTpp.
const QSizeF kWindow(28800, 16200);
// Its edges lie well over 1000 twips from the window's, so setup leaves the lines on the item
// itself: 3000 - 60 = 2940 for top and left, 3000 + 3000 = 6000 for bottom, 3000 + 6000 = 9000 for
// right.
const TwipsBox kItem{3000, 3000, 6000, 3000};

// Only for items that SetupCrop accepts. The call does the setup as well as the check, so it can't
// be dropped. It uses EXPECT because a gtest ASSERT returns without a value and so needs a void
// function; after a failed setup the test goes on with the lines as they are.
CropLines linesOn(const TwipsBox& item) {
    CropLines lines(kWindow, kTpp, kTpp);
    EXPECT_TRUE(lines.SetupCrop(item));
    return lines;
}

// The top and left lines lie outside the inner rectangle and are stored by their far edge, hence
// item edge - 60. The bottom and right lines are stored by the edge that touches the rectangle, so
// they equal the item's own edge.
TEST(CropSetup, InnerRectangleOnTheItemKeptInsideTheWindow) {
    struct Case {
        const char* name;
        TwipsBox item;
        double top, bottom, left, right;
    };
    // A line that would fall within 1000 twips of the window's edge starts at that margin instead:
    // 16200 - 1000 = 15200 and 28800 - 1000 = 27800. In the third case just the top and left are
    // pulled in, while the bottom stays at 200 + 4000 = 4200 and the right at 500 + 4000 = 4500.
    const Case cases[] = {
        {"inside", kItem, 2940, 6000, 2940, 9000},
        {"larger than the window", {-3000, -3000, 40000, 30000}, 1000, 15200, 1000, 27800},
        {"near the top left", {500, 200, 4000, 4000}, 1000, 4200, 1000, 4500},
    };
    for (const Case& c : cases) {
        CropLines lines(kWindow, kTpp, kTpp);
        EXPECT_TRUE(lines.SetupCrop(c.item)) << c.name;
        EXPECT_EQ(lines.topLine(), c.top) << c.name;
        EXPECT_EQ(lines.bottomLine(), c.bottom) << c.name;
        EXPECT_EQ(lines.leftLine(), c.left) << c.name;
        EXPECT_EQ(lines.rightLine(), c.right) << c.name;
    }
    // The way back from lines to rectangle: left 2940 + 60 = 3000, width 9000 - 3000 = 6000. An
    // item clear of the margins comes back unchanged.
    EXPECT_EQ(linesOn(kItem).inner(), kItem);
}

TEST(CropSetup, ItemWithinTheEdgeMarginCancelsAtOnce) {
    // In the first four boxes the margin pushes two opposite lines past each other. Along the top,
    // the top line would start at 1000 while the item ends at 900; along the right, the left line
    // would stand at 28000 - 60 = 27940 and the right one at 27800. The last box is clear of the
    // margins and fails on its height alone, 45 against 60.
    const TwipsBox items[] = {
        {3000, 0, 6000, 900},      // along the top
        {3000, 15400, 6000, 800},  // along the bottom
        {28000, 3000, 800, 3000},  // along the right
        {0, 3000, 1000, 3000},     // along the left
        {3000, 3000, 6000, 45},    // thinner than the least inner size
    };
    for (const TwipsBox& item : items) {
        CropLines lines(kWindow, kTpp, kTpp);
        EXPECT_FALSE(lines.SetupCrop(item)) << item.Left << "," << item.Top;
    }
}

// Each case makes one move from a fresh setup, so the expected value is the start position plus
// the move, held to the nearest limit. Opposite lines stop 120 twips apart as stored: 60 for the
// line's own thickness and 60 for the least inner size.
TEST(CropMoves, ClampedToTheLeastSizeThePictureAndTheWindow) {
    enum Line { Top, Bottom, Left, Right };
    struct Case {
        const char* name;
        TwipsBox item;
        Line line;
        double by;
        double expected;
    };
    // Its edges lie outside the window on all four sides, so the window is the limit that stops
    // the lines. From the start at 1000, a move of -1500 would give -500 and is held at 0.
    const TwipsBox big{-3000, -3000, 40000, 30000};
    // Without the window's limit the top line could go to 30 - 60 = -30. Held at 0, it leaves the
    // inner rectangle starting at 60, so the picture's top 30 twips can't be reached by the crop.
    const TwipsBox atTop{3000, 30, 6000, 3000};
    const Case cases[] = {
        {"top within bounds", kItem, Top, 300, 3240},
        {"top past the bottom", kItem, Top, 10000, 6000 - 60 - 60},
        {"top off the picture", kItem, Top, -5000, 2940},
        {"bottom past the top", kItem, Bottom, -10000, 2940 + 60 + 60},
        {"bottom off the picture", kItem, Bottom, 5000, 6000},
        {"left past the right", kItem, Left, 50000, 9000 - 60 - 60},
        {"left off the picture", kItem, Left, -50000, 2940},
        {"right past the left", kItem, Right, -50000, 2940 + 60 + 60},
        {"right off the picture", kItem, Right, 50000, 9000},
        {"top off the window", big, Top, -1500, 0},
        {"bottom off the window", big, Bottom, 5000, 16200 - 60},
        {"left off the window", big, Left, -1500, 0},
        {"right off the window", big, Right, 5000, 28800 - 60},
        // The picture's edge lies above the line's thickness: the line still stays on the window.
        {"picture at the window's top", atTop, Top, -5000, 0},
    };
    // Each pass builds its own lines, since a line left behind by one case would shift the limits
    // of the opposite line in the next.
    for (const Case& c : cases) {
        CropLines lines = linesOn(c.item);
        switch (c.line) {
            case Top:
                lines.CropTopMove(c.by);
                EXPECT_EQ(lines.topLine(), c.expected) << c.name;
                break;
            case Bottom:
                lines.CropBottomMove(c.by);
                EXPECT_EQ(lines.bottomLine(), c.expected) << c.name;
                break;
            case Left:
                lines.CropleftMove(c.by);
                EXPECT_EQ(lines.leftLine(), c.expected) << c.name;
                break;
            case Right:
                lines.CropRightMove(c.by);
                EXPECT_EQ(lines.rightLine(), c.expected) << c.name;
                break;
        }
    }
}

TEST(CropMoves, NoDragLeavesTheRules) {
    // Any drags, in any zone, by any amounts: the inner rectangle keeps its least size, stays on
    // the picture and the lines stay on the window.
    std::mt19937 random(84);
    // The number is cast straight to CropZone, so this range has to follow that enum's values if
    // zones are added or renumbered.
    std::uniform_int_distribution<int> zone(1, 8);
    // Steps of up to 20000 twips either way exceed the height of the window, so many drags run
    // into a limit and the clamps are tried against each other.
    std::uniform_real_distribution<double> step(-20000, 20000);
    // Three kinds of limit: an item wholly on the window, one that overhangs it on all sides, and
    // a narrow one that starts inside the top left margin and runs past the bottom. For the last
    // the left line starts at 1000 and the right at 2100, which leaves an inner width of 1040.
    for (const TwipsBox& item :
         {kItem, TwipsBox{-3000, -3000, 40000, 30000}, TwipsBox{100, 40, 2000, 20000}}) {
        CropLines lines = linesOn(item);
        // The lines carry over from step to step, so a limit has to hold from any position that
        // earlier drags reached, not just from the start. ASSERT ends the test at the first
        // breach, as later steps would start from a broken state; i tells which step it was.
        for (int i = 0; i < 2000; ++i) {
            lines.dragZone(CropZone(zone(random)), step(random), step(random));
            const TwipsBox inner = lines.inner();
            ASSERT_GE(inner.Width, 60) << i;
            ASSERT_GE(inner.Height, 60) << i;
            ASSERT_GE(inner.Left, item.Left) << i;
            ASSERT_GE(inner.Top, item.Top) << i;
            ASSERT_LE(inner.right(), item.right()) << i;
            ASSERT_LE(inner.bottom(), item.bottom()) << i;
            ASSERT_GE(lines.topLine(), 0) << i;
            ASSERT_GE(lines.leftLine(), 0) << i;
            // The line's stored edge is the near one and its 60 twips lie beyond it, so it must
            // stop 60 short of the window's far edge to stay visible.
            ASSERT_LE(lines.bottomLine(), kWindow.height() - 60) << i;
            ASSERT_LE(lines.rightLine(), kWindow.width() - 60) << i;
        }
    }
}

TEST(CropZones, ThePointAgainstTheFourLines) {
    // Lines: top 2940, bottom 6000, left 2940, right 9000 (60 thick).
    const CropLines lines = linesOn(kItem);
    struct Case {
        TwipsPoint at;
        CropZone zone;
    };
    // The zones reach out to the window's edges, so a point far from any line still belongs to
    // one. The lines' inner edges count as the line: 2940 + 60 = 3000 is still left or top and
    // 9000 is already right, which makes 3001 to 8999 across and 3001 to 5999 down the inside.
    const Case cases[] = {
        {{100, 100}, CropZone::TopLeft},
        {{3000, 3000}, CropZone::TopLeft},  // on the lines' inner edges
        {{5000, 2000}, CropZone::Top},
        {{9000, 3000}, CropZone::TopRight},
        {{2000, 4000}, CropZone::Left},
        {{9000, 4000}, CropZone::Right},
        {{3000, 6000}, CropZone::BottomLeft},
        {{5000, 7000}, CropZone::Bottom},
        {{20000, 16000}, CropZone::BottomRight},
        {{5000, 4000}, CropZone::Inside},
        {{3001, 3001}, CropZone::Inside},
        {{8999, 5999}, CropZone::Inside},
    };
    for (const Case& c : cases) EXPECT_EQ(lines.zoneAt(c.at), c.zone) << c.at.X << "," << c.at.Y;
}

TEST(CropZones, PointersAndArrowKeys) {
    struct Case {
        CropZone zone;
        CropPointer pointer;
        bool upDown;
        bool leftRight;
    };
    // A corner moves two lines and so takes all four arrow keys. A side takes just the two keys
    // that run across its line, and the inside takes none.
    const Case cases[] = {
        {CropZone::TopLeft, CropPointer::Diagonal, true, true},
        {CropZone::Top, CropPointer::Vertical, true, false},
        {CropZone::TopRight, CropPointer::Diagonal, true, true},
        {CropZone::Left, CropPointer::Horizontal, false, true},
        {CropZone::Right, CropPointer::Horizontal, false, true},
        {CropZone::BottomLeft, CropPointer::Diagonal, true, true},
        {CropZone::Bottom, CropPointer::Vertical, true, false},
        {CropZone::BottomRight, CropPointer::Diagonal, true, true},
        {CropZone::Inside, CropPointer::Normal, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cropPointerFor(c.zone), c.pointer) << int(c.zone);
        EXPECT_EQ(cropArrowMoves(c.zone, Qt::Key_Up), c.upDown) << int(c.zone);
        EXPECT_EQ(cropArrowMoves(c.zone, Qt::Key_Down), c.upDown) << int(c.zone);
        EXPECT_EQ(cropArrowMoves(c.zone, Qt::Key_Left), c.leftRight) << int(c.zone);
        EXPECT_EQ(cropArrowMoves(c.zone, Qt::Key_Right), c.leftRight) << int(c.zone);
        EXPECT_FALSE(cropArrowMoves(c.zone, Qt::Key_Enter)) << int(c.zone);
    }
}

// The drags build on one another, so each expected box starts from the one before. First the right
// line goes 9000 - 150 = 8850 and the bottom 6000 - 300 = 5700, which gives 5850 x 2700. Then the
// top line goes down 600, its sideways 900 ignored, and the height falls to 2100.
TEST(CropZones, DragMovesTheZonesLinesOnly) {
    CropLines lines = linesOn(kItem);
    lines.dragZone(CropZone::BottomRight, -150, -300);
    EXPECT_EQ(lines.inner(), (TwipsBox{3000, 3000, 5850, 2700}));
    lines.dragZone(CropZone::Top, 900, 600);
    EXPECT_EQ(lines.inner(), (TwipsBox{3000, 3600, 5850, 2100}));
    lines.dragZone(CropZone::Inside, 900, 600);
    EXPECT_EQ(lines.inner(), (TwipsBox{3000, 3600, 5850, 2100}));
    // The left line goes from 2940 to 2955, so the inner left edge moves to 3015 and the width
    // drops by the same 15. The 600 down has no line to act on.
    lines.dragZone(CropZone::Left, 15, 600);  // one pixel by the arrow key
    EXPECT_EQ(lines.inner(), (TwipsBox{3015, 3600, 5835, 2100}));
}

// A move without the button looks up the zone, press sets the point the next move is measured
// from, and moves with the button keep that zone and drag by the distance from the last point. The
// lines are read directly after each step, so the drag has to work on this object and not on a
// copy.
TEST(CropDrag, TheZoneFoundWithoutAButtonStaysWhileDragging) {
    CropLines lines = linesOn(kItem);  // right line at 9000
    CropDrag drag(lines, kTpp, kTpp);
    EXPECT_EQ(drag.move({9500, 4000}, false), CropZone::Right);
    drag.press({9500, 4000});
    // The pointer may leave the line: the right line follows it, nothing else moves.
    EXPECT_EQ(drag.move({7000, 2000}, true), CropZone::Right);
    // 7000 - 9500 = -2500 takes the right line from 9000 to 6500, a width of 3500. By its position
    // the point would now be in the top right zone, but the zone is kept, so the 2000 upwards has
    // no effect.
    EXPECT_EQ(lines.inner(), (TwipsBox{3000, 3000, 3500, 3000}));
    EXPECT_EQ(drag.move({6000, 2000}, true), CropZone::Right);
    // Measured from the last point and not from the press: 6000 - 7000 = -1000, and 6500 - 1000 =
    // 5500. Adding the whole way from the press again would move the line twice over.
    EXPECT_EQ(lines.rightLine(), 5500);
    // An arrow key moves the pointer and the line one pixel.
    EXPECT_EQ(drag.arrow(Qt::Key_Left, {6000, 2000}), (TwipsPoint{5985, 2000}));
    EXPECT_EQ(lines.rightLine(), 5485);
    EXPECT_EQ(drag.arrow(Qt::Key_Up, {5985, 2000}), std::nullopt);  // no line across
    EXPECT_EQ(lines.inner(), (TwipsBox{3000, 3000, 2485, 3000}));
    // With the button up the zone is looked up afresh against the moved lines: 5000 is left of the
    // right line, now at 5485.
    EXPECT_EQ(drag.move({5000, 4000}, false), CropZone::Inside);
    EXPECT_EQ(drag.arrow(Qt::Key_Left, {5000, 4000}), std::nullopt);
}

// The returned point is passed to the next key, as a caller must do to keep pointer and line
// together. Down takes the top line from 2940 to 2955 and Right does the same to the left line, so
// the inner rectangle loses 15 each way.
TEST(CropDrag, CornerArrowsMoveBothWays) {
    CropLines lines = linesOn(kItem);
    CropDrag drag(lines, kTpp, kTpp);
    drag.move({100, 100}, false);
    EXPECT_EQ(drag.arrow(Qt::Key_Down, {100, 100}), (TwipsPoint{100, 115}));
    EXPECT_EQ(drag.arrow(Qt::Key_Right, {100, 115}), (TwipsPoint{115, 115}));
    EXPECT_EQ(lines.inner(), (TwipsBox{3015, 3015, 5985, 2985}));
}

// Gives each pixel a colour made from its position, so a cut taken from the wrong place can't
// compare equal. Pixel (300, 40) becomes red 300 - 256 = 44, green 40, blue 1 x 16 + 0 = 16.
// Colours stay distinct up to 4096 pixels each way, beyond which blue no longer tells the blocks
// apart.
QImage numbered(QSize size) {
    QImage picture(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            picture.setPixel(x, y, qRgb(x % 256, y % 256, x / 256 * 16 + y / 256));
    return picture;
}

PicItem pictureItem(const TwipsBox& shown, QSizeF trueSize, qint16 angle) {
    PicItem item;
    item.Left = float(shown.Left);
    item.Top = float(shown.Top);
    item.Width = float(shown.Width);
    item.Height = float(shown.Height);
    item.TrueWidth = float(trueSize.width());
    item.TrueHeight = float(trueSize.height());
    item.Kind = qint16(ItemKind::Picture);
    item.Angle = angle;
    return item;
}

TEST(Cropping, KeepsThePartWhereItWasAtThePicturesOwnScale) {
    // 800 x 400 pixels shown at half size: 400 x 200 screen pixels.
    CanvasItems items;
    items.reset();
    const int n = items.append();
    // The lists in items run side by side under one index, so the record, its picture and its
    // transparent colour are all set at n.
    items.PicItems[n] = pictureItem({3000, 3000, 6000, 3000}, QSizeF(12000, 6000), 30);
    items.PicItems[n].Transparent = 1;
    items.Pictures[n] = numbered(QSize(800, 400));
    items.TransparentColours[n] = qRgb(5, 6, 7);
    CropLines lines = linesOn(TwipsBox{3000, 3000, 6000, 3000});
    lines.CropleftMove(1500);  // 100 screen pixels in
    lines.CropTopMove(300);    // 20
    lines.CropRightMove(-1500);
    lines.CropBottomMove(-600);
    const TwipsBox inner = lines.inner();
    // From the lines: left 2940 + 1500 + 60 = 4500, top 2940 + 300 + 60 = 3300, right 9000 - 1500
    // = 7500, bottom 6000 - 600 = 5400, so 3000 x 2100.
    ASSERT_EQ(inner, (TwipsBox{4500, 3300, 3000, 2100}));

    ASSERT_TRUE(cropItem(items, n, inner, kTpp, kTpp));
    const PicItem& item = items.PicItems[n];
    EXPECT_EQ((TwipsBox{item.Left, item.Top, item.Width, item.Height}), inner);
    // One screen pixel covers two of the picture's. The inner 3000 x 2100 twips are 200 x 140
    // screen pixels and so 400 x 280 picture pixels, cut from (200, 40). The true size follows the
    // cut, so the picture still counts as shown at half size.
    EXPECT_EQ(items.Pictures[n].size(), QSize(400, 280));
    EXPECT_EQ(item.TrueWidth, 400 * kTpp);
    EXPECT_EQ(item.TrueHeight, 280 * kTpp);
    EXPECT_EQ(items.Pictures[n], numbered(QSize(800, 400)).copy(200, 40, 400, 280));
    // The transparent colour is the item's own, not the new top-left pixel's.
    EXPECT_EQ(item.Transparent, 1);
    EXPECT_EQ(items.TransparentColours[n], qRgb(5, 6, 7));
    // The 30 degrees no longer describe the cropped picture, so the angle gives way to a marker.
    EXPECT_EQ(item.Angle, kRotatedThenChanged);
}

TEST(Cropping, NeverRotatedStaysSoAndNothingKeptChangesNothing) {
    CanvasItems items;
    items.reset();
    const int n = items.append();
    items.PicItems[n] = pictureItem({0, 0, 1500, 1500}, QSizeF(1500, 1500), kNeverRotated);
    items.Pictures[n] = numbered(QSize(100, 100));
    const PicItem before = items.PicItems[n];
    // The picture covers 0 to 1500, so nothing of it lies in a box that starts at 3000. The false
    // result must leave the record untouched, as the comparison with the copy shows.
    EXPECT_FALSE(cropItem(items, n, TwipsBox{3000, 3000, 600, 600}, kTpp, kTpp));  // beside the picture
    EXPECT_EQ(items.PicItems[n], before);
    ASSERT_TRUE(cropItem(items, n, TwipsBox{150, 150, 600, 600}, kTpp, kTpp));
    EXPECT_EQ(items.PicItems[n].Angle, kNeverRotated);
    // Shown at its true size, so twips turn straight into pixels: 600 / 15 = 40.
    EXPECT_EQ(items.Pictures[n].size(), QSize(40, 40));
}

}  // namespace
}  // namespace ovanta::graphics_editor

namespace ovanta::graphics_editor {
namespace {

TEST(CropHands, ThreeDistinctHandsOnAClearGroundWithTheArrowUnderTheHotSpot) {
    const QImage diagonal = cropHandPicture(CropPointer::Diagonal);
    const QImage vertical = cropHandPicture(CropPointer::Vertical);
    const QImage horizontal = cropHandPicture(CropPointer::Horizontal);
    // qRgb gives full opacity, so the comparisons below check that the arrow and the palm are
    // opaque as well as their colours.
    for (const QImage* hand : {&diagonal, &vertical, &horizontal}) {
        ASSERT_EQ(hand->size(), QSize(32, 32));
        EXPECT_EQ(qAlpha(hand->pixel(0, 31)), 0);
        EXPECT_EQ(qAlpha(hand->pixel(31, 0)), 0);
        // The arrow's middle is black, the hand's palm white.
        EXPECT_EQ(hand->pixel(kCropHandHotX, kCropHandHotY), qRgb(0, 0, 0));
        EXPECT_EQ(hand->pixel(22, 26), qRgb(255, 255, 255));
        EXPECT_EQ(hand->pixel(22, 30), qRgb(0, 0, 0));  // the palm's outline
    }
    EXPECT_NE(diagonal, vertical);
    EXPECT_NE(vertical, horizontal);
    EXPECT_NE(diagonal, horizontal);
    // There is no hand for the plain pointer: the null picture has to be caught before a cursor is
    // made from it.
    EXPECT_TRUE(cropHandPicture(CropPointer::Normal).isNull());
}

}  // namespace
}  // namespace ovanta::graphics_editor
