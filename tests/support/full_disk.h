#pragma once

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRandomGenerator>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <csignal>

#include <sys/resource.h>

namespace ovanta::testing {

// While it lives, no file of this process grows past `bytes`: a write beyond fails (EFBIG) as on
// a full disk, and the process goes on (SIGXFSZ ignored). Needs no mount and no privilege.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &kept_);
        keptHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = kept_;
        limit.rlim_cur = std::min(bytes, kept_.rlim_max);
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &kept_);
        std::signal(SIGXFSZ, keptHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit kept_{};
    void (*keptHandler_)(int) = SIG_DFL;
};

// Where the disk is full: past the first of a file's write buffers, so that a print fails part-way
// through its document, in a write that goes through in part.
inline constexpr rlim_t kFullDiskBytes = 24 * 1024;

// A picture that hardly compresses: printed, its file outgrows a file's write buffer, so that
// writes fail while the page is made and not only when it ends.
inline QImage noise(int width, int height) {
    QImage made(width, height, QImage::Format_RGB32);
    QRandomGenerator random(7);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) made.setPixel(x, y, random.generate() | 0xFF000000u);
    return made;
}

// A PDF file written to its end: its header first and its end-of-file mark last.
inline bool isWholePdf(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QByteArray bytes = file.readAll();
    return bytes.startsWith("%PDF-") && bytes.right(16).contains("%%EOF");
}

// The names in a folder, hidden ones too.
inline QStringList folderNames(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

}  // namespace ovanta::testing
