/*
 * Works out where clips outside the ordinary sheets are stored, from the root folders. from()
 * fills a StoreFolders, under() does so for the usual layout, and the path methods then build on
 * those stored folders.
 */
#include "core/store/store_folders.h"

namespace ovanta::core {

namespace {

// Stops at one character, so "/" stays "/" while "/a//" becomes "/a".
QString withoutTrailingSlash(QString path) {
    while (path.size() > 1 && path.endsWith(u'/')) path.chop(1);
    return path;
}

}  // namespace

StoreFolders StoreFolders::from(const StoreRoots& roots, const SheetFolders& folders) {
    StoreFolders result;
    result.clips = folders.clipFolders(roots);
    result.listsFolder = folders.ListsFolder;
    result.listIniFolder = folders.ListIniFolder;
    result.holdFolder = folders.HoldFolder;
    result.dragHoldFolder = folders.DragHoldFolder;
    result.copySheetFolder = folders.CopySheetFolder;
    result.copyColumnFolder = folders.CopyColumnFolder;
    return result;
}

StoreFolders StoreFolders::under(const QString& dataFolder, const QString& clipDataFolder) {
    const StoreRoots roots{dataFolder, clipDataFolder, false};
    return from(roots, sheetFoldersFor(roots, 0));
}

QString StoreFolders::sourceFolder(int source) const {
    if (source == kSourceSlots) return clips.clipsFolder;
    if (source == kSourceFloatingColumn) return clips.floatingColumnFolder;
    if (source == kHoldSheet) return holdFolder;
    if (source == kDragHoldSheet) return dragHoldFolder;
    return clips.sheetFolder(source);
}

// Slots are handled first: cellFiles would give cell names inside the slots' folder.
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

// The "L" keeps pairs apart: 1 and 23 give "1L23", 12 and 3 give "12L3".
QString columnFolderName(int owner, int cell) {
    return QStringLiteral("%1L%2").arg(owner).arg(cell);
}

// An empty path matches nothing, not even another empty one. The text is compared
// case-sensitively, and links are not resolved.
bool sameFolder(const QString& a, const QString& b) {
    return !a.isEmpty() && withoutTrailingSlash(a) == withoutTrailingSlash(b);
}

}  // namespace ovanta::core
