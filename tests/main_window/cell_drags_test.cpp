/*
 * Tests what happens while the pointer moves with a button held: the answer for the cell under it,
 * the marks that a sweep sets, and the edge at which the grid scrolls. CellDrags turns each
 * DragOver into a picture and a scroll permission, and changes marks through the CellSelection it
 * shares with the test. autoScrollStep works from its input alone.
 */
#include "main_window/cell_drags.h"

#include <gtest/gtest.h>

#include "core/store/app_state.h"
#include "doubles/recording_main_window_port.h"
#include "main_window/cell_selection.h"

namespace ovanta::main_window {
namespace {

using core::CellGrid;
using core::CellRef;

TEST(CellDrags, ADragOfClipsShowsWhereItMayLand) {
    core::AppState state;
    testing::RecordingMainWindowPort ports;
    CellSelection selection(state, {ports, ports});
    CellDrags drags(state, selection);
    struct Case {
        CellRef cell;
        bool picking;
        DragOverAnswer expected;
    };
    const Case cases[] = {
        {{CellGrid::Sheet, 4}, false, {DragPicture::SingleDrag, true}},
        {{CellGrid::ClipboardSlots, 4}, false, {DragPicture::NoEntry, false}},
        // While the graphics editor waits for a clip even a sweep shows the drag pictures.
        {{CellGrid::Sheet, 4}, true, {DragPicture::SingleDrag, true}},
        {{CellGrid::ClipboardSlots, 2}, true, {DragPicture::NoEntry, false}},
    };
    for (const Case& c : cases) {
        // The second field makes it a sweep and the third says that a clip is being picked. Both
        // are set together, so the picking cases show that picking wins over the sweep.
        DragOverInput input{c.cell, c.picking, c.picking, false};
        EXPECT_EQ(drags.DragOver(input), c.expected) << c.cell.index;
    }
    // Neither a drag nor a sweep while picking may mark a cell.
    EXPECT_EQ(selection.MarkedCount(), 0);
}

TEST(CellDrags, ASweepTogglesEachFilledCellItEntersOnce) {
    core::AppState state;
    testing::RecordingMainWindowPort ports;
    CellSelection selection(state, {ports, ports});
    CellDrags drags(state, selection);
    const auto over = [&](CellRef cell, bool empty) { return drags.DragOver({cell, true, false, empty}); };

    // An empty cell is not marked, but the grid may still scroll under the sweep.
    EXPECT_EQ(over({CellGrid::Sheet, 3}, true), (DragOverAnswer{DragPicture::Unchanged, true}));
    over({CellGrid::Sheet, 4}, false);
    // Without a memory of the last cell this second call would toggle the mark off again, and the
    // count below would be 1.
    over({CellGrid::Sheet, 4}, false);  // still in the same cell
    over({CellGrid::Sheet, 5}, false);
    EXPECT_EQ(selection.MarkedCount(), 2);
    EXPECT_EQ(state.MarkedGrid, int(CellGrid::Sheet));

    // Back over 4 unmarks it; slots end the sheet's marks and take their own, without scrolling.
    over({CellGrid::Sheet, 4}, false);
    // Cell 5 is still marked here. The count of 1 after the slot proves that entering the other
    // grid dropped it.
    EXPECT_FALSE(selection.IsMarked({CellGrid::Sheet, 4}));
    EXPECT_EQ(over({CellGrid::ClipboardSlots, 1}, false), (DragOverAnswer{DragPicture::Unchanged, false}));
    EXPECT_EQ(selection.MarkedCount(), 1);
    EXPECT_TRUE(selection.IsMarked({CellGrid::ClipboardSlots, 1}));
}

TEST(AutoScrollStep, EachEdgeScrollsItsWayUntilTheEnd) {
    // The window at (1000, 2000), 6000 by 4000 twips: rows scroll below 5700 and above 2660,
    // columns right of 6600 and left of 1400.
    AutoScrollInput base;
    // Right edge 1000 + 6000 = 7000 and bottom edge 2000 + 4000 = 6000. The limits named above lie
    // inside these edges: 400 in from the left and right, 300 up from the bottom and 660 down from
    // the top.
    base.window = {1000, 2000, 6000, 4000};
    base.innerWidth = 6000;
    // The column comes first and the row second, here and in the maximum.
    base.scroll = {2, 10};
    base.maximum = {5, 40};
    struct Case {
        const char* name;
        core::TwipsPoint pointer;
        GridScroll scroll;
        AutoScroll expected;
    };
    const Case cases[] = {
        {"middle", {4000, 4000}, {2, 10}, AutoScroll::None},
        {"bottom edge", {4000, 5800}, {2, 10}, AutoScroll::RowDown},
        {"below the window", {4000, 9000}, {2, 10}, AutoScroll::RowDown},
        {"bottom at the last row", {4000, 5800}, {2, 40}, AutoScroll::None},
        {"top strips", {4000, 2500}, {2, 10}, AutoScroll::RowUp},
        {"top at row 0", {4000, 2500}, {2, 0}, AutoScroll::None},
        {"right edge", {6700, 4000}, {2, 10}, AutoScroll::ColumnRight},
        {"right at the last column", {6700, 4000}, {5, 10}, AutoScroll::None},
        {"left edge", {1300, 4000}, {2, 10}, AutoScroll::ColumnLeft},
        {"left of the window", {200, 4000}, {2, 10}, AutoScroll::ColumnLeft},
        {"left at column 0", {1300, 4000}, {0, 10}, AutoScroll::None},
        {"bottom corner: rows first", {6700, 5800}, {2, 10}, AutoScroll::RowDown},
    };
    // In the cases for one edge the other coordinate is 4000, which lies in no strip, so a wrong
    // answer can only come from the edge under test.
    for (const Case& c : cases) {
        AutoScrollInput input = base;
        input.pointer = c.pointer;
        input.scroll = c.scroll;
        EXPECT_EQ(autoScrollStep(input), c.expected) << c.name;
    }
}

}  // namespace
}  // namespace ovanta::main_window
