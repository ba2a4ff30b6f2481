/*
 * Keeps one selection for all grids by pairing the marks in marks_ with state_.MarkedGrid, which
 * tells whose indices they are. Painting goes through the capture_paste functions, except that
 * ToggleMark takes a single mark away itself.
 */
#include "main_window/cell_selection.h"

#include "core/ports/cell_captions_port.h"
#include "core/store/app_state.h"

namespace ovanta::main_window {

bool CellSelection::IsMarked(core::CellRef cell) const {
    // Marks carry only an index, so without the grid test a marked sheet cell 5 would also count
    // as slot 5.
    return state_.MarkedGrid == int(cell.grid) && marks_.marked(cell.index);
}

void CellSelection::RestoreHighlightedCells() {
    capture_paste::RestoreHighlightedCells(marks_, state_, grids_);
}

void CellSelection::RestoreMarkedCell() {
    capture_paste::RestoreMarkedCell(marks_, grids_, {});
}

void CellSelection::Mark(core::CellRef cell) {
    capture_paste::markCell(marks_, state_, grids_, int(cell.grid), cell.index, {});
}

void CellSelection::ToggleMark(core::CellRef cell) {
    const int grid = int(cell.grid);
    if (state_.MarkedGrid != grid) {
        RestoreHighlightedCells();
        state_.MarkedGrid = grid;
    }
    RestoreMarkedCell();
    if (!marks_.marked(cell.index)) {
        capture_paste::markCell(marks_, state_, grids_, grid, cell.index, {});
        return;
    }
    capture_paste::CellMark& mark = marks_.Mark[std::size_t(cell.index)];
    mark.Marked = false;
    // MarkedCount is kept by hand and must change together with the Marked flag.
    --marks_.MarkedCount;
    grids_.cells.SetCellBackColor(cell, mark.SavedBackColor);
    grids_.cells.SetCellForeColor(cell, 0);
}

}  // namespace ovanta::main_window
