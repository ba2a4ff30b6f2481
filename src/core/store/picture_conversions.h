#pragma once

#include <QImage>
#include <QRgb>
#include <QString>

#include <optional>

namespace ovanta::platform {
class FileSystem;
class MessageBox;
enum class FileError;
}  // namespace ovanta::platform

namespace ovanta::core {

// The status of a picture conversion as its callers read it: 0 success, -3 a full disk,
// anything else a failure.
inline constexpr int kImageStatusDone = 0;
inline constexpr int kImageStatusDiskFull = -3;
inline constexpr int kImageStatusFailed = -1;

struct ConversionOutcome {
    int ImageStatus = kImageStatusDone;
    platform::FileError error{};  // why the write failed (a read-only folder, no permission ...)
};

// Picture files written as JPEG or GIF, from a picture in memory or from a picture file. The
// new file is written beside the target and renamed over it, so the same path converts a file
// in place and a failed write leaves the old target whole; a failed write is tried once more.
class PictureConversions {
public:
    PictureConversions(platform::FileSystem& files, platform::MessageBox& messages);

    // 16- and 32-bit pictures are written as 24-bit ones; transparency is flattened onto white.
    ConversionOutcome SaveBmpAsJpeg(const QImage& picture, const QString& target, int quality);
    // 256 colours; with a transparent colour, exactly its pixels are transparent.
    ConversionOutcome SaveBmpAsGif(const QImage& picture, const QString& target,
                                   std::optional<QRgb> transparentColour);
    // The picture as a bitmap file, written the same way.
    ConversionOutcome SaveAsBitmap(const QImage& picture, const QString& target);

    // From a picture file. A missing source says "Cannot find file" (nothing when silent), a
    // picture beyond the decoding limit "Not enough memory", an unreadable one "Cannot load file".
    int SaveBmpAsJpeg(const QString& source, const QString& target, int quality, bool silent);
    // Transparent: the colour of the source's top-left pixel.
    int SaveBmpAsGif(const QString& source, const QString& target, bool transparent);

private:
    std::optional<QImage> readSource(const QString& source, bool silent);
    ConversionOutcome write(const QString& target, const QByteArray& bytes);

    platform::FileSystem& files_;
    platform::MessageBox& messages_;
};

}  // namespace ovanta::core
