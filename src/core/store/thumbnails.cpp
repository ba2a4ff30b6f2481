#include "core/store/thumbnails.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>

#include <algorithm>
#include <cmath>

#include "platform/file_system.h"

namespace ovanta::core {

namespace {

// Nearest whole number, halves to even.
qint64 roundEven(double value) {
    return static_cast<qint64>(std::nearbyint(value));
}

int clampByte(double value) {
    return static_cast<int>(std::clamp<double>(std::nearbyint(value), 0.0, 255.0));
}

int atLeastOne(qint64 value) {
    return static_cast<int>(std::clamp<qint64>(value, 1, std::numeric_limits<int>::max()));
}

bool isUsable(const QImage& image) {
    return !image.isNull() && image.width() > 0 && image.height() > 0;
}

QImage asRgb32(const QImage& image) {
    return image.format() == QImage::Format_RGB32 ? image : image.convertToFormat(QImage::Format_RGB32);
}

QImage allocateTarget(QSize target) {
    if (target.width() < 1 || target.height() < 1) return QImage();
    const qint64 bytes = qint64(target.width()) * target.height() * 4;
    if (bytes > qint64(kPictureAllocationLimitMb) * 1024 * 1024) return QImage();
    return QImage(target, QImage::Format_RGB32);
}

}  // namespace

bool hasPictureSignature(QByteArrayView bytes) {
    static constexpr QByteArrayView jpeg("\xFF\xD8\xFF", 3);
    static constexpr QByteArrayView png("\x89PNG\r\n\x1a\n", 8);
    return bytes.startsWith(jpeg) || bytes.startsWith("BM") || bytes.startsWith("GIF87a") ||
           bytes.startsWith("GIF89a") || bytes.startsWith(png);
}

QImage readPicture(const QByteArray& bytes) {
    if (!hasPictureSignature(bytes)) return QImage();
    QImageReader::setAllocationLimit(kPictureAllocationLimitMb);
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly)) return QImage();
    QImageReader reader(&buffer);
    const QByteArray format = reader.format();
    if (format != "bmp" && format != "jpeg" && format != "gif" && format != "png") return QImage();
    const QSize size = reader.size();
    if (size.isValid() &&
        qint64(size.width()) * size.height() * 4 > qint64(kPictureAllocationLimitMb) * 1024 * 1024) {
        return QImage();
    }
    QImage image;
    if (!reader.read(&image) || !isUsable(image)) return QImage();
    return image;
}

QImage ResizePicture(const QImage& source, QSize target) {
    if (!isUsable(source)) return QImage();
    if (source.width() > target.width() || source.height() > target.height())
        return reducePicture(source, target);
    return enlargePicture(source, target);
}

QImage reducePicture(const QImage& picture, QSize target) {
    if (!isUsable(picture)) return QImage();
    QImage result = allocateTarget(target);
    if (result.isNull()) return result;
    // Only red, green and blue are read: a picture with straight alpha is read as it is, not
    // copied first.
    const bool readAsIs =
        picture.format() == QImage::Format_RGB32 || picture.format() == QImage::Format_ARGB32;
    const QImage source = readAsIs ? picture : asRgb32(picture);
    const qint64 w1 = source.width(), h1 = source.height();
    const qint64 w2 = target.width(), h2 = target.height();

    // The block of source rows or columns behind target index t. The last source row and
    // column are left out, as the stored thumbnails were made; a block is never empty.
    const auto block = [](qint64 t, qint64 n1, qint64 n2) {
        const qint64 first = std::min(t * (n1 - 1) / n2, n1 - 1);
        const qint64 last = std::clamp((t + 1) * (n1 - 1) / n2 - 1, first, n1 - 1);
        return std::pair{first, last};
    };

    for (qint64 i = 0; i < h2; ++i) {
        const auto [y0, y1] = block(i, h1, h2);
        auto* out = reinterpret_cast<QRgb*>(result.scanLine(static_cast<int>(i)));
        for (qint64 j = 0; j < w2; ++j) {
            const auto [x0, x1] = block(j, w1, w2);
            quint64 red = 0, green = 0, blue = 0;
            for (qint64 y = y0; y <= y1; ++y) {
                const auto* row = reinterpret_cast<const QRgb*>(source.constScanLine(static_cast<int>(y)));
                for (qint64 x = x0; x <= x1; ++x) {
                    red += qRed(row[x]);
                    green += qGreen(row[x]);
                    blue += qBlue(row[x]);
                }
            }
            const double count = double((x1 - x0 + 1) * (y1 - y0 + 1));
            out[j] = qRgb(clampByte(red / count), clampByte(green / count), clampByte(blue / count));
        }
    }
    return result;
}

