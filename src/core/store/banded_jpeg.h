#pragma once

#include <QByteArray>
#include <QImage>

#include "core/formats/picture_rows.h"

namespace ovanta::core {

// The picture as the baseline JPEG file QImage writes for a 32-bit picture (4:2:0 sampling,
// the standard tables, the colour channels taken as they stand and alpha ignored), encoded
// in horizontal bands on up to `threads` threads and joined by restart markers. It decodes
// to the same pixels as QImage's file, in a fraction of the time for a large picture.
// Empty when the picture is not a 32-bit RGB one or cannot be encoded: the caller then
// encodes it whole.
QByteArray encodeJpegInBands(const QImage& picture, int quality, int threads);
// The same from rows read in place (a bitmap's own bytes): 24- and 32-bit rows alike.
QByteArray encodeJpegInBands(const PictureRows& picture, int quality, int threads);

}  // namespace ovanta::core
