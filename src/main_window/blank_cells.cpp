#include "main_window/blank_cells.h"

#include "core/formats/clip_description.h"
#include "core/store/clip_store_paths.h"

namespace ovanta::main_window {

using platform::FileError;

namespace {

bool isEmpty(const std::vector<core::CellView>& cells, int k) {
    return cells[std::size_t(k)].caption.isEmpty();
}

int lastCell(const std::vector<core::CellView>& cells) {
    return int(cells.size()) - 1;
}

void note(FileError& first, FileError error) {
    if (first == FileError::None) first = error;
}

FileError moveIfPresent(platform::FileSystem& files, const QString& from, const QString& to) {
    if (!files.exists(from)) return FileError::None;
    return files.moveFile(from, to, platform::IfTargetExists::Replace);
}

}  // namespace

std::optional<int> findAbsorbingCell(const std::vector<core::CellView>& cells, int index,
                                     std::pair<int, int> columnRun) {
    if (index < 0 || index > lastCell(cells)) return std::nullopt;
    const auto [first, last] = columnRun;
    for (int k = index; k <= last; ++k) {
        if (isEmpty(cells, k)) return k;
    }
    for (int k = index; k >= first; --k) {
        if (isEmpty(cells, k)) return k;
    }
    for (int k = index; k <= lastCell(cells); ++k) {
        if (isEmpty(cells, k)) return k;
    }
    for (int k = index; k >= 0; --k) {
        if (isEmpty(cells, k)) return k;
    }
    return std::nullopt;
}

std::pair<int, int> closingRun(const std::vector<core::CellView>& cells, int index,
                               std::pair<int, int> columnRun) {
    const std::pair<int, int> none{0, -1};
    if (index < 0 || index >= lastCell(cells)) return none;
    if (index > 0 && isEmpty(cells, index - 1)) return none;
    if (isEmpty(cells, index + 1)) return none;
    const int end = columnRun.second;
    if (end <= index) return none;
    int runEnd = end;
    for (int k = index + 1; k <= end; ++k) {
        if (isEmpty(cells, k)) {
            runEnd = k;
            break;
        }
    }
    return {index + 1, runEnd};
}

FileError moveCellClip(platform::FileSystem& files, const SheetPlace& place, int from, int to) {
    FileError first = FileError::None;
    const QString folder = place.folders.SheetFolder;
    for (core::ClipPart part : {core::ClipPart::Data, core::ClipPart::Description, core::ClipPart::Layer}) {
        note(first, moveIfPresent(files, core::joinPath(folder, core::cellFileName(from, part)),
                                  core::joinPath(folder, core::cellFileName(to, part))));
    }
    const QString columnFrom = core::floatingColumnFolder(place.folders, place.sheet, from);
    if (files.isFolder(columnFrom)) {
        const QString columnTo = core::floatingColumnFolder(place.folders, place.sheet, to);
        const FileError moved = files.moveFile(columnFrom, columnTo, platform::IfTargetExists::Fail);
        note(first, moved);
        if (moved == FileError::None) {
            const QString innerFrom =
                core::joinPath(columnTo, QStringLiteral("%1L%2.ini").arg(place.sheet).arg(from));
            const QString innerTo =
                core::joinPath(columnTo, QStringLiteral("%1L%2.ini").arg(place.sheet).arg(to));
            note(first, moveIfPresent(files, innerFrom, innerTo));
        }
    }
    note(first, moveIfPresent(files, core::floatingColumnIniFile(place.folders, place.sheet, from),
                              core::floatingColumnIniFile(place.folders, place.sheet, to)));
    return first;
}

BlankResult InsertBlank(platform::FileSystem& files, const SheetPlace& place,
                        std::vector<core::CellView>& cells, int index, std::pair<int, int> columnRun) {
    BlankResult result;
    const std::optional<int> absorbing = findAbsorbingCell(cells, index, columnRun);
    if (!absorbing) {
        result.sheetFull = true;
        return result;
    }
    const int c = *absorbing;
    if (c > index) {
        for (int i = c - 1; i >= index; --i) {
            note(result.error, moveCellClip(files, place, i, i + 1));
            cells[std::size_t(i + 1)] = cells[std::size_t(i)];
        }
    } else if (c < index) {
        for (int i = c + 1; i <= index; ++i) {
            note(result.error, moveCellClip(files, place, i, i - 1));
            cells[std::size_t(i - 1)] = cells[std::size_t(i)];
        }
    }
    cells[std::size_t(index)] = {QString(), core::kSheetColor};
    result.changed = true;
    return result;
}

BlankResult RemoveBlank(platform::FileSystem& files, const SheetPlace& place,
                        std::vector<core::CellView>& cells, int index, std::pair<int, int> columnRun) {
    BlankResult result;
    const auto [from, to] = closingRun(cells, index, columnRun);
    if (from > to) return result;
    for (int i = from; i <= to; ++i) {
        note(result.error, moveCellClip(files, place, i, i - 1));
        cells[std::size_t(i - 1)] = cells[std::size_t(i)];
    }
    cells[std::size_t(to)] = {QString(), core::kSheetColor};
    result.changed = true;
    return result;
}

}  // namespace ovanta::main_window
