#include "core/store/clip_transfer.h"

namespace ovanta::core {

using platform::FileError;
using platform::FileResult;
using platform::FolderEntry;
using platform::ListFilter;

std::optional<CellFileName> parseCellFileName(QStringView name) {
    static constexpr struct {
        const char16_t* stem;
        ClipPart part;
    } stems[] = {
        {u"group.", ClipPart::Data}, {u"thumb.", ClipPart::Description}, {u"mixer.", ClipPart::Layer}};
    for (const auto& stem : stems) {
        const QStringView prefix(stem.stem);
        if (!name.startsWith(prefix, Qt::CaseInsensitive)) continue;
        const QStringView digits = name.sliced(prefix.size());
        if (digits.isEmpty() || digits.size() > 9) return std::nullopt;
        int cell = 0;
        for (const QChar c : digits) {
            if (c < u'0' || c > u'9') return std::nullopt;
            cell = cell * 10 + (c.unicode() - u'0');
        }
        return CellFileName{stem.part, cell};
    }
    return std::nullopt;
}

FileResult<FolderListing> FolderListing::read(platform::FileSystem& files, const QString& folder) {
    FileResult<FolderListing> result;
    result.value.folder_ = folder;
    const FileResult<QList<FolderEntry>> entries =
        files.listFolder(folder, QStringLiteral("*"), ListFilter::FilesOnly);
    if (!entries.ok()) {
        if (entries.error != FileError::NotFound) result.error = entries.error;
        return result;
    }
    for (const FolderEntry& entry : entries.value) {
        result.value.names_.append(entry.name);
        result.value.byLower_.insert(entry.name.toLower(), entry.name);
    }
    return result;
}

QString FolderListing::find(const QString& name) const {
    return byLower_.value(name.toLower());
}

QString presentPath(platform::FileSystem& files, const FolderListing& listing, const QString& path) {
    if (files.exists(path)) return path;
    const QString listed = listing.find(path.sliced(path.lastIndexOf(u'/') + 1));
    if (listed.isEmpty()) return QString();
    const QString other = joinPath(listing.folder(), listed);
    return files.exists(other) ? other : QString();
}

FileFault removeFileIfPresent(platform::FileSystem& files, const QString& path) {
    const FileError error = files.removeFile(path);
    if (error == FileError::None || error == FileError::NotFound) return {};
    return {error, path};
}

FileFault copyVerified(platform::FileSystem& files, const QString& from, const QString& to) {
    if (const FileError error = files.copyFile(from, to); error != FileError::None) return {error, from};
    const FileResult<qint64> source = files.fileSize(from);
    if (!source.ok()) return {source.error, from};
    const FileResult<qint64> copy = files.fileSize(to);
    if (!copy.ok()) return {copy.error, to};
    if (copy.value != source.value) return {FileError::ShortWrite, to};
    return {};
}

FileResult<bool> folderHoldsFiles(platform::FileSystem& files, const QString& folder) {
    const FileResult<QList<FolderEntry>> entries =
        files.listFolder(folder, QStringLiteral("*"), ListFilter::FilesOnly);
    if (entries.error == FileError::NotFound) return {false, FileError::None};
    return {!entries.value.isEmpty(), entries.error};
}

FileFault emptyFolder(platform::FileSystem& files, const QString& folder) {
    const FileResult<QList<FolderEntry>> entries =
        files.listFolder(folder, QStringLiteral("*"), ListFilter::FilesAndFolders);
    if (entries.error == FileError::NotFound) return {};
    if (!entries.ok()) return {entries.error, folder};
    for (const FolderEntry& entry : entries.value) {
        const QString path = joinPath(folder, entry.name);
        const FileFault fault =
            entry.isFolder ? removeFolderTree(files, path) : removeFileIfPresent(files, path);
        if (!fault.ok()) return fault;
    }
    return {};
}

FileFault removeFolderTree(platform::FileSystem& files, const QString& folder) {
    if (!files.isFolder(folder)) return {};
    if (FileFault fault = emptyFolder(files, folder); !fault.ok()) return fault;
    const FileError error = files.removeFolder(folder);
    if (error != FileError::None && error != FileError::NotFound) return {error, folder};
    return {};
}

FileFault ensureFolder(platform::FileSystem& files, const QString& folder) {
    if (files.isFolder(folder)) return {};
    const FileError error = files.makeFolderPath(folder, platform::FolderAccess::Default);
    if (error != FileError::None && error != FileError::AlreadyExists) return {error, folder};
    return {};
}

}  // namespace ovanta::core
