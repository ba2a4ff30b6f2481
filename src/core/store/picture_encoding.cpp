/*
 * Turns pictures in memory into the bytes of BMP, JPEG and GIF files, and turns a bitmap without
 * its file header back into a picture. Qt writes BMP and JPEG from a copy flattened onto white;
 * giflib writes GIF after the colours were reduced to a palette. Every failure comes back as an
 * empty array or a null image, which callers must test before they use the result.
 */
#include "core/store/picture_encoding.h"

#include <QBuffer>
#include <QImageWriter>

#include <gif_lib.h>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <memory>
#include <vector>

#include "core/formats/colour_quantizer.h"
#include "core/formats/record_reader.h"
#include "core/formats/record_writer.h"
#include "core/store/thumbnails.h"

namespace ovanta::core {

namespace {

// GIF stores width and height in 16 bits.
constexpr int kGifMaxSide = 65535;

QImage flattenOnWhite(const QImage& picture) {
    if (!picture.hasAlphaChannel()) return picture.convertToFormat(QImage::Format_RGB32);
    QImage flat(picture.size(), QImage::Format_RGB32);
    if (flat.isNull()) return flat;
    flat.fill(Qt::white);
    // Premultiplied channels already carry their alpha, so blending onto white only adds what
    // alpha leaves of 255. Pure red at alpha 128 is (128, 0, 0) and becomes (255, 127, 127). No
    // sum passes 255, since a channel is never above its alpha.
    QImage premultiplied = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < flat.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(premultiplied.constScanLine(y));
        auto* out = reinterpret_cast<QRgb*>(flat.scanLine(y));
        for (int x = 0; x < flat.width(); ++x) {
            const int remaining = 255 - qAlpha(in[x]);
            out[x] = qRgb(qRed(in[x]) + remaining, qGreen(in[x]) + remaining, qBlue(in[x]) + remaining);
        }
    }
    return flat;
}

QByteArray encodeWithQt(const QImage& picture, const char* format, int quality) {
    if (picture.isNull()) return {};
    const QImage opaque = flattenOnWhite(picture);
    if (opaque.isNull()) return {};
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(quality);
    if (!writer.write(opaque)) return {};
    return bytes;
}

// The output callback of giflib, which takes any return other than the length as a failed write.
int appendToByteArray(GifFileType* gif, const GifByteType* data, int length) {
    static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(data), length);
    return length;
}

struct GifCloser {
    void operator()(GifFileType* gif) const {
        int error = 0;
        EGifCloseFile(gif, &error);
    }
};

struct ColourMapFree {
    void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};

}  // namespace

QByteArray encodeBmp(const QImage& picture) {
    return encodeWithQt(picture, "BMP", -1);
}

QByteArray encodeJpeg(const QImage& picture, int quality) {
    // Without the clamp a quality of -1 would select Qt's default; here it becomes 0.
    return encodeWithQt(picture, "JPEG", std::clamp(quality, 0, 100));
}

QByteArray encodeGif(const QImage& picture, std::optional<QRgb> transparentColour) {
    if (picture.isNull() || picture.width() > kGifMaxSide || picture.height() > kGifMaxSide) return {};
    const bool transparent = transparentColour.has_value();
    // With transparency one of the 256 entries is held back for the transparent colour, so its
    // index still fits a byte.
    IndexedPicture indexed = quantizeColours(picture, transparent ? 255 : 256);
    if (indexed.isNull()) return {};
    int transparentIndex = 0;
    if (transparent) {
        // Its own entry, so that no colour the reduction merged with it turns transparent too.
        const QRgb colour = qRgb(qRed(*transparentColour), qGreen(*transparentColour), qBlue(*transparentColour));
        transparentIndex = int(indexed.palette.size());
        indexed.palette.append(colour);
        // Pixels are matched in the original picture, not in the reduced one, so near colours stay
        // opaque. RGB32 and qRgb both set alpha to 255, which lets whole values be compared.
        const QImage straight = picture.convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < indexed.height; ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(straight.constScanLine(y));
            char* out = indexed.pixels.data() + qsizetype(y) * indexed.width;
            for (int x = 0; x < indexed.width; ++x)
                if (row[x] == colour) out[x] = char(transparentIndex);
        }
    }

    // giflib takes colour maps only in powers of two: 5 colours need 3 bits, and the 3 spare
    // entries stay black. A single colour still gets 1 bit.
    int bits = 1;
    while ((1 << bits) < indexed.palette.size()) ++bits;
    std::vector<GifColorType> colours(std::size_t(1) << bits, GifColorType{0, 0, 0});
    for (int i = 0; i < indexed.palette.size(); ++i) {
        const QRgb c = indexed.palette[i];
        colours[i] = GifColorType{GifByteType(qRed(c)), GifByteType(qGreen(c)), GifByteType(qBlue(c))};
    }
    std::unique_ptr<ColorMapObject, ColourMapFree> map(GifMakeMapObject(1 << bits, colours.data()));
    if (!map) return {};

    // Declared before the GIF handle and so destroyed after it: on an early return the closer may
    // still write through the callback into these bytes.
    QByteArray bytes;
    int error = 0;
    std::unique_ptr<GifFileType, GifCloser> gif(EGifOpen(&bytes, appendToByteArray, &error));
    if (!gif) return {};
    // The transparency block belongs to GIF89a, and the version must be set before the screen
    // descriptor, which writes the file's signature.
    if (transparent) EGifSetGifVersion(gif.get(), true);
    if (EGifPutScreenDesc(gif.get(), indexed.width, indexed.height, 8, 0, map.get()) != GIF_OK) return {};
    if (transparent) {
        // The first byte flags a transparent index, the next two are a zero delay and the last is
        // that index. The block must precede the image it applies to.
        const GifByteType control[4] = {0x01, 0, 0, GifByteType(transparentIndex)};
        if (EGifPutExtension(gif.get(), GRAPHICS_EXT_FUNC_CODE, 4, control) != GIF_OK) return {};
    }
    if (EGifPutImageDesc(gif.get(), 0, 0, indexed.width, indexed.height, false, nullptr) != GIF_OK) return {};
    for (int y = 0; y < indexed.height; ++y) {
        auto* line = reinterpret_cast<GifPixelType*>(indexed.pixels.data() + qsizetype(y) * indexed.width);
        if (EGifPutLine(gif.get(), line, indexed.width) != GIF_OK) return {};
    }
    // Closing writes the trailer, so its result counts too. The handle is released first, or the
    // closer would close it a second time.
    if (EGifCloseFile(gif.release(), &error) != GIF_OK) return {};
    return bytes;
}

