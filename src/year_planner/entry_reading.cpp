#include "year_planner/entry_reading.h"

#include "core/store/file_layer.h"

namespace ovanta::year_planner {

namespace {

using platform::FileError;
using platform::FileResult;

constexpr int kReadTries = 3;

// The two faces the planner reads files through: the file layer (with its retries) and the
// plain file system (the preview, which must never wait).
struct LayerReads {
    core::FileLayer& files;
    FileResult<QByteArray> readAt(const QString& path, qint64 offset, qint64 count) {
        return files.ReadDataFileAt(path, offset, count);
    }
    qint64 size(const QString& path) { return files.FileSizeU(path); }
};

struct PlainReads {
    platform::FileSystem& files;
    FileResult<QByteArray> readAt(const QString& path, qint64 offset, qint64 count) {
        return files.readAt(path, offset, count);
    }
    qint64 size(const QString& path) {
        const FileResult<qint64> size = files.fileSize(path);
        return size.ok() ? size.value : 0;
    }
};

// The entry from its tail and the beginning of its file, its text cut at `textBytes`.
EntryRead entryOf(EntryTail tail, QByteArrayView head, qint64 textBytes) {
    EntryRead read;
    read.Entry.Form = tail.Form;
    read.Entry.Caption = std::move(tail.Caption);
    read.Entry.Color = tail.Color;
    const qint64 taken = qMin(tail.TextBytes, textBytes);
    read.TextCut = taken < tail.TextBytes;
    read.Entry.Text = entryText(tail.Form, head.first(qsizetype(taken)), read.TextCut);
    return read;
}

template <class Reads>
EntryRead readEntry(Reads reads, const QString& path, qint64 textBytes) {
    textBytes = qMax<qint64>(0, textBytes);
    const qint64 wanted = textBytes + kEntryTailBytes;
    for (int attempt = 0; attempt < kReadTries; ++attempt) {
        // One read takes a file that holds no more than what is wanted: most entries are small.
        const FileResult<QByteArray> head = reads.readAt(path, 0, wanted + 1);
        if (!head.ok()) return EntryRead{head.error, {}, false};
        const qsizetype headSize = head.value.size();
        if (headSize <= wanted) {
            const QByteArrayView tail =
                QByteArrayView(head.value).last(qMin<qsizetype>(headSize, kEntryTailBytes));
            return entryOf(readEntryTail(tail, headSize), head.value, textBytes);
        }
        // A longer file: its end read where its length says, one byte more to see it grew.
        const qint64 size = reads.size(path);
        if (size <= wanted) continue;
        const FileResult<QByteArray> end = reads.readAt(path, size - kEntryTailBytes, kEntryTailBytes + 1);
        if (!end.ok()) return EntryRead{end.error, {}, false};
        if (end.value.size() != kEntryTailBytes) continue;
        return entryOf(readEntryTail(end.value, size), head.value, textBytes);
    }
    return EntryRead{FileError::Changed, {}, false};
}

}  // namespace

EntryRead readEntryFile(core::FileLayer& files, const QString& path, qint64 textBytes) {
    return readEntry(LayerReads{files}, path, textBytes);
}

EntryRead readEntryFile(platform::FileSystem& files, const QString& path, qint64 textBytes) {
    return readEntry(PlainReads{files}, path, textBytes);
}

WholeEntryFile readWholeEntryFile(core::FileLayer& files, const QString& path) {
    WholeEntryFile whole;
    if (files.FileSizeU(path) > kEntryWholeLimit) {
        whole.TooLarge = true;
        return whole;
    }
    // One byte past the limit tells a file that holds more.
    FileResult<QByteArray> read = files.ReadDataFileAt(path, 0, kEntryWholeLimit + 1);
    whole.Error = read.error;
    if (!read.ok()) return whole;
    if (read.value.size() > kEntryWholeLimit) {
        whole.TooLarge = true;
        return whole;
    }
    whole.Bytes = std::move(read.value);
    return whole;
}

}  // namespace ovanta::year_planner
