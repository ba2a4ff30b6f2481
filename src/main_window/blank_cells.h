#pragma once

#include <QString>

#include <optional>
#include <utility>
#include <vector>

#include "core/store/clip_store_layout.h"
#include "core/store/sheet_loader.h"
#include "platform/file_system.h"

namespace ovanta::main_window {

// The sheet cell that takes up the shift when an empty cell is made at `index`: the first
// empty cell from index to the end of its column run; else the last one from index back to the
// run's start; else the first from index to the sheet's end; else the last from index back to
// cell 0. None: the sheet is full.
std::optional<int> findAbsorbingCell(const std::vector<core::CellView>& cells, int index,
                                     std::pair<int, int> columnRun);

// The cells whose clips move one place when the gap at `index` closes: index + 1 up to the first
// empty cell after it within the column run, or the run's end. Empty when nothing moves: the
// last cell of the sheet or of its column, a gap with an empty cell before it (index above 0) or
// right after it.
std::pair<int, int> closingRun(const std::vector<core::CellView>& cells, int index,
                               std::pair<int, int> columnRun);

// Where the files of the shown sheet lie.
struct SheetPlace {
    int sheet = 0;  // ViewRecord.Sheet, which names the floating columns
    core::SheetFolders folders;
};

// InsertBlank and RemoveBlank on the cells' captions and colours and on the files. A file that
// cannot move stops the run: what moved before it is moved back and the cells stay as they
// were, so that no later move can replace the clip that stayed.
struct BlankResult {
    bool changed = false;
    bool sheetFull = false;  // InsertBlank found no empty cell (dialog_result::kSheetFull)
    int absorbing = -1;      // InsertBlank: the cell that took up the shift
    platform::FileError error{};
    QString failedFile;     // the file or folder that could not move
    bool movedBack = true;  // false: a move back failed too, and the files are not as the cells say
};

// What the user is told of a failed run (style 48); "" when nothing failed.
QString blankFailureMessage(const BlankResult& result);

// Makes cell `index` empty (white) by shifting the cells between it and the absorbing cell one
// place towards that cell.
BlankResult InsertBlank(platform::FileSystem& files, const SheetPlace& place,
                        std::vector<core::CellView>& cells, int index, std::pair<int, int> columnRun);

// After cell `index` was emptied: moves the cells after it within its column one place back, so
// that the column's run of clips has no gap; the run's last cell becomes empty and white.
BlankResult RemoveBlank(platform::FileSystem& files, const SheetPlace& place,
                        std::vector<core::CellView>& cells, int index, std::pair<int, int> columnRun);

}  // namespace ovanta::main_window
