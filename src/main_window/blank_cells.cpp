#include "main_window/blank_cells.h"

#include "core/formats/clip_description.h"
#include "core/store/clip_store_paths.h"
#include "core/store/file_layer.h"

namespace ovanta::main_window {

using platform::FileError;

namespace {

bool isEmpty(const std::vector<core::CellView>& cells, int k) {
    return cells[std::size_t(k)].caption.isEmpty();
}

int lastCell(const std::vector<core::CellView>& cells) {
    return int(cells.size()) - 1;
}

// The moves of one run, moved back last first when a later one fails.
class MoveJournal {
public:
    explicit MoveJournal(platform::FileSystem& files) : files_(files) {}

    bool moveIfPresent(const QString& from, const QString& to, platform::IfTargetExists ifExists) {
        if (!files_.exists(from)) return true;
        if (const FileError error = files_.moveFile(from, to, ifExists); error != FileError::None) {
            result_.error = error;
            result_.failedFile = from;
            return false;
        }
        done_.push_back({from, to});
        return true;
    }

    // After a failure: every move made is undone, the last first, each into the place it left.
    BlankResult failed() {
        for (auto it = done_.rbegin(); it != done_.rend(); ++it) {
            if (files_.moveFile(it->second, it->first, platform::IfTargetExists::Fail) != FileError::None)
                result_.movedBack = false;
        }
        done_.clear();
        return result_;
    }

private:
    platform::FileSystem& files_;
    std::vector<std::pair<QString, QString>> done_;
    BlankResult result_;
};

// A sheet cell's clip to another number: "Group.", "Thumb." and "Mixer." (a missing one skipped,
// the target replaced), and the floating column it carries: its folder and its window file in
// both places, so that the column stays with its cell.
bool moveCellClip(MoveJournal& journal, platform::FileSystem& files, const SheetPlace& place, int from,
                  int to) {
    const QString folder = place.folders.SheetFolder;
    for (core::ClipPart part : {core::ClipPart::Data, core::ClipPart::Description, core::ClipPart::Layer}) {
        if (!journal.moveIfPresent(core::joinPath(folder, core::cellFileName(from, part)),
                                   core::joinPath(folder, core::cellFileName(to, part)),
                                   platform::IfTargetExists::Replace))
            return false;
    }
    const QString columnFrom = core::floatingColumnFolder(place.folders, place.sheet, from);
    if (files.isFolder(columnFrom)) {
        const QString columnTo = core::floatingColumnFolder(place.folders, place.sheet, to);
        if (!journal.moveIfPresent(columnFrom, columnTo, platform::IfTargetExists::Fail)) return false;
        if (!journal.moveIfPresent(
                core::joinPath(columnTo, QStringLiteral("%1L%2.ini").arg(place.sheet).arg(from)),
                core::joinPath(columnTo, QStringLiteral("%1L%2.ini").arg(place.sheet).arg(to)),
                platform::IfTargetExists::Replace))
            return false;
    }
    return journal.moveIfPresent(core::floatingColumnIniFile(place.folders, place.sheet, from),
                                 core::floatingColumnIniFile(place.folders, place.sheet, to),
                                 platform::IfTargetExists::Replace);
}

// Moves the clips of cells `first`..`last` one place by `step`, the files first; the captions
// and colours follow only once every file has moved.
BlankResult shiftCells(platform::FileSystem& files, const SheetPlace& place,
                       std::vector<core::CellView>& cells, int first, int last, int step) {
    MoveJournal journal(files);
    // Towards higher numbers the last cell moves first, into the empty cell after it.
    for (int k = 0; k <= last - first; ++k) {
        const int i = step > 0 ? last - k : first + k;
        if (!moveCellClip(journal, files, place, i, i + step)) return journal.failed();
    }
    for (int k = 0; k <= last - first; ++k) {
        const int i = step > 0 ? last - k : first + k;
        cells[std::size_t(i + step)] = cells[std::size_t(i)];
    }
    BlankResult result;
    result.changed = true;
    return result;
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

QString blankFailureMessage(const BlankResult& result) {
    if (result.error == FileError::None) return QString();
    QString text = QStringLiteral("Error - The clip file \"%1\" cannot be moved !\r\n\r\n%2\r\n\r\n")
                       .arg(result.failedFile, core::FileLayer::writeFailureReason(result.error));
    text +=
        result.movedBack
            ? QStringLiteral("Nothing was shifted: every clip is still in its own cell.")
            : QStringLiteral("Some clips could not be moved back: the sheet shows them where they are now.");
    return text;
}

BlankResult InsertBlank(platform::FileSystem& files, const SheetPlace& place,
                        std::vector<core::CellView>& cells, int index, std::pair<int, int> columnRun) {
    const std::optional<int> absorbing = findAbsorbingCell(cells, index, columnRun);
    if (!absorbing) {
        BlankResult full;
        full.sheetFull = true;
        return full;
    }
    const int c = *absorbing;
    BlankResult result;
    if (c > index) result = shiftCells(files, place, cells, index, c - 1, 1);
    if (c < index) result = shiftCells(files, place, cells, c + 1, index, -1);
    if (result.error != FileError::None) return result;
    cells[std::size_t(index)] = {QString(), core::kSheetColor};
    result.changed = true;
    result.absorbing = c;
    return result;
}

BlankResult RemoveBlank(platform::FileSystem& files, const SheetPlace& place,
                        std::vector<core::CellView>& cells, int index, std::pair<int, int> columnRun) {
    const auto [from, to] = closingRun(cells, index, columnRun);
    if (from > to) return {};
    BlankResult result = shiftCells(files, place, cells, from, to, -1);
    if (result.error == FileError::None) cells[std::size_t(to)] = {QString(), core::kSheetColor};
    return result;
}

}  // namespace ovanta::main_window
