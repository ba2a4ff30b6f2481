/*
 * Decodes picture bytes, resamples them and encodes the result as the JPEG thumbnail of a clip. In
 * openReader the bytes pass a signature test, a completeness test for BMP, JPEG and GIF, and a
 * size test before a QImageReader may decode them. makeThumbnail asks thumbnailSize for the size,
 * keeps or reduces the pixels to it and encodes them; reductions from a QImage and from raw rows
 * end in the same loop over PictureRows. Resampled images come from allocateTarget, which applies
 * the decoder's memory limit to results too. Failures travel as null images or an empty jpeg.
 */
#include "core/store/thumbnails.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>

#include <algorithm>
#include <cmath>
#include <thread>
#include <vector>

#include "core/formats/twips.h"
#include "platform/file_system.h"

namespace ovanta::core {

namespace {

// The first byte is the lowest: 2C 01 read with width 2 gives 0x012C, that is 300. Nothing is
// checked against the end of `bytes`, so the caller tests the size first. Four bytes come out
// unsigned; callers cast signed header fields back to qint32.
qint64 littleEndian(QByteArrayView bytes, qsizetype at, int width) {
    qint64 value = 0;
    for (int i = width - 1; i >= 0; --i) value = (value << 8) | quint8(bytes[at + i]);
    return value;
}


// Nearest whole number, halves to even.
qint64 roundEven(double value) {
    return static_cast<qint64>(std::nearbyint(value));
}

// Rounds before it clamps, so a weighted sum slightly over 255 stays 255 and cannot wrap round in
// the colour byte.
int clampByte(double value) {
    return static_cast<int>(std::clamp<double>(std::nearbyint(value), 0.0, 255.0));
}

// A 5000 x 2 picture reduced to 200 wide would be 0.08 high, which rounds to 0; it becomes 1 here,
// because the resamplers return a null image for an empty target.
int atLeastOne(qint64 value) {
    return static_cast<int>(std::clamp<qint64>(value, 1, std::numeric_limits<int>::max()));
}

bool isUsable(const QImage& image) {
    return !image.isNull() && image.width() > 0 && image.height() > 0;
}

QImage asRgb32(const QImage& image) {
    return image.format() == QImage::Format_RGB32 ? image : image.convertToFormat(QImage::Format_RGB32);
}

// The bytes are counted in 64 bits, since the product of two int sides can overflow an int. The
// limit equals 134,217,728 pixels: 11585 x 11585 passes, 11586 x 11586 does not. The pixels are
// not initialised, so the caller must write every one.
QImage allocateTarget(QSize target) {
    if (target.width() < 1 || target.height() < 1) return QImage();
    const qint64 bytes = qint64(target.width()) * target.height() * 4;
    if (bytes > qint64(kPictureAllocationLimitMb) * 1024 * 1024) return QImage();
    return QImage(target, QImage::Format_RGB32);
}

// The reduced picture as the JPEG the description file holds; no picture means memory ran out.
void encodeThumbnail(Thumbnail& thumbnail) {
    if (thumbnail.image.isNull()) {
        thumbnail.message = kThumbnailOutOfMemory.toString();
        return;
    }
    QBuffer buffer(&thumbnail.jpeg);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(kThumbnailJpegQuality);
    // A failed write may leave part of a JPEG behind; callers take any non-empty jpeg for a
    // finished one.
    if (!writer.write(thumbnail.image)) thumbnail.jpeg.clear();
}

}  // namespace

// Two letters are all that marks a BMP here, so plain text starting with "BM" passes as well;
// openReader therefore also asks the reader for the format.
bool hasPictureSignature(QByteArrayView bytes) {
    static constexpr QByteArrayView jpeg("\xFF\xD8\xFF", 3);
    static constexpr QByteArrayView png("\x89PNG\r\n\x1a\n", 8);
    return bytes.startsWith(jpeg) || bytes.startsWith("BM") || bytes.startsWith("GIF87a") ||
           bytes.startsWith("GIF89a") || bytes.startsWith(png);
}

QSize claimedPictureSize(const QByteArray& bytes) {
    // BMP and GIF headers are read here: Qt's readers refuse to tell the size of a huge one.
    const auto little = [&bytes](qsizetype at, int width) { return littleEndian(bytes, at, width); };
    if (bytes.startsWith("BM") && bytes.size() >= 26) {
        const qint64 headerSize = little(14, 4);
        // The 12-byte header stores its sides as unsigned 16-bit numbers, the longer ones as
        // signed 32-bit numbers at 18 and 22; the 26 bytes tested above reach the end of the
        // latter.
        if (headerSize == 12) return {int(little(18, 2)), int(little(20, 2))};
        const qint32 height = qint32(quint32(little(22, 4)));
        // A negative height only says that the rows run from the top down, so its absolute value
        // counts. The lowest qint32 has no positive counterpart; the -1 makes the QSize invalid
        // instead.
        return {int(qint32(quint32(little(18, 4)))), height == std::numeric_limits<qint32>::min() ? -1 : std::abs(height)};
    }
    if ((bytes.startsWith("GIF87a") || bytes.startsWith("GIF89a")) && bytes.size() >= 10)
        return {int(little(6, 2)), int(little(8, 2))};
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly)) return {};
    return QImageReader(&buffer).size();
}

