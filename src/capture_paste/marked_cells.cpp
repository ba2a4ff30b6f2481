#include "capture_paste/marked_cells.h"

#include <algorithm>

#include "core/ports/cell_captions_port.h"
#include "core/ports/delete_confirmation_port.h"
#include "core/ports/floating_column_port.h"
#include "core/ports/main_window_frame_port.h"
#include "core/store/app_state.h"

namespace ovanta::capture_paste {

int gridCellCount(int grid) {
    switch (grid) {
        case kGridSlots:
            return core::kSlotCount;
        case kGridSheet:
            return core::kSheetCellCount;
        default:
            return core::kColumnCellCount;
    }
}

core::CellGrid cellGridOf(int grid) {
    switch (grid) {
        case kGridSlots:
            return core::CellGrid::ClipboardSlots;
        case kGridSheet:
            return core::CellGrid::Sheet;
        default:
            return core::CellGrid::FloatingColumn;
    }
}

core::ClipFileSet gridCellFiles(const GridFolders& folders, int grid, int cell) {
    switch (grid) {
        case kGridSlots:
            return core::slotFiles(folders.clipsFolder, cell);
        case kGridSheet:
            return core::cellFiles(folders.sheetFolder, cell);
        default:
            return core::cellFiles(folders.floatingColumnFolder, cell);
    }
}

void RestoreMarkedCell(CellMarks& marks, MarkedGrids grids, const HighlightColours& highlight) {
    ShownCell& shown = marks.LastShownCell;
    if (shown.SavedBackColor == highlight.back) return;
    const bool gridThere = shown.Grid == kGridSlots || shown.Grid == kGridSheet ||
                           (shown.Grid == kGridFloatingColumn && grids.floatingColumn.IsFloatingColumnOpen());
    if (gridThere && shown.Cell >= 0 && shown.Cell < gridCellCount(shown.Grid)) {
        const core::CellRef ref{cellGridOf(shown.Grid), shown.Cell};
        grids.cells.SetCellBackColor(ref, shown.SavedBackColor);
        grids.cells.SetCellForeColor(ref, 0);
    }
    shown.Grid = 0;
}

void RestoreHighlightedCells(CellMarks& marks, core::AppState& state, MarkedGrids grids) {
    const int grid = state.MarkedGrid;
    if (grid == kGridSlots || grid == kGridSheet || grid == kGridFloatingColumn) {
        const bool gridThere = grid != kGridFloatingColumn || grids.floatingColumn.IsFloatingColumnOpen();
        for (int cell = 0; gridThere && cell < gridCellCount(grid); ++cell) {
            const CellMark& mark = marks.Mark[std::size_t(cell)];
            if (!mark.Marked) continue;
            const core::CellRef ref{cellGridOf(grid), cell};
            grids.cells.SetCellBackColor(ref, mark.SavedBackColor);
            grids.cells.SetCellForeColor(ref, 0);
        }
    }
    marks.Mark.fill({});
    state.MarkedGrid = kNoGrid;
    marks.MarkedCount = 0;
    state.DragStartCell = -1;
    state.DragStartPos = -1;
}

void markCell(CellMarks& marks, core::AppState& state, MarkedGrids grids, int grid, int cell,
              const HighlightColours& highlight) {
    if (cell < 0 || cell >= gridCellCount(grid)) return;
    if (state.MarkedGrid != grid) {
        RestoreHighlightedCells(marks, state, grids);
        state.MarkedGrid = grid;
    }
    CellMark& mark = marks.Mark[std::size_t(cell)];
    if (mark.Marked) return;
    const core::CellRef ref{cellGridOf(grid), cell};
    mark.Marked = true;
    mark.SavedBackColor = grids.cells.CellBackColor(ref);
    grids.cells.SetCellBackColor(ref, highlight.back);
    grids.cells.SetCellForeColor(ref, highlight.text);
    ++marks.MarkedCount;
}

QString clearSlotsQuestion(int markedCount) {
    if (markedCount > 1) return QStringLiteral("Permanently delete these %1 clips?").arg(markedCount);
    return QStringLiteral("Permanently delete this clip?");
}

bool ClearClipboardSlots(int slot, bool ask, const ClearSlotsSettings& settings, CellMarks& marks,
                         core::AppState& state, MarkedGrids grids, core::MainWindowFramePort& mainWindow,
                         core::DeleteConfirmationPort& question, const HighlightColours& highlight,
                         const ClearSlotsHooks& hooks) {
    if (hooks.clearLastCapturedText) hooks.clearLastCapturedText();
    RestoreMarkedCell(marks, grids, highlight);
    RestoreHighlightedCells(marks, state, grids);
    const int used = std::min(settings.lastSlotIndex, core::kSlotCount - 1);
    for (int s = 0; s <= used; ++s) markCell(marks, state, grids, kGridSlots, s, highlight);
    state.MarkedGrid = kGridSlots;

    if (ask && settings.noRecycle && !settings.skipDeleteConfirm) {
        const core::TwipsBox window = mainWindow.Geometry();
        const core::TwipsBox cell = grids.cells.CellRect({core::CellGrid::ClipboardSlots, slot});
        const core::TwipsPoint place{window.Left + cell.Left + 180, window.Top + cell.Top + 1000};
        if (hooks.playExclamation) hooks.playExclamation();
        if (!question.ShowConfDelForm(clearSlotsQuestion(marks.MarkedCount), place)) return false;
    }

    if (hooks.setBusyPointer) hooks.setBusyPointer(true);
    QList<int> slotList;
    for (int s = 0; s < core::kSlotCount; ++s)
        if (marks.marked(s)) slotList << s;
    if (slotList.isEmpty()) slotList << slot;
    RestoreHighlightedCells(marks, state, grids);
    if (hooks.deleteSlots) hooks.deleteSlots(slotList);
    if (hooks.setBusyPointer) hooks.setBusyPointer(false);
    if (hooks.putOwnClipboardMarker) hooks.putOwnClipboardMarker();
    return true;
}

}  // namespace ovanta::capture_paste
