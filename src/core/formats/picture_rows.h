#pragma once

#include <QImage>
#include <QtGlobal>

#include <optional>

namespace ovanta::core {

// A picture's pixels read where they lie, without a copy: each pixel is blue, green, red in
// that order and, at four bytes a pixel, a fourth byte that readers of the rows ignore.
struct PictureRows {
    const uchar* top = nullptr;  // the first byte of the top row
    qsizetype stride = 0;        // from one row to the row below it; negative for a bottom-up bitmap
    int width = 0;
    int height = 0;
    int bytesPerPixel = 4;  // 3 or 4

    bool isNull() const { return top == nullptr || width <= 0 || height <= 0; }
    const uchar* row(int y) const { return top + qsizetype(y) * stride; }
};

// The rows of a 32-bit RGB image (RGB32, ARGB32 or ARGB32_Premultiplied, the colour bytes as
// they stand) on a little-endian machine; nothing for any other image. The image must outlive
// the rows.
inline std::optional<PictureRows> imageRows(const QImage& image) {
    const QImage::Format format = image.format();
    if (image.isNull() || (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32 &&
                           format != QImage::Format_ARGB32_Premultiplied))
        return std::nullopt;
    if (Q_BYTE_ORDER != Q_LITTLE_ENDIAN) return std::nullopt;
    return PictureRows{image.constBits(), image.bytesPerLine(), image.width(), image.height(), 4};
}

}  // namespace ovanta::core
