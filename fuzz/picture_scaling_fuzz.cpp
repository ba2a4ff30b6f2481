// Any small picture resampled to any target size: the result has exactly the target size,
// including one-pixel and empty pictures, and thumbnail sizes stay inside their bounds.
#include <fuzzer/FuzzedDataProvider.h>

#include <QImage>

#include <cstdint>
#include <cstdlib>

#include "core/store/thumbnails.h"

using namespace ovanta::core;

namespace {

void require(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    const int w1 = in.ConsumeIntegralInRange(0, 40), h1 = in.ConsumeIntegralInRange(0, 40);
    const int w2 = in.ConsumeIntegralInRange(-2, 90), h2 = in.ConsumeIntegralInRange(-2, 90);
    QImage source;
    if (w1 > 0 && h1 > 0) {
        source = QImage(w1, h1, QImage::Format_RGB32);
        for (int y = 0; y < h1; ++y) {
            for (int x = 0; x < w1; ++x) source.setPixel(x, y, in.ConsumeIntegral<QRgb>());
        }
    }
    const QImage result = ResizePicture(source, QSize(w2, h2));
    if (source.isNull() || w2 < 1 || h2 < 1) {
        require(result.isNull());
    } else {
        require(result.size() == QSize(w2, h2));
    }

    const QSize picture(in.ConsumeIntegralInRange(-5, 100000), in.ConsumeIntegralInRange(-5, 100000));
    const QSize box(in.ConsumeIntegralInRange(-5, 5000), in.ConsumeIntegralInRange(-5, 5000));
    const QSize thumbnail = thumbnailSize(picture, box);
    if (picture.width() >= 1 && picture.height() >= 1) {
        require(thumbnail.width() >= 1 && thumbnail.height() >= 1);
        require(thumbnail.width() <= picture.width() && thumbnail.height() <= picture.height());
    }
    return 0;
}
