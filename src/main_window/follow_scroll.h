#pragma once

#include <optional>

#include "main_window/edit_frame.h"

namespace ovanta::main_window {

// Where the paste-letter blocks stand on the grid: the vertical block's column (0..8) and top
// row (0..27, 35 rows long), the horizontal block's first row (from 1), first column and height
// (3 or 5 rows).
struct PasteLetterBlocks {
    int LetterColumn = 0;
    int LetterRow = 0;
    int HLetterRow = 1;
    int HLetterColumn = 0;
    int HLetterRows = 3;

    bool operator==(const PasteLetterBlocks&) const = default;
};

// What keeping the keyboard aids in sight asks for after the grid scrolled.
struct FollowScrollResult {
    PasteLetterBlocks blocks;
    bool redrawVertical = false;    // the vertical letters at their new place
    bool redrawHorizontal = false;  // the horizontal letters at their new place
    std::optional<int> markerCell;  // the marker moves to this grid position
};

// The paste letters (keyboard method 2 vertical, 3 horizontal) or the keyboard marker (any
// other method) brought back into the visible rows and columns.
FollowScrollResult FollowScroll(int keyboardMethod, GridScroll scroll, int visibleRows, int visibleColumns,
                                PasteLetterBlocks blocks, int markerCell);

// The newest slot is scrolled out of sight: below the top when the slots stand in a column,
// right of the left edge when they stand in a block.
bool NewestSlotOutOfSight(bool slotsVertical, GridScroll scroll);

}  // namespace ovanta::main_window
