#pragma once

#include "capture_paste/marked_cells.h"

namespace ovanta::core {
struct AppState;
}

namespace ovanta::main_window {

// The one selection of marked cells: the slots, the sheet or the floating column, one grid at a
// time (AppState::MarkedGrid). The click road and the capture both end it here.
class CellSelection {
public:
    CellSelection(core::AppState& state, capture_paste::MarkedGrids grids) : state_(state), grids_(grids) {}

    capture_paste::CellMarks& marks() { return marks_; }
    int MarkedCount() const { return marks_.MarkedCount; }
    bool IsMarked(core::CellRef cell) const;
    // Ends the selection: every marked cell gets its own colours back.
    void RestoreHighlightedCells();
    // The cell left in the preview colour gets its own colour back.
    void RestoreMarkedCell();
    // Marks the cell and paints it as marked (a selection of another grid ends first).
    void Mark(core::CellRef cell);
    // Shift marking: the cell's mark toggles (a selection of another grid ends first).
    void ToggleMark(core::CellRef cell);

private:
    core::AppState& state_;
    capture_paste::MarkedGrids grids_;
    capture_paste::CellMarks marks_;
};

}  // namespace ovanta::main_window
