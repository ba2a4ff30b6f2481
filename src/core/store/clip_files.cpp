#include "core/store/clip_files.h"

#include "core/formats/ansi_codec.h"
#include "core/formats/clip_data_file.h"
#include "core/formats/clipboard_conversions.h"
#include "core/formats/text_helpers.h"
#include "core/formats/unicode_marker.h"
#include "core/store/clip_store_paths.h"
#include "core/store/thumbnails.h"
#include "platform/clipboard.h"
#include "platform/file_system.h"

namespace ovanta::core {

using platform::FileError;

ClipFiles::ClipFiles(platform::FileSystem& files) : files_(files) {}

ClipFiles::Tail ClipFiles::readTail(const QString& path, qint64 count) {
    Tail tail;
    const platform::FileResult<qint64> size = files_.fileSize(path);
    if (!size.ok()) return tail;
    const qint64 offset = qMax<qint64>(0, size.value - count);
    platform::FileResult<QByteArray> bytes = files_.readAt(path, offset, size.value - offset);
    if (!bytes.ok()) return tail;
    if (bytes.value.size() != size.value - offset) {
        // The file changed between the two calls: take it whole.
        bytes = files_.readFile(path);
        if (!bytes.ok()) return tail;
        tail.fileSize = bytes.value.size();
        tail.bytes = bytes.value.right(qMin<qint64>(count, bytes.value.size()));
    } else {
        tail.fileSize = size.value;
        tail.bytes = std::move(bytes.value);
    }
    tail.ok = true;
    return tail;
}

std::optional<QByteArray> ClipFiles::readWhole(const QString& path) {
    platform::FileResult<QByteArray> bytes = readClipData(files_, path);
    if (bytes.error == FileError::NotFound) return QByteArray();
    if (!bytes.ok()) return std::nullopt;
    return std::move(bytes.value);
}

platform::FileError ClipFiles::WriteClipDescription(const QString& path, QStringView name, qint32 colour,
                                                    TrailerWrite write) {
    const std::optional<QByteArray> file = readWhole(path);
    if (!file) return FileError::Other;
    return files_.writeFileAtomic(path, withClipDescription(*file, name, colour, write));
}

QString ClipFiles::ReadClipDescription(const QString& path, qint32& colour) {
    const ClipTrailer trailer = readTrailer(path);
    if (trailer.form == ClipTrailerForm::None) return QString();
    colour = trailer.colour;
    return trailer.name;
}

ClipTrailer ClipFiles::readTrailer(const QString& path) {
    const Tail tail = readTail(path, kLongTrailerSize);
    if (!tail.ok) return ClipTrailer{};
    return readClipTrailer(tail.bytes, tail.fileSize);
}

platform::FileError ClipFiles::WriteClipNote(const QString& path, QStringView source, QStringView name,
                                             qint32 colour, TrailerWrite write) {
    const std::optional<QByteArray> file = readWhole(path);
    if (!file) return FileError::Other;
    return files_.writeFileAtomic(path, withClipNote(*file, source, name, colour, write));
}

QString ClipFiles::ReadClipNote(const QString& path) {
    return readTrailer(path).source;
}

platform::FileError ClipFiles::WriteClipColor(const QString& path, qint32 colour) {
    const std::optional<QByteArray> file = readWhole(path);
    if (!file) return FileError::Other;
    return files_.writeFileAtomic(path, withClipColor(*file, colour));
}

bool ClipFiles::IsUnicodeClipFile(const QString& path) {
    const Tail tail = readTail(path, kUnicodeMarkerSize);
    return tail.ok && isUnicodeDescription(tail.bytes, tail.fileSize);
}

bool ClipFiles::IsPictureClipData(const QString& dataPath) {
    const platform::FileResult<QByteArray> head = files_.readAt(dataPath, 0, 16);
    return head.ok() && hasPictureSignature(head.value);
}

QString ClipFiles::ReadClipFileText(const QString& dataPath, const QString& descriptionPath) {
    if (!files_.exists(dataPath)) return QString();
    // A picture clip holds no text; its bytes are no layout that could be damaged.
    if (IsPictureClipData(dataPath)) return QString();
    const Tail description = readTail(descriptionPath, kUnicodeMarkerSize);
    if (!description.ok || description.fileSize <= 10) return QString();
    const bool unicode = isUnicodeDescription(description.bytes, description.fileSize);

    const std::optional<QByteArray> data = readWhole(dataPath);
    if (!data) return kInsufficientMemory.toString();
    return limitShownText(clipDisplayText(parseClipDataFile(*data), unicode));
}

ClipSearchResult ClipFiles::ClipContainsText(const QString& dataPath, const QString& descriptionPath,
                                             QStringView searchLower) {
    // A picture clip's description begins with its thumbnail.
    const platform::FileResult<QByteArray> head = files_.readAt(descriptionPath, 0, 8);
    if (head.ok() && hasPictureSignature(head.value)) return ClipSearchResult::NoMatch;
    const bool unicode = IsUnicodeClipFile(descriptionPath);
    const std::optional<QByteArray> data = readWhole(dataPath);
    if (!data) return ClipSearchResult::ReadFailed;
    return clipContainsText(parseClipDataFile(*data), unicode, searchLower);
}

platform::FileResult<QByteArray> readClipData(platform::FileSystem& files, const QString& path,
                                              qint64 limit) {
    const platform::FileResult<qint64> size = files.fileSize(path);
    if (!size.ok()) return {QByteArray(), size.error};
    if (size.value > limit) return {QByteArray(), FileError::Other};
    // Read even at size 0: a FIFO or a device shows that size, and only the open tells it from
    // an empty file (it refuses them as special files).
    platform::FileResult<QByteArray> bytes = files.readFile(path);
    if (bytes.value.size() > size.value) bytes.value.truncate(qsizetype(size.value));
    return bytes;
}

QString existingPathIgnoringCase(platform::FileSystem& files, const QString& path) {
    // A folder by a clip file's name is no file of the clip.
    if (files.exists(path)) return files.isFolder(path) ? QString() : path;
    const qsizetype slash = path.lastIndexOf(u'/');
    const QString folder = slash > 0 ? path.left(slash) : QStringLiteral("/");
    const QString name = path.sliced(slash + 1);
    if (name.isEmpty() || name.contains(u'*') || name.contains(u'?')) return QString();
    const auto entries = files.listFolder(folder, name, platform::ListFilter::FilesOnly);
    if (!entries.ok() || entries.value.isEmpty()) return QString();
    return joinPath(folder, entries.value.front().name);
}

platform::ClipboardError CopyUnicodeText(platform::Clipboard& clipboard, const QString& text) {
    if (text.isEmpty()) return platform::ClipboardError::None;
    return clipboard.setContents({platform::ClipboardBlock{platform::clipboard_format::UnicodeText,
                                                           platform::toUnicodeTextFormat(text)}});
}

platform::ClipboardError CopyPicture(platform::Clipboard& clipboard, const QImage& picture) {
    if (picture.isNull()) return platform::ClipboardError::None;
    return clipboard.setContents(
        {platform::ClipboardBlock{platform::clipboard_format::Dib, imageToDib(picture)}});
}

QString PasteUnicodeText(platform::Clipboard& clipboard) {
    const platform::ClipboardResult<QByteArray> unicode =
        clipboard.data(platform::clipboard_format::UnicodeText);
    if (unicode.ok()) return platform::fromUnicodeTextFormat(unicode.value);
    const platform::ClipboardResult<QByteArray> ansi = clipboard.data(platform::clipboard_format::Text);
    if (!ansi.ok()) return QString();
    return cutAtNul(fromAnsi(ansi.value));
}

}  // namespace ovanta::core
