#include "core/store/sheet_copy.h"

#include <QSet>

#include <algorithm>
#include <optional>
#include <utility>

namespace ovanta::core {

using platform::FileError;
using platform::FileResult;
using platform::FolderEntry;
using platform::ListFilter;

namespace {

// "L<k>": a carried column held in a holding folder.
std::optional<int> heldColumnNumber(const QString& name) {
    if (!name.startsWith(u'L')) return std::nullopt;
    return numberAfter(name, 0);
}

QString heldColumnName(int cell) {
    return QStringLiteral("L%1").arg(cell);
}

bool anyCaption(const QStringList& captions, int from, int to) {
    for (int k = std::max(from, 0); k <= to && k < captions.size(); ++k) {
        if (!captions[k].isEmpty()) return true;
    }
    return false;
}

SheetCopyResult failedWith(FileFault fault) {
    SheetCopyResult result;
    result.outcome = SheetCopyOutcome::Failed;
    result.fault = std::move(fault);
    return result;
}

SheetCopyResult refusedWith(SheetCopyOutcome outcome) {
    SheetCopyResult result;
    result.outcome = outcome;
    return result;
}

QList<int> markedWithin(const QList<int>& marked, int from, int to) {
    QList<int> cells;
    for (const int cell : marked) {
        if (cell >= from && cell <= to && !cells.contains(cell)) cells.append(cell);
    }
    std::sort(cells.begin(), cells.end());
    return cells;
}

}  // namespace

QString SheetCopyResult::message() const {
    switch (outcome) {
        case SheetCopyOutcome::SheetNotEmpty:
            return QStringLiteral("You can only paste a sheet to an empty sheet.");
        case SheetCopyOutcome::ColumnNotEmpty:
            return QStringLiteral("You can only paste a column into an empty column");
        case SheetCopyOutcome::ColumnIntoColumn:
            return QStringLiteral("You cannot paste a floating column to a floating column!");
        case SheetCopyOutcome::Done:
        case SheetCopyOutcome::Failed:
            break;
    }
    return QString();
}

GridColumn copiedGridColumn(int cell, const QList<int>& cellLefts) {
    const int last = static_cast<int>(std::min<qsizetype>(cellLefts.size(), kSheetCellCount)) - 1;
    if (cell < 0 || cell > last) return {cell, cell};
    const int left = cellLefts[cell];
    int top = 0;
    while (cellLefts[top] != left) ++top;
    int end = top;
    while (end < last && cellLefts[end + 1] == left) ++end;
    return {top, end};
}

GridColumn pastedGridColumn(int cell, const QList<int>& cellLefts) {
    const int last = static_cast<int>(std::min<qsizetype>(cellLefts.size(), kSheetCellCount)) - 1;
    if (cell < 0 || cell > last) return {cell, cell};
    const int left = cellLefts[cell];
    int top = cell;
    while (top > 0 && cellLefts[top - 1] == left) --top;
    int end = top;
    while (end < last && cellLefts[end + 1] == left) ++end;
    return {top, end};
}

SheetCopy::SheetCopy(platform::FileSystem& files, StoreFolders folders)
    : files_(files), folders_(std::move(folders)) {}

FileResult<QList<int>> SheetCopy::heldColumns(const QString& holdFolder, const QStringList& heldNames) {
    FileResult<QList<int>> result;
    // A column is held with its carrying clip; a column folder left without one pastes nothing.
    const auto carrierHeld = [&heldNames](int cell) {
        return heldNames.contains(cellFileName(cell, ClipPart::Data), Qt::CaseInsensitive);
    };
    const FileResult<QList<FolderEntry>> entries =
        files_.listFolder(holdFolder, QStringLiteral("L*"), ListFilter::FilesAndFolders);
    if (entries.error == FileError::NotFound) return result;
    result.error = entries.error;
    for (const FolderEntry& entry : entries.value) {
        if (!entry.isFolder) continue;
        const std::optional<int> cell = heldColumnNumber(entry.name);
        if (cell && carrierHeld(*cell)) result.value.append(*cell);
    }
    std::sort(result.value.begin(), result.value.end());
    return result;
}

FileFault SheetCopy::holdColumn(int sheet, int cell, const QString& holdSubfolder) {
    const QString column = folders_.columnFolder(sheet, cell);
    const FileResult<QStringList> names = listFileNames(files_, column);
    if (!names.ok()) return {names.error, column};
    if (names.value.isEmpty()) return {};
    if (FileFault fault = ensureFolder(files_, holdSubfolder); !fault.ok()) return fault;
    const QString heldWindow = joinPath(
        holdSubfolder, holdSubfolder.sliced(holdSubfolder.lastIndexOf(u'/') + 1) + QStringLiteral(".ini"));
    const QString innerWindow = columnFolderName(sheet, cell) + QStringLiteral(".ini");
    QString windowSource = folders_.columnIniFile(sheet, cell);
    if (!files_.exists(windowSource)) windowSource.clear();
    for (const QString& name : names.value) {
        if (name.endsWith(QLatin1String(".ini"), Qt::CaseInsensitive)) {
            if (windowSource.isEmpty() && name.compare(innerWindow, Qt::CaseInsensitive) == 0) {
                windowSource = joinPath(column, name);
            }
            continue;
        }
        if (FileFault fault = copyVerified(files_, joinPath(column, name), joinPath(holdSubfolder, name));
            !fault.ok()) {
            return fault;
        }
    }
    return windowSource.isEmpty() ? FileFault{} : copyVerified(files_, windowSource, heldWindow);
}

FileFault SheetCopy::pasteColumn(const QString& holdSubfolder, int sheet, int cell) {
    const FileResult<QStringList> names = listFileNames(files_, holdSubfolder);
    if (!names.ok()) return {names.error, holdSubfolder};
    const QString column = folders_.columnFolder(sheet, cell);
    if (FileFault fault = ensureFolder(files_, column); !fault.ok()) return fault;
    const QString heldWindow =
        holdSubfolder.sliced(holdSubfolder.lastIndexOf(u'/') + 1) + QStringLiteral(".ini");
    const QString windowName = columnFolderName(sheet, cell) + QStringLiteral(".ini");
    for (const QString& name : names.value) {
        const QString from = joinPath(holdSubfolder, name);
        if (name.compare(heldWindow, Qt::CaseInsensitive) == 0) {
            if (FileFault fault = copyVerified(files_, from, joinPath(column, windowName)); !fault.ok())
                return fault;
            if (FileFault fault = ensureFolder(files_, folders_.listIniFolder); !fault.ok()) return fault;
            if (FileFault fault = copyVerified(files_, from, folders_.columnIniFile(sheet, cell));
                !fault.ok()) {
                return fault;
            }
            continue;
        }
        if (name.endsWith(QLatin1String(".ini"), Qt::CaseInsensitive)) continue;
        if (FileFault fault = copyVerified(files_, from, joinPath(column, name)); !fault.ok()) return fault;
    }
    return {};
}

FileFault SheetCopy::holdCell(const QString& folder, int sheet, int from, int to, bool renumber,
                              const QString& holdFolder, const QStringList& names, int& copied) {
    for (const QString& name : names) {
        const qsizetype dot = name.lastIndexOf(u'.');
        if (numberAfter(name, dot) != from) continue;
        const QString held = renumber ? name.left(name.indexOf(u'.') + 1) + QString::number(to) : name;
        if (FileFault fault = copyVerified(files_, joinPath(folder, name), joinPath(holdFolder, held));
            !fault.ok()) {
            return fault;
        }
        ++copied;
    }
    if (sheet < 0) return {};
    return holdColumn(sheet, from, joinPath(holdFolder, heldColumnName(to)));
}

SheetCopyResult SheetCopy::CopySheetClips(int sheet, const QList<int>& markedCells) {
    const QString hold = folders_.copySheetFolder;
    if (FileFault fault = emptyFolder(files_, hold); !fault.ok()) return failedWith(fault);
    if (FileFault fault = ensureFolder(files_, hold); !fault.ok()) return failedWith(fault);
    const QString folder = folders_.clips.sheetFolder(sheet);
    const FileResult<QStringList> names = listFileNames(files_, folder);
    if (!names.ok()) return failedWith({names.error, folder});

    SheetCopyResult result;
    const QList<int> marked = markedWithin(markedCells, 0, kSheetCellCount - 1);
    if (!marked.isEmpty()) {
        for (const int cell : marked) {
            if (FileFault fault = holdCell(folder, sheet, cell, cell, false, hold, names.value, result.files);
                !fault.ok()) {
                return failedWith(fault);
            }
        }
        return result;
    }
    if (FileFault fault = copyFiles(files_, folder, hold, names.value, result.files); !fault.ok())
        return failedWith(fault);
    const FileResult<QList<FolderEntry>> columns = files_.listFolder(
        folders_.listsFolder, QStringLiteral("%1L*").arg(sheet), ListFilter::FilesAndFolders);
    if (!columns.ok() && columns.error != FileError::NotFound)
        return failedWith({columns.error, folders_.listsFolder});
    const qsizetype prefix = QString::number(sheet).size() + 1;
    for (const FolderEntry& entry : columns.value) {
        if (!entry.isFolder) continue;
        const std::optional<int> cell = numberAfter(entry.name, prefix - 1);
        if (!cell || *cell >= kSheetCellCount || entry.name != columnFolderName(sheet, *cell)) continue;
        if (FileFault fault = holdColumn(sheet, *cell, joinPath(hold, heldColumnName(*cell))); !fault.ok()) {
            return failedWith(fault);
        }
    }
    return result;
}

SheetCopyResult SheetCopy::PasteSheetClips(int sheet, const QStringList& captions) {
    if (anyCaption(captions, 0, kSheetCellCount - 1)) return refusedWith(SheetCopyOutcome::SheetNotEmpty);
    const QString folder = folders_.clips.sheetFolder(sheet);
    if (FileFault fault = ensureFolder(files_, folder); !fault.ok()) return failedWith(fault);
    const FileResult<QStringList> stray = listFileNames(files_, folder);
    if (!stray.ok()) return failedWith({stray.error, folder});
    // Clip files that no cell shows would mix with the pasted clips; other files stay.
    if (FileFault fault = removeCellFiles(files_, folder, stray.value); !fault.ok()) return failedWith(fault);

    const QString hold = folders_.copySheetFolder;
    const FileResult<QStringList> names = listFileNames(files_, hold);
    if (!names.ok()) return failedWith({names.error, hold});
    SheetCopyResult result;
    if (FileFault fault = copyFiles(files_, hold, folder, names.value, result.files); !fault.ok())
        return failedWith(fault);
    const FileResult<QList<int>> columns = heldColumns(hold, names.value);
    if (!columns.ok()) return failedWith({columns.error, hold});
    for (const int cell : columns.value) {
        if (cell >= kSheetCellCount) continue;
        if (FileFault fault = pasteColumn(joinPath(hold, heldColumnName(cell)), sheet, cell); !fault.ok()) {
            return failedWith(fault);
        }
    }
    return result;
}

SheetCopyResult SheetCopy::CopyColumnClips(int sheet, int cell, const QList<int>& cellLefts,
                                           const QList<int>& markedCells) {
    const QString hold = folders_.copyColumnFolder;
    if (FileFault fault = emptyFolder(files_, hold); !fault.ok()) return failedWith(fault);
    if (FileFault fault = ensureFolder(files_, hold); !fault.ok()) return failedWith(fault);
    if (cell < 0 || cell >= std::min<qsizetype>(cellLefts.size(), kSheetCellCount)) return {};
    const GridColumn column = copiedGridColumn(cell, cellLefts);
    const QString folder = folders_.clips.sheetFolder(sheet);
    const FileResult<QStringList> names = listFileNames(files_, folder);
    if (!names.ok()) return failedWith({names.error, folder});

    QList<int> cells = markedWithin(markedCells, column.top, column.end);
    if (cells.isEmpty()) {
        for (int i = column.top; i <= column.end; ++i) cells.append(i);
    }
    SheetCopyResult result;
    for (const int i : cells) {
        if (FileFault fault =
                holdCell(folder, sheet, i, i - column.top, true, hold, names.value, result.files);
            !fault.ok()) {
            return failedWith(fault);
        }
    }
    return result;
}

SheetCopyResult SheetCopy::PasteColumnClips(int sheet, int cell, const QList<int>& cellLefts,
                                            const QStringList& captions) {
    if (cell < 0 || cell >= std::min<qsizetype>(cellLefts.size(), kSheetCellCount)) return {};
    const GridColumn column = pastedGridColumn(cell, cellLefts);
    if (anyCaption(captions, column.top, column.end)) return refusedWith(SheetCopyOutcome::ColumnNotEmpty);
    const QString folder = folders_.clips.sheetFolder(sheet);
    if (FileFault fault = ensureFolder(files_, folder); !fault.ok()) return failedWith(fault);
    const QString hold = folders_.copyColumnFolder;
    const FileResult<QStringList> names = listFileNames(files_, hold);
    if (!names.ok()) return failedWith({names.error, hold});

    SheetCopyResult result;
    for (const QString& name : names.value) {
        const qsizetype dot = name.indexOf(u'.');
        const std::optional<int> k = numberAfter(name, dot);
        if (!k || column.top + *k > column.end) continue;
        const QString target = name.left(dot + 1) + QString::number(column.top + *k);
        if (FileFault fault = copyVerified(files_, joinPath(hold, name), joinPath(folder, target));
            !fault.ok()) {
            return failedWith(fault);
        }
        ++result.files;
    }
    const FileResult<QList<int>> columns = heldColumns(hold, names.value);
    if (!columns.ok()) return failedWith({columns.error, hold});
    for (const int k : columns.value) {
        if (column.top + k > column.end) continue;
        if (FileFault fault = pasteColumn(joinPath(hold, heldColumnName(k)), sheet, column.top + k);
            !fault.ok()) {
            return failedWith(fault);
        }
    }
    return result;
}

SheetCopyResult SheetCopy::CopyListColumn(const QList<int>& markedCells) {
    const QString hold = folders_.copyColumnFolder;
    if (FileFault fault = emptyFolder(files_, hold); !fault.ok()) return failedWith(fault);
    if (FileFault fault = ensureFolder(files_, hold); !fault.ok()) return failedWith(fault);
    const QString folder = folders_.clips.floatingColumnFolder;
    const FileResult<QStringList> names = listFileNames(files_, folder);
    if (!names.ok()) return failedWith({names.error, folder});
    QList<int> cells = markedWithin(markedCells, 0, kColumnCellCount - 1);
    if (cells.isEmpty()) {
        for (int i = 0; i < kColumnCellCount; ++i) cells.append(i);
    }
    SheetCopyResult result;
    for (const int i : cells) {
        if (FileFault fault = holdCell(folder, -1, i, i, false, hold, names.value, result.files);
            !fault.ok()) {
            return failedWith(fault);
        }
    }
    return result;
}

SheetCopyResult SheetCopy::PasteListColumn(const QStringList& columnCaptions) {
    if (anyCaption(columnCaptions, 0, kColumnCellCount - 1))
        return refusedWith(SheetCopyOutcome::ColumnNotEmpty);
    const QString hold = folders_.copyColumnFolder;
    const FileResult<QStringList> names = listFileNames(files_, hold);
    if (!names.ok()) return failedWith({names.error, hold});
    const FileResult<QList<int>> columns = heldColumns(hold, names.value);
    if (!columns.ok()) return failedWith({columns.error, hold});
    if (!columns.value.isEmpty()) return refusedWith(SheetCopyOutcome::ColumnIntoColumn);
    const QString folder = folders_.clips.floatingColumnFolder;
    SheetCopyResult result;
    if (FileFault fault = copyFiles(files_, hold, folder, names.value, result.files); !fault.ok())
        return failedWith(fault);
    return result;
}

FileFault SheetCopy::ClearCopySheetFolder() {
    return emptyFolder(files_, folders_.copySheetFolder);
}

FileFault SheetCopy::ClearCopyColumnFolder() {
    return emptyFolder(files_, folders_.copyColumnFolder);
}

}  // namespace ovanta::core
