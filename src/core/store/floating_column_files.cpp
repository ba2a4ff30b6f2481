/*
 * Keeps a column's window record in two places: loading reads the window-file folder and refreshes
 * the column folder's copy, while saving writes the same bytes to both. The copy in the column
 * folder is never read back here. Both paths end in the clean-up, which compares the window files
 * with the folders found under the lists folder at that moment.
 */
#include "core/store/floating_column_files.h"

#include <QSet>

#include <utility>

#include "core/store/clip_store_paths.h"

namespace ovanta::core {

namespace {

QString inFolder(const QString& folder, const QString& name) {
    return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

}  // namespace

FloatingColumnFiles::FloatingColumnFiles(platform::FileSystem& files, QString listsFolder,
                                         QString listIniFolder)
    : files_(files), listsFolder_(std::move(listsFolder)), listIniFolder_(std::move(listIniFolder)) {}

FloatingColumnIni FloatingColumnFiles::LoadListIni(const QString& columnFolder, const QString& iniName,
                                                   const FloatingColumnIni& fallback) {
    const QString path = inFolder(listIniFolder_, iniName);
    std::optional<FloatingColumnIni> record;
    if (files_.exists(path)) {
        const auto bytes = files_.readFile(path);
        // A file that exists but cannot be read leaves the record empty, so the fallback goes to
        // the caller and into the column's copy, while the window file keeps its bytes.
        if (bytes.ok()) record = readFloatingColumnIni(bytes.value);
    } else {
        files_.makeFolderPath(listIniFolder_, platform::FolderAccess::Default);
        files_.writeFileAtomic(path, QByteArray());
    }
    const FloatingColumnIni result = record.value_or(fallback);
    files_.writeFileAtomic(inFolder(columnFolder, iniName), floatingColumnIniBytes(result));
    CleanUpLocalInis();
    return result;
}

platform::FileError FloatingColumnFiles::SaveListIni(const QString& columnFolder, const QString& iniName,
                                                     const FloatingColumnIni& record) {
    const QByteArray bytes = floatingColumnIniBytes(record);
    platform::FileError first = files_.writeFileAtomic(inFolder(listIniFolder_, iniName), bytes);
    const platform::FileError copy = files_.writeFileAtomic(inFolder(columnFolder, iniName), bytes);
    if (first == platform::FileError::None) first = copy;
    // Runs after the writes, so a window file whose column folder is not under the lists folder is
    // removed again even though it was just written.
    CleanUpLocalInis();
    return first;
}

void FloatingColumnFiles::CleanUpLocalInis() {
    const auto folders =
        files_.listFolder(listsFolder_, QStringLiteral("*"), platform::ListFilter::FilesAndFolders);
    if (!folders.ok()) return;
    QSet<QString> columns;
    for (const platform::FolderEntry& entry : folders.value) {
        if (entry.isFolder) columns.insert(entry.name);
    }
    const auto inis = files_.listFolder(listIniFolder_, QStringLiteral("*"), platform::ListFilter::FilesOnly);
    if (!inis.ok()) return;
    for (const platform::FolderEntry& entry : inis.value) {
        if (entry.isFolder || !isFloatingColumnIniName(entry.name)) continue;
        // Dropping the four characters of ".ini" gives the folder name to look for: "2L5.ini"
        // stays only while a folder "2L5" was listed, compared case-sensitively.
        if (!columns.contains(entry.name.chopped(4))) files_.removeFile(inFolder(listIniFolder_, entry.name));
    }
}

}  // namespace ovanta::core
