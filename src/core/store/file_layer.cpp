/*
 * Puts the program's rules for data files on top of the platform's file calls. OpenDataFile()
 * loads a file into a DataFile, edits happen in memory, and CloseDataFile() writes the result back
 * in one atomic step. Busy files are tried again after retryPause(); when the retries run out,
 * giveUp() tells the user and TakeEmergencyExit() sets state_.EmergencyExit. From then on
 * refuseWrites() stops the writing methods. The methods whose names end in U make a single attempt
 * without a message and leave failures to the caller.
 */
#include "core/store/file_layer.h"

#include <QDebug>

#include "core/store/app_state.h"
#include "platform/platform.h"

namespace ovanta::core {

using platform::FileError;

// Also shown when a write stays busy in CloseDataFile() or WriteDataFiles(), not just when opening
// fails.
const QString FileLayer::kOpenFailedMessage = QStringLiteral(
    "Error - One of the program's data files cannot be opened !   \r\n\r\nPlease restart the program.\r\n\r\n"
    "If the error repeats, please restart your computer.    ");
const QString FileLayer::kDeleteFailedMessage = QStringLiteral(
    "Error - One of the program's data files cannot be deleted !   \r\n\r\nPlease restart the "
    "program.\r\n\r\n"
    "If the error repeats, please restart your computer.    ");
const QString FileLayer::kFolderFailedMessage = QStringLiteral(
    "Error - One of the program's data files cannot be opened !   \r\nPlease restart the program.\r\n"
    "If the error repeats, please restart your computer.    ");
const QString FileLayer::kPictureDeleteFailedMessage = QStringLiteral(" File Delete Failed  ");

namespace {

// Takes off one slash at most and leaves "/" alone: "/a/" becomes "/a", but "/a//" becomes "/a/".
QString withoutFinalSlash(const QString& path) {
    if (path.size() > 1 && path.endsWith(QLatin1Char('/'))) return path.left(path.size() - 1);
    return path;
}

}  // namespace

// "/a/b.dat" gives "/a" and "/a" gives "/"; a name without any slash gives "/" too. "/a/b/" gives
// "/a/b", so a folder path must lose its final slash first if its parent is wanted.
QString folderOfPath(const QString& path) {
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    if (slash <= 0) return QStringLiteral("/");
    return path.left(slash);
}

// Busy, NotFound and a full disk are not counted as damage.
bool IsDamage(FileError error) {
    return error == FileError::AccessDenied || error == FileError::AlreadyExists ||
           error == FileError::SpecialFile;
}

bool HasNonAnsiChars(QStringView text) {
    for (QChar c : text) {
        // The test is on UTF-16 units: U+00E9 passes as ANSI, U+0142 does not, and neither does
        // any surrogate half.
        if (c.unicode() >= 0x100) return true;
    }
    return false;
}

QByteArray DataFile::read(qint64 offset, qint64 count) const {
    // Out-of-range requests give an empty result, and a range past the end is cut: with 10 bytes
    // held, read(8, 5) returns 2. Comparing the count with the bytes left avoids adding offset and
    // count, which could overflow.
    if (offset < 0 || count <= 0 || offset >= bytes_.size()) return {};
    return bytes_.mid(offset, qMin(count, bytes_.size() - offset));
}

// Changes the copy in memory only; the disk sees it in CloseDataFile(). In a build without
// assertions, a write to a file opened for reading is dropped silently.
void DataFile::write(qint64 offset, QByteArrayView data) {
    Q_ASSERT(mode_ != OpenMode::Read);
    if (!isOpen() || mode_ == OpenMode::Read || offset < 0) return;
    const qint64 end = offset + data.size();
    // A gap is filled with zeros: with 4 bytes held, writing 2 bytes at offset 6 gives 8 bytes, of
    // which numbers 4 and 5 are zero. The content never gets shorter here; setContents() is the
    // way to do that.
    if (end > bytes_.size()) bytes_.resize(end, '\0');
    std::copy(data.begin(), data.end(), bytes_.begin() + offset);
    changed_ = true;
}

void DataFile::setContents(const QByteArray& data) {
    Q_ASSERT(mode_ != OpenMode::Read);
    if (!isOpen() || mode_ == OpenMode::Read) return;
    bytes_ = data;
    changed_ = true;
}

FileLayer::FileLayer(platform::Platform& platform, AppState& state)
    : files_(platform.files), clock_(platform.clock), messageBox_(platform.messageBox), state_(state) {}

bool FileLayer::refuseWrites() const {
    return state_.EmergencyExit;
}

bool FileLayer::retryPause() {
    // The cloud client may be the one holding the file: let it run while we wait.
    const bool cloud = state_.CloudRefreshRunning;
    // The flag was read once into `cloud`, so the client is paused again exactly when it was
    // resumed, even if the flag changes during the wait.
    if (cloud && hooks_.resumeCloudSync) hooks_.resumeCloudSync();
    clock_.pauseMs(kRetryPauseMs);
    if (cloud && hooks_.pauseCloudSync) hooks_.pauseCloudSync();
    // False tells the retry loops to stop, because the emergency exit was taken by the end of the
    // pause.
    return !state_.EmergencyExit;
}

// The end of the line for a file that stayed busy. While the startup folders are being set up, the
// permissions window takes the place of the message, provided a hook for it is set.
void FileLayer::giveUp(const QString& message) {
    if (state_.EmergencyExit) return;
    if (state_.StartupFolderPhase && hooks_.showRefusal) {
        hooks_.showRefusal(RefusalKind::BadPerms);
    } else {
        messageBox_.show(message, platform::MessageStyle::Ok);
    }
    TakeEmergencyExit();
}

void FileLayer::RefuseDamaged(const QString& path, FileError error) {
    if (state_.EmergencyExit) return;
    qWarning().noquote() << "The data file" << path << "cannot be used:" << platform::fileErrorName(error);
    // Unlike giveUp(), only a denied access during startup brings the permissions window; other
    // damage gets the plain message, as rights would not explain it.
    if (error == FileError::AccessDenied && state_.StartupFolderPhase && hooks_.showRefusal) {
        hooks_.showRefusal(RefusalKind::BadPerms);
    } else {
        messageBox_.show(kOpenFailedMessage, platform::MessageStyle::Ok);
    }
    TakeEmergencyExit();
}

void FileLayer::TakeEmergencyExit() {
    if (state_.EmergencyExit) return;
    // Set before the hooks run, so a hook that ends up here again returns at once and anything it
    // tries to write is already refused. The exit hook therefore runs at most once.
    state_.EmergencyExit = true;
    if (hooks_.resumeCloudSync) hooks_.resumeCloudSync();
    if (hooks_.emergencyExit) hooks_.emergencyExit();
}

bool FileLayer::clipDataFolderGone() {
    // Before ResolveClipDataFolder() has set a folder there is none to lose, so an early read
    // error must not look like a removed drive.
    if (state_.ClipDataFolder.isEmpty()) return false;
    return !files_.isFolder(withoutFinalSlash(state_.ClipDataFolder));
}

// Failures are ignored here; they show up in the operation that follows.
void FileLayer::clearReadOnly(const QString& path) {
    const auto readOnly = files_.isReadOnly(path);
    if (readOnly.ok() && readOnly.value) files_.setReadOnly(path, false);
}

// Returns a DataFile holding a copy of the content, with no handle left open on the disk file. On
// failure the object is returned unopened with the cause in error_, so callers must test isOpen()
// before using it.
DataFile FileLayer::OpenDataFile(const QString& path, OpenMode mode) {
    DataFile file;
    file.path_ = path;
    file.mode_ = mode;
    const bool writer = mode != OpenMode::Read;
    if (writer && refuseWrites()) return file;

    // The count starts at 0 and is compared with kRetries, so a busy file gets one attempt more
    // than kRetries.
    for (int retries = 0;; ++retries) {
        if (writer) clearReadOnly(path);
        FileError error = FileError::None;
        QByteArray bytes;
        bool existed = true;
        if (mode == OpenMode::Replace) {
            // The old content is about to be replaced, so only its existence is noted and `bytes`
            // stays empty.
            existed = files_.exists(path);
        } else {
            auto content = files_.readFile(path);
            error = content.error;
            bytes = std::move(content.value);
            // A missing file in an existing folder is an empty file; a missing folder is not.
            if (error == FileError::NotFound && files_.isFolder(folderOfPath(path))) {
                error = FileError::None;
                existed = false;
            }
        }
        // A writer replaces the file through a new one in the same folder.
        if (error == FileError::None && writer) error = files_.testWrite(folderOfPath(path));

        if (error == FileError::None) {
            file.status_ = OpenStatus::Open;
            file.error_ = FileError::None;
            file.bytes_ = std::move(bytes);
            // `existed` is kept because it decides, together with the mode, whether closing writes
            // an untouched file.
            file.existed_ = existed;
            // Writers create a missing file even when they put nothing into it.
            file.changed_ = writer && (!existed || mode == OpenMode::Replace);
            return file;
        }
        file.error_ = error;
        // Only Busy is worth waiting for; other errors leave the loop on the first attempt.
        if (error == FileError::Busy) {
            if (retries < kRetries) {
                if (!retryPause()) return file;
                continue;
            }
            giveUp(kOpenFailedMessage);
            return file;
        }
        // The clip data folder itself went away (a removed drive, an unmounted cloud folder).
        if (clipDataFolderGone()) {
            // No message is shown on this path, unlike in giveUp().
            TakeEmergencyExit();
            return file;
        }
        // Denied access gets a status of its own; for other causes the caller has to look at
        // error_.
        if (error == FileError::AccessDenied) file.status_ = OpenStatus::AccessDenied;
        return file;
    }
}

platform::FileResult<QByteArray> FileLayer::ReadDataFileAt(const QString& path, qint64 offset, qint64 maxBytes) {
    for (int retries = 0;; ++retries) {
        platform::FileResult<QByteArray> read = files_.readAt(path, offset, maxBytes);
        if (read.error != FileError::Busy) {
            // A missing file is an ordinary answer, since markers are often absent. Another
            // failure leads to the emergency exit only if the clip data folder is gone as well.
            if (!read.ok() && read.error != FileError::NotFound && clipDataFolderGone()) TakeEmergencyExit();
            return read;
        }
        if (retries < kRetries) {
            if (!retryPause()) return read;
            continue;
        }
        giveUp(kOpenFailedMessage);
        return read;
    }
}

FileError FileLayer::CloseDataFile(DataFile& file) {
    // Closing a file that never opened reports None, so success here does not prove that anything
    // was written; WriteDataFile() tests isOpen() first for that reason.
    if (!file.isOpen()) return FileError::None;
    const bool write = file.mode_ != OpenMode::Read && file.changed_;
    // The file counts as closed before the write is tried, so a failed write cannot be repeated by
    // closing it again.
    file.status_ = OpenStatus::Failed;
    file.error_ = FileError::None;
    if (!write) return FileError::None;
    // The exit may have been taken between opening and closing. Other is returned so that the
    // caller does not take the lost change for a stored one.
    if (refuseWrites()) return file.error_ = FileError::Other;

    for (int retries = 0;; ++retries) {
        const FileError error = files_.writeFileAtomic(file.path_, file.bytes_);
        if (error != FileError::Busy) {
            if (error == FileError::None) file.changed_ = false;
            return file.error_ = error;
        }
        if (retries < kRetries) {
            // An exit during the pause gives Other, while running out of retries gives Busy below.
            if (!retryPause()) return file.error_ = FileError::Other;
            continue;
        }
        giveUp(kOpenFailedMessage);
        return file.error_ = error;
    }
}

bool FileLayer::WriteDataFile(const QString& path, const QByteArray& data) {
    DataFile file = OpenDataFile(path, OpenMode::Replace);
    if (!file.isOpen()) return false;
    file.setContents(data);
    return CloseDataFile(file) == FileError::None;
}

bool FileLayer::WriteDataFiles(const QList<platform::FileWrite>& writes, FileError* error) {
    const auto failed = [&](FileError why) {
        if (error) *error = why;
        return false;
    };
    // Opened as WriteDataFile opens them, so every file gets the same tests and retries.
    for (const platform::FileWrite& write : writes) {
        // Only the tests matter here: the DataFile is dropped without CloseDataFile(), and
        // writeFilesAtomic() does the writing. Testing all files first means that a third file
        // that cannot be opened leaves the first two unwritten.
        const DataFile file = OpenDataFile(write.path, OpenMode::Replace);
        if (!file.isOpen()) return failed(file.error());
    }
    if (refuseWrites()) return failed(FileError::Other);
    for (int retries = 0;; ++retries) {
        const FileError result = files_.writeFilesAtomic(writes);
        if (result != FileError::Busy) {
            if (error) *error = result;
            return result == FileError::None;
        }
        if (retries < kRetries) {
            if (!retryPause()) return failed(FileError::Other);
            continue;
        }
        giveUp(kOpenFailedMessage);
        return failed(result);
    }
}

// True means that no file is in the way any more, whether it was removed or was never there.
bool FileLayer::DeleteDataFile(const QString& path, PictureOpening opening) {
    if (path.isEmpty()) return true;
    // Comes before refuseWrites(), so a file that is already gone counts as deleted even after the
    // emergency exit. A folder of that name is left alone.
    if (!files_.exists(path) || files_.isFolder(path)) return true;
    if (refuseWrites()) return false;

    for (int retries = 0;; ++retries) {
        // Repeated on each attempt, since whoever holds the file may have changed its state during
        // the pause.
        clearReadOnly(path);
        const FileError error = files_.removeFile(path);
        if (error == FileError::None || error == FileError::NotFound) return true;
        // Whatever the cause: a scanner or the cloud client may hold the file under any error.
        if (retries < kRetries) {
            if (!retryPause()) return false;
            continue;
        }
        // A picture that cannot be deleted does not end the program: the caller learns of it
        // through DialogResult and the false returned.
        if (opening == PictureOpening::Yes) {
            messageBox_.show(kPictureDeleteFailedMessage, platform::MessageStyle::Ok);
            state_.DialogResult = dialog_result::kDeleteFailed;
            return false;
        }
        if (!state_.EmergencyExit) {
            messageBox_.show(kDeleteFailedMessage, platform::MessageStyle::Ok);
            TakeEmergencyExit();
        }
        return false;
    }
}

// Expects the folder without its final slash. `retries` belongs to the caller and is counted up
// here, so consecutive tests share one allowance.
bool FileLayer::writeTest(const QString& folder, int& retries) {
    // A file where the folder belongs is no passing state: no retry mends it.
    if (files_.exists(folder) && !files_.isFolder(folder)) {
        if (!state_.EmergencyExit) {
            qWarning().noquote() << "A file stands where the folder" << folder << "belongs";
            messageBox_.show(kFolderFailedMessage, platform::MessageStyle::Ok);
            TakeEmergencyExit();
        }
        return false;
    }
    for (;;) {
        if (files_.testWrite(folder) == FileError::None) return true;
        // TempFolder is stored with a final "/", hence the one added for comparing. The temp
        // folder gets no retries: its first failed test shows the refusal and ends the program.
        if (folder + QLatin1Char('/') == state_.TempFolder) {
            if (hooks_.showRefusal) hooks_.showRefusal(RefusalKind::BadWebroot);
            TakeEmergencyExit();
            return false;
        }
        if (retries < kRetries) {
            ++retries;
            if (!retryPause()) return false;
            continue;
        }
        if (!state_.EmergencyExit) {
            messageBox_.show(kFolderFailedMessage, platform::MessageStyle::Ok);
            TakeEmergencyExit();
        }
        return false;
    }
}

// Makes one level only, so the parent has to exist already. For "/home/u/a/" the parent "/home/u"
// is tested first, then "/home/u/a" is made and tested.
bool FileLayer::EnsureFolder(const QString& folderPath) {
    if (refuseWrites()) return false;
    const QString folder = withoutFinalSlash(folderPath);
    const QString parent = folderOfPath(folder);
    int retries = 0;  // one count for both tests
    // If the parent's test used 2 retries, the folder's own test has kRetries - 2 left. A parent
    // of "/" is not tested, as a usable folder may well stand in a root that the user cannot write
    // to.
    if (parent != QLatin1String("/") && !writeTest(parent, retries)) return false;
    // An existing folder is fine; any other failure shows in the write test.
    files_.makeFolder(folder, platform::FolderAccess::OwnerOnly);
    return writeTest(folder, retries);
}

// Answers 'F' for a writable folder, 'W' for a writable file, 'R' for a file that can only be read
// and 'X' for no access. It is more than a look: missing folders on the way are made and a file's
// read-only state is cleared.
QChar FileLayer::TestAccess(const QString& path) {
    if (refuseWrites()) return QLatin1Char('X');
    // The search starts at 1 to skip the leading slash. "/a/b/c.dat" yields the levels "/a" and
    // "/a/b"; the last part is not made, as it is the file.
    for (qsizetype slash = path.indexOf(QLatin1Char('/'), 1); slash > 0;
         slash = path.indexOf(QLatin1Char('/'), slash + 1)) {
        const QString level = path.left(slash);
        if (!files_.exists(level)) files_.makeFolder(level, platform::FolderAccess::Default);
    }
    if (path.endsWith(QLatin1Char('/'))) {
        return files_.testWrite(withoutFinalSlash(path)) == FileError::None ? QLatin1Char('F')
                                                                            : QLatin1Char('X');
    }
    if (files_.exists(path)) clearReadOnly(path);
    if (!files_.readAt(path, 0, 2).ok()) return QLatin1Char('X');
    // Opening for writing is the test; nothing is written, so the content stays as it is.
    return files_.testWrite(path) == FileError::None ? QLatin1Char('W') : QLatin1Char('R');
}

// A pattern starts a listing and returns its first name; an empty pattern returns the next one,
// and an empty result marks the end. There is one listing per FileLayer, so starting a second
// search discards the rest of the first.
QString FileLayer::FindFileU(const QString& pattern, platform::ListFilter filter) {
    if (!pattern.isEmpty()) {
        const QString full = withoutFinalSlash(pattern);
        const qsizetype slash = full.lastIndexOf(QLatin1Char('/'));
        const QString folder = slash <= 0 ? QStringLiteral("/") : full.left(slash);
        const QString names = full.mid(slash + 1);
        findNames_.clear();
        findNext_ = 0;
        const auto listing = files_.listFolder(folder, names, filter);
        if (listing.ok()) {
            for (const auto& entry : listing.value) findNames_.append(entry.name);
        }
    }
    // A listing that failed ends here too, so callers cannot tell it from an empty folder.
    if (findNext_ >= findNames_.size()) {
        findNames_.clear();
        findNext_ = 0;
        return {};
    }
    return findNames_.at(findNext_++);
}

std::optional<qint32> FileLayer::GetAttrU(const QString& path) {
    // Names ending in "." are answered without looking at the disk, and SetAttrU() likewise
    // accepts them without doing anything.
    if (path.endsWith(QLatin1Char('.'))) return 0;
    if (!files_.exists(path)) return std::nullopt;
    qint32 attributes = files_.isFolder(path) ? kFolderAttribute : 0;
    const auto readOnly = files_.isReadOnly(path);
    if (readOnly.ok() && readOnly.value) attributes |= kReadOnlyAttribute;
    return attributes;
}

bool FileLayer::SetAttrU(const QString& path, qint32 attributes) {
    if ((attributes & (8 | 16 | 64)) != 0) return false;  // volume, folder and alias bits
    if (path.endsWith(QLatin1Char('.'))) return true;
    if (refuseWrites()) return false;
    const bool readOnly = (attributes & kReadOnlyAttribute) != 0;
    const auto current = files_.isReadOnly(path);
    if (!current.ok()) return false;
    // Nothing is written when the state is already as wanted. Passing 0, as the attribute sweep
    // does, makes the file writable.
    if (current.value == readOnly) return true;
    return files_.setReadOnly(path, readOnly) == FileError::None;
}

// A folder that already exists gives false here, unlike in EnsureFolder().
bool FileLayer::MakeFolderU(const QString& folder) {
    if (refuseWrites()) return false;
    return files_.makeFolder(withoutFinalSlash(folder), platform::FolderAccess::Default) == FileError::None;
}

bool FileLayer::RemoveFolderU(const QString& folder) {
    const QString path = withoutFinalSlash(folder);
    if (!files_.isFolder(path)) return true;
    if (refuseWrites()) return false;
    return files_.removeFolder(path) == FileError::None;
}

// One attempt with no clearing of the read-only state and no exit on failure; DeleteDataFile() is
// the one that does these.
bool FileLayer::DeleteFileU(const QString& path) {
    if (refuseWrites()) return false;
    return files_.removeFile(path) == FileError::None;
}

bool FileLayer::CopyFileU(const QString& source, const QString& target) {
    if (refuseWrites()) return false;
    return files_.copyFile(source, target) == FileError::None;
}

bool FileLayer::MoveFileU(const QString& source, const QString& target) {
    if (refuseWrites()) return false;
    return files_.moveFile(source, target, platform::IfTargetExists::Replace) == FileError::None;
}

// An existing target is kept and gives false, which is what lets MigrateDataLayout() move old data
// without overwriting newer data.
bool FileLayer::MoveFileNoReplaceU(const QString& source, const QString& target) {
    if (refuseWrites()) return false;
    return files_.moveFile(source, target, platform::IfTargetExists::Fail) == FileError::None;
}

// An existing file is left as it is, with its content and time unchanged; only a missing one is
// made, empty.
bool FileLayer::TouchFileU(const QString& path) {
    if (files_.exists(path)) return true;
    if (refuseWrites()) return false;
    return files_.writeFileAtomic(path, {}) == FileError::None;
}

qint64 FileLayer::FileSizeU(const QString& path) {
    const QString file = withoutFinalSlash(path);
    if (file.isEmpty()) return 0;
    const auto size = files_.fileSize(file);
    // 0 stands for an empty file as well as for one whose size cannot be read.
    return size.ok() ? size.value : 0;
}

bool FileLayer::EmptyAndRemoveFolder(const QString& folder) {
    QString base = folder;
    if (!base.endsWith(QLatin1Char('/'))) base += QLatin1Char('/');
    // Names first: deleting while an enumeration runs would disturb it.
    QStringList names;
    for (QString name = FindFileU(base + QStringLiteral("*.*"), platform::ListFilter::FilesOnly);
         !name.isEmpty(); name = FindFileU({}, platform::ListFilter::FilesOnly)) {
        names.append(name);
    }
    for (const QString& name : names) {
        // Stops at the first file that stays, so the folder and the remaining files are kept.
        if (!DeleteDataFile(base + name)) return false;
    }
    return RemoveFolderU(base);
}

namespace {

// Room a file takes beyond its bytes: its last block and the temp file's entry.
constexpr qint64 kBlockBytes = 4096;

}  // namespace

FileError FileLayer::CheckRoomFor(const QString& folder, qint64 bytes) {
    const QString path = withoutFinalSlash(folder);
    // Tested before the room, so that missing rights are reported as such and not as a full disk.
    if (const FileError error = files_.testWrite(path); error != FileError::None) return error;
    const auto free = files_.freeSpace(path);
    // A file system that cannot tell its room is tried; the write itself then tells.
    if (!free.ok()) return FileError::None;
    // For 10000 bytes this asks for 10000 + 8192 = 18192 bytes free.
    const qint64 needed = bytes + 2 * kBlockBytes;
    return free.value < needed ? FileError::DiskFull : FileError::None;
}

QString FileLayer::writeFailureReason(FileError error) {
    switch (error) {
        case FileError::DiskFull:
        // A write that stopped part way is told to the user as a full disk.
        case FileError::ShortWrite:
            return QStringLiteral("The disk that holds the data folder is full.");
        case FileError::AccessDenied:
            return QStringLiteral("The program has no rights to write in its data folder.");
        default:
            return QStringLiteral("The data folder cannot be written.");
    }
}

QString FileLayer::writeFailedMessage(FileError error) {
    return QStringLiteral("Error - One of the program's data files cannot be written !   \r\n\r\n") +
           writeFailureReason(error) +
           QStringLiteral(
               "\r\n\r\nNo clip was deleted. New clips are stored again as soon as they can be "
               "written.    ");
}

void FileLayer::ReportWriteFailure(FileError error) {
    // One message per run of failures: further ones stay silent until WritesRecovered() is called.
    // The flag is set before the window opens, so a failure reported while it is up brings no
    // second one.
    if (writeFailureReported_ || state_.EmergencyExit) return;
    writeFailureReported_ = true;
    messageBox_.show(writeFailedMessage(error), platform::MessageStyle::Ok);
}

void FileLayer::WritesRecovered() {
    writeFailureReported_ = false;
}

void FileLayer::PauseMs(int ms) {
    clock_.pauseMs(ms);
}

// The wait is handed to clock_.sleepMs(), exactly as in BusyWaitMs(), whereas PauseMs() uses the
// clock call that retryPause() uses.
void FileLayer::SpinWaitMs(int ms) {
    clock_.sleepMs(ms);
}

void FileLayer::BusyWaitMs(int ms) {
    clock_.sleepMs(ms);
}

}  // namespace ovanta::core
