#pragma once

#include <QImage>
#include <QString>
#include <QStringView>

#include "core/formats/clip_description.h"
#include "core/formats/clip_text.h"
#include "platform/file_system.h"

namespace ovanta::platform {
class Clipboard;
class FileSystem;
enum class ClipboardError;
enum class FileError;
}  // namespace ovanta::platform

namespace ovanta::core {

// Data files larger than this are not read for display or search.
inline constexpr qint64 kMaxClipDataReadBytes = qint64(512) * 1024 * 1024;

// The clip-file procedures that touch files: the trailer readers and writers and the display
// and search readers. Every write replaces the file atomically.
class ClipFiles {
public:
    explicit ClipFiles(platform::FileSystem& files);

    // Name, colour and "$$Unicode$$"; with Append at the end of the file (creating it),
    // else in place of the trailer the file has.
    platform::FileError WriteClipDescription(const QString& path, QStringView name, qint32 colour,
                                             TrailerWrite write);

    // The right-trimmed name of any trailer form and its colour; "" (colour untouched) when
    // the file cannot be read or has no readable trailer.
    QString ReadClipDescription(const QString& path, qint32& colour);

    // The whole trailer of a description in one read of its end.
    ClipTrailer readTrailer(const QString& path);

    // The long trailer, appended or in place.
    platform::FileError WriteClipNote(const QString& path, QStringView source, QStringView name,
                                      qint32 colour, TrailerWrite write);

    // The source of a long trailer, right-trimmed; "" otherwise.
    QString ReadClipNote(const QString& path);

    // Only the colour field.
    platform::FileError WriteClipColor(const QString& path, qint32 colour);

    // Exists, longer than 10 bytes, ends with "$$Unicode$$".
    bool IsUnicodeClipFile(const QString& path);

    // Whether the data file is a bare picture (a BMP, JPEG, GIF or PNG file, as the editor and
    // the import write a picture clip), read from its first bytes.
    bool IsPictureClipData(const QString& dataPath);

    // The clip's text for the preview (what goes into ClipText), at most 20,000 characters
    // and the note that says so. "" when the data file is missing or a bare picture, or the
    // description has no trailer; "Cannot Read This File" for a damaged layout; "Insufficient
    // Memory to show this clip." when reading fails.
    QString ReadClipFileText(const QString& dataPath, const QString& descriptionPath);

    // Whether a text clip holds the lower-case search text. A clip whose description is a
    // picture never matches.
    ClipSearchResult ClipContainsText(const QString& dataPath, const QString& descriptionPath,
                                      QStringView searchLower);

private:
    // The last `count` bytes of a file, its size, and whether it could be read.
    struct Tail {
        QByteArray bytes;
        qint64 fileSize = 0;
        bool ok = false;
    };
    Tail readTail(const QString& path, qint64 count);
    // The whole file ("" when missing), or nullopt when it exists and cannot be read.
    std::optional<QByteArray> readWhole(const QString& path);

    platform::FileSystem& files_;
};

// A clip's data file through the file layer, refused when larger than `limit`. It is held no
// longer than the size the file system gave for it; a FIFO, device or socket is refused by the
// open, never read.
platform::FileResult<QByteArray> readClipData(platform::FileSystem& files, const QString& path,
                                              qint64 limit = kMaxClipDataReadBytes);

// The path of the file that `path` names, matched ignoring the case of its name (data folders
// made elsewhere spell some names differently, such as "Clip3.Mix"); "" when there is none.
QString existingPathIgnoringCase(platform::FileSystem& files, const QString& path);

// The text as the clipboard's only content, Unicode text without the own marker, so the
// watcher takes it as a new clip. Nothing for "".
platform::ClipboardError CopyUnicodeText(platform::Clipboard& clipboard, const QString& text);

// The picture as the clipboard's only content, a device-independent bitmap without the own
// marker, so the watcher takes it as a new clip.
platform::ClipboardError CopyPicture(platform::Clipboard& clipboard, const QImage& picture);

// The clipboard's text ("" when it has none).
QString PasteUnicodeText(platform::Clipboard& clipboard);

}  // namespace ovanta::core
