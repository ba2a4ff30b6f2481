#pragma once

#include <QByteArray>
#include <QImage>

namespace ovanta::capture_paste {

// A picture as clipboard format 8 holds it: a 40-byte header and bottom-up rows of 24 bits.
QByteArray pictureDib(const QImage& picture);

// The picture of a stored DIB (any header size, palette or masks), read as the BMP file it
// is the body of, within the picture allocation limit; a null image when it is no DIB.
QImage dibPicture(const QByteArray& dib);

}  // namespace ovanta::capture_paste
