/*
 * Maps each save type to its dialog texts, its JPEG quality and its encoder. The three functions
 * switch over the same enum, so a new type has to be added to each of them.
 */
#include "graphics_editor/canvas_file.h"

#include "core/store/picture_encoding.h"

namespace ovanta::graphics_editor {

CanvasFileDialog canvasFileDialog(CanvasFileType type) {
    switch (type) {
        case CanvasFileType::Bitmap:
            return {QStringLiteral("Save as Bitmap"), QStringLiteral("Bitmaps"), QStringLiteral("*.bmp"),
                    QStringLiteral("bmp")};
        case CanvasFileType::Gif:
        case CanvasFileType::TransparentGif:
            return {QStringLiteral("Save as GIF"), QStringLiteral("GIFs"), QStringLiteral("*.gif"),
                    QStringLiteral("gif")};
        // The JPEG types differ only in quality and share the texts after the switch, which also
        // gives every path a return value.
        case CanvasFileType::JpegHighQuality:
        case CanvasFileType::Jpeg:
        case CanvasFileType::JpegHighCompression:
            break;
    }
    return {QStringLiteral("Save as JPEG"), QStringLiteral("JPEGs"), QStringLiteral("*.jpg"),
            QStringLiteral("jpg")};
}

int jpegQualityOf(CanvasFileType type) {
    switch (type) {
        case CanvasFileType::JpegHighQuality:
            return 100;
        case CanvasFileType::Jpeg:
            return 70;
        case CanvasFileType::JpegHighCompression:
            return 40;
        default:
            return 0;
    }
}

// An empty result stands for failure, a null canvas included, so the caller must test for it
// before writing.
QByteArray canvasFileBytes(const QImage& canvas, CanvasFileType type, std::optional<QRgb> transparentColour) {
    if (canvas.isNull()) return {};
    switch (type) {
        case CanvasFileType::Bitmap:
            return core::encodeBmp(canvas);
        case CanvasFileType::Gif:
            return core::encodeGif(canvas);
        case CanvasFileType::TransparentGif:
            // Without the clicked colour there is no transparent GIF to write.
            return transparentColour ? core::encodeGif(canvas, transparentColour) : QByteArray();
        // Meant for the three JPEG types. A type without a case of its own would land here and be
        // encoded with quality 0.
        default:
            return core::encodeJpeg(canvas, jpegQualityOf(type));
    }
}

}  // namespace ovanta::graphics_editor
