#include "main_window/follow_scroll.h"

#include <algorithm>

#include "main_window/grid_layout.h"

namespace ovanta::main_window {

namespace {

constexpr int kVerticalBlockRows = 35;
constexpr int kLastVerticalBlockRow = kGridRows - kVerticalBlockRows;  // 27: the block ends by row 62
constexpr int kShallowHorizontalBlock = 3;                             // fits across: only rows follow
constexpr int kHorizontalBlockColumns = 5;

}  // namespace

FollowScrollResult FollowScroll(int keyboardMethod, GridScroll scroll, int visibleRows, int visibleColumns,
                                PasteLetterBlocks blocks, int markerCell) {
    FollowScrollResult result;
    const int top = scroll.row;
    const int left = scroll.column;
    PasteLetterBlocks& b = result.blocks;
    b = blocks;
    if (keyboardMethod == 3) {
        if (top + visibleRows < b.HLetterRow || b.HLetterRow - 1 < top) {
            b.HLetterRow = top + 1;
            result.redrawHorizontal = true;
        }
        if (b.HLetterRows == kShallowHorizontalBlock) return result;
        if (left < b.HLetterColumn) {
            b.HLetterColumn = left;
            result.redrawHorizontal = true;
        }
        if (b.HLetterColumn + kHorizontalBlockColumns < left + visibleColumns) {
            b.HLetterColumn = left + visibleColumns - (kHorizontalBlockColumns - 1);
            result.redrawHorizontal = true;
        }
        return result;
    }
    if (keyboardMethod == 2) {
        if (b.LetterColumn >= left + visibleColumns || b.LetterColumn < left) {
            b.LetterColumn = left;
            result.redrawVertical = true;
        }
        if (b.LetterRow < top + visibleRows && top < b.LetterRow + kVerticalBlockRows) return result;
        b.LetterRow = std::min(top, kLastVerticalBlockRow);
        result.redrawVertical = true;
        return result;
    }
    // The marker stands on a grid position: rows run down each column of 62.
    const int row = (markerCell - 1) % kGridRows;
    const int column = (markerCell - 1) / kGridRows;
    const bool inSight =
        row >= top && row < top + visibleRows && column >= left && column < left + visibleColumns;
    if (!inSight) result.markerCell = top + kGridRows * left + 1;  // the top-left visible cell
    return result;
}

bool NewestSlotOutOfSight(bool slotsVertical, GridScroll scroll) {
    return slotsVertical ? scroll.row > 0 : scroll.column > 0;
}

}  // namespace ovanta::main_window
