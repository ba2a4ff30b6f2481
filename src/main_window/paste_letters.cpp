#include "main_window/paste_letters.h"

#include <algorithm>

#include "main_window/click_road.h"
#include "main_window/grid_layout.h"
#include "platform/virtual_keys.h"

namespace ovanta::main_window {

namespace {

namespace vk = platform::vk;

constexpr int kVerticalLetters = kPasteLetterCount;
constexpr int kLastVerticalRow = kGridRows - kVerticalLetters;  // 27
constexpr int kWideRun = 3;                                     // rows per run when more than 5 columns show
constexpr int kNarrowRun = 5;
constexpr int kWideLetters = 27;  // " A" .. " Z" and " 1"
constexpr int kNarrowLetters = 25;
constexpr int kLastNarrowColumn = 4;
constexpr int kCtrlAlt = modifier::Ctrl | modifier::Alt;

}  // namespace

QStringList pasteLetterCaptions() {
    QStringList captions;
    for (char c = 'A'; c <= 'Z'; ++c) captions.append(QStringLiteral(" ") + QLatin1Char(c));
    for (char c = '1'; c <= '9'; ++c) captions.append(QStringLiteral(" ") + QLatin1Char(c));
    return captions;
}

std::optional<int> pasteLetterOfKey(int virtualKey) {
    if (virtualKey >= 'A' && virtualKey <= 'Z') return virtualKey - 'A';
    if (virtualKey >= '1' && virtualKey <= '9') return 26 + virtualKey - '1';
    if (virtualKey >= vk::Numpad0 + 1 && virtualKey <= vk::Numpad0 + 9)
        return 26 + virtualKey - vk::Numpad0 - 1;
    return std::nullopt;
}

PasteLetters::PasteLetters(PasteLetterGrid& grid, PasteLetterClicks& clicks) : grid_(grid), clicks_(clicks) {}

bool PasteLetters::place(int label, int position) {
    if (!grid_.CellAtPosition(position)) return false;
    grid_.ShowLetter(label, position);
    tags_[std::size_t(label)] = position;
    return true;
}

void PasteLetters::ShowPasteLettersVertically() {
    PasteLetterBlocks& b = grid_.LetterBlocks();
    // A block read from a view is kept inside the grid: 35 rows from row 0..27 of column 0..8.
    b.LetterColumn = std::clamp(b.LetterColumn, 0, kGridColumns - 1);
    b.LetterRow = std::clamp(b.LetterRow, 0, kLastVerticalRow);
    for (int i = 0; i < kVerticalLetters; ++i) place(i, b.LetterColumn * kGridRows + b.LetterRow + 1 + i);
}

bool PasteLetters::ShowPasteLettersHorizontally() {
    PasteLetterBlocks& b = grid_.LetterBlocks();
    int count = kWideLetters;
    if (grid_.VisibleColumns() > 5) {
        b.HLetterRows = kWideRun;
        b.HLetterColumn = 0;
    } else {
        b.HLetterRows = kNarrowRun;
        b.HLetterColumn = std::min(grid_.ScrollValues().column, kLastNarrowColumn);
        count = kNarrowLetters;
    }
    for (int j = 0; j < count; ++j) {
        int position =
            b.HLetterColumn * kGridRows + b.HLetterRow + (j / b.HLetterRows) * kGridRows + j % b.HLetterRows;
        if (position == 0) position = 1;
        if (!place(j, position)) {
            // A block that runs off the grid shows no letters at all.
            HidePasteLetters();
            return false;
        }
    }
    return true;
}

void PasteLetters::HidePasteLetters() {
    grid_.HideLetters();
    tags_.fill(0);
}

void PasteLetters::RedrawPasteLettersVertically() {
    HidePasteLetters();
    ShowPasteLettersVertically();
    grid_.Refresh();
}

bool PasteLetters::RedrawHorizontally() {
    HidePasteLetters();
    const bool shown = ShowPasteLettersHorizontally();
    grid_.Refresh();
    return shown;
}

void PasteLetters::RedrawPasteLettersHorizontally() {
    RedrawHorizontally();
}

void PasteLetters::KeyboardTwo(int keyCode) {
    PasteLetterBlocks& b = grid_.LetterBlocks();
    const GridScroll scroll = grid_.ScrollValues();
    const int rows = grid_.VisibleRows();
    const int columns = grid_.VisibleColumns();
    switch (keyCode) {
        case vk::Home:
            b.LetterColumn = 0;
            b.LetterRow = 0;
            break;
        case vk::End:
            b.LetterColumn = kGridColumns - 1;
            b.LetterRow = kLastVerticalRow;
            break;
        case vk::PageUp:
            b.LetterRow = 0;
            break;
        case vk::PageDown:
            b.LetterRow = kLastVerticalRow;
            break;
        case vk::Left:
            if (b.LetterColumn > scroll.column) {
                --b.LetterColumn;
            } else if (scroll.column > 0) {
                grid_.SetScrollValues({scroll.column - 1, scroll.row});
                --b.LetterColumn;
            } else {
                return;
            }
            break;
        case vk::Right:
            if (b.LetterColumn + 1 < scroll.column + columns) {
                ++b.LetterColumn;
            } else if (columns + scroll.column < kGridColumns) {
                grid_.SetScrollValues({scroll.column + 1, scroll.row});
                b.LetterColumn = grid_.ScrollValues().column + columns - 1;
            } else {
                return;
            }
            break;
        case vk::Up: {
            const int before = b.LetterRow;
            if (scroll.row < b.LetterRow) {
                b.LetterRow = scroll.row;
            } else if (scroll.row > 0) {
                if (b.LetterRow > 0) --b.LetterRow;
                grid_.SetScrollValues({scroll.column, scroll.row - 1});
            }
            if (b.LetterRow != before) moved_ = true;
            return;
        }
        case vk::Down: {
            const int bottom = scroll.row + rows;
            if (b.LetterRow + kVerticalLetters < bottom) {
                b.LetterRow = bottom - kVerticalLetters;
            } else if (rows + scroll.row < kGridRows) {
                b.LetterRow =
                    scroll.row + rows - kVerticalLetters < 0 ? 0 : scroll.row + rows - (kVerticalLetters - 1);
                grid_.SetScrollValues({scroll.column, scroll.row + 1});
            }
            moved_ = true;
            return;
        }
        default:
            return;
    }
    RedrawPasteLettersVertically();
}

void PasteLetters::KeyboardThree(int keyCode) {
    PasteLetterBlocks& b = grid_.LetterBlocks();
    const GridScroll scroll = grid_.ScrollValues();
    const int rows = grid_.VisibleRows();
    const int columns = grid_.VisibleColumns();
    const int lastRow = kGridRows + 1 - b.HLetterRows;  // the last run ends on row 62
    switch (keyCode) {
        case vk::Home:
            if (b.HLetterColumn == 0 && b.HLetterRow == 1) return;
            b.HLetterColumn = 0;
            b.HLetterRow = 1;
            RedrawHorizontally();
            return;
        case vk::End:
            b.HLetterColumn = 0;
            b.HLetterRow = lastRow;
            RedrawHorizontally();
            return;
        case vk::PageUp:
            if (b.HLetterRow <= b.HLetterRows) return;
            b.HLetterRow -= b.HLetterRows;
            RedrawHorizontally();
            return;
        case vk::PageDown:
            if (b.HLetterRow + b.HLetterRows >= kGridRows - 1) return;
            b.HLetterRow += b.HLetterRows;
            RedrawHorizontally();
            return;
        case vk::Left:
            if (scroll.column > 0) grid_.SetScrollValues({scroll.column - 1, scroll.row});
            if (columns <= 5 && b.HLetterColumn > 0) {
                --b.HLetterColumn;
                RedrawHorizontally();
            }
            return;
        case vk::Right:
            if (columns + scroll.column < kGridColumns)
                grid_.SetScrollValues({scroll.column + 1, scroll.row});
            if (columns <= 5 && b.HLetterColumn <= 3) {
                ++b.HLetterColumn;
                RedrawHorizontally();
            }
            return;
        case vk::Up:
            if (b.HLetterRow > 1) {
                --b.HLetterRow;
                RedrawHorizontally();
            }
            if (b.HLetterRow < scroll.row + 1) grid_.SetScrollValues({scroll.column, scroll.row - 1});
            return;
        case vk::Down:
            if (b.HLetterRow < lastRow) {
                ++b.HLetterRow;
                RedrawHorizontally();
            }
            if (scroll.row + rows - b.HLetterRows + 1 < b.HLetterRow)
                grid_.SetScrollValues({scroll.column, scroll.row + 1});
            return;
        default:
            return;
    }
}

bool PasteLetters::PasteLetterTyped(int keyCode, int shift) {
    const std::optional<int> label = pasteLetterOfKey(keyCode);
    if (!label) return false;
    const std::optional<core::CellRef> cell = tag(*label);
    if (!cell) return false;
    if (shift == kCtrlAlt) {
        clicks_.PasteCleaned(*cell);
    } else {
        clicks_.ClickCell(*cell, shift);
    }
    return true;
}

bool PasteLetters::TakePasteLettersMoved() {
    const bool moved = moved_;
    moved_ = false;
    return moved;
}

std::optional<core::CellRef> PasteLetters::tag(int label) const {
    if (label < 0 || label >= kPasteLetterCount || tags_[std::size_t(label)] == 0) return std::nullopt;
    return grid_.CellAtPosition(tags_[std::size_t(label)]);
}

}  // namespace ovanta::main_window
