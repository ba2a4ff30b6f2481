/*
 * Converts between a QImage and a DIB, the body of a BMP file without its 14-byte file header.
 * pictureDib writes the header and pixels by hand, while dibPicture puts a file header in front
 * and leaves the decoding to the picture reader.
 */
#include "capture_paste/picture_dib.h"

#include <QtEndian>

#include <algorithm>

#include "core/thumbnails.h"

namespace ovanta::capture_paste {

QByteArray pictureDib(const QImage& picture) {
    // Fixes the source order as red, green, blue, which the swap to blue, green, red below relies
    // on.
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    const qint32 width = rgb.width(), height = rgb.height();
    // Rows are padded to a multiple of four bytes: 5 pixels need 15 bytes and take 16.
    const qint64 rowBytes = (qint64(width) * 3 + 3) / 4 * 4;
    QByteArray dib(40 + rowBytes * height, '\0');
    char* d = dib.data();
    qToLittleEndian<qint32>(40, d);
    qToLittleEndian<qint32>(width, d + 4);
    qToLittleEndian<qint32>(height, d + 8);
    qToLittleEndian<qint16>(1, d + 12);
    qToLittleEndian<qint16>(24, d + 14);
    qToLittleEndian<qint32>(qint32(rowBytes * height), d + 20);
    qToLittleEndian<qint32>(2835, d + 24);
    qToLittleEndian<qint32>(2835, d + 28);
    for (qint32 y = 0; y < height; ++y) {
        const uchar* source = rgb.constScanLine(height - 1 - y);
        char* row = d + 40 + rowBytes * y;
        for (qint32 x = 0; x < width; ++x) {
            row[3 * x] = char(source[3 * x + 2]);
            row[3 * x + 1] = char(source[3 * x + 1]);
            row[3 * x + 2] = char(source[3 * x]);
        }
    }
    return dib;
}

QImage dibPicture(const QByteArray& dib) {
    if (dib.size() < 40) return {};
    const quint32 headerSize = qFromLittleEndian<quint32>(dib.constData());
    if (headerSize < 12 || headerSize > quint32(dib.size())) return {};
    quint32 palette = 0;
    if (headerSize >= 40) {
        const quint16 bitCount = qFromLittleEndian<quint16>(dib.constData() + 14);
        const quint32 compression = qFromLittleEndian<quint32>(dib.constData() + 16);
        const quint32 used = qFromLittleEndian<quint32>(dib.constData() + 32);
        // A colour count of zero means the full table: 8 bits give 256 entries of 4 bytes, 1024 in
        // all.
        if (bitCount <= 8) palette = (used ? std::min<quint32>(used, 256) : (1u << bitCount)) * 4;
        // Three 4-byte colour masks follow a 40-byte header here; longer headers contain them.
        if (compression == 3 && headerSize == 40) palette += 12;
    }
    QByteArray bmp(14, '\0');
    bmp[0] = 'B';
    bmp[1] = 'M';
    qToLittleEndian<quint32>(quint32(14 + dib.size()), bmp.data() + 2);
    qToLittleEndian<quint32>(14 + headerSize + palette, bmp.data() + 10);
    return core::readPicture(bmp + dib);
}

}  // namespace ovanta::capture_paste
