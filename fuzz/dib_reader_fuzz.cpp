// Any bytes as a device-independent bitmap: the reader checks every size against the bytes,
// never decodes a picture beyond the pixel limit, and a picture it reads writes back to a DIB
// that reads as the same picture.
#include <QByteArray>
#include <QImage>

#include <cstdint>
#include <cstdlib>

#include "core/formats/clipboard_conversions.h"

using namespace ovanta::core;

namespace {

void require(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray dib(reinterpret_cast<const char*>(data), qsizetype(size));
    const auto layout = readDibLayout(dib);
    if (layout) {
        require(layout->width > 0 && layout->height > 0);
        require(qint64(layout->width) * layout->height <= kMaxDibPixels);
        require(layout->pixelOffset + layout->pixelBytes <= dib.size());
    }
    const QImage image = dibToImage(dib);
    if (!image.isNull()) {
        require(layout.has_value());
        require(image.width() == layout->width && image.height() == layout->height);
        const QByteArray written = imageToDib(image);
        const QImage again = dibToImage(written);
        require(again.size() == image.size());
        // A picture that is wholly transparent comes back opaque: a 32-bit DIB whose fourth
        // bytes are all 0 is read as having none.
        const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
        bool anyAlpha = false;
        for (int y = 0; y < argb.height() && !anyAlpha; ++y) {
            for (int x = 0; x < argb.width() && !anyAlpha; ++x) anyAlpha = qAlpha(argb.pixel(x, y)) != 0;
        }
        if (!image.hasAlphaChannel() || anyAlpha) {
            const QImage::Format format =
                image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32;
            require(again.convertToFormat(format) == image.convertToFormat(format));
        }
    }
    const QByteArray file = bmpFileFromDib(dib);
    require(file.isEmpty() == !layout.has_value());
    if (!file.isEmpty()) require(dibFromBmpFile(file) == dib);
    dibFromBmpFile(dib);
    return 0;
}
