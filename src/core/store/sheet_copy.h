#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "core/store/clip_transfer.h"
#include "core/store/store_folders.h"
#include "platform/file_system.h"

namespace ovanta::core {

enum class SheetCopyOutcome {
    Done,
    SheetNotEmpty,     // "You can only paste a sheet to an empty sheet."
    ColumnNotEmpty,    // "You can only paste a column into an empty column"
    ColumnIntoColumn,  // "You cannot paste a floating column to a floating column!"
    Failed,
};

struct SheetCopyResult {
    SheetCopyOutcome outcome = SheetCopyOutcome::Done;
    FileFault fault;
    int files = 0;  // clip files copied

    bool ok() const { return outcome == SheetCopyOutcome::Done; }
    // The message the caller shows (style 48); "" when there is none.
    QString message() const;
};

// One column of the main window's grid, whose cells are numbered down the columns: the cells
// top..end share a left edge. `cellLefts` holds the left edge of every sheet cell.
struct GridColumn {
    int top = 0;
    int end = 0;

    friend bool operator==(const GridColumn&, const GridColumn&) = default;
};
// As a copy finds it: the first cell of the grid with the clicked cell's left edge, to the
// cell before the next different edge.
GridColumn copiedGridColumn(int cell, const QList<int>& cellLefts);
// As a paste finds it: up from the clicked cell while the edge stays, then down as above.
GridColumn pastedGridColumn(int cell, const QList<int>& cellLefts);

// Copy Sheet, Paste Sheet, Copy Column and Paste Column: the clip files of a sheet or
// of one column go into the holding folders "CopySheet" and "CopyColumn", which keep them
// (across restarts) until the next copy of the same kind or shutdown; pasting copies them
// into an empty sheet or column, any number of times.
//
// A cell that carries a floating column takes the column along: its clips and window file
// are held in a subfolder "L<cell>" of the holding folder and pasted under the new sheet
// and cell numbers. Pasting a held carrier into the floating column is refused.
class SheetCopy {
public:
    SheetCopy(platform::FileSystem& files, StoreFolders folders);

    StoreFolders& folders() { return folders_; }

    // The marked cells' files, or (none marked) every file of the sheet.
    SheetCopyResult CopySheetClips(int sheet, const QList<int>& markedCells);
    // Into the sheet when none of its cells shows a caption; clip files left in its folder are deleted first.
    SheetCopyResult PasteSheetClips(int sheet, const QStringList& captions);
    // The grid column of `cell`, renumbered from 0 at its top.
    SheetCopyResult CopyColumnClips(int sheet, int cell, const QList<int>& cellLefts,
                                    const QList<int>& markedCells);
    // Into the grid column of `cell` when it is empty; held cells past its end are not pasted.
    SheetCopyResult PasteColumnClips(int sheet, int cell, const QList<int>& cellLefts,
                                     const QStringList& captions);
    // The open floating column.
    SheetCopyResult CopyListColumn(const QList<int>& markedCells);
    SheetCopyResult PasteListColumn(const QStringList& columnCaptions);
    // The copy buffers emptied of their files and held columns (at shutdown).
    FileFault ClearCopySheetFolder();
    FileFault ClearCopyColumnFolder();

private:
    // Copies the files "*.<from>" of `folder` into `holdFolder`, renamed to number `to`
    // when `renumber`; a carried column goes along.
    FileFault holdCell(const QString& folder, int sheet, int from, int to, bool renumber,
                       const QString& holdFolder, const QStringList& names, int& copied);
    FileFault holdColumn(int sheet, int cell, const QString& holdSubfolder);
    FileFault pasteColumn(const QString& holdSubfolder, int sheet, int cell);
    // The held carried columns "L<k>" of a holding folder whose carrying clip is among
    // `heldNames`, the holding folder's files.
    platform::FileResult<QList<int>> heldColumns(const QString& holdFolder, const QStringList& heldNames);

    platform::FileSystem& files_;
    StoreFolders folders_;
};

}  // namespace ovanta::core
