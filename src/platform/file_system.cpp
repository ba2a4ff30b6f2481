#include "platform/file_system.h"

#include <QFile>

#include <algorithm>
#include <ostream>
#include <string>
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

QByteArray FileWrite::joined() const {
    if (parts.isEmpty()) return data;
    QByteArray whole = data;
    for (const QByteArray& part : parts) whole.append(part);
    return whole;
}

FileError FileSystem::writeFilesAtomic(const QList<FileWrite>& files) {
    for (const FileWrite& file : files) {
        if (FileError e = writeFileAtomic(file.path, file.joined()); e != FileError::None) return e;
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
    FileResult<qint64> modifiedMsecs(const QString& name) override {
        if (!plain(name)) return {0, FileError::NotFound};
        const FileResult<QDateTime> time = files_.modificationTime(prefix_ + name);
        return {time.ok() ? time.value.toMSecsSinceEpoch() : 0, time.error};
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

std::vector<FileResult<qint64>> FolderReader::modifiedMsecsOf(const QStringList& names) {
    std::vector<FileResult<qint64>> times;
    times.reserve(std::size_t(names.size()));
    for (const QString& name : names) times.push_back(modifiedMsecs(name));
    return times;
}

std::unique_ptr<FolderReader> FileSystem::openFolder(const QString& folder) {
    return std::make_unique<PathFolderReader>(*this, folder);
}

QString PackedNames::decode(QByteArrayView name) {
    return QFile::decodeName(name.toByteArray());
}

QStringList PackedNames::decoded() const {
    QStringList names;
    names.reserve(count_);
    forEach([&](QByteArrayView name) { names.append(decode(name)); });
    return names;
}

std::vector<FileResult<PackedNames>> FileSystem::listFileNamesIn(const QStringList& folders) {
    std::vector<FileResult<PackedNames>> listed;
    listed.reserve(std::size_t(folders.size()));
    for (const QString& folder : folders) {
        const FileResult<QStringList> names = openFolder(folder)->listFileNames();
        PackedNames packed;
        for (const QString& name : names.value) packed.append(QFile::encodeName(name));
        listed.push_back({std::move(packed), names.error});
    }
    return listed;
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

// Names without case first, then as they are. An ASCII name (nearly every name of the store)
// is folded once into bytes that compare as the case-folding compare orders them; any other
// name takes that compare.
template <typename Entry>
void sortByName(QList<Entry>& entries) {
    struct Key {
        std::string folded;  // lower-case bytes of an ASCII name
        bool ascii = true;
        qsizetype entry = 0;
    };
    std::vector<Key> keys(std::size_t(entries.size()));
    for (qsizetype i = 0; i < entries.size(); ++i) {
        Key& key = keys[std::size_t(i)];
        key.entry = i;
        const QString& name = entries.at(i).name;
        key.folded.resize(std::size_t(name.size()));
        for (qsizetype c = 0; c < name.size() && key.ascii; ++c) {
            const char16_t unit = name.at(c).unicode();
            key.ascii = unit < 0x80;
            key.folded[std::size_t(c)] = char(unit >= u'A' && unit <= u'Z' ? unit + 32 : unit);
        }
    }
    std::sort(keys.begin(), keys.end(), [&entries](const Key& a, const Key& b) {
        const QString& x = entries.at(a.entry).name;
        const QString& y = entries.at(b.entry).name;
        if (!a.ascii || !b.ascii) return listedBefore(x, y);
        const int folded = a.folded.compare(b.folded);
        return folded != 0 ? folded < 0 : x < y;
    });
    QList<Entry> sorted;
    sorted.reserve(entries.size());
    for (const Key& key : keys) sorted.append(std::move(entries[key.entry]));
    entries = std::move(sorted);
}

}  // namespace

bool listedBefore(const QString& name, const QString& other) {
    const int folded = QString::compare(name, other, Qt::CaseInsensitive);
    return folded != 0 ? folded < 0 : name < other;
}

void sortFolderItems(QList<FolderItem>& items) {
    sortByName(items);
}

void sortFolderEntries(QList<FolderEntry>& entries) {
    sortByName(entries);
}

}  // namespace ovanta::platform
