/*
 * Carries out a drop on a column cell: it filters out drops that must do nothing, asks what to do
 * about a filled cell, and hands the file work to ClipMoves. An empty cell goes straight to
 * dropOnEmpty(); a filled one is either overwritten or first freed by shifting its neighbours,
 * after which it is treated as empty. The drag list inside moves_ is shared by all steps and must
 * name the cells where the clips lie at that moment. The column folder is set in moves_ before any
 * clip is moved.
 */
#include "main_window/floating_column_drops.h"

#include <algorithm>

#include "core/formats/clip_description.h"
#include "core/formats/colours.h"
#include "core/store/clip_files.h"
#include "core/store/clip_store_paths.h"
#include "core/store/clip_transfer.h"
#include "main_window/cell_drops.h"
#include "main_window/click_road.h"
#include "main_window/floating_column_blank.h"
#include "platform/file_system.h"

namespace ovanta::main_window {

using core::MoveEntry;
using core::MoveOutcome;
using core::MoveResult;

namespace {

// Removes every trailing slash, so "a/b//" becomes "a/b".
QString withoutSlash(QString folder) {
    while (folder.endsWith(u'/')) folder.chop(1);
    return folder;
}

// The hourglass and the frozen drawing, given back on every way out.
class ColumnDropBusy {
public:
    explicit ColumnDropBusy(ColumnDropWindow& window) : window_(window) { window_.SetDropBusy(true); }
    ~ColumnDropBusy() { window_.SetDropBusy(false); }
    // A copy would end the busy state a second time when destroyed, while the first object still
    // needs it.
    ColumnDropBusy(const ColumnDropBusy&) = delete;
    ColumnDropBusy& operator=(const ColumnDropBusy&) = delete;

private:
    ColumnDropWindow& window_;
};

}  // namespace

ColumnDrops::ColumnDrops(platform::FileSystem& files, core::ClipMoves& moves, ColumnDropWindow& window)
    : files_(files), moves_(moves), window_(window) {}

bool ColumnDrops::carriesColumn(const MoveEntry& entry) {
    if (entry.Source == core::kSourceSlots || entry.Source == core::kSourceFloatingColumn) return false;
    return core::folderHoldsFiles(files_, moves_.folders().columnFolder(entry.Source, entry.Cell)).value;
}

void ColumnDrops::LibFrame_DragDrop(int index, const ColumnDrag& drag, const core::MoveContext& context) {
    // Only a drag that began in the main window moved its scroll bars.
    if (drag.mainWindowScroll) window_.RestoreMainScroll(*drag.mainWindowScroll);
    // The scroll is given back before these checks, so a sweep or a refused drop restores it too.
    if (drag.selectionSweep || drag.dragButton == 0) return;
    // A reference, not a copy: the correction after an inserted blank must reach the list that
    // moves_ works from.
    QList<MoveEntry>& dragged = moves_.DragList();
    if (index < 0 || index >= core::kColumnCellCount || dragged.isEmpty()) return;
    // One such clip refuses the whole drag, before any file has changed.
    if (std::any_of(dragged.cbegin(), dragged.cend(), [&](const MoveEntry& e) { return carriesColumn(e); })) {
        window_.ShowRefusal(QString::fromLatin1(kColumnIntoColumnDrag));
        return;
    }
    // The moves work in the column that is open now.
    moves_.folders().clips.floatingColumnFolder = withoutSlash(window_.ColumnFolder());
    const bool move = drag.dragButton == mouse::Left;
    QStringList captions = window_.ColumnCaptions();
    if (!captions.value(index).isEmpty()) {
        if (dragged.size() != 1) return;  // several clips never land on a filled cell
        const MoveEntry carried = dragged.front();
        // A clip dropped on its own cell changes nothing and raises no question.
        if (carried.Source == core::kSourceFloatingColumn && carried.Cell == index) return;
        switch (window_.AskOverwrite(index)) {
            case OverwriteAnswer::Cancel:
                return;
            case OverwriteAnswer::Overwrite:
                overwrite(index, move, captions, context);
                return;
            case OverwriteAnswer::Insert: {
                // The captions follow the shift, but the drag list does not. For a drop on 3 with
                // 7 empty, clips 3 to 6 move to 4 to 7, so a clip dragged from column cell 5 now
                // lies in 6 and its entry has to follow.
                const ColumnBlank blank = InsertColumnBlank(files_, window_.ColumnFolder(), captions, index);
                // Two cases end here: a full column, which has no error and gets no message, and a
                // failed rename, after which some clips may already have moved, hence the reload.
                if (!blank.changed) {
                    if (blank.error != platform::FileError::None) {
                        MoveResult failed;
                        failed.outcome = MoveOutcome::Failed;
                        failed.fault = {blank.error, window_.ColumnFolder()};
                        window_.ShowMoveResult(failed);
                    }
                    window_.ReloadList();
                    return;  // a full column stays as it is
                }
                // The dragged clip may itself have moved one place.
                followInsertedBlank(dragged, core::kSourceFloatingColumn, index, blank.absorbing);
                break;
            }
        }
    }
    dropOnEmpty(index, move, captions, context);
}

void ColumnDrops::dropOnEmpty(int index, bool move, const QStringList& captions,
                              const core::MoveContext& context) {
    const ColumnDropBusy busy(window_);
    // A move frees the cells its clips leave in this column; a copy warns when room is short.
    const MoveResult result = moves_.DropClipsToColumn(index, captions, move, context);
    // Too little room gets its own warning in place of the result message, and the list is not
    // reloaded.
    if (result.outcome == MoveOutcome::TooFewCells) {
        window_.WarnTooFewCells(result.clipCount);
        return;
    }
    window_.ShowMoveResult(result);
    window_.ReloadList();
}

void ColumnDrops::overwrite(int index, bool move, const QStringList& captions,
                            const core::MoveContext& context) {
    const MoveEntry carried = moves_.DragList().front();
    core::ClipFiles clipFiles(files_);
    // The source clip's note is read before anything moves, then padded with spaces or cut to
    // exactly kSourceChars characters.
    const QString note =
        clipFiles.ReadClipNote(moves_.folders().sourceFiles(carried.Source, carried.Cell).description)
            .leftJustified(core::kSourceChars, u' ', true);
    const QString description = core::cellFiles(window_.ColumnFolder(), index).description;
    qint32 colour = core::kWhite;
    // The cell's old name and colour must be read now, since the drop replaces this description
    // file.
    QString name = clipFiles.ReadClipDescription(description, colour);
    if (name.isEmpty()) name = captions.value(index);

    const ColumnDropBusy busy(window_);
    // A move takes its clips up first; if that fails, the target cell has not been touched yet.
    if (move) {
        const MoveResult held = moves_.HoldDraggedClips(context);
        window_.ShowMoveResult(held);
        if (!held.ok()) {
            window_.ReloadList();
            return;
        }
    }
    // Only this copy shows the cell as empty, which lets the drop accept it. The index is within
    // the list, because its caption was found not empty.
    QStringList free = captions;
    free[index].clear();
    // Passed as a copy even for a move, whose clips the hold above has already taken up.
    const MoveResult dropped = moves_.DropClipsToColumn(index, free, false, context);
    window_.ShowMoveResult(dropped);
    if (dropped.ok()) {
        // The description is read again because it now belongs to the dropped clip; the old name
        // and colour and the source note are then written into it.
        const platform::FileResult<QByteArray> bytes = files_.readFile(description);
        const platform::FileError written = files_.writeFileAtomic(
            description, overwrittenDescription(bytes.ok() ? bytes.value : QByteArray(), note, name, colour));
        if (written != platform::FileError::None) {
            MoveResult failed;
            failed.outcome = MoveOutcome::Failed;
            failed.fault = {written, description};
            window_.ShowMoveResult(failed);
        }
    }
    window_.ReloadList();
}

}  // namespace ovanta::main_window
