#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstring>
#include <iosfwd>
#include <memory>
#include <vector>

#include "platform/result.h"

namespace ovanta::platform {

// Why a file operation failed. The file layer retries Busy and nothing else.
enum class FileError {
    None,
    Busy,           // held by another process for the moment
    AccessDenied,   // permissions, a read-only folder or file system
    NotFound,       // the file, folder or a parent folder is missing
    AlreadyExists,  // a folder to make, or a target that must not be replaced
    DiskFull,       // no room (or the file would outgrow the allowed size)
    ShortWrite,     // fewer bytes were written than given, with no other cause
    SpecialFile,    // a FIFO, device or socket (or a link to one): never read or replaced as data
    Changed,        // a file being copied is not as it was listed (it changed meanwhile)
    Other,
};

const char* fileErrorName(FileError error);
std::ostream& operator<<(std::ostream& out, FileError error);

template <typename T>
using FileResult = Result<T, FileError>;

struct FolderEntry {
    QString name;  // bare name, without the folder
    bool isFolder = false;

    bool operator==(const FolderEntry&) const = default;
};

enum class ListFilter { FilesOnly, FilesAndFolders };

// What an entry of a folder is in itself: a symbolic link is a Link whatever it points at.
enum class EntryType { File, Folder, Link, Special };

struct FolderItem {
    QString name;  // bare name
    EntryType type = EntryType::File;
    qint64 size = 0;  // of a File; 0 otherwise

    bool operator==(const FolderItem&) const = default;
};

// The room on the file system that holds a path: its allocation unit and how many of those
// units the user may still fill.
struct SpaceInfo {
    qint64 clusterSize = 0;
    qint64 freeClusters = 0;

    bool operator==(const SpaceInfo&) const = default;
};

// One file of writeFilesAtomic.
struct FileWrite {
    QString path;
    QByteArray data;
    // Written after `data`, in order: a large file made of parts is never joined in memory.
    QList<QByteArray> parts = {};

    // `data` and the parts as one.
    QByteArray joined() const;
};
enum class IfTargetExists { Replace, Fail };
// OwnerOnly: mode 0700, for the data folder, its backups and the temp folder.
enum class FolderAccess { Default, OwnerOnly };

// One folder held open for many lookups of its own files: each name then costs only its own
// last step, not a walk down the whole path. Names are bare; one holding "/" or a NUL is never found.
class FolderReader {
public:
    virtual ~FolderReader() = default;

    virtual bool exists(const QString& name) = 0;
    virtual bool isFolder(const QString& name) = 0;
    // The last maxBytes of the file (all of a shorter one) and the file's size, read at once.
    // The bytes go into `into`, whose buffer is reused from call to call.
    struct Tail {
        QByteArray bytes;
        qint64 fileSize = 0;
    };
    virtual FileError readTail(const QString& name, qint64 maxBytes, Tail& into) = 0;
    // When the file's content last changed, in milliseconds since the epoch.
    virtual FileResult<qint64> modifiedMsecs(const QString& name) = 0;
    // modifiedMsecs of each name, in the names' order. The default asks one after another; a
    // reader may ask side by side.
    virtual std::vector<FileResult<qint64>> modifiedMsecsOf(const QStringList& names);
    // The names of the folder's entries that are not folders (links followed), in no order.
    virtual FileResult<QStringList> listFileNames() = 0;
};

// File names in the file system's encoding, each ended by a NUL, in one buffer: a folder of
// thousands of names is listed without a string made for each.
class PackedNames {
public:
    void append(QByteArrayView name) {
        bytes_.append(name);
        bytes_.append('\0');
        ++count_;
    }
    void reserve(qsizetype bytes) { bytes_.reserve(bytes); }
    qsizetype count() const { return count_; }

    // Calls `each(QByteArrayView name)` for every name; the views live as long as this list.
    template <typename Each>
    void forEach(Each each) const {
        const char* at = bytes_.constData();
        const char* const end = at + bytes_.size();
        while (at < end) {
            const qsizetype length = qsizetype(std::strlen(at));
            each(QByteArrayView(at, length));
            at += length + 1;
        }
    }

    static QString decode(QByteArrayView name);
    QStringList decoded() const;

private:
    QByteArray bytes_;
    qsizetype count_ = 0;
};

// What a folder's entries are at one moment: any entry added, removed or renamed, or the folder
// replaced, gives a different stamp. A stamp is `settled` only when the folder last changed
// long enough ago that a change made in the same clock tick cannot share it; an unsettled
// stamp proves nothing.
struct FolderStamp {
    quint64 device = 0;
    quint64 inode = 0;
    qint64 changedNs = 0;   // status change time
    qint64 modifiedNs = 0;  // entries change time
    bool settled = false;

    bool sameAs(const FolderStamp& other) const {
        return device == other.device && inode == other.inode && changedNs == other.changedNs &&
               modifiedNs == other.modifiedNs;
    }
};

// The file system as the program uses it. Paths are absolute and use "/".
// Every writer that replaces a file does it atomically: the old content stays whole
// until the new content is complete on disk.
class FileSystem {
public:
    virtual ~FileSystem() = default;

    virtual FileResult<QByteArray> readFile(const QString& path) = 0;
    // Up to maxBytes from offset; fewer at the end of the file.
    virtual FileResult<QByteArray> readAt(const QString& path, qint64 offset, qint64 maxBytes) = 0;

