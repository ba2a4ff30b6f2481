#include "platform/linux/linux_file_system.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStringList>

#include "platform/name_pattern.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

namespace ovanta::platform {

FileError fileErrorFromErrno(int error) {
    switch (error) {
        case 0:
            return FileError::None;
        case ENOENT:
        case ENOTDIR:
            return FileError::NotFound;
        case EACCES:
        case EPERM:
        case EROFS:
            return FileError::AccessDenied;
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return FileError::DiskFull;
        case EBUSY:
        case ETXTBSY:
        case EAGAIN:
            return FileError::Busy;
        case EEXIST:
            return FileError::AlreadyExists;
        default:
            return FileError::Other;
    }
}

namespace {

QByteArray native(const QString& path) {
    return QFile::encodeName(path);
}

FileError lastError() {
    return fileErrorFromErrno(errno);
}

// Calls work(i) for each i below `count`, on this thread and on helpers up to `mostThreads` in
// all (never more than the processors, nor than the items): each takes the next index left.
template <typename Work>
void forEachSideBySide(qsizetype count, qsizetype mostThreads, const Work& work) {
    std::atomic<qsizetype> next{0};
    const auto takeTheRest = [&] {
        for (qsizetype i = next++; i < count; i = next++) work(i);
    };
    const qsizetype processors = qsizetype(std::max(std::thread::hardware_concurrency(), 1u));
    const qsizetype helpers = std::min({count, mostThreads, processors}) - 1;
    std::vector<std::jthread> threads;
    for (qsizetype n = 0; n < helpers; ++n) threads.emplace_back(takeTheRest);
    takeTheRest();
}

// Closes a descriptor on every exit path.
class Fd {
public:
    explicit Fd(int fd = -1) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;

    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    void reset(int fd) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = fd;
    }
    // Closes now, reporting the error a delayed write may surface only here.
    FileError close() {
        const int fd = std::exchange(fd_, -1);
        if (fd < 0) return FileError::Other;
        return ::close(fd) == 0 ? FileError::None : lastError();
    }

private:
    int fd_;
};

int openRetrying(const QByteArray& path, int flags, mode_t mode = 0) {
    int fd;
    do {
        fd = ::open(path.constData(), flags | O_CLOEXEC, mode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

// A data file is a plain file: a folder is none (Other), and a FIFO, device or socket is
// never read or written as one.
FileError kindOf(const struct stat& info) {
    if (S_ISDIR(info.st_mode)) return FileError::Other;
    return S_ISREG(info.st_mode) ? FileError::None : FileError::SpecialFile;
}

// A plain file whose blocks on disk hold almost nothing of its size: only a seek past the end
// makes one, never the program's writes, and no compression packs data a thousandfold. Read,
// it would bring in its whole size of zeros; it is refused as a damaged file.
bool mostlyHoles(const struct stat& info) {
    constexpr qint64 kSmallestChecked = qint64(1) << 20;
    constexpr qint64 kMostPerAllocatedByte = 1024;
    const qint64 allocated = qint64(info.st_blocks) * 512;  // st_blocks counts 512-byte units
    return S_ISREG(info.st_mode) && qint64(info.st_size) >= kSmallestChecked &&
           allocated < qint64(info.st_size) / kMostPerAllocatedByte;
}

// The kind of a file about to be read: what kindOf says, and a file of holes is no data.
FileError readableKindOf(const struct stat& info) {
    const FileError kind = kindOf(info);
    return kind == FileError::None && mostlyHoles(info) ? FileError::SpecialFile : kind;
}

FileError openError() {
    // A socket, or a FIFO without a reader opened for writing.
    return errno == ENXIO ? FileError::SpecialFile : fileErrorFromErrno(errno);
}

// Opens a data file without waiting: O_NONBLOCK keeps open() of a FIFO from hanging, and the
// file's kind (in `info`, which the caller reuses) is checked before a byte is read or written.
// A plain file's reads ignore O_NONBLOCK, so only a writer has it taken off again.
FileError openDataFile(const QByteArray& path, int flags, int& fd, struct stat& info, mode_t mode = 0) {
    fd = openRetrying(path, flags | O_NONBLOCK, mode);
    if (fd < 0) return openError();
    const bool reading = (flags & O_ACCMODE) == O_RDONLY;
    FileError error =
        ::fstat(fd, &info) == 0 ? (reading ? readableKindOf(info) : kindOf(info)) : fileErrorFromErrno(errno);
    if (error == FileError::None && !reading)
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (error != FileError::None) {
        ::close(fd);
        fd = -1;
    }
    return error;
}

// The kind of an existing target that a writer would replace; None when it is missing.
FileError targetKind(const QByteArray& path) {
    struct stat info {};
    if (::stat(path.constData(), &info) != 0) return FileError::None;
    return kindOf(info);
}

// Writes everything, at offset (or at the current position when offset < 0).
FileError writeAll(int fd, const char* data, qint64 size, qint64 offset = -1) {
    while (size > 0) {
        const ssize_t done =
            offset >= 0 ? ::pwrite(fd, data, size_t(size), off_t(offset)) : ::write(fd, data, size_t(size));
        if (done < 0) {
            if (errno == EINTR) continue;
            return lastError();
        }
        if (done == 0) return FileError::ShortWrite;
        data += done;
        size -= done;
        if (offset >= 0) offset += done;
    }
    return FileError::None;
}

QString folderOf(const QString& path) {
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    if (slash < 0) return QStringLiteral(".");
    return slash == 0 ? QStringLiteral("/") : path.left(slash);
}

void syncFolderQuietly(const QString& folder) {
    Fd fd(openRetrying(native(folder), O_RDONLY | O_DIRECTORY));
    if (fd.valid()) ::fsync(fd.get());  // durability of the rename; nothing to do if it fails
}

// The same, telling whether the folder could be synced.
FileError syncFolderReporting(const QString& folder) {
    Fd fd(openRetrying(native(folder), O_RDONLY | O_DIRECTORY));
    if (!fd.valid()) return lastError();
    return ::fsync(fd.get()) == 0 ? FileError::None : lastError();
}

// Makes a new, uniquely named hidden file beside target (same folder, so a rename can
// replace target atomically). 0666 lets the umask decide, as for any new file.
FileError createFileBeside(const QString& target, Fd& fd, QByteArray& createdPath) {
    const QString folder = folderOf(target);
    const QString base = QFileInfo(target).fileName();
    for (int attempt = 0; attempt < 100; ++attempt) {
        // Concatenated, not arg(): a name may itself hold "%1".
        const QByteArray candidate =
            native(folder + QLatin1String("/.") + base + QLatin1Char('.') +
                   QString::number(QRandomGenerator::global()->generate(), 16) + QLatin1String(".tmp"));
        const int opened = openRetrying(candidate, O_WRONLY | O_CREAT | O_EXCL, 0666);
        if (opened >= 0) {
            fd.reset(opened);
            createdPath = candidate;
            return FileError::None;
        }
        if (errno != EEXIST) return lastError();
    }
    return FileError::Other;
}

// A temp file beside the target that becomes the target only on commit();
// destroyed before that, it removes itself and the target is untouched.
class AtomicFile {
public:
    ~AtomicFile() {
        if (!tempPath_.isEmpty()) ::unlink(tempPath_.constData());
    }

    FileError open(const QString& target, std::optional<mode_t> mode) {
        target_ = target;
        if (FileError e = createFileBeside(target, fd_, tempPath_); e != FileError::None) return e;
        if (mode) ::fchmod(fd_.get(), *mode);  // the new content keeps the old file's permissions
        return FileError::None;
    }

    FileError write(const char* data, qint64 size) { return writeAll(fd_.get(), data, size); }

    // Up to `size` bytes from the source's position, copied in the kernel; the source is left
    // after the last byte copied, for a plain read to go on where the kernel stopped.
    void copyFrom(int source, qint64 size) {
        while (size > 0) {
            const ssize_t done = ::copy_file_range(source, nullptr, fd_.get(), nullptr, size_t(size), 0);
            if (done < 0 && errno == EINTR) continue;
            if (done <= 0) break;
            size -= done;
        }
    }

    // The folder is synced here unless the caller syncs it once for several files.
    FileError commit(bool folderSync = true) {
        if (FileError e = sync(); e != FileError::None) return e;
        if (FileError e = renameIn(); e != FileError::None) return e;
        if (folderSync) syncFolderQuietly(folderOf(target_));
        return FileError::None;
    }

    // Asks the kernel to start writing the content out; sync() waits for it. Only a hint: an
    // error shows at the sync.
    void startWriteBack() { ::sync_file_range(fd_.get(), 0, 0, SYNC_FILE_RANGE_WRITE); }

    // The content on the disk; the file is closed.
    FileError sync() {
        if (::fsync(fd_.get()) != 0) return lastError();
        return fd_.close();
    }

    // The synced file takes the target's place.
    FileError renameIn() {
        if (::rename(tempPath_.constData(), native(target_).constData()) != 0) return lastError();
        tempPath_.clear();
        return FileError::None;
    }

    const QString& target() const { return target_; }

private:
    QString target_;
    QByteArray tempPath_;
    Fd fd_;
};

std::optional<mode_t> permissionsOf(const QByteArray& path) {
    struct stat info {};
    if (::stat(path.constData(), &info) != 0) return std::nullopt;
    return info.st_mode & 07777;
}

FileError statPath(const QString& path, struct stat& info) {
    return ::stat(native(path).constData(), &info) == 0 ? FileError::None : lastError();
}

FileError makeOneFolder(const QByteArray& path, FolderAccess access) {
    if (::mkdir(path.constData(), access == FolderAccess::OwnerOnly ? 0700 : 0777) != 0) return lastError();
    return FileError::None;
}

// Up to `count` bytes from offset of an open file; fewer at its end.
FileResult<QByteArray> readRange(int fd, qint64 offset, qint64 count) {
    QByteArray data(qsizetype(count), Qt::Uninitialized);
    qint64 have = 0;
    while (have < data.size()) {
        const ssize_t got = ::pread(fd, data.data() + have, size_t(data.size() - have), off_t(offset + have));
        if (got < 0) {
            if (errno == EINTR) continue;
            return {{}, lastError()};
        }
        if (got == 0) break;  // the file shrank meanwhile
        have += got;
    }
    data.truncate(qsizetype(have));
    return {data, FileError::None};
}


// Every entry of a folder listing but "." and "..", with a test of whether it is a folder
// (links followed; a dangling link is none; asked only when needed), then closes the listing.
// Only a failure of the listing itself is reported: errno is cleared before each step,
// whatever the caller's work left in it.
template <typename Each>
FileError walkListing(DIR* dir, const Each& each) {
    int readError = 0;
    for (;;) {
        errno = 0;
        const dirent* entry = ::readdir(dir);
        if (!entry) {
            readError = errno;
            break;
        }
        const char* name = entry->d_name;
        if (name[0] == '.' && (name[1] == 0 || (name[1] == '.' && name[2] == 0))) continue;
        const unsigned char type = entry->d_type;
        const auto isFolder = [&] {
            if (type != DT_UNKNOWN && type != DT_LNK) return type == DT_DIR;
            struct stat info {};
            return ::fstatat(::dirfd(dir), name, &info, 0) == 0 && S_ISDIR(info.st_mode);
        };
        each(name, isFolder);
    }
    ::closedir(dir);
    return fileErrorFromErrno(readError);
}

// A bare name in the file system's encoding, on the stack when it is short ASCII (every name
// the store writes), so a lookup in an open folder allocates nothing.
class NativeName {
public:
    explicit NativeName(const QString& name) {
        plain_ = !name.isEmpty() && !name.contains(u'/') && !name.contains(QChar(0));
        if (!plain_) return;
        const qsizetype size = name.size();
        if (size < qsizetype(sizeof short_)) {
            bool ascii = true;
            for (qsizetype i = 0; i < size && ascii; ++i) {
                const char16_t c = name[i].unicode();
                ascii = c > 0 && c < 0x80;
                short_[i] = char(c);
            }
            if (ascii) {
                short_[size] = 0;
                data_ = short_;
                return;
            }
        }
        long_ = native(name);
        data_ = long_.constData();
    }

    // Empty, or holding "/" or a NUL: no file of the folder has such a name.
    bool plain() const { return plain_; }
    const char* get() const { return data_; }

private:
    bool plain_ = false;
    char short_[64];
    QByteArray long_;
    const char* data_ = "";
};

// Lookups relative to one open folder.
class LinuxFolderReader final : public FolderReader {
public:
    explicit LinuxFolderReader(const QString& folder) {
        folderFd_.reset(openRetrying(native(folder), O_RDONLY | O_DIRECTORY));
        if (!folderFd_.valid()) openError_ = lastError();
    }

    bool exists(const QString& name) override {
        const NativeName native(name);
        if (!folderFd_.valid() || !native.plain()) return false;
        return ::faccessat(folderFd_.get(), native.get(), F_OK, 0) == 0;
    }

    bool isFolder(const QString& name) override {
        const NativeName native(name);
        if (!folderFd_.valid() || !native.plain()) return false;
        struct stat info {};
        return ::fstatat(folderFd_.get(), native.get(), &info, 0) == 0 && S_ISDIR(info.st_mode);
    }

    FileError readTail(const QString& name, qint64 maxBytes, Tail& into) override {
        if (maxBytes < 0) return FileError::Other;
        // Most descriptions are short: one read from the start takes the whole file, and its
        // size with it, without asking for the size first. Only a file that fills the read is
        // looked at and its tail read. A FIFO or a folder fails that read; a device that fills
        // it is refused by the look.
        constexpr qsizetype kShortFile = 4096;
        const FileResult<int> first = openPlainInFolder(name);
        if (!first.ok()) return first.error;
        const Fd fd(first.value);
        into.bytes.resize(kShortFile);
        ssize_t got;
        do {
            got = ::pread(fd.get(), into.bytes.data(), size_t(kShortFile), 0);
        } while (got < 0 && errno == EINTR);
        if (got < 0) return errno == EISDIR ? FileError::Other
                            : errno == ESPIPE || errno == EINVAL ? FileError::SpecialFile
                                                                 : lastError();
        if (got < kShortFile) {
            const qsizetype kept = qsizetype(std::min<qint64>(maxBytes, got));
            into.bytes.remove(0, qsizetype(got) - kept);
            into.bytes.truncate(kept);
            into.fileSize = got;
            return FileError::None;
        }
        struct stat info {};
        if (::fstat(fd.get(), &info) != 0) return lastError();
        if (const FileError kind = readableKindOf(info); kind != FileError::None) return kind;
        const qint64 size = qint64(info.st_size);
        const qint64 from = std::max<qint64>(0, size - maxBytes);
        FileResult<QByteArray> bytes = readRange(fd.get(), from, size - from);
        if (!bytes.ok()) return bytes.error;
        into.bytes = std::move(bytes.value);
        into.fileSize = from + into.bytes.size();
        return FileError::None;
    }

    FileResult<qint64> modifiedMsecs(const QString& name) override {
        const NativeName native(name);
        if (!folderFd_.valid()) return {0, openError_};
        if (!native.plain()) return {0, FileError::NotFound};
        struct stat info {};
        if (::fstatat(folderFd_.get(), native.get(), &info, 0) != 0) return {0, lastError()};
        return {qint64(info.st_mtim.tv_sec) * 1000 + info.st_mtim.tv_nsec / 1000000, FileError::None};
    }

    std::vector<FileResult<qint64>> modifiedMsecsOf(const QStringList& names) override {
        // Each look-up is the kernel's: a full ring's hundreds are shared among a few threads,
        // a short list stays on this one.
        constexpr qsizetype kNamesPerThread = 128;
        constexpr qsizetype kMostThreads = 4;
        std::vector<FileResult<qint64>> times(std::size_t(names.size()));
        forEachSideBySide(names.size(), std::min(kMostThreads, names.size() / kNamesPerThread),
                          [&](qsizetype i) { times[std::size_t(i)] = modifiedMsecs(names[i]); });
        return times;
    }

    FileResult<QStringList> listFileNames() override {
        FileResult<PackedNames> packed = listPackedFileNames();
        return {packed.value.decoded(), packed.error};
    }

    FileResult<PackedNames> listPackedFileNames() {
        if (!folderFd_.valid()) return {{}, openError_};
        // A listing of its own: the folder's descriptor keeps no position of its own this way.
        int listed;
        do {
            listed = ::openat(folderFd_.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        } while (listed < 0 && errno == EINTR);
        if (listed < 0) return {{}, lastError()};
        DIR* dir = ::fdopendir(listed);
        if (!dir) {
            const FileError error = lastError();
            ::close(listed);
            return {{}, error};
        }
        PackedNames names;
        names.reserve(16 * 1024);
        const FileError error = walkListing(dir, [&](const char* name, const auto& isFolder) {
            if (!isFolder()) names.append(QByteArrayView(name));
        });
        if (error != FileError::None) return {{}, error};
        return {std::move(names), FileError::None};
    }

private:
    // Opened without waiting (O_NONBLOCK keeps a FIFO from hanging); its kind not yet looked at.
    FileResult<int> openPlainInFolder(const QString& name) {
        if (!folderFd_.valid()) return {-1, openError_};
        const NativeName native(name);
        if (!native.plain()) return {-1, FileError::NotFound};
        int opened;
        do {
            opened = ::openat(folderFd_.get(), native.get(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
        } while (opened < 0 && errno == EINTR);
        if (opened < 0) return {-1, openError()};
        return {opened, FileError::None};
    }

    Fd folderFd_;
    FileError openError_ = FileError::None;
};

}  // namespace

FileResult<QByteArray> LinuxFileSystem::readFile(const QString& path) {
    int opened = -1;
    struct stat info {};
    if (const FileError e = openDataFile(native(path), O_RDONLY, opened, info); e != FileError::None)
        return {{}, e};
    Fd fd(opened);
    // The size the open reported, read in one call: a store file is written whole and renamed
    // into place, so it does not grow under a reader.
    return readRange(fd.get(), 0, qint64(info.st_size));
}

FileResult<QByteArray> LinuxFileSystem::readAt(const QString& path, qint64 offset, qint64 maxBytes) {
    if (offset < 0 || maxBytes < 0) return {{}, FileError::Other};
    int opened = -1;
    struct stat info {};
    if (const FileError e = openDataFile(native(path), O_RDONLY, opened, info); e != FileError::None)
        return {{}, e};
    Fd fd(opened);
    // Never allocate more than the file holds, whatever the caller asked for.
    const qint64 available = std::max<qint64>(0, qint64(info.st_size) - offset);
    return readRange(fd.get(), offset, std::min(maxBytes, available));
}

FileError LinuxFileSystem::writeFileAtomic(const QString& path, const QByteArray& data) {
    if (const FileError kind = targetKind(native(path)); kind != FileError::None) return kind;
    AtomicFile file;
    if (FileError e = file.open(path, permissionsOf(native(path))); e != FileError::None) return e;
    if (FileError e = file.write(data.constData(), data.size()); e != FileError::None) return e;
    return file.commit();
}

FileError LinuxFileSystem::writeFilesAtomic(const QList<FileWrite>& files) {
    // Every file is written, and its write-back started, before any is synced: the first
    // sync's journal commit then carries them all and the others find little left to do. No
    // file takes its target's place unless all of them are on the disk.
    std::vector<AtomicFile> staged(std::size_t(files.size()));
    for (qsizetype i = 0; i < files.size(); ++i) {
        const FileWrite& write = files[i];
        if (const FileError kind = targetKind(native(write.path)); kind != FileError::None) return kind;
        AtomicFile& file = staged[std::size_t(i)];
        FileError e = file.open(write.path, permissionsOf(native(write.path)));
        if (e == FileError::None) e = file.write(write.data.constData(), write.data.size());
        for (qsizetype part = 0; part < write.parts.size() && e == FileError::None; ++part)
            e = file.write(write.parts[part].constData(), write.parts[part].size());
        if (e != FileError::None) return e;
    }
    for (AtomicFile& file : staged) file.startWriteBack();
    for (AtomicFile& file : staged) {
        if (const FileError e = file.sync(); e != FileError::None) return e;
    }
    QStringList renamedIn;
    FileError result = FileError::None;
    for (AtomicFile& file : staged) {
        if (result = file.renameIn(); result != FileError::None) break;
        if (const QString folder = folderOf(file.target()); !renamedIn.contains(folder))
            renamedIn.append(folder);
    }
    for (const QString& folder : renamedIn) syncFolderQuietly(folder);
    return result;
}

FileError LinuxFileSystem::appendFile(const QString& path, const QByteArray& data) {
    int opened = -1;
    struct stat info {};
    if (const FileError e = openDataFile(native(path), O_WRONLY | O_CREAT | O_APPEND, opened, info, 0666);
        e != FileError::None)
        return e;
    Fd fd(opened);
    if (FileError e = writeAll(fd.get(), data.constData(), data.size()); e != FileError::None) return e;
    return fd.close();
}

FileError LinuxFileSystem::writeAt(const QString& path, qint64 offset, const QByteArray& data) {
    if (offset < 0) return FileError::Other;
    int opened = -1;
    struct stat info {};
    if (const FileError e = openDataFile(native(path), O_WRONLY | O_CREAT, opened, info, 0666);
        e != FileError::None)
        return e;
    Fd fd(opened);
    if (FileError e = writeAll(fd.get(), data.constData(), data.size(), offset); e != FileError::None)
        return e;
    return fd.close();
}

bool LinuxFileSystem::exists(const QString& path) {
    struct stat info {};
    return statPath(path, info) == FileError::None;
}

bool LinuxFileSystem::isFolder(const QString& path) {
    struct stat info {};
    return statPath(path, info) == FileError::None && S_ISDIR(info.st_mode);
}

FileResult<qint64> LinuxFileSystem::fileSize(const QString& path) {
    struct stat info {};
    if (FileError e = statPath(path, info); e != FileError::None) return {0, e};
    return {qint64(info.st_size), FileError::None};
}

FileResult<QDateTime> LinuxFileSystem::modificationTime(const QString& path) {
    struct stat info {};
    if (FileError e = statPath(path, info); e != FileError::None) return {QDateTime(), e};
    const qint64 ms = qint64(info.st_mtim.tv_sec) * 1000 + info.st_mtim.tv_nsec / 1000000;
    return {QDateTime::fromMSecsSinceEpoch(ms), FileError::None};
}

FileError LinuxFileSystem::removeFile(const QString& path) {
    if (isFolder(path)) return FileError::Other;
    return ::unlink(native(path).constData()) == 0 ? FileError::None : lastError();
}

FileError LinuxFileSystem::moveFile(const QString& from, const QString& to, IfTargetExists ifExists) {
    const QByteArray source = native(from), target = native(to);
    if (ifExists == IfTargetExists::Replace) {
        if (::rename(source.constData(), target.constData()) == 0) return FileError::None;
    } else {
        if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0)
            return FileError::None;
        if (errno == EINVAL) {
            // A file system without RENAME_NOREPLACE: link() refuses an existing target just as well.
            // A folder cannot be linked: it is renamed when nothing is there.
            if (isFolder(from)) {
                if (exists(to)) return FileError::AlreadyExists;
                return ::rename(source.constData(), target.constData()) == 0 ? FileError::None : lastError();
            }
            if (::link(source.constData(), target.constData()) != 0) return lastError();
            return ::unlink(source.constData()) == 0 ? FileError::None : lastError();
        }
    }
    if (errno != EXDEV) return lastError();
    // Another file system: copy, then remove the source. Folders stay where they are.
    if (isFolder(from)) return FileError::Other;
    if (ifExists == IfTargetExists::Fail && exists(to)) return FileError::AlreadyExists;
    if (FileError e = copyFile(from, to); e != FileError::None) return e;
    return removeFile(from);
}

namespace {

// Replaces the target atomically with a synced copy; the folder synced too unless the caller
// syncs it once for several files.
FileError copyDurably(const QString& from, const QString& to, bool folderSync) {
    int opened = -1;
    struct stat info {};
    if (const FileError e = openDataFile(native(from), O_RDONLY, opened, info); e != FileError::None) return e;
    Fd source(opened);
    if (const FileError kind = targetKind(native(to)); kind != FileError::None) return kind;
    AtomicFile target;
    if (FileError e = target.open(to, info.st_mode & 07777); e != FileError::None) return e;
    // In the kernel where it can (no pass through this process); a plain read and write
    // for what it leaves.
    target.copyFrom(source.get(), info.st_size);
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(source.get(), buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            return lastError();
        }
        if (got == 0) break;
        if (FileError e = target.write(buffer, got); e != FileError::None) return e;
    }
    return target.commit(folderSync);
}

}  // namespace

FileError LinuxFileSystem::copyFile(const QString& from, const QString& to) {
    return copyDurably(from, to, true);
}

FileError LinuxFileSystem::copyFileFolderUnsynced(const QString& from, const QString& to) {
    return copyDurably(from, to, false);
}

FileError LinuxFileSystem::syncFolder(const QString& folder) {
    return syncFolderReporting(folder);
}

FileResult<qint64> LinuxFileSystem::copyFileUnsynced(const QString& from, const QString& to) {
    // A backup makes thousands of these: each file is opened and looked at once. O_NONBLOCK
    // only keeps a FIFO from hanging the open; it changes nothing for a plain file.
    Fd source(openRetrying(native(from), O_RDONLY | O_NONBLOCK));
    if (!source.valid()) return {0, openError()};
    struct stat info {};
    if (::fstat(source.get(), &info) != 0) return {0, lastError()};
    if (const FileError kind = readableKindOf(info); kind != FileError::None) return {0, kind};
    // O_EXCL refuses anything already there, a FIFO or a link included.
    Fd target(openRetrying(native(to), O_WRONLY | O_CREAT | O_EXCL, info.st_mode & 07777));
    if (!target.valid()) return {0, openError()};
    // In the kernel where it can; a plain read and write where it cannot.
    qint64 written = 0;
    qint64 left = info.st_size;
    while (left > 0) {
        const ssize_t done = ::copy_file_range(source.get(), nullptr, target.get(), nullptr, size_t(left), 0);
        if (done < 0 && errno == EINTR) continue;
        if (done <= 0) break;
        left -= done;
        written += done;
    }
    if (left > 0) {
        if (::lseek(source.get(), written, SEEK_SET) < 0) return {0, lastError()};
        char buffer[64 * 1024];
        for (;;) {
            const ssize_t got = ::read(source.get(), buffer, sizeof buffer);
            if (got < 0) {
                if (errno == EINTR) continue;
                return {0, lastError()};
            }
            if (got == 0) break;
            if (FileError e = writeAll(target.get(), buffer, got); e != FileError::None) return {0, e};
            written += got;
        }
    }
    // The caller syncs the file system later; starting the write-back now lets the disk work
    // while the next files are copied, so that sync has less left to wait for.
    if (written > 0) (void)::sync_file_range(target.get(), 0, 0, SYNC_FILE_RANGE_WRITE);
    if (const FileError e = target.close(); e != FileError::None) return {0, e};
    return {written, FileError::None};
}

FileError LinuxFileSystem::syncFileSystem(const QString& path) {
    Fd fd(openRetrying(native(path), O_RDONLY));
    if (!fd.valid()) return lastError();
    return ::syncfs(fd.get()) == 0 ? FileError::None : lastError();
}

FileResult<QList<FolderEntry>> LinuxFileSystem::listFolder(const QString& folder, const QString& pattern,
                                                           ListFilter filter) {
    DIR* dir = ::opendir(native(folder).constData());
    if (!dir) return {{}, lastError()};
    QList<FolderEntry> entries;
    const FileError error = walkListing(dir, [&](const char* nativeName, const auto& isFolder) {
        const QString name = QFile::decodeName(nativeName);
        if (!matchesNamePattern(name, pattern)) return;
        const bool folder = isFolder();
        if (!folder || filter != ListFilter::FilesOnly) entries.append({name, folder});
    });
    if (error != FileError::None) return {{}, error};
    sortFolderEntries(entries);
    return {entries, FileError::None};
}

std::vector<FileResult<PackedNames>> LinuxFileSystem::listFileNamesIn(const QStringList& folders) {
    // Most of a listing's time is the kernel's reading of the folder: folders of their own read
    // side by side. A few threads only: starting one costs about as much as listing a folder.
    constexpr qsizetype kMostThreads = 4;
    std::vector<FileResult<PackedNames>> listed(std::size_t(folders.size()));
    forEachSideBySide(folders.size(), kMostThreads, [&](qsizetype i) {
        listed[std::size_t(i)] = LinuxFolderReader(folders[i]).listPackedFileNames();
    });
    return listed;
}

FileResult<FolderStamp> LinuxFileSystem::folderStamp(const QString& folder) {
    // File times come from a coarse clock (and some file systems keep only seconds): a change
    // within this long of another may leave the times as they were.
    constexpr qint64 kSettledNs = 2'000'000'000;
    struct stat info {};
    if (const FileError e = statPath(folder, info); e != FileError::None) return {{}, e};
    if (!S_ISDIR(info.st_mode)) return {{}, FileError::Other};
    const auto ns = [](const timespec& t) { return qint64(t.tv_sec) * 1'000'000'000 + t.tv_nsec; };
    FolderStamp stamp;
    stamp.device = quint64(info.st_dev);
    stamp.inode = quint64(info.st_ino);
    stamp.changedNs = ns(info.st_ctim);
    stamp.modifiedNs = ns(info.st_mtim);
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    // A time in the future (the clock was set back) settles nothing.
    stamp.settled = ns(now) - std::max(stamp.changedNs, stamp.modifiedNs) > kSettledNs;
    return {stamp, FileError::None};
}

std::unique_ptr<FolderReader> LinuxFileSystem::openFolder(const QString& folder) {
    return std::make_unique<LinuxFolderReader>(folder);
}

FileError LinuxFileSystem::makeFolder(const QString& path, FolderAccess access) {
    return makeOneFolder(native(path), access);
}

FileError LinuxFileSystem::makeFolderPath(const QString& path, FolderAccess access) {
    const QByteArray target = native(path);
    // Most calls find the folder there already: one look instead of one per level.
    struct stat whole {};
    if (::stat(target.constData(), &whole) == 0)
        return S_ISDIR(whole.st_mode) ? FileError::None : FileError::AlreadyExists;
    qsizetype end = 0;
    while (end < target.size()) {
        end = target.indexOf('/', end + 1);
        if (end == -1) end = target.size();
        const QByteArray level = target.left(end);
        struct stat info {};
        if (::stat(level.constData(), &info) == 0) {
            if (!S_ISDIR(info.st_mode)) return FileError::AlreadyExists;
            continue;
        }
        if (errno != ENOENT) return lastError();
        // Another process may make it meanwhile; that is as good.
        if (FileError e = makeOneFolder(level, access); e != FileError::None && e != FileError::AlreadyExists)
            return e;
    }
    return FileError::None;
}

FileError LinuxFileSystem::removeFolder(const QString& path) {
    return ::rmdir(native(path).constData()) == 0 ? FileError::None : lastError();
}

FileError LinuxFileSystem::testWrite(const QString& path) {
    struct stat info {};
    if (FileError e = statPath(path, info); e != FileError::None) return e;
    if (!S_ISDIR(info.st_mode)) {
        // Opening for writing is the test: no byte of the file changes.
        int opened = -1;
        if (const FileError e = openDataFile(native(path), O_WRONLY, opened, info); e != FileError::None) return e;
        Fd fd(opened);
        return fd.close();
    }
    // A unique name, so no file of the user is ever touched.
    Fd fd;
    QByteArray probe;
    if (FileError e = createFileBeside(path + QStringLiteral("/write-test"), fd, probe); e != FileError::None)
        return e;
    FileError result = writeAll(fd.get(), "ok", 2);
    if (FileError closed = fd.close(); result == FileError::None) result = closed;
    if (::unlink(probe.constData()) != 0 && result == FileError::None) result = lastError();
    return result;
}

FileResult<bool> LinuxFileSystem::isReadOnly(const QString& path) {
    struct stat info {};
    if (FileError e = statPath(path, info); e != FileError::None) return {false, e};
    return {(info.st_mode & S_IWUSR) == 0, FileError::None};
}

FileError LinuxFileSystem::setReadOnly(const QString& path, bool readOnly) {
    struct stat info {};
    if (FileError e = statPath(path, info); e != FileError::None) return e;
    mode_t mode = info.st_mode & 07777;
    mode = readOnly ? (mode & ~mode_t(S_IWUSR | S_IWGRP | S_IWOTH)) : (mode | S_IWUSR);
    return ::chmod(native(path).constData(), mode) == 0 ? FileError::None : lastError();
}

FileResult<qint64> LinuxFileSystem::freeSpace(const QString& path) {
    struct statvfs info {};
    if (::statvfs(native(path).constData(), &info) != 0) return {0, lastError()};
    return {qint64(info.f_bavail) * qint64(info.f_frsize), FileError::None};
}

FileResult<SpaceInfo> LinuxFileSystem::spaceInfo(const QString& path) {
    struct statvfs info {};
    if (::statvfs(native(path).constData(), &info) != 0) return {{}, lastError()};
    // f_bavail counts in units of f_frsize, the fundamental block size.
    const qint64 unit = info.f_frsize != 0 ? qint64(info.f_frsize) : qint64(info.f_bsize);
    if (unit <= 0) return {{}, FileError::Other};
    return {{unit, qint64(info.f_bavail)}, FileError::None};
}

FileResult<QList<FolderItem>> LinuxFileSystem::listItems(const QString& folder) {
    const int folderFd = openRetrying(native(folder), O_RDONLY | O_DIRECTORY);
    if (folderFd < 0) return {{}, lastError()};
    DIR* dir = ::fdopendir(folderFd);
    if (!dir) {
        const FileError error = lastError();
        ::close(folderFd);
        return {{}, error};
    }
    QList<FolderItem> items;
    FileError statError = FileError::None;
    const FileError error = walkListing(dir, [&](const char* nativeName, const auto&) {
        struct stat info {};
        if (::fstatat(folderFd, nativeName, &info, AT_SYMLINK_NOFOLLOW) != 0) {
            // Gone since the listing: not an entry any more.
            if (errno != ENOENT && statError == FileError::None) statError = lastError();
            return;
        }
        FolderItem item{QFile::decodeName(nativeName), EntryType::Special, 0};
        if (S_ISREG(info.st_mode) && !mostlyHoles(info)) {
            item.type = EntryType::File;
            item.size = qint64(info.st_size);
        } else if (S_ISDIR(info.st_mode)) {
            item.type = EntryType::Folder;
        } else if (S_ISLNK(info.st_mode)) {
            item.type = EntryType::Link;
        }
        items.append(item);
    });
    if (error != FileError::None) return {{}, error};
    if (statError != FileError::None) return {{}, statError};
    sortFolderItems(items);
    return {items, FileError::None};
}

}  // namespace ovanta::platform
