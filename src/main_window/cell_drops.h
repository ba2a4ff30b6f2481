#pragma once

#include <QByteArray>
#include <QList>
#include <QPointF>
#include <QSizeF>
#include <QStringList>
#include <QStringView>

#include <optional>

#include "core/ports/port_types.h"
#include "core/store/clip_moves.h"
#include "main_window/blank_cells.h"
#include "main_window/confirmation_dialogs.h"

namespace ovanta::platform {
class FileSystem;
}

namespace ovanta::main_window {

// What a drop on a sheet cell asks of the main window.
class DropWindow {
public:
    virtual ~DropWindow() = default;

    // The shown sheet's 533 captions.
    virtual QStringList SheetCaptions() = 0;
    // OverwriteForm over the drop cell.
    virtual OverwriteAnswer AskOverwrite(int cell) = 0;
    // Edit.InsertBlank: the cell that took up the shift, or a full sheet, or a file that could
    // not move (already reported, nothing shifted).
    virtual BlankResult InsertBlank(int cell) = 0;
    // A style-48 message.
    virtual void ShowMessage(const QString& text) = 0;
    // PasteWarn for `count` clips.
    virtual void WarnTooFewCells(int count) = 0;
    // The hourglass and the frozen drawing while the cells change.
    virtual void SetDropBusy(bool busy) = 0;
    // The cells a move or copy changed, and its message.
    virtual void ShowMoveResult(const core::MoveResult& result) = 0;
    virtual void SetCellLook(int cell, const QString& caption, core::ColorRef colour) = 0;
};

// The messages of a refused drop, exactly as the user reads them.
namespace drop_message {
inline constexpr char kDeletedSheet[] = "You cannot drag clips to the deleted clips sheet";
inline constexpr char kHistorySheet[] = "You cannot drag clips to the clipboard history sheet sheet";
inline constexpr char kFloatingColumns[] = "Cannot overwrite floating columns!";
inline constexpr char kSheetFull[] = "Sheet full - Unable to insert";
}  // namespace drop_message

// Edit.LibFrame_DragDrop: the cells a drag carries (ClipMoves::DragList) dropped on a sheet
// cell of the shown sheet. The left button moves them, any other copies; a single clip on a
// filled cell overwrites it or is inserted there.
class CellDrops {
public:
    CellDrops(platform::FileSystem& files, core::ClipMoves& moves, DropWindow& window);

    void LibFrame_DragDrop(int index, int dragButton, const core::MoveContext& context);

private:
    bool carriesColumn(int source, int cell);
    void overwrite(int index, bool move, const core::MoveContext& context);
    void dropFrom(int index, bool move, const core::MoveContext& context);

    platform::FileSystem& files_;
    core::ClipMoves& moves_;
    DropWindow& window_;
};

// The description of an overwritten cell, in the long Unicode layout whatever its form was:
// its head (the preview text or thumbnail before the trailer), the carried clip's note, then
// the cell's own name and colour; the clip's origin mark stays. A file too short for the
// trailer it claims has no head to keep and starts again with 20 blanks.
QByteArray overwrittenDescription(const QByteArray& file, QStringView note, QStringView name, qint32 colour);

// After InsertBlank made `cell` empty by shifting the cells towards `absorbing`, the entries
// of `sheet` inside the shifted run follow their clips.
void followInsertedBlank(QList<core::MoveEntry>& list, int sheet, int cell, int absorbing);

// OverwriteForm's top-left: at the drop cell, moved left and up so as not to pass the main
// window's right and bottom edges (screen twips).
core::TwipsPoint overwritePlace(core::TwipsPoint cellTopLeft, const core::TwipsBox& dialog,
                                const core::TwipsBox& window);

}  // namespace ovanta::main_window
