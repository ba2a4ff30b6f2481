/*
 * Carries clip drags between the floating column and the main window. Drags begun in the column
 * arrive through the ColumnDragHost methods, those begun in the main window through
 * DragOverFromMainWindow and DropFromMainWindow, which ends in DropOnColumn. The move context is
 * read at each drop, so it reflects the view and settings of that moment.
 */
#include "app/program_column_drags.h"

#include "core/store/app_state.h"
#include "main_window/cell_drops.h"
#include "main_window/edit_window.h"
#include "main_window/edit_window_port.h"
#include "main_window/floating_column.h"
#include "main_window/floating_column_drops.h"

namespace ovanta::app {

core::MoveContext moveContextOf(const core::AppState& app) {
    constexpr int kMacroView = 9;
    // The two `CurrentView` members differ: the sheet comes from the view record, the macro view
    // from a number in the settings record, where 9 gives true and 8 false.
    return {.shownSheet = app.Views.CurrentView.Sheet,
            .macroView = app.Settings.Record.CurrentView == kMacroView,
            .noRecycle = app.Settings.Record.NoRecycle != 0};
}

void ProgramColumnDrags::DragStarted(const QList<core::MoveEntry>& cells) {
    if (p_.moves) p_.moves->DragList() = cells;
}

bool ProgramColumnDrags::DropOnMainWindow(QPoint screenPixels, int dragButton) {
    main_window::EditWindow* window = p_.mainWindow.window();
    if (!window || !p_.moves || !p_.drops || !window->isVisible()) return false;
    const std::optional<core::CellRef> cell = window->cellAtScreen(screenPixels);
    // Only sheet cells take a column clip; a drop on a clipboard slot or between cells is refused.
    if (!cell || cell->grid != core::CellGrid::Sheet) return false;
    // The clips come from the open column's folder.
    QString folder = p_.column.FloatingColumnFolder();
    while (folder.endsWith(u'/')) folder.chop(1);
    // Set before the drop runs, with trailing slashes removed: "/a/b//" becomes "/a/b".
    p_.moves->folders().clips.floatingColumnFolder = folder;
    p_.drops->LibFrame_DragDrop(cell->index, dragButton, moveContextOf(p_.app));
    return true;
}

void ProgramColumnDrags::DropOnColumn(int cell, const main_window::ColumnDrag& drag) {
    if (p_.columnDrops && p_.column.IsFloatingColumnOpen())
        p_.columnDrops->LibFrame_DragDrop(cell, drag, moveContextOf(p_.app));
}

void ProgramColumnDrags::ShowMoveResult(const core::MoveResult& result) {
    p_.dropWindow.ShowMoveResult(result);
}

bool ProgramColumnDrags::DragOverFromMainWindow(QPoint screenPixels) {
    return p_.column.IsFloatingColumnOpen() && p_.column.dragPassesOver(screenPixels);
}

bool ProgramColumnDrags::DropFromMainWindow(QPoint screenPixels, int dragButton,
                                            std::array<int, 2> startScroll) {
    if (!p_.column.IsFloatingColumnOpen()) return false;
    const int cell = p_.column.cellAtScreen(screenPixels);
    // A negative index means no cell lies under the point.
    if (cell < 0) return false;
    DropOnColumn(cell, {dragButton, false, startScroll});
    return true;
}

}  // namespace ovanta::app
