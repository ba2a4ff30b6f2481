// Any names as a synced folder or a folder offered for import lists them: each name is read as
// a clip file of every kind of cloud folder, as a conflict copy and as an export folder, and the
// list as the files an import offers. A name read as a clip's part is the store's own, and every
// offered file is one of the names, each store name once.
#include <QByteArray>
#include <QSet>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <cstdlib>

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
    return 0;
}
