#include "core/store/clip_store_paths.h"

namespace ovanta::core {

const QString& ClipFileSet::path(ClipPart part) const {
    switch (part) {
        case ClipPart::Data:
            return data;
        case ClipPart::Description:
            return description;
        case ClipPart::Layer:
            break;
    }
    return layer;
}

QString joinPath(const QString& folder, const QString& name) {
    if (folder.isEmpty()) return name;
    if (folder.endsWith(u'/')) return folder + name;
    return folder + u'/' + name;
}

QString slotFileName(int slot, ClipPart part) {
    static constexpr const char* extensions[] = {".img", ".tmb", ".mix"};
    return QStringLiteral("Clip%1").arg(slot) + QLatin1String(extensions[static_cast<int>(part)]);
}

QString cellFileName(int cell, ClipPart part) {
    static constexpr const char* stems[] = {"Group.", "Thumb.", "Mixer."};
    return QLatin1String(stems[static_cast<int>(part)]) + QString::number(cell);
}

ClipFileSet slotFiles(const QString& clipsFolder, int slot) {
    return {joinPath(clipsFolder, slotFileName(slot, ClipPart::Data)),
            joinPath(clipsFolder, slotFileName(slot, ClipPart::Description)),
            joinPath(clipsFolder, slotFileName(slot, ClipPart::Layer))};
}

ClipFileSet cellFiles(const QString& folder, int cell) {
    return {joinPath(folder, cellFileName(cell, ClipPart::Data)),
            joinPath(folder, cellFileName(cell, ClipPart::Description)),
            joinPath(folder, cellFileName(cell, ClipPart::Layer))};
}

QString ClipFolders::sheetFolder(int sheet) const {
    if (sheet == kDeletedSheet) return deletedFolder;
    if (sheet == kHistorySheet) return historyFolder;
    return joinPath(clipDataFolder, QStringLiteral("Group%1").arg(sheet));
}

ClipFolders ClipFolders::under(const QString& dataFolder, const QString& clipDataFolder) {
    ClipFolders folders;
    folders.dataFolder = dataFolder;
    folders.clipDataFolder = clipDataFolder;
    folders.clipsFolder = joinPath(clipDataFolder, QStringLiteral("Clips"));
    folders.historyFolder = joinPath(clipDataFolder, QStringLiteral("Group99"));
    folders.deletedFolder = joinPath(clipDataFolder, QStringLiteral("Group98"));
    return folders;
}

ClipFileSet clipFilesFor(const ClipFolders& folders, int source, int cell) {
    if (source == kSourceSlots) return slotFiles(folders.clipsFolder, cell);
    if (source == kSourceFloatingColumn) return cellFiles(folders.floatingColumnFolder, cell);
    if (source == kSourceCopyBuffer || source == kSourceCopyBuffer + 1) {
        return cellFiles(joinPath(folders.dataFolder, QStringLiteral("Group%1").arg(source)), cell);
    }
    return cellFiles(folders.sheetFolder(source), cell);
}

}  // namespace ovanta::core
