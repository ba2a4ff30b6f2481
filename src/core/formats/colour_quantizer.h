#pragma once

#include <QImage>
#include <QList>
#include <QRgb>
#include <QtGlobal>

namespace ovanta::core {

// A picture reduced to at most 256 colours, for GIF files.
struct IndexedPicture {
    int width = 0;
    int height = 0;
    QList<QRgb> palette;  // 1..256 opaque colours
    QByteArray pixels;    // width * height palette indexes, rows top-down

    bool isNull() const { return width <= 0 || height <= 0; }
};

// Reduces a picture to at most maxColours colours (2..256). A picture that already has no
// more colours keeps them exactly; any other is reduced by median cut over a histogram of
// 5 bits per channel, and each pixel takes the nearest palette colour. Transparency is
// flattened onto white. A null picture gives a null result.
IndexedPicture quantizeColours(const QImage& picture, int maxColours = 256);

}  // namespace ovanta::core