// The limit is 134,217,728 pixels: 9000 x 9000 is 81,000,000 and fits once, but three copies make
// 243,000,000 and do not. An invalid size gives false, so a size that cannot be told is not
// refused here.
bool beyondDecodingLimit(QSize size, int copies) {
    // Counted in pixels: four bytes each of the largest claim would not fit in 64 bits.
    return size.isValid() &&
           qint64(size.width()) * size.height() * copies > qint64(kPictureAllocationLimitMb) * 1024 * 1024 / 4;
}

namespace {

// Whether the file holds all of the picture its header announces: the readers fill a cut
// picture with grey or black and call it read.
bool bmpWhole(QByteArrayView bytes) {
    if (bytes.size() < 30) return false;
    const qint64 headerSize = littleEndian(bytes, 14, 4);
    if (headerSize == 12) return true;  // the old OS/2 header: the reader checks it
    if (bytes.size() < 34) return false;
    const qint64 width = std::abs(qint64(qint32(quint32(littleEndian(bytes, 18, 4)))));
    const qint64 height = std::abs(qint64(qint32(quint32(littleEndian(bytes, 22, 4)))));
    const qint64 bits = littleEndian(bytes, 28, 2);
    const qint64 compression = littleEndian(bytes, 30, 4);
    if (compression != 0 && compression != 3 && compression != 6) return true;  // run-length coded
    // Rows are padded to a multiple of four bytes: 5 pixels of 24 bits are 120 bits, which take 16
    // bytes. Ten such rows need 160 bytes; with 159 left after the pixel offset, 159 / 10 is 15
    // and the picture counts as cut.
    const qint64 rowBytes = (width * bits + 31) / 32 * 4;
    const qint64 room = qint64(bytes.size()) - littleEndian(bytes, 10, 4);
    // Divided, not multiplied: the rows of a huge claim would overflow.
    return room >= 0 && (height == 0 || rowBytes <= room / height);
}

bool jpegWhole(QByteArrayView bytes) {
    // Looks for the start of a scan and then for an end marker behind it. Compressed scan data
    // puts a 00 after each FF data byte, so FF D9 does not turn up inside it by chance.
    const qsizetype scan = bytes.indexOf(QByteArrayView("\xFF\xDA", 2));
    return scan > 0 && bytes.indexOf(QByteArrayView("\xFF\xD9", 2), scan) > scan;
}

// Walks the GIF's blocks to its trailer.
bool gifWhole(QByteArrayView bytes) {
    if (bytes.size() < 13) return false;
    // The signature takes 6 bytes and the screen descriptor 7. A global colour table follows when
    // the top bit of the flags is set; the low three bits give its length, so 7 means 256 colours
    // of 3 bytes, 768 in all.
    qsizetype at = 13;
    const quint8 flags = quint8(bytes[10]);
    if (flags & 0x80) at += 3 * (qsizetype(2) << (flags & 7));
    // Each sub-block is a length byte and that many data bytes, and a length of 0 ends the chain.
    // A length that points past the end stops the loop, and the file counts as cut.
    const auto skipSubBlocks = [&] {
        while (at < bytes.size()) {
            const quint8 length = quint8(bytes[at++]);
            if (length == 0) return true;
            at += length;
        }
        return false;
    };
    while (at < bytes.size()) {
        const char kind = bytes[at++];
        if (kind == ';') return true;
        if (kind == '!') {
            ++at;  // the extension's label
            if (!skipSubBlocks()) return false;
        } else if (kind == ',') {
            // An image descriptor has nine bytes after the comma, the last of them flags for a
            // local colour table, sized like the global one.
            if (at + 9 > bytes.size()) return false;
            const quint8 local = quint8(bytes[at + 8]);
            at += 9;
            if (local & 0x80) at += 3 * (qsizetype(2) << (local & 7));
            ++at;  // the code size
            if (!skipSubBlocks()) return false;
        } else {
            return false;
        }
    }
    return false;
}

bool hasIconSignature(QByteArrayView bytes) {
    return bytes.size() >= 6 && bytes[0] == 0 && bytes[1] == 0 && (bytes[2] == 1 || bytes[2] == 2) && bytes[3] == 0;
}

// A reader over the bytes when they hold a picture of an allowed kind that fits the limit.
bool openReader(QBuffer& buffer, QImageReader& reader, const QByteArray& bytes, PictureSource source) {
    // Icons and cursors are let in only from a user's file; for the store's own files the same
    // bytes fail the signature test.
    const bool icon = source == PictureSource::UserFile && hasIconSignature(bytes);
    if (!icon && !hasPictureSignature(bytes)) return false;
    // The limit is static in QImageReader, so it holds for every reader in the process, not just
    // this one.
    QImageReader::setAllocationLimit(kPictureAllocationLimitMb);
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly)) return false;
    reader.setDevice(&buffer);
    // The format comes from the content, since a buffer has no file name. It has to agree with the
    // kind the signature allowed, or another image plugin could end up decoding the bytes.
    const QByteArray format = reader.format();
    const bool allowed = icon ? (format == "ico" || format == "cur")
                              : (format == "bmp" || format == "jpeg" || format == "gif" || format == "png");
    if (!allowed) return false;
    if ((format == "bmp" && !bmpWhole(bytes)) || (format == "jpeg" && !jpegWhole(bytes)) ||
        (format == "gif" && !gifWhole(bytes)))
        return false;
    // A GIF's decoder keeps three pictures of its screen's size at once: the canvas, the frame
    // before and the one it hands over.
    const int copies = format == "gif" ? 3 : 1;
    // Both the header's claim and the reader's answer are tested, because either may be invalid
    // and an invalid size passes. All this comes before the first pixel is decoded.
    return !beyondDecodingLimit(claimedPictureSize(bytes), copies) && !beyondDecodingLimit(reader.size(), copies);
}

}  // namespace

