#include "core/store_folders.h"

namespace ovanta::core {

namespace {

QString withoutTrailingSlash(QString path) {
    while (path.size() > 1 && path.endsWith(u'/')) path.chop(1);
    return path;
}

}  // namespace

StoreFolders StoreFolders::under(const QString& dataFolder, const QString& clipDataFolder) {
    StoreFolders folders;
    folders.clips = ClipFolders::under(dataFolder, clipDataFolder);
    folders.listsFolder = joinPath(clipDataFolder, QStringLiteral("Lists"));
    folders.listIniFolder = joinPath(dataFolder, QStringLiteral("Lists"));
    folders.holdFolder = joinPath(dataFolder, QStringLiteral("Group100"));
    folders.dragHoldFolder = joinPath(dataFolder, QStringLiteral("Group101"));
    folders.copySheetFolder = joinPath(dataFolder, QStringLiteral("CopySheet"));
    folders.copyColumnFolder = joinPath(dataFolder, QStringLiteral("CopyColumn"));
    return folders;
}

QString StoreFolders::sourceFolder(int source) const {
    if (source == kSourceSlots) return clips.clipsFolder;
    if (source == kSourceFloatingColumn) return clips.floatingColumnFolder;
    if (source == kHoldSheet) return holdFolder;
    if (source == kDragHoldSheet) return dragHoldFolder;
    return clips.sheetFolder(source);
}

ClipFileSet StoreFolders::sourceFiles(int source, int cell) const {
    if (source == kSourceSlots) return slotFiles(clips.clipsFolder, cell);
    return cellFiles(sourceFolder(source), cell);
}

QString StoreFolders::columnFolder(int owner, int cell) const {
    return joinPath(listsFolder, columnFolderName(owner, cell));
}

QString StoreFolders::columnIniFile(int owner, int cell) const {
    return joinPath(listIniFolder, columnFolderName(owner, cell) + QStringLiteral(".ini"));
}

QString columnFolderName(int owner, int cell) {
    return QStringLiteral("%1L%2").arg(owner).arg(cell);
}

bool sameFolder(const QString& a, const QString& b) {
    return !a.isEmpty() && withoutTrailingSlash(a) == withoutTrailingSlash(b);
}

}  // namespace ovanta::core
