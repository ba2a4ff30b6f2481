/*
 * Judges a picture file by its content: the wanted kind is mapped to Qt's format names, the format
 * detected in the bytes must be among them, and the picture must then decode.
 */
#include "core/store/picture_check.h"

#include <QBuffer>
#include <QImageReader>

#include "core/store/thumbnails.h"
#include "platform/file_system.h"

namespace ovanta::core {

namespace {

// The reader's names of the content each kind stands for; empty: never a readable picture.
QList<QByteArray> readerFormatsOf(const QString& kind) {
    const QString k = kind.toLower();
    if (k == QLatin1String(".jpg") || k == QLatin1String("jpeg") || k == QLatin1String(".jpeg")) return {"jpeg"};
    if (k == QLatin1String(".bmp")) return {"bmp"};
    if (k == QLatin1String(".gif")) return {"gif"};
    // Icons and cursors accept each other's content.
    if (k == QLatin1String(".ico") || k == QLatin1String(".cur")) return {"ico", "cur"};
    return {};  // ".wmf" among them: no reader for it is linked
}

}  // namespace

bool IsBadPictureFile(platform::FileSystem& files, const QString& path, const QString& kind) {
    QString wanted = kind.toLower();
    if (wanted.isEmpty()) {
        wanted = path.right(4).toLower();
        if (path.right(5).toLower() == QLatin1String(".jpeg")) wanted = QStringLiteral(".jpeg");
    }
    const QList<QByteArray> formats = readerFormatsOf(wanted);
    if (formats.isEmpty()) return true;
    const platform::FileResult<QByteArray> file = files.readFile(path);
    if (!file.ok()) return true;
    QBuffer buffer;
    buffer.setData(file.value);
    if (!buffer.open(QIODevice::ReadOnly)) return true;
    // A PNG renamed to ".jpg" fails here, as the format comes from the bytes and not from the
    // name. The decoding below starts again from the bytes, so the buffer's position does not
    // matter.
    if (!formats.contains(QImageReader(&buffer).format())) return true;
    return readPicture(file.value, PictureSource::UserFile).isNull();
}

bool JpegReaderAvailable() {
    // The first call fixes the answer, so it must come after the application object exists, which
    // Qt needs to find its plugins.
    static const bool available = QImageReader::supportedImageFormats().contains("jpeg");
    return available;
}

}  // namespace ovanta::core