QImage readPicture(const QByteArray& bytes, PictureSource source) {
    // The reader keeps a pointer to the buffer, so the buffer is declared first and destroyed
    // last.
    QBuffer buffer;
    QImageReader reader;
    if (!openReader(buffer, reader, bytes, source)) return QImage();
    QImage image;
    if (!reader.read(&image) || !isUsable(image)) return QImage();
    return image;
}

QImage readPictureReduced(const QByteArray& bytes, QSize fit, PictureSource source) {
    QBuffer buffer;
    QImageReader reader;
    if (!openReader(buffer, reader, bytes, source)) return QImage();
    const QSize size = reader.size();
    // Sets a smaller size only when a side exceeds `fit`: 4000 x 3000 into 200 x 200 decodes as
    // 200 x 150. A very flat picture could scale to a side of 0, which expandedTo lifts to 1.
    // Without a known size the picture is decoded in full.
    if (size.isValid() && fit.isValid() && (size.width() > fit.width() || size.height() > fit.height()))
        reader.setScaledSize(size.scaled(fit, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    QImage image;
    if (!reader.read(&image) || !isUsable(image)) return QImage();
    return image;
}

QImage ResizePicture(const QImage& source, QSize target) {
    if (!isUsable(source)) return QImage();
    // One larger side is enough to choose the reduction, even if the other side grows; the
    // reduction then repeats pixels in that direction.
    if (source.width() > target.width() || source.height() > target.height())
        return reducePicture(source, target);
    return enlargePicture(source, target);
}

QImage reducePicture(const QImage& picture, QSize target) {
    if (!isUsable(picture)) return QImage();
    // Only red, green and blue are read: a picture with straight alpha is read as it is, not
    // copied first.
    const bool readAsIs =
        picture.format() == QImage::Format_RGB32 || picture.format() == QImage::Format_ARGB32;
    const QImage source = readAsIs ? picture : asRgb32(picture);
    const std::optional<PictureRows> rows = imageRows(source);
    if (rows) return reducePicture(*rows, target);
    // A big-endian machine: the rows are read as QRgb values.
    QImage little(source.size(), QImage::Format_RGB32);
    for (int y = 0; y < source.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        auto* out = little.scanLine(y);
        for (int x = 0; x < source.width(); ++x) {
            // Blue, green, red is the byte order in which the row-based overload reads each pixel.
            out[x * 4] = uchar(qBlue(in[x]));
            out[x * 4 + 1] = uchar(qGreen(in[x]));
            out[x * 4 + 2] = uchar(qRed(in[x]));
            out[x * 4 + 3] = 0xFF;
        }
    }
    // The rows point into `little`, which has to stay alive until the call returns; the result has
    // pixels of its own.
    return reducePicture(PictureRows{little.constBits(), little.bytesPerLine(), little.width(),
                                     little.height(), 4},
                         target);
}

QImage reducePicture(const PictureRows& source, QSize target, int threads) {
    if (source.isNull()) return QImage();
    QImage result = allocateTarget(target);
    if (result.isNull()) return result;
    const qint64 w1 = source.width, h1 = source.height;
    const qint64 w2 = target.width(), h2 = target.height();
    const qint64 step = source.bytesPerPixel;
    uchar* const pixels = result.bits();  // detached here, before any thread writes
    const qsizetype bytesPerLine = result.bytesPerLine();

    // The block of source rows or columns behind target index t. The last source row and
    // column are left out, as the stored thumbnails were made; a block is never empty.
    const auto block = [](qint64 t, qint64 n1, qint64 n2) {
        // Reducing 10 columns to 3 gives the blocks 0-2, 3-5 and 6-8, without column 9. Enlarging
        // 3 to 5 gives the single columns 0, 0, 0, 1, 1: there the clamp raises `last` to `first`,
        // so the pixel count below is never zero.
        const qint64 first = std::min(t * (n1 - 1) / n2, n1 - 1);
        const qint64 last = std::clamp((t + 1) * (n1 - 1) / n2 - 1, first, n1 - 1);
        return std::pair{first, last};
    };
    const auto reduceRows = [&](qint64 from, qint64 to) {
        for (qint64 i = from; i < to; ++i) {
            const auto [y0, y1] = block(i, h1, h2);
            auto* out = reinterpret_cast<QRgb*>(pixels + i * bytesPerLine);
            for (qint64 j = 0; j < w2; ++j) {
                const auto [x0, x1] = block(j, w1, w2);
                // A block of more than 16,843,009 pixels at 255 would overflow a 32-bit sum.
                quint64 red = 0, green = 0, blue = 0;
                for (qint64 y = y0; y <= y1; ++y) {
                    const uchar* pixel = source.row(static_cast<int>(y)) + x0 * step;
                    for (qint64 x = x0; x <= x1; ++x, pixel += step) {
                        blue += pixel[0];
                        green += pixel[1];
                        red += pixel[2];
                    }
                }
                const double count = double((x1 - x0 + 1) * (y1 - y0 + 1));
                out[j] = qRgb(clampByte(red / count), clampByte(green / count), clampByte(blue / count));
            }
        }
    };

    // Each thread takes its own target rows; a small picture is not worth a thread.
    constexpr qint64 kPixelsPerThread = 1 << 20;
    // With 8 threads, 12,000,000 source pixels allow 11 parts and 8 are used; 3,000,000 pixels get
    // 2. The upper bound `h2` leaves each part at least one target row, and the lower bound keeps
    // the work on the calling thread when `threads` is 0.
    const qint64 parts = std::clamp<qint64>(std::min<qint64>(threads, w1 * h1 / kPixelsPerThread), 1, h2);
    std::vector<std::thread> workers;
    // Neighbouring parts share their bounds, so no row is missed or written twice: 100 rows in 3
    // parts split as 0-33, 33-66 and 66-100, the end excluded. The calling thread takes the first
    // part itself.
    for (qint64 part = 1; part < parts; ++part)
        workers.emplace_back(reduceRows, part * h2 / parts, (part + 1) * h2 / parts);
    reduceRows(0, h2 / parts);
    // The workers use the locals of this function by reference, so all of them must finish before
    // it returns.
    for (std::thread& worker : workers) worker.join();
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
        // Target row i falls between source rows `a` and `a1`, and `fw` is the share of the
        // second. From 2 rows to 4 the positions are 0, 0.25, 0.5 and 0.75. A single source row
        // gives position 0 with both rows the same.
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
                // The four weights add up to 1. With `fu` 0 and `fw` 0.25, the values 100 and 200
                // one above the other give 125.
                return clampByte(channel(row0[v]) * (1 - fu) * (1 - fw) + channel(row1[v]) * (1 - fu) * fw +
                                 channel(row0[v1]) * fu * (1 - fw) + channel(row1[v1]) * fu * fw);
            };
            out[j] = qRgb(mix(qRed), mix(qGreen), mix(qBlue));
        }
    }
    return result;
}

