#include "main_window/cell_selection.h"

#include "core/store/app_state.h"

namespace ovanta::main_window {

bool CellSelection::IsMarked(core::CellRef cell) const {
    return state_.MarkedGrid == int(cell.grid) && marks_.marked(cell.index);
}

void CellSelection::RestoreHighlightedCells() {
    capture_paste::RestoreHighlightedCells(marks_, state_, grids_);
}

}  // namespace ovanta::main_window
