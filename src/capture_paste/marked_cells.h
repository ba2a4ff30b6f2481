#pragma once

#include <QList>
#include <QString>

#include <array>
#include <functional>

#include "core/ports/port_types.h"
#include "core/store/clip_store_paths.h"

namespace ovanta::core {
struct AppState;
class CellCaptionsPort;
class DeleteConfirmationPort;
class FloatingColumnPort;
class MainWindowFramePort;
}  // namespace ovanta::core

namespace ovanta::capture_paste {

// The multi-selection of one grid's cells, which the multi-clip operations work on. The grid
// that holds it is AppState::MarkedGrid: 1 the clipboard slots, 2 the sheet, 3 the floating
// column, -1 none.
inline constexpr int kGridSlots = 1;
inline constexpr int kGridSheet = 2;
inline constexpr int kGridFloatingColumn = 3;
inline constexpr int kNoGrid = -1;

struct CellMark {
    bool Marked = false;
    core::ColorRef SavedBackColor = 0;  // the cell's colour before it was painted as marked
};

// The one cell painted in the preview colour while the mouse rests on it.
struct ShownCell {
    int Cell = 0;
    int Grid = 0;  // 0 none
    core::ColorRef SavedBackColor = 0;
};

struct CellMarks {
    std::array<CellMark, core::kSheetCellCount> Mark{};
    int MarkedCount = 0;
    ShownCell LastShownCell;

    bool marked(int cell) const {
        return cell >= 0 && cell < core::kSheetCellCount && Mark[std::size_t(cell)].Marked;
    }
};

// The cells of a grid: 25 slots, 533 sheet cells, 62 floating-column cells (any other value
// counts as the floating column).
int gridCellCount(int grid);
core::CellGrid cellGridOf(int grid);

// The folders whose files the marked cells of each grid name.
struct GridFolders {
    QString clipsFolder;           // the clipboard slots
    QString sheetFolder;           // the current sheet
    QString floatingColumnFolder;  // the open floating column
};
core::ClipFileSet gridCellFiles(const GridFolders& folders, int grid, int cell);

// The system's selection colours, as marked cells are painted.
struct HighlightColours {
    core::ColorRef back = 0xD77800;  // 0x00BBGGRR
    core::ColorRef text = 0xFFFFFF;
};

// The grids that marks are painted on: their cells, and the floating column, whose cells count
// only while it is open.
struct MarkedGrids {
    core::CellCaptionsPort& cells;
    core::FloatingColumnPort& floatingColumn;
};

// The cell left in the preview colour gets its own colour back, unless its saved colour is
// the selection's (the selection gives it back).
void RestoreMarkedCell(CellMarks& marks, MarkedGrids grids, const HighlightColours& highlight);

// Ends the selection; every marked cell gets its colour back.
void RestoreHighlightedCells(CellMarks& marks, core::AppState& state, MarkedGrids grids);

// Marks one cell of the grid and paints it as marked (a selection of another grid ends first).
void markCell(CellMarks& marks, core::AppState& state, MarkedGrids grids, int grid, int cell,
              const HighlightColours& highlight);

// The question asked before the used slots are deleted for good.
QString clearSlotsQuestion(int markedCount);

struct ClearSlotsSettings {
    int lastSlotIndex = -1;  // the highest used slot
    bool noRecycle = false;  // deleted clips are removed for good
    bool skipDeleteConfirm = false;
};

struct ClearSlotsHooks {
    std::function<void()> clearLastCapturedText;
    std::function<void()> playExclamation;
    // Deletes the listed slots (into the deleted-clips sheet unless removed for good) and
    // refreshes the slots.
    std::function<void(const QList<int>& slotList)> deleteSlots;
    std::function<void(bool)> setBusyPointer;
    std::function<void()> putOwnClipboardMarker;
};

// Marks every used slot and deletes them, asking first (under `slot`) when asked to and the
// clips would be removed for good. False when the question was answered "Cancel": the slots
// stay marked.
bool ClearClipboardSlots(int slot, bool ask, const ClearSlotsSettings& settings, CellMarks& marks,
                         core::AppState& state, MarkedGrids grids, core::MainWindowFramePort& mainWindow,
                         core::DeleteConfirmationPort& question, const HighlightColours& highlight,
                         const ClearSlotsHooks& hooks);

}  // namespace ovanta::capture_paste
