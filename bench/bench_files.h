#pragma once

#include <QFile>
#include <QStringList>

#include "core/store/clip_store_layout.h"
#include "core/store/clip_store_paths.h"

#include <algorithm>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace ovanta::bench {

// Asks the kernel to forget the files' cached pages, so the next read comes from the disk.
inline void dropFromPageCache(const QStringList& paths) {
    for (const QString& path : paths) {
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
        if (fd < 0) continue;
        ::fdatasync(fd);
        ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
        ::close(fd);
    }
}

// The baseline of the store's benchmarks: open, read whole and close each file, nothing else.
inline qint64 plainRead(const QStringList& paths) {
    qint64 total = 0;
    char buffer[64 * 1024];
    for (const QString& path : paths) {
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
        if (fd < 0) continue;
        for (;;) {
            const ssize_t got = ::read(fd, buffer, sizeof buffer);
            if (got <= 0) break;
            total += got;
        }
        ::close(fd);
    }
    return total;
}

// The folders every start lists: the rings', the slots' and every sheet's.
inline QStringList storeFolders(const core::StoreRoots& roots) {
    const core::ClipFolders folders = core::clipFoldersFor(roots);
    QStringList listed{folders.deletedFolder, folders.historyFolder, folders.clipsFolder};
    for (int sheet = 0; sheet <= core::kMacroSheet; ++sheet) listed.append(folders.sheetFolder(sheet));
    return listed;
}

// The least a listing costs: the kernel reads each folder, no name is decoded. The number of
// entries.
inline long kernelListing(const QStringList& folders) {
    static char buffer[64 * 1024];
    long entries = 0;
    for (const QString& folder : folders) {
        const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
        if (fd < 0) continue;
        for (long got; (got = ::syscall(SYS_getdents64, fd, buffer, sizeof buffer)) > 0;) {
            for (long at = 0; at < got; at += reinterpret_cast<const dirent64*>(buffer + at)->d_reclen)
                ++entries;
        }
        ::close(fd);
    }
    return entries;
}

// The middle value (the mean of the middle two for an even count); 0 for none. The ratios are
// taken per iteration, each against the plain read right beside it, and their median is
// reported: one iteration disturbed by the machine does not move it.
inline double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

}  // namespace ovanta::bench