// Works out where the pixel bits begin, puts the 14-byte file header in front and lets readPicture
// decode the whole.
QImage imageFromDib(const QByteArray& dib) {
    constexpr qint64 kFileHeaderSize = 14;
    constexpr qint32 kBitfields = 3;
    constexpr qint32 kAlphaBitfields = 6;
    RecordReader reader(dib);
    const qint32 headerSize = reader.readLong();
    const qint32 width = reader.readLong();
    const qint32 height = reader.readLong();
    reader.skip(2);  // planes
    const qint16 bitCount = reader.readInteger();
    const qint32 compression = reader.readLong();
    reader.skip(12);  // image size, resolution
    const qint32 coloursUsed = reader.readLong();
    if (!reader.ok() || headerSize < 40 || headerSize > dib.size()) return {};

    qint64 tableSize = 0;
    // Only the 40-byte header has its colour masks behind it, three or four of 4 bytes each;
    // longer headers contain them.
    if (headerSize == 40 && compression == kBitfields) tableSize += 12;
    if (headerSize == 40 && compression == kAlphaBitfields) tableSize += 16;
    if (bitCount >= 1 && bitCount <= 8) {
        if (coloursUsed < 0 || coloursUsed > 256) return {};
        // A count of 0 means the full palette: 8 bits give 256 entries, or 1024 bytes, so with a
        // 40-byte header the bits begin at 14 + 40 + 1024 = 1078.
        tableSize += qint64(coloursUsed != 0 ? coloursUsed : 1 << bitCount) * 4;
    } else if (coloursUsed > 0 && coloursUsed <= 256) {
        tableSize += qint64(coloursUsed) * 4;
    }
    const qint64 bitsOffset = kFileHeaderSize + headerSize + tableSize;
    const qint64 fileSize = kFileHeaderSize + dib.size();
    if (bitsOffset > fileSize || fileSize > std::numeric_limits<qint32>::max()) return {};
    // Uncompressed bits must all be there: a short read would leave rows undefined.
    if (compression == 0 || compression == kBitfields || compression == kAlphaBitfields) {
        // Rows are padded to 4 bytes: 5 pixels of 24 bits take 15 bytes and are stored in 16.
        const qint64 stride = (qint64(width) * bitCount + 31) / 32 * 4;
        // A negative height marks rows stored from the top down. Widening first matters, as the
        // lowest 32-bit value has no positive counterpart in 32 bits.
        const qint64 rows = std::abs(qint64(height));
        if (width <= 0 || rows == 0 || bitCount <= 0 || stride <= 0) return {};
        // Dividing the room that is left avoids a product of rows and stride that could overflow.
        if (stride > fileSize || rows > (fileSize - bitsOffset) / stride) return {};
    }

    RecordWriter file;
    file.writeBytes("BM");
    file.writeLong(qint32(fileSize));
    file.writeLong(qint32{0});
    file.writeLong(qint32(bitsOffset));
    file.writeBytes(dib);
    return readPicture(file.data());
}

}  // namespace ovanta::core
