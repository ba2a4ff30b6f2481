#include "core/store/clip_store_layout.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "core/store/app_state.h"
#include "core/store/cloud_sync.h"

namespace ovanta::core {

namespace {

QString groupFolder(const QString& parent, int sheet) {
    return joinPath(parent, QStringLiteral("Group%1").arg(sheet));
}

}  // namespace

StoreRoots storeRootsFor(const QString& dataFolder, const QString& clipDataFolder, int oneDriveSyncScope) {
    return {dataFolder, clipDataFolder, oneDriveSyncScope == 1 && IsCloudDataFolder(clipDataFolder)};
}

StoreRoots storeRootsFor(const AppState& state) {
    return storeRootsFor(state.DataFolder, state.ClipDataFolder, state.Settings.Record.OneDriveSyncScope);
}

ClipFolders clipFoldersFor(const StoreRoots& roots) {
    return sheetFoldersFor(roots, 0).clipFolders(roots);
}

bool isShownSheet(int sheet) {
    return (sheet >= 0 && sheet <= kMacroSheet) || sheet == kDeletedSheet || sheet == kHistorySheet;
}

ClipFolders SheetFolders::clipFolders(const StoreRoots& roots) const {
    ClipFolders folders;
    folders.dataFolder = roots.DataFolder;
    folders.clipDataFolder = roots.ClipDataFolder;
    folders.clipsFolder = ClipsFolder;
    folders.historyFolder = HistoryFolder;
    folders.deletedFolder = DeletedFolder;
    return folders;
}

SheetFolders sheetFoldersFor(const StoreRoots& roots, int sheet) {
    if (!isShownSheet(sheet)) sheet = 0;
    const QString& clipData = roots.ClipDataFolder;
    const QString& data = roots.DataFolder;
    const QString& ringParent = roots.cloudSheetsOnly ? data : clipData;

    SheetFolders f;
    f.HotKeyFolder = groupFolder(clipData, kHotKeySheet);
    f.MacroFolder = groupFolder(clipData, kMacroSheet);
    f.PlannerFolder = groupFolder(clipData, kPlannerSheet);
    f.DeletedFolder = groupFolder(ringParent, kDeletedSheet);
    f.HistoryFolder = groupFolder(ringParent, kHistorySheet);
    f.ClipsFolder = joinPath(ringParent, QStringLiteral("Clips"));
    f.ListsFolder = joinPath(clipData, QStringLiteral("Lists"));
    f.ListIniFolder = joinPath(data, QStringLiteral("Lists"));
    f.HoldFolder = groupFolder(data, kSourceCopyBuffer);
    f.DragHoldFolder = groupFolder(data, kSourceCopyBuffer + 1);
    f.CopySheetFolder = joinPath(data, QStringLiteral("CopySheet"));
    f.CopyColumnFolder = joinPath(data, QStringLiteral("CopyColumn"));
    if (sheet == kDeletedSheet) {
        f.SheetFolder = f.DeletedFolder;
    } else if (sheet == kHistorySheet) {
        f.SheetFolder = f.HistoryFolder;
    } else {
        f.SheetFolder = groupFolder(clipData, sheet);
    }
    return f;
}

QString floatingColumnFolder(const SheetFolders& folders, int sheet, int cell) {
    return joinPath(folders.ListsFolder, QStringLiteral("%1L%2").arg(sheet).arg(cell));
}

QString floatingColumnIniFile(const SheetFolders& folders, int sheet, int cell) {
    return joinPath(folders.ListIniFolder, QStringLiteral("%1L%2.ini").arg(sheet).arg(cell));
}

FolderResult MakeSheetFolders(platform::FileSystem& files, const StoreRoots& roots, int sheet,
                              SheetFolders& folders) {
    if (!isShownSheet(sheet)) sheet = 0;
    folders = sheetFoldersFor(roots, sheet);
    const QString made[] = {
        groupFolder(roots.ClipDataFolder, sheet),
        folders.HotKeyFolder,
        folders.MacroFolder,
        folders.PlannerFolder,
        folders.DeletedFolder,
        folders.HistoryFolder,
        folders.ClipsFolder,
        folders.ListsFolder,
        folders.ListIniFolder,
        folders.HoldFolder,
        folders.DragHoldFolder,
        folders.CopySheetFolder,
        folders.CopyColumnFolder,
    };
    // Each folder is looked for in its parent, held open: a short lookup in place of a walk down
    // the whole path (they all share one or two parents).
    std::vector<std::pair<QString, std::unique_ptr<platform::FolderReader>>> parents;
    const auto isFolder = [&](const QString& folder) {
        const qsizetype slash = folder.lastIndexOf(u'/');
        if (slash <= 0) return files.isFolder(folder);
        const QString parent = folder.left(slash);
        auto open =
            std::find_if(parents.begin(), parents.end(), [&](const auto& p) { return p.first == parent; });
        if (open == parents.end()) open = parents.insert(parents.end(), {parent, files.openFolder(parent)});
        return open->second->isFolder(folder.sliced(slash + 1));
    };
    FolderResult result;
    for (const QString& folder : made) {
        if (isFolder(folder)) continue;
        const platform::FileError error = files.makeFolderPath(folder, platform::FolderAccess::Default);
        if (error != platform::FileError::None && result.ok()) result = {error, folder};
    }
    return result;
}

namespace {

// The four label runs: their first cell and first label, each 35 long.
struct LabelRun {
    int firstCell;
    int firstLabel;
};
constexpr LabelRun kLabelRuns[] = {{100, 1}, {224, 37}, {348, 73}, {472, 109}};
constexpr int kLabelRunLength = 35;

}  // namespace

int HotKeyLabelIndex(int cell) {
    for (const LabelRun& run : kLabelRuns) {
        if (cell >= run.firstCell && cell < run.firstCell + kLabelRunLength) {
            return cell - run.firstCell + run.firstLabel;
        }
    }
    return 0;
}

int HotKeyLabelCell(int label) {
    for (const LabelRun& run : kLabelRuns) {
        if (label >= run.firstLabel && label < run.firstLabel + kLabelRunLength) {
            return label - run.firstLabel + run.firstCell;
        }
    }
    return -1;
}

}  // namespace ovanta::core
