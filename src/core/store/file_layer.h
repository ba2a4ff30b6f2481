#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>
#include <optional>

#include "core/store/refusal.h"
#include "platform/file_system.h"

namespace ovanta::platform {
class Clock;
class MessageBox;
struct Platform;
}  // namespace ovanta::platform

namespace ovanta::core {

struct AppState;

enum class OpenMode {
    Read,       // looks only: a missing file reads as empty and is not created
    ReadWrite,  // the old content is read; a missing file is created at close
    Replace,    // the old content is not read; the file is replaced whole at close
};

enum class OpenStatus {
    Open,
    AccessDenied,  // permission refused (not retried); readers of descriptions take it as missing
    Failed,        // any other error, or the program is ending
};

// One data file, held whole in memory while it is open. Writers change the bytes here;
// FileLayer::CloseDataFile puts them on disk in one atomic replacement.
class DataFile {
public:
    DataFile() = default;

    bool isOpen() const { return status_ == OpenStatus::Open; }
    OpenStatus status() const { return status_; }
    // Why the file is not open (None when it is).
    platform::FileError error() const { return error_; }
    const QString& path() const { return path_; }
    OpenMode mode() const { return mode_; }
    // The file was on disk when it was opened.
    bool existed() const { return existed_; }
    bool changed() const { return changed_; }

    qint64 size() const { return bytes_.size(); }
    const QByteArray& bytes() const { return bytes_; }
    // The part of offset..offset+count that lies inside the file.
    QByteArray read(qint64 offset, qint64 count) const;

    // Writers only (ignored on a reader): puts data at offset, growing the file with zero
    // bytes when offset lies past its end.
    void write(qint64 offset, QByteArrayView data);
    // Writers only: the whole new content.
    void setContents(const QByteArray& data);

private:
    friend class FileLayer;

    QString path_;
    OpenMode mode_ = OpenMode::Read;
    OpenStatus status_ = OpenStatus::Failed;
    platform::FileError error_ = platform::FileError::Other;
    QByteArray bytes_;
    bool existed_ = false;
    bool changed_ = false;
};

// Who deletes: the picture browsers delete the user's picture files, whose failure is no
// damage to the program's data.
enum class PictureOpening { No, Yes };

// What the file layer calls outside itself. Every member may be empty.
struct FileLayerHooks {
    // Let the cloud client run while the layer waits, and stop it again afterwards.
    std::function<void()> resumeCloudSync;
    std::function<void()> pauseCloudSync;
    ShowRefusal showRefusal;
    // The one top-level handler of the emergency exit; EmergencyExit is already set when it
    // runs. It must not call back into the layer to write.
    std::function<void()> emergencyExit;

    // Every member by name, for the check that none is left unset.
    template <class Visit>
    void forEach(Visit&& visit) const {
        visit("resumeCloudSync", resumeCloudSync);
        visit("pauseCloudSync", pauseCloudSync);
        visit("showRefusal", showRefusal);
        visit("emergencyExit", emergencyExit);
    }
};

// Every file of the data folders is opened, closed, deleted, copied, moved, listed and tested
// here. Opening, deleting and the folder write test are tried again while the file is busy;
// a file that stays unreachable ends the program through TakeEmergencyExit, after which
// nothing here writes any more.
class FileLayer {
public:
    static constexpr int kRetries = 10;  // after the first attempt
    static constexpr int kRetryPauseMs = 100;

    static const QString kOpenFailedMessage;
    static const QString kDeleteFailedMessage;
    static const QString kFolderFailedMessage;
    static const QString kPictureDeleteFailedMessage;

    FileLayer(platform::Platform& platform, AppState& state);

    FileLayerHooks& hooks() { return hooks_; }

    // Opens a data file; see OpenMode. Busy files are retried; a file still busy after the
    // retries shows the error message (or the permissions window during the start-up folder
    // phase) and takes the emergency exit. Writers clear the file's read-only attribute.
    DataFile OpenDataFile(const QString& path, OpenMode mode);
    // Up to maxBytes of a data file from offset, read with OpenDataFile's retries, so that a
    // record file is read no further than its record whatever its length. A missing file is
    // NotFound.
    platform::FileResult<QByteArray> ReadDataFileAt(const QString& path, qint64 offset, qint64 maxBytes);
    // Writes a writer's changes atomically and closes the handle; the old file stays whole
    // on any failure. Closing a reader or an unchanged writer writes nothing.
    platform::FileError CloseDataFile(DataFile& file);
    // Opens with Replace, puts data and closes: the whole file at once.
    bool WriteDataFile(const QString& path, const QByteArray& data);
    // Several data files replaced by one write each and their folder made durable once.
    // `error`, when given, receives why they were not written.
    bool WriteDataFiles(const QList<platform::FileWrite>& writes, platform::FileError* error = nullptr);
    // Deletes the file when it exists; "" and a missing file do nothing. True when it is gone.
    // A picture browser's own delete (PictureOpening::Yes) reports a file that stays instead
    // of taking the emergency exit: the file is the user's, not the program's.
    bool DeleteDataFile(const QString& path, PictureOpening opening = PictureOpening::No);