QImage ShrinkResizerPics(const QImage& source, QSize targetUnits, double screenScale) {
    // Halves go to the even number: 130 x 150 units at a scale of 1.25 are 162.5 x 187.5 and
    // become 162 x 188. The area average is used even where the target is larger than the source.
    const QSize target(static_cast<int>(roundEven(targetUnits.width() * screenScale)),
                       static_cast<int>(roundEven(targetUnits.height() * screenScale)));
    return reducePicture(source, target);
}

QSize thumbnailBoxPixels(QSize previewBoxTwips) {
    const QSize pixels(twipsToPixel(previewBoxTwips.width()), twipsToPixel(previewBoxTwips.height()));
    // One side without a size is enough to drop both and take the default.
    return pixels.width() > 0 && pixels.height() > 0 ? pixels : QSize(200, 200);
}

QSize thumbnailSize(QSize picture, QSize previewBox) {
    const qint64 w = picture.width(), h = picture.height();
    const qint64 boxW = std::max(previewBox.width(), 1), boxH = std::max(previewBox.height(), 1);
    if (w < 1 || h < 1) return QSize();
    // Only the width is bound here: 400 x 390 in a 200 x 150 box becomes 200 x 195, higher than
    // the box. The extra pixel of tolerance lets a picture 201 wide keep its size.
    if (w > h && w > boxW + 1) return QSize(atLeastOne(boxW), atLeastOne(roundEven(double(h) * boxW / w)));
    if (h > w && h > boxH + 1) return QSize(atLeastOne(roundEven(double(w) * boxH / h)), atLeastOne(boxH));
    // Squares come here, and pictures that exceed the box only on their shorter side. The tighter
    // ratio wins: 300 x 300 in a 200 x 150 box is scaled by 0.5 to 150 x 150.
    if (w > boxW + 1 || h > boxH + 1) {
        const double scale = std::min(double(boxW) / w, double(boxH) / h);
        return QSize(atLeastOne(roundEven(w * scale)), atLeastOne(roundEven(h * scale)));
    }
    return picture;
}

