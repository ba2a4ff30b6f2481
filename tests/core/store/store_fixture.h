#pragma once

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include "core/store/store_folders.h"
#include "doubles/fake_file_system.h"
#include "store_generator.h"

namespace ovanta::testing {

// The folders of the in-memory stores: the data folder "/data", the clips in "/data/Clip_Data".
inline const core::StoreFolders kFolders =
    core::StoreFolders::under(QStringLiteral("/data"), QStringLiteral("/data/Clip_Data"));

inline QString sheetFolder(int sheet) {
    return kFolders.clips.sheetFolder(sheet);
}

// A clip store written by the store generator on disk, then copied into an in-memory tree
// under `clipDataFolder`, so a test can inject failures into the generator's layouts.
inline bool loadGeneratedStore(FakeFileSystem& fs, const QString& clipDataFolder,
                               const tools::StoreLayout& layout) {
    QTemporaryDir dir;
    if (!dir.isValid() || !tools::writeClipStore(dir.path(), layout)) return false;
    fs.addFolder(clipDataFolder);
    QDirIterator it(dir.path(), QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString target = clipDataFolder + path.mid(dir.path().size());
        if (it.fileInfo().isDir()) {
            fs.addFolder(target);
            continue;
        }
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) return false;
        fs.addFile(target, file.readAll());
    }
    return true;
}

// A small store: `sheets` sheets of `clips` text and picture clips, `slotCount` slots and a
// history of `history` captures.
inline tools::StoreLayout smallStore(int sheets, int clips, int slotCount = 0, int history = 0) {
    tools::StoreLayout layout;
    layout.sheets = sheets;
    layout.clipsPerSheet = clips;
    layout.clipboardSlots = slotCount;
    layout.historyInserts = history;
    return layout;
}

}  // namespace ovanta::testing
