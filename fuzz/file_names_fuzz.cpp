// Any names as a synced folder, a folder offered for import or the hot-key sheet's folder lists
// them: each name is read as a clip file of every kind of cloud folder, as a conflict copy and as
// an export folder, the list as the files an import offers and as the hot-key table. A name read
// as a clip's part is the store's own, every offered file is one of the names, each store name
// once, and every hot key stands for a key of a cell of the sheet.
#include <QByteArray>
#include <QSet>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <cstdlib>

#include "capture_paste/hot_key_tables.h"
#include "core/store/cloud_refresh.h"
#include "core/store/sheet_exchange.h"

using namespace ovanta::core;

namespace {

void require(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QStringList names =
        QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size)).split(u'\n');
    for (const QString& name : names) {
        for (const CloudFolderKind kind : {CloudFolderKind::Slots, CloudFolderKind::Sheet, CloudFolderKind::ClipData,
                                           CloudFolderKind::Planner, CloudFolderKind::Macro}) {
            const std::optional<ClipPartName> part = parseClipPartName(kind, name);
            const bool own = isCloudStoreName(kind, name);
            if (part) require(own && part->number >= 0);
        }
        conflictHomeName(name);
        for (int sheet : {0, 21, 99}) isRefusedExportFolder(exportFolderFor(name, sheet));
    }
    const QList<ImportFile> offered = importableFiles(names);
    QSet<QString> storeNames;
    for (const ImportFile& file : offered) {
        require(names.contains(file.name));
        require(!storeNames.contains(file.storeName));
        storeNames.insert(file.storeName);
    }

    QList<ovanta::platform::FolderEntry> entries;
    for (const QString& name : names) entries.append({name, false});
    for (const ovanta::capture_paste::HotKeyClip& clip : ovanta::capture_paste::hotKeyTableFromNames(entries))
        require(clip.Cell >= 0 && clip.Cell < kSheetCellCount && clip.Key != 0);
    return 0;
}
