#include "core/store/picture_check.h"

#include <QBuffer>
#include <QImageReader>

#include "core/store/thumbnails.h"
#include "platform/file_system.h"

namespace ovanta::core {

namespace {

QByteArray readerFormatOf(const QString& kind) {
    const QString k = kind.toLower();
    if (k == QLatin1String(".jpg")) return "jpeg";
    if (k == QLatin1String(".bmp")) return "bmp";
    if (k == QLatin1String(".gif")) return "gif";
    return {};
}

}  // namespace

bool IsBadPictureFile(platform::FileSystem& files, const QString& path, const QString& kind) {
    const QByteArray wanted = readerFormatOf(kind.isEmpty() ? path.right(4) : kind);
    if (wanted.isEmpty()) return true;
    const platform::FileResult<QByteArray> file = files.readFile(path);
    if (!file.ok() || !hasPictureSignature(file.value)) return true;
    QBuffer buffer;
    buffer.setData(file.value);
    if (!buffer.open(QIODevice::ReadOnly)) return true;
    if (QImageReader(&buffer).format() != wanted) return true;
    return readPicture(file.value).isNull();
}

bool JpegReaderAvailable() {
    static const bool available = QImageReader::supportedImageFormats().contains("jpeg");
    return available;
}

}  // namespace ovanta::core
