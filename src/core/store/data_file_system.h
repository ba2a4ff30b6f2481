#pragma once

#include "platform/file_system.h"

namespace ovanta::core {

struct AppState;
class FileLayer;

// The file system as the stores see it, with the file layer's rules on top: busy files are
// retried, a file that stays unreachable takes the emergency exit, and after that exit
// nothing is written. Stores written against platform::FileSystem get these rules by
// being handed this one.
class DataFileSystem final : public platform::FileSystem {
public:
    DataFileSystem(FileLayer& layer, platform::FileSystem& files, const AppState& state);

    platform::FileResult<QByteArray> readFile(const QString& path) override;
    platform::FileResult<QByteArray> readAt(const QString& path, qint64 offset, qint64 maxBytes) override;
    platform::FileError writeFileAtomic(const QString& path, const QByteArray& data) override;
    platform::FileError appendFile(const QString& path, const QByteArray& data) override;
    platform::FileError writeAt(const QString& path, qint64 offset, const QByteArray& data) override;
    bool exists(const QString& path) override;
    bool isFolder(const QString& path) override;
    platform::FileResult<qint64> fileSize(const QString& path) override;
    platform::FileResult<QDateTime> modificationTime(const QString& path) override;
    platform::FileError removeFile(const QString& path) override;
    platform::FileError moveFile(const QString& from, const QString& to,
                                 platform::IfTargetExists ifExists) override;
    platform::FileError copyFile(const QString& from, const QString& to) override;
    platform::FileError copyFileFolderUnsynced(const QString& from, const QString& to) override;
    platform::FileError syncFolder(const QString& folder) override;
    platform::FileResult<QList<platform::FolderEntry>> listFolder(const QString& folder,
                                                                  const QString& pattern,
                                                                  platform::ListFilter filter) override;
    // Reads need none of the layer's rules, so the platform's own reader serves them.
    std::unique_ptr<platform::FolderReader> openFolder(const QString& folder) override;
    std::vector<platform::FileResult<platform::PackedNames>> listFileNamesIn(
        const QStringList& folders) override;
    platform::FileResult<platform::FolderStamp> folderStamp(const QString& folder) override;
    platform::FileError makeFolder(const QString& path, platform::FolderAccess access) override;
    platform::FileError makeFolderPath(const QString& path, platform::FolderAccess access) override;
    platform::FileError removeFolder(const QString& path) override;
    platform::FileError testWrite(const QString& path) override;
    platform::FileResult<bool> isReadOnly(const QString& path) override;
    platform::FileError setReadOnly(const QString& path, bool readOnly) override;
    platform::FileResult<qint64> freeSpace(const QString& path) override;
    platform::FileResult<platform::SpaceInfo> spaceInfo(const QString& path) override;
    platform::FileResult<QList<platform::FolderItem>> listItems(const QString& folder) override;

private:
    bool writesRefused() const;

    FileLayer& layer_;
    platform::FileSystem& files_;
    const AppState& state_;
};

}  // namespace ovanta::core
