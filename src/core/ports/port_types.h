#pragma once

#include "core/formats/colours.h"

namespace ovanta::core {

// The three grids of clip cells. The numbers are those that cell marks and the
// preview highlight store for their grid.
enum class CellGrid { ClipboardSlots = 1, Sheet = 2, FloatingColumn = 3 };

// One cell: clipboard slots 0..24, sheet cells 0..532, floating-column cells 0..61.
struct CellRef {
    CellGrid grid = CellGrid::ClipboardSlots;
    int index = 0;

    friend bool operator==(const CellRef&, const CellRef&) = default;
};

enum class WindowState { Normal = 0, Minimized = 1, Maximized = 2 };

// The two windows that hold clip grids.
enum class GridWindow { Main, FloatingColumn };

}  // namespace ovanta::core
