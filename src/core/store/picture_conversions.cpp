/*
 * Encodes a picture and writes the result, with every conversion ending in the one write step. The
 * forms that take a source path read that file wholly into memory first, which is what lets source
 * and target be the same file. Reading problems are shown to the user here; encoding and writing
 * problems are only returned as a status.
 */
#include "core/store/picture_conversions.h"

#include "core/store/picture_encoding.h"
#include "core/store/thumbnails.h"
#include "platform/file_system.h"
#include "platform/message_box.h"

namespace ovanta::core {

PictureConversions::PictureConversions(platform::FileSystem& files, platform::MessageBox& messages)
    : files_(files), messages_(messages) {}

ConversionOutcome PictureConversions::write(const QString& target, const QByteArray& bytes) {
    // The encoders return no bytes when they fail; without this test the target would be replaced
    // by an empty file.
    if (bytes.isEmpty()) return {kImageStatusFailed, platform::FileError::Other};
    platform::FileError error = files_.writeFileAtomic(target, bytes);
    // The second result replaces the first, so only a repeated failure is reported.
    if (error != platform::FileError::None) error = files_.writeFileAtomic(target, bytes);
    if (error == platform::FileError::None) return {};
    return {error == platform::FileError::DiskFull ? kImageStatusDiskFull : kImageStatusFailed, error};
}

ConversionOutcome PictureConversions::SaveBmpAsJpeg(const QImage& picture, const QString& target, int quality) {
    return write(target, encodeJpeg(picture, quality));
}

ConversionOutcome PictureConversions::SaveBmpAsGif(const QImage& picture, const QString& target,
                                                   std::optional<QRgb> transparentColour) {
    return write(target, encodeGif(picture, transparentColour));
}

ConversionOutcome PictureConversions::SaveAsBitmap(const QImage& picture, const QString& target) {
    return write(target, encodeBmp(picture));
}

std::optional<QImage> PictureConversions::readSource(const QString& source, bool silent) {
    const platform::FileResult<QByteArray> bytes = files_.readFile(source);
    // An empty file is treated as a missing one. The silent flag mutes this message alone; the two
    // below are shown regardless.
    if (!bytes.ok() || bytes.value.isEmpty()) {
        if (!silent) messages_.show(QStringLiteral("Cannot find file"), platform::MessageStyle::Ok);
        return std::nullopt;
    }
    // The size the header claims is tested before decoding, so an oversized picture gets its own
    // message.
    if (beyondDecodingLimit(claimedPictureSize(bytes.value))) {
        messages_.show(QStringLiteral("Not enough memory"), platform::MessageStyle::Ok);
        return std::nullopt;
    }
    QImage picture = readPicture(bytes.value);
    if (picture.isNull()) {
        messages_.show(QStringLiteral("Cannot load file"), platform::MessageStyle::Ok);
        return std::nullopt;
    }
    return picture;
}

int PictureConversions::SaveBmpAsJpeg(const QString& source, const QString& target, int quality, bool silent) {
    const std::optional<QImage> picture = readSource(source, silent);
    if (!picture) return kImageStatusFailed;
    return SaveBmpAsJpeg(*picture, target, quality).ImageStatus;
}

int PictureConversions::SaveBmpAsGif(const QString& source, const QString& target, bool transparent) {
    const std::optional<QImage> picture = readSource(source, false);
    if (!picture) return kImageStatusFailed;
    std::optional<QRgb> colour;
    // The pixel exists, because readSource gives no null picture. Its alpha plays no part:
    // encodeGif compares red, green and blue only.
    if (transparent) colour = picture->pixel(0, 0);
    return SaveBmpAsGif(*picture, target, colour).ImageStatus;
}

}  // namespace ovanta::core
