#include "protection/backup_markers.h"

#include "core/formats/utf16_codec.h"
#include "core/store/data_folders.h"
#include "core/store/staged_copy.h"

namespace ovanta::protection {

using platform::FileError;

QString normalFolder(const QString& path) {
    const QString clean = core::normalFolderPath(path);
    if (clean.isEmpty() || clean.endsWith(QLatin1Char('/'))) return clean;
    return clean + QLatin1Char('/');
}

bool isDefaultClipFolder(const QString& dataFolder, const QString& folder) {
    const QString root = normalFolder(dataFolder);
    const QString chosen = normalFolder(folder);
    if (!chosen.startsWith(root)) return false;
    return chosen.mid(root.size()).compare(core::DataFolders::kDefaultClipFolder, Qt::CaseInsensitive) == 0;
}

namespace {

// The folder is one the user chose here: a start uses it only with the marker.
FileError markChosen(platform::FileSystem& files, const QString& dataFolder, const QString& folder) {
    if (isDefaultClipFolder(dataFolder, folder) || normalFolder(folder) == normalFolder(dataFolder))
        return FileError::None;
    const QString marker = normalFolder(folder) + core::DataFolders::kChosenFolderMarker;
    if (files.exists(marker)) return FileError::None;
    return files.writeFileAtomic(marker, {});
}

}  // namespace

FileError WriteDataDir(platform::FileSystem& files, const QString& dataFolder, const QString& folder) {
    const QString path = normalFolder(dataFolder) + core::DataFolders::kDataDirFile;
    if (isDefaultClipFolder(dataFolder, folder)) {
        const FileError error = files.removeFile(path);
        return error == FileError::NotFound ? FileError::None : error;
    }
    if (const FileError error = markChosen(files, dataFolder, folder); error != FileError::None) return error;
    return files.writeFileAtomic(path, core::toUtf16Le(normalFolder(folder)));
}

FileError WriteMovingMarker(platform::FileSystem& files, const QString& dataFolder, const QString& folder) {
    const QString marker = normalFolder(dataFolder) + core::DataFolders::kMovingMarker;
    if (const FileError error = files.makeFolderPath(marker.left(marker.lastIndexOf(QLatin1Char('/'))),
                                                     platform::FolderAccess::Default);
        error != FileError::None)
        return error;
    if (const FileError error = markChosen(files, dataFolder, folder); error != FileError::None) return error;
    return files.writeFileAtomic(marker, core::toUtf16Le(normalFolder(folder)));
}

QStringList oldLayoutLeftovers() {
    return {QStringLiteral("Thumb.jpg"),    QStringLiteral("ViewNotes.dat"), QStringLiteral("Views.dat"),
            QStringLiteral("Views2.dat"),   QStringLiteral("AutoClean.dat"), QStringLiteral("Backup.fdr"),
            QStringLiteral("Bad.BMP"),      QStringLiteral("Browse.fdr"),    QStringLiteral("ClipNimbal.def"),
            QStringLiteral("ClipName.clp"), QStringLiteral("Data.Dir"),      QStringLiteral("Exclude.dat"),
            QStringLiteral("FullDone.chk"), QStringLiteral("Monitors.dat"),  QStringLiteral("Sequence.dat"),
            QStringLiteral("Slide.Ini"),    QStringLiteral("YearPlan.def")};
}

QStringList CleanUpv16(platform::FileSystem& files, const QString& dataFolder, const QString& clipDataFolder,
                       const QString& plannerFolder) {
    QStringList kept;
    const QString planner = normalFolder(plannerFolder);
    if (const auto entries = files.listFolder(planner, QStringLiteral("*"), platform::ListFilter::FilesOnly);
        entries.ok()) {
        for (const platform::FolderEntry& entry : entries.value) {
            if (!entry.name.contains(QLatin1Char('-'))) continue;
            QString renamed = entry.name;
            renamed.replace(QLatin1Char('-'), QLatin1Char('_'));
            if (files.moveFile(planner + entry.name, planner + renamed, platform::IfTargetExists::Fail) !=
                FileError::None)
                kept << entry.name;
        }
    }
    if (normalFolder(clipDataFolder) == normalFolder(dataFolder)) return kept;
    // The old names in any case, as a folder from another system may spell them.
    const QString folder = normalFolder(clipDataFolder);
    const QStringList leftovers = oldLayoutLeftovers();
    if (const auto entries = files.listFolder(folder, QStringLiteral("*"), platform::ListFilter::FilesOnly);
        entries.ok()) {
        for (const platform::FolderEntry& entry : entries.value) {
            if (leftovers.contains(entry.name, Qt::CaseInsensitive)) files.removeFile(folder + entry.name);
        }
    }
    return kept;
}

}  // namespace ovanta::protection