Thumbnail makeThumbnail(const QImage& picture, QSize previewBox) {
    Thumbnail thumbnail;
    // An unusable picture gives an empty thumbnail without a message; the message is kept for a
    // failed allocation.
    if (!isUsable(picture)) return thumbnail;
    const QSize size = thumbnailSize(picture.size(), previewBox);
    // An unchanged size skips the resampler, which would blur the picture: enlarging 100 rows to
    // 100 samples row 50 at 49.5.
    thumbnail.image = size == picture.size() ? asRgb32(picture) : ResizePicture(picture, size);
    encodeThumbnail(thumbnail);
    return thumbnail;
}

Thumbnail makeThumbnail(const PictureRows& picture, QSize previewBox, int threads) {
    Thumbnail thumbnail;
    if (picture.isNull()) return thumbnail;
    const QSize full(picture.width, picture.height);
    const QSize size = thumbnailSize(full, previewBox);
    if (size == full) {
        // Small enough to be its own thumbnail: the pixels without their fourth byte.
        thumbnail.image = allocateTarget(full);
        // A failed allocation ends the loop at once, and encodeThumbnail then turns the null image
        // into the out-of-memory message.
        for (int y = 0; y < picture.height && !thumbnail.image.isNull(); ++y) {
            const uchar* pixel = picture.row(y);
            auto* out = reinterpret_cast<QRgb*>(thumbnail.image.scanLine(y));
            for (int x = 0; x < picture.width; ++x, pixel += picture.bytesPerPixel)
                out[x] = qRgb(pixel[2], pixel[1], pixel[0]);
        }
    } else {
        thumbnail.image = reducePicture(picture, size, threads);
    }
    encodeThumbnail(thumbnail);
    return thumbnail;
}

platform::FileError MakeThumbnail(platform::FileSystem& files, const QString& descriptionPath,
                                  const QImage& picture, QSize previewBox, QString* message) {
    const Thumbnail thumbnail = makeThumbnail(picture, previewBox);
    if (message) *message = thumbnail.message;
    // Without a JPEG nothing is written, so an existing description stays as it was. `message` has
    // been set by then and may be empty, as when only the encoding failed.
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
