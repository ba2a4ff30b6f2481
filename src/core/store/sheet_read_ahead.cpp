#include "core/store/sheet_read_ahead.h"

#include "core/store/clip_store_layout.h"
#include "platform/forwarding_file_system.h"

namespace ovanta::core {

namespace {

using platform::FileError;
using platform::FileResult;

// The platform's files for reading only: a write is refused and remembered, so that a load
// that needed one is known to be unfinished.
class ReadOnlyFiles final : public platform::ForwardingFileSystem {
public:
    explicit ReadOnlyFiles(platform::FileSystem& files) : ForwardingFileSystem(files) {}

    bool wrote() const { return wrote_; }

    FileError writeFileAtomic(const QString&, const QByteArray&) override { return refuse(); }
    FileError writeFilesAtomic(const QList<platform::FileWrite>&) override { return refuse(); }
    FileError appendFile(const QString&, const QByteArray&) override { return refuse(); }
    FileError writeAt(const QString&, qint64, const QByteArray&) override { return refuse(); }
    FileError removeFile(const QString&) override { return refuse(); }
    FileError moveFile(const QString&, const QString&, platform::IfTargetExists) override { return refuse(); }
    FileError copyFile(const QString&, const QString&) override { return refuse(); }
    FileError copyFileFolderUnsynced(const QString&, const QString&) override { return refuse(); }
    FileError syncFolder(const QString&) override { return refuse(); }
    FileError makeFolder(const QString&, platform::FolderAccess) override { return refuse(); }
    FileError makeFolderPath(const QString&, platform::FolderAccess) override { return refuse(); }
    FileError removeFolder(const QString&) override { return refuse(); }
    FileError testWrite(const QString&) override { return refuse(); }
    FileError setReadOnly(const QString&, bool) override { return refuse(); }
    FileResult<qint64> copyFileUnsynced(const QString&, const QString&) override { return {0, refuse()}; }
    FileError syncFileSystem(const QString&) override { return refuse(); }

private:
    FileError refuse() {
        wrote_ = true;
        return FileError::AccessDenied;
    }

    bool wrote_ = false;
};

// The folders whose entries a sheet's load reads: its own, the slots', the rings' and the
// one that holds "Groups.dat".
QStringList foldersRead(const SheetLoadRequest& request) {
    const SheetFolders folders =
        sheetFoldersFor(request.roots, isShownSheet(request.sheet) ? request.sheet : 0);
    return {folders.SheetFolder, folders.ClipsFolder, folders.DeletedFolder, folders.HistoryFolder,
            request.roots.ClipDataFolder};
}

// The same sheet asked for in the same state.
bool sameLoad(const SheetLoadRequest& a, const SheetLoadRequest& b) {
    return a.sheet == b.sheet && a.roots == b.roots && a.pickingClipForEditor == b.pickingClipForEditor &&
           a.historyOff == b.historyOff && a.captureOff == b.captureOff && !a.cloudReload && !b.cloudReload;
}

}  // namespace

SheetReadAhead::SheetReadAhead(platform::FileSystem& files) : files_(files) {}

SheetReadAhead::~SheetReadAhead() {
    wait();
}

void SheetReadAhead::start(const SheetLoadRequest& request) {
    wait();
    request_ = request;
    request_.ringMemory = nullptr;
    request_.fitCaption = nullptr;
    running_ = std::async(std::launch::async, [this, request = request_] { return read(request); });
}

void SheetReadAhead::wait() {
    if (running_.valid()) running_.wait();
}

SheetReadAhead::Read SheetReadAhead::read(SheetLoadRequest request) {
    Read result;
    // Stamped before anything is read: a change during the read changes a stamp.
    for (const QString& folder : foldersRead(request)) {
        const FileResult<platform::FolderStamp> stamp = files_.folderStamp(folder);
        if (!stamp.ok()) return result;
        result.stamps.emplace_back(folder, stamp.value);
    }
    ReadOnlyFiles files(files_);
    request.ringMemory = &result.memory;
    result.model = LoadSheet(files, request);
    result.usable = !files.wrote() && result.model.error == FileError::None;
    return result;
}

std::optional<SheetModel> SheetReadAhead::take(const SheetLoadRequest& request, RingPositionMemory& memory) {
    if (!running_.valid()) return std::nullopt;
    Read read = running_.get();
    if (!read.usable || !sameLoad(request, request_)) return std::nullopt;
    for (const auto& [folder, before] : read.stamps) {
        const FileResult<platform::FolderStamp> now = files_.folderStamp(folder);
        if (!now.ok() || !now.value.sameAs(before)) return std::nullopt;
    }
    memory = std::move(read.memory);
    return std::move(read.model);
}

}  // namespace ovanta::core
