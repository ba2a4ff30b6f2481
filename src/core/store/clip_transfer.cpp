#include "core/store/clip_transfer.h"

#include <algorithm>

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
        const std::optional<int> cell = numberAfter(name, prefix.size() - 1);
        if (!cell) return std::nullopt;
        return CellFileName{stem.part, *cell};
    }
    return std::nullopt;
}

std::optional<CellFileName> parseListedCellFileName(QByteArrayView name) {
    // Every name the program writes is ASCII, which is read here byte by byte; any other is
    // decoded and read as above.
    const auto ascii = [](char c) { return static_cast<unsigned char>(c) < 0x80; };
    if (!std::all_of(name.begin(), name.end(), ascii))
        return parseCellFileName(platform::PackedNames::decode(name));
    static constexpr struct {
        const char* stem;
        ClipPart part;
    } stems[] = {{"group.", ClipPart::Data}, {"thumb.", ClipPart::Description}, {"mixer.", ClipPart::Layer}};
    constexpr qsizetype kStem = 6;
    if (name.size() <= kStem || name.size() > kStem + 9) return std::nullopt;
    for (const auto& stem : stems) {
        bool same = true;
        for (qsizetype i = 0; i < kStem && same; ++i) {
            char c = name[i];
            if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
            same = c == stem.stem[i];
        }
        if (!same) continue;
        int number = 0;
        for (qsizetype i = kStem; i < name.size(); ++i) {
            if (name[i] < '0' || name[i] > '9') return std::nullopt;
            number = number * 10 + (name[i] - '0');
        }
        return CellFileName{stem.part, number};
    }
    return std::nullopt;
}

std::optional<int> numberAfter(QStringView name, qsizetype at) {
    if (at < 0 || at + 1 >= name.size() || name.size() - at - 1 > 9) return std::nullopt;
    int number = 0;
    for (const QChar c : name.sliced(at + 1)) {
        if (c < u'0' || c > u'9') return std::nullopt;
        number = number * 10 + (c.unicode() - u'0');
    }
    return number;
}

FileResult<QStringList> listFileNames(platform::FileSystem& files, const QString& folder) {
    FileResult<QStringList> result;
    const FileResult<QList<FolderEntry>> entries =
        files.listFolder(folder, QStringLiteral("*"), ListFilter::FilesOnly);
    if (entries.error == FileError::NotFound) return result;
    result.error = entries.error;
    for (const FolderEntry& entry : entries.value) result.value.append(entry.name);
    return result;
}

FileResult<FolderListing> FolderListing::read(platform::FileSystem& files, const QString& folder) {
    FileResult<FolderListing> result;
    result.value.folder_ = folder;
    const FileResult<QStringList> names = listFileNames(files, folder);
    result.error = names.error;
    if (!names.ok()) return result;
    result.value.names_ = names.value;
    for (const QString& name : names.value) result.value.byLower_.insert(name.toLower(), name);
    return result;
}

QString FolderListing::find(const QString& name) const {
    return byLower_.value(name.toLower());
}

QString presentPath(platform::FileSystem& files, const FolderListing& listing, const QString& path) {
    // A folder by a clip file's name is no file of the clip.
    if (files.exists(path)) return files.isFolder(path) ? QString() : path;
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

FileFault copyFiles(platform::FileSystem& files, const QString& from, const QString& to,
                    const QStringList& names, int& copied) {
    for (const QString& name : names) {
        if (FileFault fault = copyVerified(files, joinPath(from, name), joinPath(to, name)); !fault.ok())
            return fault;
        ++copied;
    }
    return {};
}

FileFault removeCellFiles(platform::FileSystem& files, const QString& folder, const QStringList& names) {
    for (const QString& name : names) {
        if (!parseCellFileName(name)) continue;
        if (FileFault fault = removeFileIfPresent(files, joinPath(folder, name)); !fault.ok()) return fault;
    }
    return {};
}

FileResult<bool> folderHoldsFiles(platform::FileSystem& files, const QString& folder) {
    const FileResult<QStringList> names = listFileNames(files, folder);
    return {!names.value.isEmpty(), names.error};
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
