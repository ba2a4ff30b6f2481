#pragma once

#include <QByteArray>
#include <QImage>
#include <QRgb>

#include <optional>

namespace ovanta::core {

// Picture files written from a picture: BMP and JPEG through QImage, GIF through giflib with
// our own colour reduction. Each gives the whole file, or an empty array when the picture
// cannot be encoded (a null picture, or one too large for the format).

// 24-bit BMP; transparency is flattened onto white.
QByteArray encodeBmp(const QImage& picture);

// JPEG of quality 0..100 (100 the best); transparency is flattened onto white.
QByteArray encodeJpeg(const QImage& picture, int quality);

// 256-colour GIF (GIF89a when transparent, else GIF87a). With a transparent colour, exactly
// the pixels of that colour become transparent: it keeps a palette entry of its own.
QByteArray encodeGif(const QImage& picture, std::optional<QRgb> transparentColour = std::nullopt);

// A clipboard bitmap (a device-independent bitmap: a BITMAPINFOHEADER or one of its later
// versions, any colour table or masks, and the bits) as a picture; a null image when the
// bytes do not hold a whole one or it would be too large to decode.
QImage imageFromDib(const QByteArray& dib);

}  // namespace ovanta::core
