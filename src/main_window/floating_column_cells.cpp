/*
 * Reads the column's cells from their description files, and frees a cell by renaming the clips
 * between it and the nearest empty cell. The shift looks below the wanted cell first and above it
 * only when nothing is empty there. It judges emptiness by the captions passed in, not by the
 * files, so these have to match the folder when it is called. Neither job keeps state between
 * calls.
 */
#include "main_window/floating_column_cells.h"

#include "core/store/clip_files.h"
#include "core/store/clip_store_paths.h"

namespace ovanta::main_window {

ColumnCells readColumnCells(platform::FileSystem& files, const QString& columnFolder) {
    core::ClipFiles clipFiles(files);
    ColumnCells cells;
    for (int k = 0; k < core::kColumnCells; ++k) {
        const QString thumb =
            core::joinPath(columnFolder, core::cellFileName(k, core::ClipPart::Description));
        if (!files.exists(thumb)) continue;
        ColumnCell& cell = cells[std::size_t(k)];
        cell.described = true;
        qint32 color = core::kWhite;
        cell.name = clipFiles.ReadClipDescription(thumb, color);
        cell.color = core::IsLightColor(color) ? color : core::kWhite;
    }
    return cells;
}

namespace {

// The clip's files of cell `from` renamed to cell `to`; a file already there goes first.
platform::FileError moveCell(platform::FileSystem& files, const QString& folder, int from, int to) {
    for (const core::ClipPart part :
         {core::ClipPart::Data, core::ClipPart::Description, core::ClipPart::Layer}) {
        const QString source = core::joinPath(folder, core::cellFileName(from, part));
        const QString target = core::joinPath(folder, core::cellFileName(to, part));
        // The target goes even when the moving clip lacks this part; otherwise the replaced clip's
        // part would stay and join the wrong clip.
        if (files.exists(target)) {
            if (const auto error = files.removeFile(target); error != platform::FileError::None) return error;
        }
        if (!files.exists(source)) continue;
        if (const auto error = files.moveFile(source, target, platform::IfTargetExists::Replace);
            error != platform::FileError::None)
            return error;
    }
    return platform::FileError::None;
}

}  // namespace

ColumnBlank insertColumnBlank(platform::FileSystem& files, const QString& columnFolder, int cell,
                              const QStringList& captions) {
    ColumnBlank result;
    if (cell < 0 || cell >= core::kColumnCells) return result;
    // Cells past the end of a short caption list count as empty.
    const auto empty = [&](int k) { return k >= captions.size() || captions.at(k).isEmpty(); };
    int gap = -1;
    for (int k = cell; k < core::kColumnCells && gap < 0; ++k)
        if (empty(k)) gap = k;
    if (gap >= 0) {
        result.moved = true;
        // Starts next to the gap so that each target has just been vacated: with cell 3 and gap 6,
        // 5 goes to 6, 4 to 5 and 3 to 4. When the cell is itself empty nothing is renamed.
        for (int k = gap - 1; k >= cell && result.error == platform::FileError::None; --k)
            result.error = moveCell(files, columnFolder, k, k + 1);
        return result;
    }
    for (int k = cell; k >= 0 && gap < 0; --k)
        if (empty(k)) gap = k;
    if (gap < 0) return result;
    result.moved = true;
    // The mirror case: with cell 5 and gap 2, 3 goes to 2, 4 to 3 and 5 to 4.
    for (int k = gap + 1; k <= cell && result.error == platform::FileError::None; ++k)
        result.error = moveCell(files, columnFolder, k, k - 1);
    return result;
}

}  // namespace ovanta::main_window
