#pragma once

#include <QByteArray>
#include <QImage>
#include <QRgb>
#include <QString>

#include <optional>

// The flattened canvas saved as a picture file: the six types offered and their bytes.
namespace ovanta::graphics_editor {

// The types the file type choice offers for a canvas, by the choice's number; the others
// number as the clip store's save types do.
enum class CanvasFileType {
    Bitmap = 0,
    Gif = 1,
    TransparentGif = 2,
    JpegHighQuality = 3,
    Jpeg = 4,
    JpegHighCompression = 5,
};

// What the save dialog shows for a type.
struct CanvasFileDialog {
    QString title;             // "Save as GIF"
    QString filterName;        // "GIFs"
    QString pattern;           // "*.gif"
    QString defaultExtension;  // "gif"
    bool operator==(const CanvasFileDialog&) const = default;
};
CanvasFileDialog canvasFileDialog(CanvasFileType type);

// 100, 70 and 40 for the three JPEG types; 0 for the others.
int jpegQualityOf(CanvasFileType type);

// The file's bytes; a transparent GIF makes `transparentColour` transparent (the colour the
// user clicked). Empty when the picture cannot be converted, so that nothing is written.
QByteArray canvasFileBytes(const QImage& canvas, CanvasFileType type,
                           std::optional<QRgb> transparentColour = std::nullopt);

}  // namespace ovanta::graphics_editor
