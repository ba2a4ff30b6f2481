#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

#include "core/store/clip_moves.h"
#include "main_window/confirmation_dialogs.h"

namespace ovanta::platform {
class FileSystem;
}

namespace ovanta::main_window {

// What a drop on a floating-column cell asks of the column and the main window.
class ColumnDropWindow {
public:
    virtual ~ColumnDropWindow() = default;

    // The open column's folder and its 62 captions.
    virtual QString ColumnFolder() = 0;
    virtual QStringList ColumnCaptions() = 0;
    // OverwriteForm with its top-left corner on the cell, kept inside the column window.
    virtual OverwriteAnswer AskOverwrite(int cell) = 0;
    // A style-48 message, the column leaving the topmost level while it shows.
    virtual void ShowRefusal(const QString& text) = 0;
    // PasteWarn for `count` clips, over the column's monitor.
    virtual void WarnTooFewCells(int count) = 0;
    // The hourglass and the frozen drawing of the column and the main window.
    virtual void SetDropBusy(bool busy) = 0;
    // The main window's cells a move changed, and the result's message.
    virtual void ShowMoveResult(const core::MoveResult& result) = 0;
    // The column's cells read again from their files.
    virtual void ReloadList() = 0;
    // The main window's scroll bars set back (vertical, horizontal).
    virtual void RestoreMainScroll(std::array<int, 2> scroll) = 0;
};

inline constexpr char kColumnIntoColumnDrag[] = "You cannot drag a floating column to a floating column!";

// The drag that ends over a column cell.
struct ColumnDrag {
    int dragButton = 0;  // the left button moves, any other copies
    bool selectionSweep = false;
    // The main window's scroll when the drag began there; none for a drag from the column.
    std::optional<std::array<int, 2>> mainWindowScroll;
};

// List.LibFrame_DragDrop: the clips a drag carries (ClipMoves::DragList) dropped on cell k of
// the open floating column. One clip on a filled cell overwrites it (keeping the cell's name and
// colour) or is inserted there; otherwise the cells from k on must have room for them all.
class ColumnDrops {
public:
    ColumnDrops(platform::FileSystem& files, core::ClipMoves& moves, ColumnDropWindow& window);

    void LibFrame_DragDrop(int index, const ColumnDrag& drag, const core::MoveContext& context);

private:
    bool carriesColumn(const core::MoveEntry& entry);
    void overwrite(int index, bool move, const QStringList& captions, const core::MoveContext& context);
    void dropOnEmpty(int index, bool move, const QStringList& captions, const core::MoveContext& context);

    platform::FileSystem& files_;
    core::ClipMoves& moves_;
    ColumnDropWindow& window_;
};

}  // namespace ovanta::main_window
