#pragma once

#include <QPoint>

#include <array>
#include <memory>

#include "core/store/clip_moves.h"
#include "main_window/floating_column_drags.h"

namespace ovanta::core {
struct AppState;
}

namespace ovanta::main_window {
class CellDrops;
class ColumnDrops;
class DropWindow;
class EditWindowPort;
class FloatingColumn;
}  // namespace ovanta::main_window

namespace ovanta::app {

// What the cell moves know of the program's state: the shown sheet, the macro view, and
// whether deleted clips are removed for good.
core::MoveContext moveContextOf(const core::AppState& app);

struct ProgramColumnDragsParts {
    core::AppState& app;
    // Made with the store, once the program starts.
    std::unique_ptr<core::ClipMoves>& moves;
    std::unique_ptr<main_window::CellDrops>& drops;
    std::unique_ptr<main_window::ColumnDrops>& columnDrops;
    main_window::EditWindowPort& mainWindow;
    // The main window's drop side: its cells' changes and the messages of a move.
    main_window::DropWindow& dropWindow;
    main_window::FloatingColumn& column;
};

// The drags between the floating column and the main window: the drag list, the column's drops
// from either window, and the main window's drops of the column's clips.
class ProgramColumnDrags : public main_window::ColumnDragHost {
public:
    explicit ProgramColumnDrags(ProgramColumnDragsParts parts) : p_(parts) {}

    // ColumnDragHost
    void DragStarted(const QList<core::MoveEntry>& cells) override;
    bool DropOnMainWindow(QPoint screenPixels, int dragButton) override;
    void DropOnColumn(int cell, const main_window::ColumnDrag& drag) override;
    void ShowMoveResult(const core::MoveResult& result) override;

    // A drag begun in the main window ends at `screenPixels`: true when a cell of the open
    // column was there and took it.
    bool DropFromMainWindow(QPoint screenPixels, int dragButton, std::array<int, 2> startScroll);
    // A drag begun in the main window moves to `screenPixels`: true when the open column's
    // window is there and takes the drag over.
    bool DragOverFromMainWindow(QPoint screenPixels);

private:
    ProgramColumnDragsParts p_;
};

}  // namespace ovanta::app
