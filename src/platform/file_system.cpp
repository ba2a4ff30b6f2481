#include "platform/file_system.h"

#include <algorithm>
#include <ostream>
#include <vector>

namespace ovanta::platform {

const char* fileErrorName(FileError error) {
    switch (error) {
        case FileError::None:
            return "None";
        case FileError::Busy:
            return "Busy";
        case FileError::AccessDenied:
            return "AccessDenied";
        case FileError::NotFound:
            return "NotFound";
        case FileError::AlreadyExists:
            return "AlreadyExists";
        case FileError::DiskFull:
            return "DiskFull";
        case FileError::ShortWrite:
            return "ShortWrite";
        case FileError::SpecialFile:
            return "SpecialFile";
        case FileError::Changed:
            return "Changed";
        case FileError::Other:
            return "Other";
    }
    return "?";
}

std::ostream& operator<<(std::ostream& out, FileError error) {
    return out << fileErrorName(error);
}

FileError FileSystem::writeFilesAtomic(const QList<FileWrite>& files) {
    for (const FileWrite& file : files) {
        if (FileError e = writeFileAtomic(file.path, file.data); e != FileError::None) return e;
    }
    return FileError::None;
}

namespace {

class PathFolderReader final : public FolderReader {
public:
    PathFolderReader(FileSystem& files, const QString& folder)
        : files_(files), folder_(folder), prefix_(folder.endsWith(u'/') ? folder : folder + u'/') {}

    bool exists(const QString& name) override { return plain(name) && files_.exists(prefix_ + name); }
    bool isFolder(const QString& name) override { return plain(name) && files_.isFolder(prefix_ + name); }
    FileError readTail(const QString& name, qint64 maxBytes, Tail& into) override {
        if (!plain(name)) return FileError::NotFound;
        if (maxBytes < 0) return FileError::Other;
        const QString path = prefix_ + name;
        const FileResult<qint64> size = files_.fileSize(path);
        if (!size.ok()) return size.error;
        const qint64 from = std::max<qint64>(0, size.value - maxBytes);
        FileResult<QByteArray> bytes = files_.readAt(path, from, size.value - from);
        if (!bytes.ok()) return bytes.error;
        into.bytes = std::move(bytes.value);
        // Should the file change between the two calls, the size is the one the bytes belong to.
        into.fileSize = from + into.bytes.size();
        return FileError::None;
    }
    FileResult<QStringList> listFileNames() override {
        const FileResult<QList<FolderEntry>> entries =
            files_.listFolder(folder_, QStringLiteral("*"), ListFilter::FilesOnly);
        QStringList names;
        names.reserve(entries.value.size());
        for (const FolderEntry& entry : entries.value) names.append(entry.name);
        return {names, entries.error};
    }

private:
    static bool plain(const QString& name) {
        return !name.isEmpty() && !name.contains(u'/') && !name.contains(QChar(0));
    }

    FileSystem& files_;
    QString folder_;
    QString prefix_;
};

}  // namespace

std::unique_ptr<FolderReader> FileSystem::openFolder(const QString& folder) {
    return std::make_unique<PathFolderReader>(*this, folder);
}

FileResult<QList<FolderItem>> FileSystem::listItems(const QString& folder) {
    const auto listed = listFolder(folder, QStringLiteral("*"), ListFilter::FilesAndFolders);
    if (!listed.ok()) return {{}, listed.error};
    QList<FolderItem> items;
    for (const FolderEntry& entry : listed.value) {
        FolderItem item{entry.name, entry.isFolder ? EntryType::Folder : EntryType::File, 0};
        if (!entry.isFolder) {
            const auto size = fileSize(folder + u'/' + entry.name);
            if (size.ok()) item.size = size.value;
        }
        items.append(item);
    }
    return {items, FileError::None};
}

FileResult<qint64> FileSystem::copyFileUnsynced(const QString& from, const QString& to) {
    if (const FileError e = copyFile(from, to); e != FileError::None) return {0, e};
    return fileSize(to);
}

namespace {

bool isAscii(const QString& name) {
    return std::all_of(name.cbegin(), name.cend(), [](QChar c) { return c.unicode() < 0x80; });
}

// Names without case first, then as they are. Two ASCII names (nearly every name of the store)
// are compared byte by byte, as the case-folding compare would order them, without its lookups.
struct NameOrder {
    std::vector<char> ascii;  // by entry

    template <typename Entries>
    explicit NameOrder(const Entries& entries) {
        ascii.reserve(std::size_t(entries.size()));
        for (const auto& entry : entries) ascii.push_back(isAscii(entry.name));
    }

    static int foldedAscii(QStringView a, QStringView b) {
        const qsizetype n = std::min(a.size(), b.size());
        for (qsizetype i = 0; i < n; ++i) {
            char16_t x = a[i].unicode(), y = b[i].unicode();
            if (x >= u'A' && x <= u'Z') x += 32;
            if (y >= u'A' && y <= u'Z') y += 32;
            if (x != y) return x < y ? -1 : 1;
        }
        return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
    }

    bool less(const QString& a, bool aAscii, const QString& b, bool bAscii) const {
        const int folded = aAscii && bAscii ? foldedAscii(a, b) : QString::compare(a, b, Qt::CaseInsensitive);
        return folded != 0 ? folded < 0 : a < b;
    }
};

template <typename Entry>
void sortByName(QList<Entry>& entries) {
    const QList<Entry>& view = entries;
    const NameOrder order(view);
    std::vector<qsizetype> at(std::size_t(entries.size()));
    for (qsizetype i = 0; i < entries.size(); ++i) at[std::size_t(i)] = i;
    std::sort(at.begin(), at.end(), [&](qsizetype a, qsizetype b) {
        return order.less(view[a].name, order.ascii[std::size_t(a)], view[b].name,
                          order.ascii[std::size_t(b)]);
    });
    QList<Entry> sorted;
    sorted.reserve(entries.size());
    for (const qsizetype i : at) sorted.append(std::move(entries[i]));
    entries = std::move(sorted);
}

}  // namespace

void sortFolderItems(QList<FolderItem>& items) {
    sortByName(items);
}

void sortFolderEntries(QList<FolderEntry>& entries) {
    sortByName(entries);
}

}  // namespace ovanta::platform
