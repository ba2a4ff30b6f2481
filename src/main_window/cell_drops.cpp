/*
 * Carries out the drop of the dragged cells on a cell of the shown sheet. LibFrame_DragDrop
 * refuses the drop, asks the user or makes room, then goes on to dropFrom, or to overwrite when a
 * single clip replaces another. Both work through ClipMoves, whose DragList they share, and report
 * through DropWindow. The order in overwrite matters: the target's name and colour are read before
 * the drop and written back into the description after it.
 */
#include "main_window/cell_drops.h"

#include <algorithm>

#include "core/formats/clip_description.h"
#include "core/formats/colours.h"
#include "core/store/clip_files.h"
#include "core/store/clip_store_paths.h"
#include "core/store/clip_transfer.h"
#include "main_window/click_road.h"
#include "platform/file_system.h"

namespace ovanta::main_window {

using core::MoveEntry;
using core::MoveOutcome;
using core::MoveResult;

namespace {

constexpr qsizetype kRestartBlanks = 20;

// The hourglass and the frozen drawing, given back on every way out.
class DropBusy {
public:
    explicit DropBusy(DropWindow& window) : window_(window) { window_.SetDropBusy(true); }
    ~DropBusy() { window_.SetDropBusy(false); }
    DropBusy(const DropBusy&) = delete;
    DropBusy& operator=(const DropBusy&) = delete;

private:
    DropWindow& window_;
};

// The length of the trailer to replace; 0 when the file keeps no head.
qsizetype headLength(const QByteArray& file) {
    // The result is the count of leading bytes to keep. -1 marks a file shorter than the trailer
    // its form calls for, which the caller must tell apart from 0, a file that is all trailer.
    const qsizetype size = file.size();
    if (core::isUnicodeDescription(file, size)) {
        if (size >= core::kLongTrailerSize) return size - core::kLongTrailerSize;
        if (size >= core::kShortTrailerSize) return size - core::kShortTrailerSize;
        return -1;
    }
    // A bare picture has no trailer to cut, so the whole file is head and the new trailer goes
    // behind it.
    if (core::isBarePicture(file)) return size;
    if (size >= core::kAnsiTrailerSize) return size - core::kAnsiTrailerSize;
    return -1;
}

}  // namespace

QByteArray overwrittenDescription(const QByteArray& file, QStringView note, QStringView name, qint32 colour) {
    const qsizetype head = headLength(file);
    QByteArray result = head < 0 ? QByteArray(kRestartBlanks, ' ') : file.left(head);
    // The dropped clip's origin stays with it.
    result.append(core::longTrailer(note, name, colour, core::readClipTrailer(file).origin));
    return result;
}

void followInsertedBlank(QList<MoveEntry>& list, int sheet, int cell, int absorbing) {
    if (absorbing == cell) return;
    const int step = absorbing > cell ? 1 : -1;
    // Towards a later cell the run is cell .. absorbing - 1, towards an earlier one
    // absorbing + 1 .. cell.
    const int first = step > 0 ? cell : absorbing + 1;
    const int last = step > 0 ? absorbing - 1 : cell;
    // With cell 5 and absorbing 8 the run is 5 to 7, and an entry at 6 becomes 7. With absorbing 2
    // the run is 3 to 5, and an entry at 5 becomes 4.
    for (MoveEntry& entry : list) {
        if (entry.Source != sheet || entry.Cell < first || entry.Cell > last) continue;
        // NameCell has to be compared before Cell changes. It follows only when it names the
        // entry's own cell; one that names another cell stays as it is.
        if (entry.NameCell == entry.Cell) entry.NameCell += step;
        entry.Cell += step;
    }
}

core::TwipsPoint overwritePlace(core::TwipsPoint cellTopLeft, const core::TwipsBox& dialog,
                                const core::TwipsBox& window) {
    // With the window's right edge at 10000 and a dialog 3000 wide, a cell at 8000 gives 7000,
    // while a cell at 5000 stays at 5000.
    return {std::min(cellTopLeft.X, window.right() - dialog.Width),
            std::min(cellTopLeft.Y, window.bottom() - dialog.Height)};
}

CellDrops::CellDrops(platform::FileSystem& files, core::ClipMoves& moves, DropWindow& window)
    : files_(files), moves_(moves), window_(window) {}

bool CellDrops::carriesColumn(int source, int cell) {
    // Only sheet cells can have a floating column here, so for the other two sources the folder is
    // not looked up.
    if (source == core::kSourceSlots || source == core::kSourceFloatingColumn) return false;
    return core::folderHoldsFiles(files_, moves_.folders().columnFolder(source, cell)).value;
}

void CellDrops::LibFrame_DragDrop(int index, int dragButton, const core::MoveContext& context) {
    // The test for an empty list also guards the front() calls here and in overwrite.
    if (index < 0 || index >= core::kSheetCellCount || moves_.DragList().isEmpty()) return;
    if (context.shownSheet == core::kDeletedSheet) {
        window_.ShowMessage(QString::fromLatin1(drop_message::kDeletedSheet));
        return;
    }
    if (context.shownSheet == core::kHistorySheet) {
        window_.ShowMessage(QString::fromLatin1(drop_message::kHistorySheet));
        return;
    }
    const bool move = dragButton == mouse::Left;
    const bool filled = !window_.SheetCaptions().value(index).isEmpty();
    // Cells that move free their own places: a block may land one cell further on.
    const auto carriedHere = [&] {
        return std::any_of(moves_.DragList().cbegin(), moves_.DragList().cend(), [&](const MoveEntry& entry) {
            return entry.Source == context.shownSheet && entry.Cell == index;
        });
    };
    if (filled && moves_.DragList().size() == 1) {
        const MoveEntry carried = moves_.DragList().front();
        // A single clip dropped on its own cell changes nothing and asks nothing.
        if (carried.Source == context.shownSheet && carried.Cell == index) return;
        // A column on either side stops the drop before the question is put, so it rules out
        // inserting as well as overwriting.
        if (carriesColumn(carried.Source, carried.Cell) || carriesColumn(context.shownSheet, index)) {
            window_.ShowMessage(QString::fromLatin1(drop_message::kFloatingColumns));
            return;
        }
        switch (window_.AskOverwrite(index)) {
            case OverwriteAnswer::Cancel:
                return;
            case OverwriteAnswer::Overwrite:
                overwrite(index, move, context);
                return;
            case OverwriteAnswer::Insert: {
                const BlankResult blank = window_.InsertBlank(index);
                if (blank.sheetFull) window_.ShowMessage(QString::fromLatin1(drop_message::kSheetFull));
                // An unchanged sheet ends the drop. DragList must be corrected below before
                // dropFrom uses it, or the entry would still name the clip's old cell.
                if (!blank.changed) return;
                // The dragged clip may itself have moved one place.
                followInsertedBlank(moves_.DragList(), context.shownSheet, index, blank.absorbing);
                break;
            }
        }
    } else if (filled && !(move && carriedHere())) {
        return;  // several cells never land on a filled one
    }
    dropFrom(index, move, context);
}

void CellDrops::dropFrom(int index, bool move, const core::MoveContext& context) {
    // The busy state lasts until the function returns, so it also covers the warning and the
    // display of the result.
    const DropBusy busy(window_);
    const MoveResult result = moves_.DropClipsToSheet(index, window_.SheetCaptions(), move, context);
    if (result.outcome == MoveOutcome::TooFewCells) {
        window_.WarnTooFewCells(result.clipCount);
        return;
    }
    window_.ShowMoveResult(result);
}

void CellDrops::overwrite(int index, bool move, const core::MoveContext& context) {
    const core::StoreFolders& folders = moves_.folders();
    const MoveEntry carried = moves_.DragList().front();
    core::ClipFiles clipFiles(files_);
    // The note is taken from the source before a move picks the clip up. It is padded with blanks
    // or cut to exactly kSourceChars.
    const QString note = clipFiles.ReadClipNote(folders.sourceFiles(carried.Source, carried.Cell).description)
                             .leftJustified(core::kSourceChars, u' ', true);
    const QString description =
        core::cellFiles(folders.clips.sheetFolder(context.shownSheet), index).description;
    qint32 colour = core::kSheetColor;
    // Read before the drop puts another description in this place. colour keeps kSheetColor unless
    // the reader sets it.
    QString name = clipFiles.ReadClipDescription(description, colour);
    if (name.isEmpty()) name = window_.SheetCaptions().value(index);

    const DropBusy busy(window_);
    if (move) {
        // A move is done in two halves: the clips are first taken up here, then dropped below as
        // if copied, which is why that call passes false. If the first half fails, the target is
        // left alone.
        const MoveResult held = moves_.HoldDraggedClips(context);
        window_.ShowMoveResult(held);
        if (!held.ok()) return;
    }
    QStringList captions = window_.SheetCaptions();
    // Only this local list is changed, so that DropClipsToSheet sees the target as free while the
    // window still shows its caption.
    if (index < captions.size()) captions[index].clear();
    const MoveResult dropped = moves_.DropClipsToSheet(index, captions, false, context);
    window_.ShowMoveResult(dropped);
    if (!dropped.ok()) return;

    // By now the file holds the dropped clip's description, so its head and origin are the ones
    // kept. If it can't be read, an empty array is passed on.
    const platform::FileResult<QByteArray> bytes = files_.readFile(description);
    const platform::FileError written = files_.writeFileAtomic(
        description, overwrittenDescription(bytes.ok() ? bytes.value : QByteArray(), note, name, colour));
    // This affects only the display: a dark colour or kSlotColor is shown as white, while the file
    // above keeps the colour itself.
    const bool shown = colour != core::kSlotColor && core::IsLightColor(colour);
    window_.SetCellLook(index, name, shown ? colour : core::kWhite);
    if (written != platform::FileError::None) {
        MoveResult failed;
        failed.outcome = MoveOutcome::Failed;
        failed.fault = {written, description};
        window_.ShowMoveResult(failed);
    }
}

}  // namespace ovanta::main_window
