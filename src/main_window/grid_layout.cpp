/*
 * Works out where the cells, number labels, paste letters and hot-key labels of the grid stand,
 * and which of them a point falls on; it draws nothing. One of the two clipboard arrangements must
 * run first, because it fills the position map, places and tags that the lookups read. The hot-key
 * and macro views are then laid over the vertical arrangement by hiding cells and copying their
 * places to labels. Cell numbers shift the stored places, whereas letters are kept by position and
 * applied when a place is read. The caption fitting at the end uses none of this state.
 */
#include "main_window/grid_layout.h"

#include <QVarLengthArray>

#include <cmath>

#include "core/formats/display_scale.h"
#include "core/store/clip_store_layout.h"

namespace ovanta::main_window {

using core::CellGrid;
using core::CellRef;
using core::TwipsBox;

namespace {

constexpr int kBlockSlotRows = 5;
constexpr int kBlockSlotColumns = 5;
constexpr int kBlockCellsPerColumn = kGridRows - kBlockSlotRows;                     // 57
// Sheet cells below this index stand under the slot block, 57 to a column; from here on a column
// holds 62 of them.
constexpr int kBlockFirstFullColumnCell = kBlockSlotColumns * kBlockCellsPerColumn;  // 285
constexpr int kVerticalSlotRows = core::kSlotCount;                                  // 25
constexpr int kVerticalFirstColumnCells = kGridRows - kVerticalSlotRows;             // 37
constexpr int kHotKeyView = 8;
constexpr int kMacroView = 9;
constexpr int kLabelsPerColumn = 36;
constexpr int kMinimumFitLength = 10;
constexpr double kFitMargin = 60;

// The sheet cell that the first label of label column k (0..3) stands on, less the label's index.
constexpr int kLabelCellOffset[] = {37, 125, 213, 301};
// The sheet cells that the key views hide: all but the 36 clip cells of columns 2, 4, 6 and 8.
constexpr std::pair<int, int> kHiddenRuns[] = {{0, 98}, {135, 222}, {259, 346}, {383, 470}, {507, 532}};

}  // namespace

int gridPosition(int column, int row) {
    return kGridRows * column + row;
}

// The 1 comes off first because rows count from 1: position 62 gives 61 / 62 = 0, still column 0,
// and 63 gives column 1.
int columnOfPosition(int position) {
    return (position - 1) / kGridRows;
}

int rowOfPosition(int position) {
    return (position - 1) % kGridRows + 1;
}

// Common start of both arrangements: it takes over the sizes and makes cells hidden by a key view
// visible again. The view number and the paste letters survive, since letters belong to positions
// and not to cells.
void GridLayout::begin(double cellWidth, double cellHeight, double pixel, bool vertical) {
    // The layouts place the cells at their full width; cell numbers shown before go.
    numbersShown_ = false;
    pixel_ = pixel;
    cellControlHeight_ = cellHeight;
    // This is the pitch from row to row, not the height of a box: a cell of 240 twips with a pixel
    // of 15 gives 225, so a box 240 high reaches one pixel into the row below.
    metrics_.CellHeight = core::roundToLong(cellHeight - pixel);
    metrics_.CellWidth = cellWidth;
    metrics_.SlotsVertical = vertical;
    for (CellPlace& slot : slots_) slot = {};
    for (CellPlace& cell : cells_) cell = {};
    // The key views' labels come back with the next LayoutHotKeyMacroViews.
    for (GridLabel& label : hotKeyLabels_) label.visible = false;
    for (GridLabel& heading : macroHeadings_) heading.visible = false;
    for (GridLabel& heading : clipHeadings_) heading.visible = false;
    keyNote_.visible = false;
}

// Fills the map by position, then the places by cell index, and last the tags as the map's
// inverse. Both ways of counting must agree, or a hit would name a cell other than the one drawn
// there.
void GridLayout::LayoutClipboardBlock(double cellWidth, double cellHeight, double pixel) {
    begin(cellWidth, cellHeight, pixel, false);
    const double w = metrics_.CellWidth;
    const double h = metrics_.CellHeight;
    for (int c = 0; c < kGridColumns; ++c) {
        for (int r = 1; r <= kGridRows; ++r) {
            int value = 0;
            if (c < kBlockSlotColumns && r <= kBlockSlotRows) {
                value = kSlotPositionBase + kBlockSlotRows * c + r - 1;
            } else if (c < kBlockSlotColumns) {
                // Row 6 is the first below the block: column 1, row 6 gives 57 + 6 - 5 - 1 = 57,
                // right after column 0's last cell, 56.
                value = kBlockCellsPerColumn * c + r - kBlockSlotRows - 1;
            } else {
                // Column 5, row 1 is position 311 and so sheet cell 285, where the full columns
                // begin.
                value = gridPosition(c, r) - 26;
            }
            positionMap_[std::size_t(gridPosition(c, r))] = value;
        }
    }
    for (int s = 0; s < core::kSlotCount; ++s) {
        slots_[std::size_t(s)].place = {w * (s / kBlockSlotRows), h * (s % kBlockSlotRows), w, cellHeight};
    }
    for (int k = 0; k < core::kSheetCellCount; ++k) {
        TwipsBox& place = cells_[std::size_t(k)].place;
        if (k < kBlockFirstFullColumnCell) {
            const int c = k / kBlockCellsPerColumn;
            const int i = k % kBlockCellsPerColumn;
            place = {w * c, h * (i + kBlockSlotRows), w, cellHeight};
        } else {
            const int c = kBlockSlotColumns + (k - kBlockFirstFullColumnCell) / kGridRows;
            const int i = (k - kBlockFirstFullColumnCell) % kGridRows;
            place = {w * c, h * i, w, cellHeight};
        }
    }
    for (int p = 1; p <= kGridPositions; ++p) {
        const int value = positionMap_[std::size_t(p)];
        if (value >= kSlotPositionBase) {
            slotTags_[std::size_t(value - kSlotPositionBase)] = p;
        } else {
            cellTags_[std::size_t(value)] = p;
        }
    }
}

// Positions and indexes differ by a constant here, so the tags need no walk over the map: sheet
// cell 0 is position 26. The fixed cell numbers of the hot-key and macro views match the columns
// only in this arrangement.
void GridLayout::LayoutClipboardVertical(double cellWidth, double cellHeight, double pixel) {
    begin(cellWidth, cellHeight, pixel, true);
    const double w = metrics_.CellWidth;
    const double h = metrics_.CellHeight;
    for (int p = 1; p <= kGridPositions; ++p) {
        positionMap_[std::size_t(p)] = p <= kVerticalSlotRows ? kSlotPositionBase + p - 1 : p - 26;
    }
    for (int s = 0; s < core::kSlotCount; ++s) {
        slots_[std::size_t(s)].place = {0, h * s, w, cellHeight};
        slotTags_[std::size_t(s)] = s + 1;
    }
    for (int k = 0; k < core::kSheetCellCount; ++k) {
        TwipsBox& place = cells_[std::size_t(k)].place;
        if (k < kVerticalFirstColumnCells) {
            place = {0, h * (k + kVerticalSlotRows), w, cellHeight};
        } else {
            const int c = 1 + (k - kVerticalFirstColumnCells) / kGridRows;
            const int i = (k - kVerticalFirstColumnCells) % kGridRows;
            place = {w * c, h * i, w, cellHeight};
        }
        cellTags_[std::size_t(k)] = k + 26;
    }
}

// Starts by undoing a former key view, so a call with another view number is enough to leave one.
// Views 8 and 9 put 36 labels into each of columns 1, 3, 5 and 7, with the clip cell of the same
// row to the right, and hide the other sheet cells.
void GridLayout::LayoutHotKeyMacroViews(int currentView, const std::vector<MacroEntry>& macros) {
    currentView_ = currentView;
    for (GridLabel& label : hotKeyLabels_) label.visible = false;
    for (CellPlace& cell : cells_) cell.visible = true;
    keyNote_.visible = false;
    for (GridLabel& heading : macroHeadings_) heading.visible = false;
    for (GridLabel& heading : clipHeadings_) heading.visible = false;
    if (currentView != kHotKeyView && currentView != kMacroView) return;

    const QStringList names = hotKeyNames();
    for (int j = 0; j < int(hotKeyLabels_.size()); ++j) {
        GridLabel& label = hotKeyLabels_[std::size_t(j)];
        // Label 36 has j / 36 = 1 and stands on cell 125 + 36 = 161, the top of column 3.
        const int under = kLabelCellOffset[j / kLabelsPerColumn] + j;
        label.place = cells_[std::size_t(under)].place;
        label.visible = true;
        label.caption = currentView == kHotKeyView ? names.value(j) : QString();
        // Adding a column's 62 cells leads to the same row one column to the right: label 0 on
        // cell 37 points to clip cell 99.
        label.tag = currentView == kMacroView ? under + kGridRows : -1;
    }
    for (const auto& [first, last] : kHiddenRuns) {
        for (int k = first; k <= last; ++k) cells_[std::size_t(k)].visible = false;
    }
    keyNote_.visible = true;
    keyNote_.place = {0, cells_[1].place.Top, metrics_.CellWidth,
                      kKeyNoteHeight * cellControlHeight_ / kCellHeight};
    keyNote_.caption = QStringLiteral("These clips are only activated when you switch back to another view.");
    if (currentView != kMacroView) return;

    for (int k = 0; k < 4; ++k) {
        // The top label of each label column gives way to a heading. Its tag, set in the loop
        // above, still leads to the clip cell beside it, which the second heading replaces.
        GridLabel& first = hotKeyLabels_[std::size_t(k * kLabelsPerColumn)];
        first.visible = false;
        macroHeadings_[std::size_t(k)] = {true, first.place, QStringLiteral("Macro"), -1};
        const int clipCell = first.tag;  // cells 99, 223, 347, 471
        cells_[std::size_t(clipCell)].visible = false;
        clipHeadings_[std::size_t(k)] = {true, cells_[std::size_t(clipCell)].place, QStringLiteral("Clip"),
                                         -1};
    }
    for (const MacroEntry& macro : macros) {
        const int label = macro.label > 0 ? macro.label : core::HotKeyLabelIndex(macro.cell);
        if (label <= 0 || label >= int(hotKeyLabels_.size())) continue;  // nothing to show it on
        GridLabel& target = hotKeyLabels_[std::size_t(label)];
        QString abbreviation = macro.abbreviation;
        while (abbreviation.endsWith(QLatin1Char(' '))) abbreviation.chop(1);
        target.caption = abbreviation;
        target.tag = macro.cell;
    }
}

// Changes the stored places, so place() and hitTest() follow at once. A label of 390 with a pixel
// of 15 shifts by 375: a cell at 2280, 2280 wide, goes to 2655 with a width of 1905, its right
// edge unmoved.
void GridLayout::ShowSlotNumberLabels(double labelWidth) {
    if (numbersShown_ || !laidOut()) return;
    numbersShown_ = true;
    numberWidth_ = labelWidth;
    const double shift = labelWidth - pixel_;
    for (CellPlace& slot : slots_) {
        slot.place.Left += shift;
        slot.place.Width -= shift;
    }
    for (CellPlace& cell : cells_) {
        cell.place.Left += shift;
        cell.place.Width -= shift;
    }
}

// After a new layout the flag is already down and the places are unshifted; taking the shift off
// then would push the cells out to the left.
void GridLayout::HideSlotNumberLabels() {
    if (!numbersShown_) return;
    numbersShown_ = false;
    const double shift = numberWidth_ - pixel_;
    for (CellPlace& slot : slots_) {
        slot.place.Left -= shift;
        slot.place.Width += shift;
    }
    for (CellPlace& cell : cells_) {
        cell.place.Left -= shift;
        cell.place.Width += shift;
    }
}

TwipsBox GridLayout::slotNumberPlace(int position) const {
    const std::optional<CellRef> cell = cellAt(position);
    if (!cell || !numbersShown_) return {};
    const TwipsBox place = this->place(*cell);
    return {place.Left - (numberWidth_ - pixel_), place.Top, numberWidth_, place.Height};
}

int GridLayout::PositionMap(int position) const {
    // The map starts out filled with zeros, which without a layout would read as sheet cell 0.
    if (position < 1 || position > kGridPositions || !laidOut()) return -1;
    return positionMap_[std::size_t(position)];
}

std::optional<CellRef> GridLayout::cellAt(int position) const {
    const int value = PositionMap(position);
    if (value < 0) return std::nullopt;
    if (value >= kSlotPositionBase) return CellRef{CellGrid::ClipboardSlots, value - kSlotPositionBase};
    return CellRef{CellGrid::Sheet, value};
}

const GridLayout::CellPlace* GridLayout::find(CellRef cell) const {
    if (cell.grid == CellGrid::ClipboardSlots && cell.index >= 0 && cell.index < core::kSlotCount)
        return &slots_[std::size_t(cell.index)];
    if (cell.grid == CellGrid::Sheet && cell.index >= 0 && cell.index < core::kSheetCellCount)
        return &cells_[std::size_t(cell.index)];
    return nullptr;
}

int GridLayout::positionOf(CellRef cell) const {
    if (!laidOut() || !find(cell)) return 0;
    return cell.grid == CellGrid::ClipboardSlots ? slotTags_[std::size_t(cell.index)]
                                                 : cellTags_[std::size_t(cell.index)];
}

// The letter's share comes off at reading time and is not stored, so a letter outlives a new
// layout and hiding it needs no undo.
TwipsBox GridLayout::place(CellRef cell) const {
    const CellPlace* found = find(cell);
    if (!found) return {};
    TwipsBox box = found->place;
    const int position = positionOf(cell);
    if (position > 0 && letterAtPosition_[std::size_t(position)] >= 0) {
        box.Left += letterWidth_;
        box.Width -= letterWidth_;
    }
    return box;
}

// Keeps two tables that must mirror each other, label to position and position to label. A label
// that moves frees its old position, and one already standing at the new position is hidden, so a
// cell carries at most one letter. The last width given counts for all letters.
void GridLayout::ShowLetter(int label, int position, double width) {
    if (label < 0 || label >= kLetterLabels || position < 1 || position > kGridPositions) return;
    letterWidth_ = width;
    int& at = letterPositions_[std::size_t(label)];
    if (at > 0) letterAtPosition_[std::size_t(at)] = -1;
    const int other = letterAtPosition_[std::size_t(position)];
    if (other >= 0) letterPositions_[std::size_t(other)] = 0;
    at = position;
    letterAtPosition_[std::size_t(position)] = label;
}

void GridLayout::HideLetters() {
    letterPositions_.fill(0);
    letterAtPosition_.fill(-1);
}

// Reads the stored place and not place(), which has already given up its left part; the label
// fills exactly that gap. A hidden cell hides its letter too.
TwipsBox GridLayout::letterPlace(int label) const {
    if (label < 0 || label >= kLetterLabels) return {};
    const int position = letterPositions_[std::size_t(label)];
    const std::optional<CellRef> cell = position > 0 ? cellAt(position) : std::nullopt;
    const CellPlace* found = cell ? find(*cell) : nullptr;
    if (!found || !found->visible) return {};
    return {found->place.Left, found->place.Top, letterWidth_, found->place.Height};
}

bool GridLayout::visible(CellRef cell) const {
    const CellPlace* found = find(cell);
    return found && found->visible && laidOut();
}

// Tries the labels first, since the cells beneath them are hidden and would give nothing. The cell
// then follows by division: with a pitch of 2280 x 225 the point (2300, 230) is column 1, row 2,
// position 64.
GridLayout::Hit GridLayout::hitTest(QPointF point) const {
    Hit hit;
    // Negative values must go first, because the conversion to int cuts toward zero and would turn
    // a point just outside into column 0 or row 1.
    if (!laidOut() || point.x() < 0 || point.y() < 0) return hit;
    for (std::size_t k = 0; k < hotKeyLabels_.size(); ++k) {
        const GridLabel& label = hotKeyLabels_[k];
        if (label.visible && point.x() >= label.place.Left && point.x() < label.place.right() &&
            point.y() >= label.place.Top && point.y() < label.place.bottom()) {
            hit.kind = Hit::Kind::HotKeyLabel;
            hit.label = int(k);
            return hit;
        }
    }
    const int column = int(point.x() / metrics_.CellWidth);
    const int row = int(point.y() / metrics_.CellHeight) + 1;
    if (column >= kGridColumns || row > kGridRows) return hit;
    const int position = gridPosition(column, row);
    const std::optional<CellRef> cell = cellAt(position);
    if (!cell || !visible(*cell)) return hit;
    const TwipsBox cellPlace = place(*cell);
    if (point.x() >= cellPlace.Left) {
        hit.kind = Hit::Kind::Cell;
        hit.cell = *cell;
    } else if (numbersShown_) {
        hit.kind = Hit::Kind::Number;
    }
    hit.position = position;
    return hit;
}

// The index must be a valid sheet cell. The edges can be compared exactly, as the cells of a
// column get theirs from the same product and shift; in the vertical arrangement cell 100 gives 99
// and 160.
std::pair<int, int> GridLayout::columnRun(int sheetCell) const {
    const auto left = [this](int k) { return cells_[std::size_t(k)].place.Left; };
    int first = sheetCell;
    while (first > 0 && left(first - 1) == left(sheetCell)) --first;
    int last = sheetCell;
    while (last < core::kSheetCellCount - 1 && left(last + 1) == left(sheetCell)) ++last;
    return {first, last};
}

int GridLayout::rowCount() const {
    return currentView_ == kHotKeyView || currentView_ == kMacroView ? kKeyViewRows : kGridRows;
}

// The order is the label index: 36 keys under three prefixes fill 0..107 and three rows of 12
// function keys fill 108..143, so label 36 is "Alt + A" and label 120 "Ctrl + F1".
QStringList hotKeyNames() {
    QStringList keys;
    for (char c = 'A'; c <= 'Z'; ++c) keys.append(QString(QLatin1Char(c)));
    for (char c = '0'; c <= '9'; ++c) keys.append(QString(QLatin1Char(c)));
    QStringList names;
    for (const char* prefix : {"Ctrl + ", "Alt + ", "Ctrl + Alt + "}) {
        for (const QString& key : keys) names.append(QLatin1String(prefix) + key);
    }
    for (const char* prefix : {"F", "Ctrl + F", "Alt + F"}) {
        for (int f = 1; f <= 12; ++f) names.append(QLatin1String(prefix) + QString::number(f));
    }
    return names;
}

namespace {

// The length the fit keeps, over the width of each leading part of the text.
template <typename WidthOfFirst>
qsizetype fittedLength(const QString& text, double cellWidth, const WidthOfFirst& widthOfFirst) {
    // A text that fits may use the full width; the margin counts only once something must be cut.
    if (widthOfFirst(text.size()) < cellWidth) return text.size();
    // The lengths the cut may stop at: never inside a surrogate pair, never below 10.
    QVarLengthArray<qsizetype, 64> cuts;
    for (qsizetype length = kMinimumFitLength; length < text.size(); ++length) {
        if (text[length].isLowSurrogate() && text[length - 1].isHighSurrogate()) continue;
        cuts.push_back(length);
    }
    // Cutting one character at a time from the end stops at the longest text narrower than
    // the cell less the margin; the width grows with the length, so a halving search finds it.
    const double limit = cellWidth - kFitMargin;
    qsizetype low = 0;
    qsizetype high = qsizetype(cuts.size());  // cuts[low..high) still open; all beyond high too wide
    // At the end, low is the number of cuts that fit. With 20 characters of 120 twips in a cell of
    // 2280 the limit is 2220; the search tries 15, 18 and 19 characters, stops at low = 9 and
    // returns cuts[8], which is 18.
    while (low < high) {
        const qsizetype middle = (low + high) / 2;
        if (widthOfFirst(cuts[middle]) < limit) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    // No cut is narrow enough, so the shortest is taken although it is too wide; a text of 10
    // units or fewer has no cuts and stays whole.
    if (low == 0) return cuts.empty() ? text.size() : cuts.front();
    return cuts[low - 1];
}

}  // namespace

QString FitCellCaption(const QString& text, double cellWidth,
                       const std::function<double(const QString&)>& textWidth) {
    return text.left(
        fittedLength(text, cellWidth, [&](qsizetype length) { return textWidth(text.left(length)); }));
}

qsizetype FittedCaptionLength(const QString& text, double cellWidth, std::span<const double> widthOfFirst) {
    // A table of another size can't be indexed by length, so the whole text is kept.
    if (qsizetype(widthOfFirst.size()) != text.size() + 1) return text.size();
    return fittedLength(text, cellWidth, [&](qsizetype length) { return widthOfFirst[std::size_t(length)]; });
}

}  // namespace ovanta::main_window
