/*
 * Offers the platform file system's calls for the program's data files. Whole-file reads and
 * writes, partial reads and deletions go through the file layer; the other calls go straight to
 * the platform file system. Of those, the ones that change files or folders first ask
 * writesRefused and fail with Other during an emergency exit, while queries are passed on as they
 * are. The layer's own results are turned into FileError values, so callers see one kind of error
 * whichever way a call took.
 */
#include "core/store/data_file_system.h"

#include "core/store/app_state.h"
#include "core/store/file_layer.h"

namespace ovanta::core {

using platform::FileError;
using platform::FileResult;

DataFileSystem::DataFileSystem(FileLayer& layer, platform::FileSystem& files, const AppState& state)
    : layer_(layer), files_(files), state_(state) {}

// Read at each call, so a refusal starts as soon as the flag is set. writeFileAtomic and
// removeFile do not ask it, because they hand their work to the file layer.
bool DataFileSystem::writesRefused() const {
    return state_.EmergencyExit;
}

FileResult<QByteArray> DataFileSystem::readFile(const QString& path) {
    DataFile file = layer_.OpenDataFile(path, OpenMode::Read);
    FileResult<QByteArray> result;
    if (!file.isOpen()) {
        // A file that did not open must not be reported with None, which would look like a
        // successful read of an empty file.
        result.error = file.error() == FileError::None ? FileError::Other : file.error();
        return result;
    }
    // An open DataFile does not mean that there was a file on disk; this test keeps a missing file
    // apart from an empty one, which gives no bytes and no error.
    if (!file.existed()) {
        result.error = FileError::NotFound;
    } else {
        result.value = file.bytes();
    }
    // Reached for a missing file as well, so whatever was opened is closed again. The bytes are
    // taken before this.
    layer_.CloseDataFile(file);
    return result;
}

FileResult<QByteArray> DataFileSystem::readAt(const QString& path, qint64 offset, qint64 maxBytes) {
    return layer_.ReadDataFileAt(path, offset, maxBytes);
}

FileError DataFileSystem::writeFileAtomic(const QString& path, const QByteArray& data) {
    DataFile file = layer_.OpenDataFile(path, OpenMode::Replace);
    if (!file.isOpen()) return file.error() == FileError::None ? FileError::Other : file.error();
    file.setContents(data);
    // The close reports the outcome of the write, so its error must be passed on; setContents
    // alone tells the caller nothing.
    return layer_.CloseDataFile(file);
}

FileError DataFileSystem::appendFile(const QString& path, const QByteArray& data) {
    // Other stands for the refusal here and in the calls below; the platform file system is then
    // not called at all.
    return writesRefused() ? FileError::Other : files_.appendFile(path, data);
}

FileError DataFileSystem::writeAt(const QString& path, qint64 offset, const QByteArray& data) {
    return writesRefused() ? FileError::Other : files_.writeAt(path, offset, data);
}

bool DataFileSystem::exists(const QString& path) {
    return files_.exists(path);
}

bool DataFileSystem::isFolder(const QString& path) {
    return files_.isFolder(path);
}

FileResult<qint64> DataFileSystem::fileSize(const QString& path) {
    return files_.fileSize(path);
}

FileResult<QDateTime> DataFileSystem::modificationTime(const QString& path) {
    return files_.modificationTime(path);
}

FileError DataFileSystem::removeFile(const QString& path) {
    // Asked first because DeleteDataFile only answers true or false, which could not tell a
    // missing file from one that failed to go.
    if (!files_.exists(path)) return FileError::NotFound;
    return layer_.DeleteDataFile(path) ? FileError::None : FileError::Other;
}

FileError DataFileSystem::moveFile(const QString& from, const QString& to,
                                   platform::IfTargetExists ifExists) {
    // ifExists is passed on unchanged, so the caller's choice decides what happens to an existing
    // target.
    return writesRefused() ? FileError::Other : files_.moveFile(from, to, ifExists);
}

FileError DataFileSystem::copyFile(const QString& from, const QString& to) {
    return writesRefused() ? FileError::Other : files_.copyFile(from, to);
}

FileError DataFileSystem::copyFileFolderUnsynced(const QString& from, const QString& to) {
    return writesRefused() ? FileError::Other : files_.copyFileFolderUnsynced(from, to);
}

FileError DataFileSystem::syncFolder(const QString& folder) {
    // Not refused during an emergency exit, unlike the calls that change names or contents.
    return files_.syncFolder(folder);
}

FileResult<QList<platform::FolderEntry>> DataFileSystem::listFolder(const QString& folder,
                                                                    const QString& pattern,
                                                                    platform::ListFilter filter) {
    return files_.listFolder(folder, pattern, filter);
}

std::unique_ptr<platform::FolderReader> DataFileSystem::openFolder(const QString& folder) {
    return files_.openFolder(folder);
}

std::vector<FileResult<platform::PackedNames>> DataFileSystem::listFileNamesIn(const QStringList& folders) {
    return files_.listFileNamesIn(folders);
}

FileResult<platform::FolderStamp> DataFileSystem::folderStamp(const QString& folder) {
    return files_.folderStamp(folder);
}

FileError DataFileSystem::makeFolder(const QString& path, platform::FolderAccess access) {
    return writesRefused() ? FileError::Other : files_.makeFolder(path, access);
}

FileError DataFileSystem::makeFolderPath(const QString& path, platform::FolderAccess access) {
    return writesRefused() ? FileError::Other : files_.makeFolderPath(path, access);
}

FileError DataFileSystem::removeFolder(const QString& path) {
    return writesRefused() ? FileError::Other : files_.removeFolder(path);
}

FileError DataFileSystem::testWrite(const QString& path) {
    // Passed on even while writes are refused, so a good result here does not mean that appendFile
    // or writeAt will go through.
    return files_.testWrite(path);
}

FileResult<bool> DataFileSystem::isReadOnly(const QString& path) {
    return files_.isReadOnly(path);
}

FileError DataFileSystem::setReadOnly(const QString& path, bool readOnly) {
    // Changing the flag counts as a write and is refused like one; reading it through isReadOnly
    // is not.
    return writesRefused() ? FileError::Other : files_.setReadOnly(path, readOnly);
}

FileResult<qint64> DataFileSystem::freeSpace(const QString& path) {
    return files_.freeSpace(path);
}

FileResult<platform::SpaceInfo> DataFileSystem::spaceInfo(const QString& path) {
    return files_.spaceInfo(path);
}

FileResult<QList<platform::FolderItem>> DataFileSystem::listItems(const QString& folder) {
    return files_.listItems(folder);
}

}  // namespace ovanta::core
