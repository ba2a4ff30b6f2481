#pragma once

#include "platform/file_system.h"

namespace ovanta::platform {

// The file system through POSIX calls, so every failure keeps its exact cause.
class LinuxFileSystem : public FileSystem {
public:
    FileResult<QByteArray> readFile(const QString& path) override;
    FileResult<QByteArray> readAt(const QString& path, qint64 offset, qint64 maxBytes) override;
    FileError writeFileAtomic(const QString& path, const QByteArray& data) override;
    FileError writeFilesAtomic(const QList<FileWrite>& files) override;
    FileError appendFile(const QString& path, const QByteArray& data) override;
    FileError writeAt(const QString& path, qint64 offset, const QByteArray& data) override;
    bool exists(const QString& path) override;
    bool isFolder(const QString& path) override;
    FileResult<qint64> fileSize(const QString& path) override;
    FileResult<QDateTime> modificationTime(const QString& path) override;
    FileError removeFile(const QString& path) override;
    FileError moveFile(const QString& from, const QString& to, IfTargetExists ifExists) override;
    FileError copyFile(const QString& from, const QString& to) override;
    FileResult<QList<FolderEntry>> listFolder(const QString& folder, const QString& pattern,
                                              ListFilter filter) override;
    std::unique_ptr<FolderReader> openFolder(const QString& folder) override;
    std::vector<FileResult<PackedNames>> listFileNamesIn(const QStringList& folders) override;
    bool usableFromAnyThread() const override { return true; }
    FileResult<FolderStamp> folderStamp(const QString& folder) override;
    FileError makeFolder(const QString& path, FolderAccess access) override;
    FileError makeFolderPath(const QString& path, FolderAccess access) override;
    FileError removeFolder(const QString& path) override;
    FileError testWrite(const QString& path) override;
    FileResult<bool> isReadOnly(const QString& path) override;
    FileError setReadOnly(const QString& path, bool readOnly) override;
    FileResult<qint64> freeSpace(const QString& path) override;
    FileResult<SpaceInfo> spaceInfo(const QString& path) override;
    FileResult<QList<FolderItem>> listItems(const QString& folder) override;
    FileError copyFileFolderUnsynced(const QString& from, const QString& to) override;
    FileError syncFolder(const QString& folder) override;
    FileResult<qint64> copyFileUnsynced(const QString& from, const QString& to) override;
    bool copiesConcurrently() const override { return true; }
    FileError syncFileSystem(const QString& path) override;
};

// The FileError for a POSIX errno value.
FileError fileErrorFromErrno(int error);

}  // namespace ovanta::platform
