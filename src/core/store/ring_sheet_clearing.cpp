#include "core/store/ring_sheet_clearing.h"

#include "core/ports/floating_column_port.h"

namespace ovanta::core {

using platform::FileError;
using platform::FolderEntry;
using platform::ListFilter;

namespace {

// "<sheet>L<cell>" and "<sheet>L<cell>.ini" of this sheet, with any cell number.
bool namesColumnOf(int sheet, const QString& name, bool ini) {
    const QString prefix = QString::number(sheet) + QLatin1Char('L');
    if (!name.startsWith(prefix, Qt::CaseInsensitive)) return false;
    QStringView rest = QStringView(name).sliced(prefix.size());
    if (ini) {
        if (!rest.endsWith(u".ini", Qt::CaseInsensitive)) return false;
        rest.chop(4);
    }
    if (rest.isEmpty() || rest.size() > 4) return false;
    for (const QChar c : rest) {
        if (c < u'0' || c > u'9') return false;
    }
    return true;
}

platform::FileResult<QList<FolderEntry>> listOnce(platform::FileSystem& files, const QString& folder,
                                                  ListFilter filter) {
    platform::FileResult<QList<FolderEntry>> entries = files.listFolder(folder, QStringLiteral("*"), filter);
    if (entries.error == FileError::NotFound) return {};
    return entries;
}

}  // namespace

FileFault ClearRingSheet(platform::FileSystem& files, const StoreFolders& folders, int sheet,
                         FloatingColumnPort* column) {
    const QString folder = folders.clips.sheetFolder(sheet);
    const auto clips = listOnce(files, folder, ListFilter::FilesOnly);
    if (!clips.ok()) return {clips.error, folder};
    for (const FolderEntry& entry : clips.value) {
        if (FileFault fault = removeFileIfPresent(files, joinPath(folder, entry.name)); !fault.ok()) return fault;
    }

    const auto columns = listOnce(files, folders.listsFolder, ListFilter::FilesAndFolders);
    if (!columns.ok()) return {columns.error, folders.listsFolder};
    for (const FolderEntry& entry : columns.value) {
        if (!entry.isFolder || !namesColumnOf(sheet, entry.name, false)) continue;
        const QString path = joinPath(folders.listsFolder, entry.name);
        if (column && column->IsFloatingColumnOpen() && sameFolder(folders.clips.floatingColumnFolder, path)) {
            column->CloseFloatingColumn();
        }
        if (FileFault fault = removeFolderTree(files, path); !fault.ok()) return fault;
    }

    const auto windows = listOnce(files, folders.listIniFolder, ListFilter::FilesOnly);
    if (!windows.ok()) return {windows.error, folders.listIniFolder};
    for (const FolderEntry& entry : windows.value) {
        if (!namesColumnOf(sheet, entry.name, true)) continue;
        if (FileFault fault = removeFileIfPresent(files, joinPath(folders.listIniFolder, entry.name));
            !fault.ok()) {
            return fault;
        }
    }
    return {};
}

}  // namespace ovanta::core