QImage enlargePicture(const QImage& picture, QSize target) {
    if (!isUsable(picture)) return QImage();
    QImage result = allocateTarget(target);
    if (result.isNull()) return result;
    const QImage source = asRgb32(picture);
    const qint64 w1 = source.width(), h1 = source.height();
    const qint64 w2 = target.width(), h2 = target.height();

    for (qint64 i = 0; i < h2; ++i) {
        const double w = double(i) * double(h1 - 1) / double(h2);
        const qint64 a = std::min(static_cast<qint64>(w), h1 - 1);
        const qint64 a1 = std::min(a + 1, h1 - 1);
        const double fw = w - double(a);
        const auto* row0 = reinterpret_cast<const QRgb*>(source.constScanLine(static_cast<int>(a)));
        const auto* row1 = reinterpret_cast<const QRgb*>(source.constScanLine(static_cast<int>(a1)));
        auto* out = reinterpret_cast<QRgb*>(result.scanLine(static_cast<int>(i)));
        for (qint64 j = 0; j < w2; ++j) {
            const double u = double(j) * double(w1 - 1) / double(w2);
            const qint64 v = std::min(static_cast<qint64>(u), w1 - 1);
            const qint64 v1 = std::min(v + 1, w1 - 1);
            const double fu = u - double(v);
            const auto mix = [&](int (*channel)(QRgb)) {
                return clampByte(channel(row0[v]) * (1 - fu) * (1 - fw) + channel(row1[v]) * (1 - fu) * fw +
                                 channel(row0[v1]) * fu * (1 - fw) + channel(row1[v1]) * fu * fw);
            };
            out[j] = qRgb(mix(qRed), mix(qGreen), mix(qBlue));
        }
    }
    return result;
}

QImage ShrinkResizerPics(const QImage& source, QSize targetUnits, double screenScale) {
    const QSize target(static_cast<int>(roundEven(targetUnits.width() * screenScale)),
                       static_cast<int>(roundEven(targetUnits.height() * screenScale)));
    return reducePicture(source, target);
}

QSize thumbnailSize(QSize picture, QSize previewBox) {
    const qint64 w = picture.width(), h = picture.height();
    const qint64 boxW = std::max(previewBox.width(), 1), boxH = std::max(previewBox.height(), 1);
    if (w < 1 || h < 1) return QSize();
    if (w > h && w > boxW + 1) return QSize(atLeastOne(boxW), atLeastOne(roundEven(double(h) * boxW / w)));
    if (h > w && h > boxH + 1) return QSize(atLeastOne(roundEven(double(w) * boxH / h)), atLeastOne(boxH));
    if (w > boxW + 1 || h > boxH + 1) {
        const double scale = std::min(double(boxW) / w, double(boxH) / h);
        return QSize(atLeastOne(roundEven(w * scale)), atLeastOne(roundEven(h * scale)));
    }
    return picture;
}

Thumbnail makeThumbnail(const QImage& picture, QSize previewBox) {
    Thumbnail thumbnail;
    if (!isUsable(picture)) return thumbnail;
    const QSize size = thumbnailSize(picture.size(), previewBox);
    thumbnail.image = size == picture.size() ? asRgb32(picture) : ResizePicture(picture, size);
    if (thumbnail.image.isNull()) {
        thumbnail.message = kThumbnailOutOfMemory.toString();
        return thumbnail;
    }
    QBuffer buffer(&thumbnail.jpeg);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(kThumbnailJpegQuality);
    if (!writer.write(thumbnail.image)) thumbnail.jpeg.clear();
    return thumbnail;
}

platform::FileError MakeThumbnail(platform::FileSystem& files, const QString& descriptionPath,
                                  const QImage& picture, QSize previewBox, QString* message) {
    const Thumbnail thumbnail = makeThumbnail(picture, previewBox);
    if (message) *message = thumbnail.message;
    if (thumbnail.jpeg.isEmpty()) return platform::FileError::Other;
    return files.writeFileAtomic(descriptionPath, thumbnail.jpeg);
}

QSize ScaleImageToScreen(QSize naturalTwips, double screenScale, int twipsPerPixelX, int twipsPerPixelY) {
    const auto stretched = [&](int natural, int twipsPerPixel) {
        const double scaled = screenScale * natural;
        const qint64 pixels = twipsPerPixel > 0 ? roundEven(double(roundEven(scaled)) / twipsPerPixel) : 0;
        return static_cast<int>(roundEven(scaled + (scaled - double(pixels) * twipsPerPixel)));
    };
    return QSize(stretched(naturalTwips.width(), twipsPerPixelX),
                 stretched(naturalTwips.height(), twipsPerPixelY));
}

}  // namespace ovanta::core
