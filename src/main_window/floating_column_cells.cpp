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

}  // namespace ovanta::main_window
