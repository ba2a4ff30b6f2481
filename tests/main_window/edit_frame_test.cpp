/*
 * Pins down the twip arithmetic of the window frame through free functions that need no widget.
 * EditFrameParts::at scales the fixed parts, layOutFrame splits a window size into bars, borders
 * and visible cells, and snappedSize takes that frame to give the size the window settles on. The
 * expected numbers are worked out from the parts at scale 1, so a change to one part shows up in
 * several tests.
 */
#include "main_window/edit_frame.h"

#include <gtest/gtest.h>

#include "doubles/recording_menus_options_port.h"

namespace ovanta::main_window {
namespace {

// Scale 1: cells 2280 x 240, rows 225 apart; the grid starts 750 twips down and the horizontal
// bar takes 300 at the bottom, so rows = (height - 1050) / 225.
EditFrameParts scaleOne() {
    return EditFrameParts::at(1.0, 2280, 240, 225);
}

double heightForRows(double rows) {
    return 1050 + rows * 225;
}

TEST(EditFrame, RowsSnapToTheNearestWholeRowAndAreCutToTheGrid) {
    struct Case {
        double rows;
        int rowCount;
        int visible;
        double snappedRows;
    };
    // VisibleRows is the rounded count and may exceed the grid; the cut to rowCount shows in the
    // snapped height. With 64.3 rows on a grid of 62 the frame says 64, yet the height becomes
    // 1050 + 62 * 225 = 15000.
    const Case cases[] = {
        {5.4, 62, 5, 5},  {5.6, 62, 6, 6},    {5.5, 62, 6, 6},  {6.5, 62, 6, 6},  // halves to even
        {10, 62, 10, 10}, {64.3, 62, 64, 62}, {62, 62, 62, 62}, {40.2, 36, 40, 36}, {35.7, 36, 36, 36},
    };
    const EditFrameParts parts = scaleOne();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows);
        const double height = heightForRows(c.rows);
        const EditFrame frame = layOutFrame(parts, 2280 * 4 + 360, height, c.rowCount);
        EXPECT_EQ(frame.VisibleRows, c.visible);
        const QSizeF snapped = snappedSize(parts, {2280 * 4 + 360, height}, frame);
        EXPECT_NEAR(snapped.height(), heightForRows(c.snappedRows), 0.5);
    }
}

TEST(EditFrame, TheBarsCountWhatDoesNotFit) {
    const EditFrame frame = layOutFrame(scaleOne(), 2280 * 3 + 300, heightForRows(10), 62);
    // Ten of 62 rows are in sight, so the bar ends at 62 - 10 = 52, and a page is one row less
    // than the view, 9. The columns page the same way: 3 - 1 = 2.
    EXPECT_EQ(frame.VScrollMax, 52);
    EXPECT_EQ(frame.VScrollLargeChange, 9);
    EXPECT_EQ(frame.HScrollMax, 6);
    EXPECT_EQ(frame.HScrollLargeChange, 2);
    EXPECT_EQ(frame.VisibleColumns, 3);
    EXPECT_EQ(frame.SnapExcessWidth, 0);
    EXPECT_EQ(frame.SnapExcessHeight, 0);
    EXPECT_TRUE(frame.RelayoutPending);

    // Room for 70 rows exceeds the 62 there are, so the maximum stops at 0 instead of going to -8.
    const EditFrame wide = layOutFrame(scaleOne(), 2280 * 12, heightForRows(70), 62);
    EXPECT_EQ(wide.VScrollMax, 0);
    EXPECT_EQ(wide.HScrollMax, 0);
    EXPECT_FALSE(wide.RelayoutPending);
}

TEST(EditFrame, TheFramePartsFollowTheWindow) {
    const EditFrame frame = layOutFrame(scaleOne(), 9000, 6000, 62);
    EXPECT_EQ(frame.BorderRightLeft, 8940);
    EXPECT_EQ(frame.BorderBottomTop, 5940);
    EXPECT_EQ(frame.HScrollFrameTop, 5700);
    EXPECT_EQ(frame.VScrollFrameLeft, 8640);
    EXPECT_EQ(frame.VScrollFrameTop, 750);
    EXPECT_EQ(frame.VScrollHeight, 4950);
    EXPECT_EQ(frame.HScrollFrameWidth, 8880);
    EXPECT_EQ(frame.SizerLeft, 8580);
    EXPECT_EQ(frame.HScrollWidth, 8565);
}

TEST(EditFrame, TheWindowKeepsWithinOneToTenCellsAndItsStripsTo65Cells) {
    const SizeLimits limits = sizeLimits(scaleOne());
    EXPECT_EQ(limits.MinWidth, 2280);
    EXPECT_EQ(limits.MaxWidth, 22800);
    EXPECT_EQ(limits.MinHeight, 1980);
    // 65 strip cells of 240 plus 660 make 16260; the least height is 3 * 660 = 1980.
    EXPECT_EQ(limits.MaxHeight, 16260);
    EXPECT_EQ(limitSize(limits, {1000, 1000}), QSizeF(2280, 1980));
    EXPECT_EQ(limitSize(limits, {30000, 20000}), QSizeF(22800, 16260));
    EXPECT_EQ(limitSize(limits, {5000, 5000}), QSizeF(5000, 5000));

    const SizeLimits doubled = sizeLimits(EditFrameParts::at(2.0, 4560, 480, 465));
    EXPECT_EQ(doubled.MinHeight, 3 * (720 + 600));
    EXPECT_EQ(doubled.MaxWidth, 45600);
}

TEST(EditFrame, ScrollingMovesTheBackgroundByWholeCells) {
    const EditFrameParts parts = scaleOne();
    EXPECT_EQ(backgroundOffset(parts, {0, 0}, 1.0), QPointF(60, 750));
    EXPECT_EQ(backgroundOffset(parts, {0, 3}, 1.0), QPointF(60, 750 - 3 * 225));
    // The 60 at the left grows with the scale argument to 90, while the 750 comes from the parts,
    // built here at scale 1.
    EXPECT_EQ(backgroundOffset(parts, {2, 0}, 1.5), QPointF(90 - 2 * 2280, 750));
}

TEST(EditFrame, TheWheelScrollsThreeRowsAndStopsAtTheEnds) {
    EXPECT_EQ(wheelScroll(0, 50, -120), 3);
    EXPECT_EQ(wheelScroll(49, 50, -120), 50);
    EXPECT_EQ(wheelScroll(5, 50, 120), 2);
    EXPECT_EQ(wheelScroll(1, 50, 120), 0);
    // A delta of 0 counts as a notch up: 4 - 3 = 1.
    EXPECT_EQ(wheelScroll(4, 50, 0), 1);
    EXPECT_EQ(wheelScroll(0, 50, -240), 6);  // two notches at once
    EXPECT_EQ(wheelScroll(0, 0, -120), 0);
}

TEST(EditFrame, UnloadMenuFormsKeepsTheViewAndSheetMenus) {
    ovanta::testing::RecordingMenusOptionsPort menus;
    UnloadMenuForms(menus);
    EXPECT_EQ(menus.log.count("UnloadMenuWindow"), 9);
    const std::string view = ovanta::testing::call("UnloadMenuWindow", core::MenuWindow::NewMenuView);
    const std::string sheet = ovanta::testing::call("UnloadMenuWindow", core::MenuWindow::NewMenuSheet);
    for (const std::string& call : menus.log.calls()) {
        EXPECT_NE(call, view);
        EXPECT_NE(call, sheet);
    }
}

}  // namespace
}  // namespace ovanta::main_window
