#include "main_window/floating_column_blank.h"

#include <vector>

#include "core/formats/colours.h"
#include "core/store/clip_store_paths.h"
#include "core/store/sheet_loader.h"
#include "main_window/blank_cells.h"

namespace ovanta::main_window {

using platform::FileError;

namespace {

// One clip's files to the next number; a part it lacks is skipped, the target's part replaced.
FileError moveColumnClip(platform::FileSystem& files, const QString& folder, int from, int to) {
    for (core::ClipPart part : {core::ClipPart::Data, core::ClipPart::Description, core::ClipPart::Layer}) {
        const QString source = core::joinPath(folder, core::cellFileName(from, part));
        if (!files.exists(source)) {
            // A part the moving clip lacks must not stay behind from the clip it replaces.
            const QString target = core::joinPath(folder, core::cellFileName(to, part));
            if (files.exists(target)) {
                if (const FileError e = files.removeFile(target); e != FileError::None) return e;
            }
            continue;
        }
        const FileError e = files.moveFile(source, core::joinPath(folder, core::cellFileName(to, part)),
                                           platform::IfTargetExists::Replace);
        if (e != FileError::None) return e;
    }
    return FileError::None;
}

}  // namespace

ColumnBlank InsertColumnBlank(platform::FileSystem& files, const QString& columnFolder, QStringList& captions,
                              int cell) {
    ColumnBlank result;
    std::vector<core::CellView> cells;
    for (int k = 0; k < core::kColumnCellCount; ++k) cells.push_back({captions.value(k), core::kWhite});
    const std::optional<int> absorbing = findAbsorbingCell(cells, cell, {0, core::kColumnCellCount - 1});
    if (!absorbing) return result;
    while (captions.size() < core::kColumnCellCount) captions.append(QString());
    const int e = *absorbing;
    const int step = e > cell ? -1 : 1;
    // Each clip moves into the place the one before it has just left; a failure stops there, so
    // that no clip is moved onto one that stayed.
    for (int from = e + step; e != cell && from != cell + step; from += step) {
        const FileError error = moveColumnClip(files, columnFolder, from, from - step);
        if (error != FileError::None) {
            result.error = error;
            return result;
        }
        captions[from - step] = captions[from];
        captions[from].clear();
    }
    result.changed = true;
    result.absorbing = e;
    return result;
}

}  // namespace ovanta::main_window
