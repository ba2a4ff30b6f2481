#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <map>
#include <optional>

#include "platform/file_system.h"

namespace ovanta::testing {

using platform::FileError;

// The operations of FileSystem, for failure injection and the call record.
enum class FileOp {
    Any,  // only for injection: matches every operation
    ReadFile,
    ReadAt,
    WriteAtomic,
    AtomicRename,  // the rename that ends writeFileAtomic and copyFile
    WriteFiles,    // writeFilesAtomic, at its first file; each file is then a WriteAtomic
    Append,
    WriteAt,
    Exists,
    IsFolder,
    FileSize,
    ModificationTime,
    Remove,
    Move,
    Copy,
    List,
    MakeFolder,
    MakeFolderPath,
    RemoveFolder,
    TestWrite,
    IsReadOnly,
    SetReadOnly,
    FreeSpace,
    SpaceInfo,
    ListItems,
    SyncFolder,
};

const char* fileOpName(FileOp op);

struct FileCall {
    FileOp op;
    QString path;
    QString target;  // move and copy
    FileError result;
};

// An in-memory file tree that behaves as LinuxFileSystem does for an ordinary user
// (a read-only folder refuses new entries, a read-only file refuses in-place writes,
// the atomic write keeps the old content whole on any failure), records every call,
// and fails on demand.
class FakeFileSystem : public platform::FileSystem {
public:
    FakeFileSystem();

    // Setting up and looking at the tree; neither recorded nor subject to failures.
    void addFile(const QString& path, const QByteArray& data = {});  // makes missing parents
    void addFolder(const QString& path);                             // and its parents
    // A FIFO, device or socket: it exists, is no folder, and is never read or replaced.
    void addSpecialFile(const QString& path);
    // A symbolic link: listItems reports it as a link; reading it fails as a special file
    // does, and removing it removes the link alone.
    void addLink(const QString& path);
    std::optional<QByteArray> contents(const QString& path) const;
    bool hasFolder(const QString& path) const;
    QStringList paths() const;                          // every file and folder, sorted
    bool isOwnerOnlyFolder(const QString& path) const;  // made with FolderAccess::OwnerOnly
    // Every write stamps its file with a time later than every earlier stamp (a copy too; a
    // move keeps the stamp). A test may set one.
    void setModificationTime(const QString& path, const QDateTime& time);

    // Failures. An empty path matches every path. Injected failures change nothing.
    // The next `times` calls of op on path fail with error ("busy for the next 3 attempts").
    void failNext(FileOp op, const QString& path, FileError error, int times = 1);
    // Every call until clearFailures().
    void failAlways(FileOp op, const QString& path, FileError error);
    // The next write to path stores only its first `bytes` bytes and reports ShortWrite:
    // in place for append/writeAt; an atomic write keeps the old content.
    void shortWriteAfter(const QString& path, qint64 bytes);
    void clearFailures();
    // Writes that would leave less than nothing fail with DiskFull. Default: 1 TiB.
    void setFreeSpace(qint64 bytes);
    // The allocation unit that spaceInfo reports. Default: 4096 bytes.
    void setClusterSize(qint64 bytes) { clusterSize_ = bytes; }
    // After `bytes` more bytes were written, every write fails with `error` (DiskFull: the
    // disk fills while freeSpace still answers as before; AccessDenied: rights withdrawn).
    // An atomic write or copy that would pass the limit changes nothing; an in-place write
    // stores what fits. Until clearFailures().
    void failWritesAfter(qint64 bytes, FileError error = FileError::DiskFull);
    // The stamp folderStamp answers for a folder; a folder without one answers Other.
    void setFolderStamp(const QString& folder, const platform::FolderStamp& stamp);

    const QList<FileCall>& calls() const { return calls_; }
    int callCount(FileOp op, const QString& path = {}) const;
    void clearCalls() { calls_.clear(); }

    platform::FileResult<QByteArray> readFile(const QString& path) override;
    platform::FileResult<QByteArray> readAt(const QString& path, qint64 offset, qint64 maxBytes) override;
    FileError writeFileAtomic(const QString& path, const QByteArray& data) override;
    FileError writeFilesAtomic(const QList<platform::FileWrite>& files) override;
    FileError appendFile(const QString& path, const QByteArray& data) override;
    FileError writeAt(const QString& path, qint64 offset, const QByteArray& data) override;
    bool exists(const QString& path) override;
    bool isFolder(const QString& path) override;
    platform::FileResult<qint64> fileSize(const QString& path) override;
    platform::FileResult<QDateTime> modificationTime(const QString& path) override;
    FileError removeFile(const QString& path) override;
    FileError moveFile(const QString& from, const QString& to, platform::IfTargetExists ifExists) override;
    FileError copyFile(const QString& from, const QString& to) override;
    platform::FileResult<QList<platform::FolderEntry>> listFolder(const QString& folder,
                                                                  const QString& pattern,
                                                                  platform::ListFilter filter) override;
    FileError makeFolder(const QString& path, platform::FolderAccess access) override;
    FileError makeFolderPath(const QString& path, platform::FolderAccess access) override;
    FileError removeFolder(const QString& path) override;
    FileError testWrite(const QString& path) override;
    platform::FileResult<bool> isReadOnly(const QString& path) override;
    FileError setReadOnly(const QString& path, bool readOnly) override;
    platform::FileResult<qint64> freeSpace(const QString& path) override;
    platform::FileResult<platform::SpaceInfo> spaceInfo(const QString& path) override;
    platform::FileResult<QList<platform::FolderItem>> listItems(const QString& folder) override;
    FileError syncFolder(const QString& folder) override;
    platform::FileResult<platform::FolderStamp> folderStamp(const QString& folder) override;

private:
    struct Node {
        bool folder = false;
        bool readOnly = false;
        bool ownerOnly = false;
        bool special = false;
        bool link = false;  // special too
        QByteArray data;
        qint64 modifiedMs = 0;
    };
    struct Failure {
        FileOp op;
        QString path;
        FileError error;
        int remaining;  // -1: always
    };

    const Node* find(const QString& path) const;
    Node* find(const QString& path);
    std::optional<FileError> injected(FileOp op, const QString& path);
    std::optional<qint64> takeShortWrite(const QString& path);
    // Whether a new entry may be made at path (its parent exists, is a folder, is writable).
    FileError canCreateIn(const QString& path) const;
    qint64 usedBytes() const;
    bool fits(qint64 extraBytes) const;
    FileError record(FileOp op, const QString& path, FileError result, const QString& target = {});
    // offset < 0 appends.
    FileError writeInPlace(const QString& path, qint64 offset, const QByteArray& data);
    FileError replaceAtomically(const QString& path, const QByteArray& data, bool readOnly);

    std::map<QString, Node> nodes_;  // by cleaned absolute path; "/" always exists
    std::map<QString, platform::FolderStamp> stamps_;
    QList<Failure> failures_;
    std::map<QString, qint64> shortWrites_;
    struct WriteLimit {
        qint64 bytesLeft = 0;
        FileError error = FileError::DiskFull;
    };
    std::optional<WriteLimit> writeLimit_;
    // How much of `bytes` the write limit lets through (all when there is none).
    qint64 takeWriteAllowance(qint64 bytes);
    qint64 nextStamp();

    qint64 capacity_ = qint64(1) << 40;
    qint64 clusterSize_ = 4096;
    qint64 lastStampMs_ = QDateTime(QDate(2024, 1, 1), QTime(0, 0)).toMSecsSinceEpoch();
    QList<FileCall> calls_;
};

}  // namespace ovanta::testing
