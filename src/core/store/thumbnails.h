#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringView>

#include "core/formats/picture_rows.h"

namespace ovanta::platform {
class FileSystem;
enum class FileError;
}  // namespace ovanta::platform

namespace ovanta::core {

// Thumbnails of picture clips and the smooth resampling behind them.

// Decoding refuses pictures that would need more than this, so a hostile file cannot
// exhaust memory.
// A 9000 x 9000 picture fits.
inline constexpr int kPictureAllocationLimitMb = 512;
inline constexpr int kThumbnailJpegQuality = 75;

inline constexpr QStringView kThumbnailOutOfMemory = u"Insuficient memory to create this graphic clip";

// Whether the bytes begin as a BMP, JPEG, GIF or PNG file does.
bool hasPictureSignature(QByteArrayView bytes);

// The size the picture's header claims, read without decoding; invalid when it cannot be told.
QSize claimedPictureSize(const QByteArray& bytes);
// Whether a picture of that size needs more than the allocation limit to decode.
bool beyondDecodingLimit(QSize size, int copies = 1);

// Where the bytes come from: the clip store's own files, or a picture file the user chose or
// copied, which may also be an icon or a cursor.
enum class PictureSource { ClipFile, UserFile };

// Decodes a BMP, JPEG, GIF or PNG picture (and an ICO or CUR one from a user's file), the kind
// told by the content, within the allocation limit; a null image for anything else, a damaged
// picture or one too large, which is refused before it is decoded.
QImage readPicture(const QByteArray& bytes, PictureSource source = PictureSource::ClipFile);
// The same, reduced while it is decoded to fit `fit` (JPEG decodes at the smaller size).
QImage readPictureReduced(const QByteArray& bytes, QSize fit, PictureSource source = PictureSource::UserFile);

// The resampler: a reduction when the source is wider or higher than the target, else an
// enlargement. Both give a 32-bit RGB image of exactly `target`; a null image when either
// size is empty or the image cannot be allocated.
QImage ResizePicture(const QImage& source, QSize target);

// Area average: each target pixel is the mean of its block of source pixels (at least one
// pixel, also where the other direction grows).
QImage reducePicture(const QImage& source, QSize target);
// The same from rows read in place, a large picture on up to `threads` threads.
QImage reducePicture(const PictureRows& source, QSize target, int threads = 1);

// Bilinear interpolation; at the last row and column, and for a source one pixel wide or
// high, the edge pixels are repeated.
QImage enlargePicture(const QImage& source, QSize target);

// The reduction for the picture browsers' thumbnails, whose target is given in their own
// units: the pixel size is that size times the screen scale, rounded.
QImage ShrinkResizerPics(const QImage& source, QSize targetUnits, double screenScale);

// The size of a thumbnail for a picture shown in a preview box (both in pixels): a landscape
// picture wider than the box by more than a pixel takes the box's width, a portrait one
// higher than the box takes its height, the other side in proportion; any other picture
// larger than the box is fitted into it; a picture that fits keeps its size. No side is
// ever below one pixel.
QSize thumbnailSize(QSize picture, QSize previewBox);

// The preview's picture box, which the preview port gives in twips, as a thumbnail's bound in
// pixels; 200 by 200 while the box has no size yet.
QSize thumbnailBoxPixels(QSize previewBoxTwips);

struct Thumbnail {
    QImage image;     // what the preview shows: the picture at thumbnailSize()
    QByteArray jpeg;  // the description's head, JPEG of quality 75; empty on failure
    QString message;  // kThumbnailOutOfMemory when the picture could not be allocated
};

// The thumbnail of a picture clip. A failure leaves the jpeg empty: the clip then has no
// thumbnail, which its readers survive.
Thumbnail makeThumbnail(const QImage& picture, QSize previewBox);
// The same from rows read in place (a bitmap's own bytes, without decoding it first), a large
// picture reduced on up to `threads` threads.
Thumbnail makeThumbnail(const PictureRows& picture, QSize previewBox, int threads = 1);

// Writes the thumbnail (the head of a description, without trailer) to `descriptionPath`,
// replacing the file. Callers that write the whole description at once use makeThumbnail()
// and add the trailer before writing.
platform::FileError MakeThumbnail(platform::FileSystem& files, const QString& descriptionPath,
                                  const QImage& picture, QSize previewBox, QString* message = nullptr);

// The stretched size (in twips) of an image control whose picture has the natural size
// `naturalTwips`, so that it covers whole pixels at the scale.
QSize ScaleImageToScreen(QSize naturalTwips, double screenScale, int twipsPerPixelX, int twipsPerPixelY);

}  // namespace ovanta::core
