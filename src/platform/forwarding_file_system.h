#pragma once

#include "platform/file_system.h"

namespace ovanta::platform {

// Hands every call to another file system: the base of a wrapper that changes only a few.
class ForwardingFileSystem : public FileSystem {
public:
    explicit ForwardingFileSystem(FileSystem& inner) : inner_(inner) {}

    FileResult<QByteArray> readFile(const QString& path) override { return inner_.readFile(path); }
    FileResult<QByteArray> readAt(const QString& path, qint64 offset, qint64 maxBytes) override {
        return inner_.readAt(path, offset, maxBytes);
    }
    FileError writeFileAtomic(const QString& path, const QByteArray& data) override {
        return inner_.writeFileAtomic(path, data);
    }
    FileError writeFilesAtomic(const QList<FileWrite>& files) override {
        return inner_.writeFilesAtomic(files);
    }
    FileError appendFile(const QString& path, const QByteArray& data) override {
        return inner_.appendFile(path, data);
    }
    FileError writeAt(const QString& path, qint64 offset, const QByteArray& data) override {
        return inner_.writeAt(path, offset, data);
    }
    bool exists(const QString& path) override { return inner_.exists(path); }
    bool isFolder(const QString& path) override { return inner_.isFolder(path); }
    FileResult<qint64> fileSize(const QString& path) override { return inner_.fileSize(path); }
    FileResult<QDateTime> modificationTime(const QString& path) override {
        return inner_.modificationTime(path);
    }
    FileError removeFile(const QString& path) override { return inner_.removeFile(path); }
    FileError moveFile(const QString& from, const QString& to, IfTargetExists ifExists) override {
        return inner_.moveFile(from, to, ifExists);
    }
    FileError copyFile(const QString& from, const QString& to) override { return inner_.copyFile(from, to); }
    FileError copyFileFolderUnsynced(const QString& from, const QString& to) override {
        return inner_.copyFileFolderUnsynced(from, to);
    }
    FileError syncFolder(const QString& folder) override { return inner_.syncFolder(folder); }
    FileResult<QList<FolderEntry>> listFolder(const QString& folder, const QString& pattern,
                                              ListFilter filter) override {
        return inner_.listFolder(folder, pattern, filter);
    }
    FileResult<FolderStamp> folderStamp(const QString& folder) override { return inner_.folderStamp(folder); }
    std::unique_ptr<FolderReader> openFolder(const QString& folder) override {
        return inner_.openFolder(folder);
    }
    std::vector<FileResult<PackedNames>> listFileNamesIn(const QStringList& folders) override {
        return inner_.listFileNamesIn(folders);
    }
    FileError makeFolder(const QString& path, FolderAccess access) override {
        return inner_.makeFolder(path, access);
    }
    FileError makeFolderPath(const QString& path, FolderAccess access) override {
        return inner_.makeFolderPath(path, access);
    }
    FileError removeFolder(const QString& path) override { return inner_.removeFolder(path); }
    FileError testWrite(const QString& path) override { return inner_.testWrite(path); }
    FileResult<bool> isReadOnly(const QString& path) override { return inner_.isReadOnly(path); }
    FileError setReadOnly(const QString& path, bool readOnly) override {
        return inner_.setReadOnly(path, readOnly);
    }
    FileResult<qint64> freeSpace(const QString& path) override { return inner_.freeSpace(path); }
    FileResult<SpaceInfo> spaceInfo(const QString& path) override { return inner_.spaceInfo(path); }
    FileResult<QList<FolderItem>> listItems(const QString& folder) override {
        return inner_.listItems(folder);
    }
    FileResult<qint64> copyFileUnsynced(const QString& from, const QString& to) override {
        return inner_.copyFileUnsynced(from, to);
    }
    bool copiesConcurrently() const override { return inner_.copiesConcurrently(); }
    FileError syncFileSystem(const QString& path) override { return inner_.syncFileSystem(path); }

protected:
    FileSystem& inner_;
};

}  // namespace ovanta::platform