    // Temp file in the same folder, written, flushed to disk, renamed over path.
    virtual FileError writeFileAtomic(const QString& path, const QByteArray& data) = 0;
    // Each file replaced as writeFileAtomic does, the folders they lie in made durable once,
    // after the last rename. Stops at the first failure, which may leave the files before it
    // replaced.
    virtual FileError writeFilesAtomic(const QList<FileWrite>& files);
    // In place, creating the file when missing. Not atomic: for logs and fields of a record.
    virtual FileError appendFile(const QString& path, const QByteArray& data) = 0;
    virtual FileError writeAt(const QString& path, qint64 offset, const QByteArray& data) = 0;

    virtual bool exists(const QString& path) = 0;
    virtual bool isFolder(const QString& path) = 0;
    virtual FileResult<qint64> fileSize(const QString& path) = 0;
    // When the file's content last changed. A file system that cannot tell answers Other.
    virtual FileResult<QDateTime> modificationTime(const QString& path) {
        return {QDateTime(), exists(path) ? FileError::Other : FileError::NotFound};
    }

    virtual FileError removeFile(const QString& path) = 0;
    // Renames a file or folder; across file systems a file is copied and its source removed.
    virtual FileError moveFile(const QString& from, const QString& to, IfTargetExists ifExists) = 0;
    // Replaces the target atomically; the copy keeps the source's read-only state.
    virtual FileError copyFile(const QString& from, const QString& to) = 0;
    // As copyFile, with the new name left for syncFolder to make durable: a writer of several
    // files in one folder syncs it once. The copy's content is durable before its rename.
    // The default is copyFile.
    virtual FileError copyFileFolderUnsynced(const QString& from, const QString& to) {
        return copyFile(from, to);
    }
    // Makes the folder's entries (new names, renames, removals) durable.
    virtual FileError syncFolder(const QString& folder) {
        (void)folder;
        return FileError::None;
    }

    // Entries of one folder whose names match pattern (see matchesNamePattern), sorted
    // by name ignoring case; never "." or "..".
    virtual FileResult<QList<FolderEntry>> listFolder(const QString& folder, const QString& pattern,
                                                      ListFilter filter) = 0;
    // The folder's stamp. A file system that cannot tell answers Other, and its folders are
    // looked at afresh every time.
    virtual FileResult<FolderStamp> folderStamp(const QString& folder) {
        (void)folder;
        return {{}, FileError::Other};
    }
    // A reader of one folder's files. The default goes through this file system's own calls
    // with whole paths, so every wrapper and double sees each read.
    virtual std::unique_ptr<FolderReader> openFolder(const QString& folder);
    // The names of each folder's files, as its reader lists them (in no order), one result per
    // folder. The default reads one folder after another; a file system may read them side by
    // side.
    virtual std::vector<FileResult<PackedNames>> listFileNamesIn(const QStringList& folders);
    // True when its reads may run on another thread beside this one's calls (it keeps no state
    // of its own). A wrapper is not, unless it says so.
    virtual bool usableFromAnyThread() const { return false; }
    // One level; AlreadyExists when it is there.
    virtual FileError makeFolder(const QString& path, FolderAccess access) = 0;
    // Every missing level; an existing folder is fine.
    virtual FileError makeFolderPath(const QString& path, FolderAccess access) = 0;
    // Only an empty folder.
    virtual FileError removeFolder(const QString& path) = 0;

    // Whether the program can write there, without changing anything: a folder by making
    // and removing a uniquely named file in it, a file by opening it for writing.
    virtual FileError testWrite(const QString& path) = 0;
    // The read-only attribute: no write permission for the owner.
    virtual FileResult<bool> isReadOnly(const QString& path) = 0;
    virtual FileError setReadOnly(const QString& path, bool readOnly) = 0;

    // Bytes the user may still write on the file system that holds path.
    virtual FileResult<qint64> freeSpace(const QString& path) = 0;
    // The cluster size and free clusters of that file system. A file system that cannot
    // tell answers Other.
    virtual FileResult<SpaceInfo> spaceInfo(const QString& path) {
        (void)path;
        return {{}, FileError::Other};
    }

    // Every entry of one folder as it is, sorted as listFolder sorts: links are reported and
    // never followed. The default goes through listFolder and fileSize, which cannot tell a
    // link from what it points at.
    virtual FileResult<QList<FolderItem>> listItems(const QString& folder);
    // A copy into a new file that nothing reads yet (a staging folder): not flushed to disk one
    // by one, so a stop may leave it short until syncFileSystem made everything durable at once.
    // Answers the bytes the copy holds, so that a caller can tell a file that changed since it
    // was listed without looking at the copy again. The default is copyFile and the copy's size.
    virtual FileResult<qint64> copyFileUnsynced(const QString& from, const QString& to);
    // Whether copyFileUnsynced may run on several threads at once: true only where it keeps no
    // state of its own between calls.
    virtual bool copiesConcurrently() const { return false; }
    // Flushes to disk everything written on the file system that holds path.
    virtual FileError syncFileSystem(const QString& path) {
        (void)path;
        return FileError::None;
    }
};

// Sorts as listFolder promises: by name ignoring case, then by exact name.
void sortFolderEntries(QList<FolderEntry>& entries);
// Whether that order puts `name` before `other`.
bool listedBefore(const QString& name, const QString& other);
void sortFolderItems(QList<FolderItem>& items);

}  // namespace ovanta::platform
