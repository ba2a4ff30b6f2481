/*
 * Marks one sheet cell and checks that CellSelection matches both grid and index, and that ending
 * the marks restores the colour and the shared state.
 */
#include "main_window/cell_selection.h"

#include <gtest/gtest.h>

#include "core/store/app_state.h"
#include "doubles/recording_main_window_port.h"

namespace ovanta::main_window {
namespace {

using core::CellGrid;

TEST(CellSelection, MarksBelongToTheirGridAndEndWithTheirColoursBack) {
    core::AppState state;
    testing::RecordingMainWindowPort ports;
    CellSelection selection(state, {ports, ports});
    // A colour of its own, so its return after the marking can be told from a reset to some
    // default.
    ports.cell({CellGrid::Sheet, 4}).backColor = 0x80FF80;
    capture_paste::markCell(selection.marks(), state, {ports, ports}, capture_paste::kGridSheet, 4, {});
    // Set by hand, so that the -1 at the end proves that a begun drag ends along with the marks.
    state.DragStartCell = 4;

    EXPECT_EQ(selection.MarkedCount(), 1);
    EXPECT_TRUE(selection.IsMarked({CellGrid::Sheet, 4}));
    EXPECT_FALSE(selection.IsMarked({CellGrid::ClipboardSlots, 4}));
    EXPECT_FALSE(selection.IsMarked({CellGrid::Sheet, 5}));

    selection.RestoreHighlightedCells();
    EXPECT_EQ(selection.MarkedCount(), 0);
    EXPECT_FALSE(selection.IsMarked({CellGrid::Sheet, 4}));
    EXPECT_EQ(ports.cell({CellGrid::Sheet, 4}).backColor, 0x80FF80);
    EXPECT_EQ(state.MarkedGrid, -1);
    EXPECT_EQ(state.DragStartCell, -1);
}

}  // namespace
}  // namespace ovanta::main_window