    // Creates one folder level (path ends "/") owner-only and write-tests it and its parent.
    bool EnsureFolder(const QString& folder);
    // Creates the missing folders of the path, then tests it: a folder path (ending "/") gives
    // 'F' (writable) or 'X'; a file gives 'W' (writable), 'R' (read-only) or 'X' (unreadable).
    // The file's content is never touched.
    QChar TestAccess(const QString& path);

    // One enumeration at a time: a non-empty pattern (folder + "/" + name pattern) starts
    // it, "" continues it; "" at its end. With FilesAndFolders folders are named too.
    QString FindFileU(const QString& pattern, platform::ListFilter filter);

    // Attributes as stored values use them: 1 read-only, 16 folder, 0 normal.
    static constexpr qint32 kReadOnlyAttribute = 1;
    static constexpr qint32 kFolderAttribute = 16;
    std::optional<qint32> GetAttrU(const QString& path);
    // Only 0 (normal) and 1 (read-only) can be set; an attribute with bit 8, 16 or 64 fails.
    bool SetAttrU(const QString& path, qint32 attributes);

    bool MakeFolderU(const QString& folder);    // one level; fails when it exists
    bool RemoveFolderU(const QString& folder);  // an empty folder; true when it is not there
    bool DeleteFileU(const QString& path);      // no retries
    bool CopyFileU(const QString& source, const QString& target);  // replacing the target
    bool MoveFileU(const QString& source, const QString& target);  // replacing the target
    bool MoveFileNoReplaceU(const QString& source, const QString& target);
    bool TouchFileU(const QString& path);  // creates it empty when missing
    // The size in bytes; 0 for "" and a missing file.
    qint64 FileSizeU(const QString& path);
    // Deletes every file of the folder through DeleteDataFile, then removes the folder.
    bool EmptyAndRemoveFolder(const QString& folder);

    // A wait while events and timers run; a hold of the thread.
    void PauseMs(int ms);
    void SpinWaitMs(int ms);
    void BusyWaitMs(int ms);

    // A data file or folder that exists but cannot serve: of the wrong kind (a folder where a
    // file belongs, a file where a folder belongs, a FIFO, device or socket) or without the
    // rights to read it. Shown once (the permissions window for rights during the start-up
    // folder phase, else the error message), then the emergency exit. Nothing replaces it.
    void RefuseDamaged(const QString& path, platform::FileError error);

    // Sets EmergencyExit, lets the cloud client run and hands control to the top-level
    // handler. Only the first call acts.
    void TakeEmergencyExit();

    // Whether new files of `bytes` bytes in all can be written into the folder before
    // anything there is replaced or removed: the rights, then the room. None when they can.
    platform::FileError CheckRoomFor(const QString& folder, qint64 bytes);
    // A write that would have replaced or added a clip was left undone (nothing was removed):
    // the message with its reason, shown once until WritesRecovered(), so a full disk that
    // fails every capture says so one time.
    void ReportWriteFailure(platform::FileError error);
    // A clip was written again: the next failure is reported anew.
    void WritesRecovered();
    bool writeFailureReported() const { return writeFailureReported_; }
    static QString writeFailedMessage(platform::FileError error);
    // Why a write failed, in one sentence for the user.
    static QString writeFailureReason(platform::FileError error);

private:
    bool refuseWrites() const;
    // One pause between two attempts; false when the program began to end meanwhile.
    bool retryPause();
    // The road after the last attempt: the message or the window, then the emergency exit.
    void giveUp(const QString& message);
    bool clipDataFolderGone();
    bool writeTest(const QString& folder, int& retries);
    void clearReadOnly(const QString& path);

    platform::FileSystem& files_;
    platform::Clock& clock_;
    platform::MessageBox& messageBox_;
    AppState& state_;
    FileLayerHooks hooks_;

    QStringList findNames_;
    qsizetype findNext_ = 0;
    bool writeFailureReported_ = false;
};

// Whether the error means that a file or folder is there but cannot serve: without the rights,
// of the wrong kind (a file where a folder belongs), or a FIFO, device or socket.
bool IsDamage(platform::FileError error);

// True when a UTF-16 code unit of the text is U+0100 or above.
bool HasNonAnsiChars(QStringView text);

// The folder part of a path: everything up to its last "/", without it ("/" for a file in
// the root).
QString folderOfPath(const QString& path);

}  // namespace ovanta::core
