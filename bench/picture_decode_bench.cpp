// The picture service on large pictures, each beside its floor in the same run: the guarded
// decode of a 12-megapixel JPEG beside a plain QImageReader read of it (goal: within 1.1
// times), the reduced decode for a thumbnail beside the full decode, and the GIF write of a
// 1920 x 1080 picture beside a plain copy of its pixels.

#include <QBuffer>
#include <QElapsedTimer>
#include <QImage>
#include <QImageReader>

#include <benchmark/benchmark.h>

#include <functional>

#include "core/store/picture_encoding.h"
#include "core/store/thumbnails.h"
#include "side_by_side.h"

namespace {

using namespace ovanta;

const QByteArray& jpeg12mp() {
    static const QByteArray bytes = core::encodeJpeg(benchPhoto(4000, 3000), 90);
    return bytes;
}

void compare(benchmark::State& state, const std::function<void()>& own, const std::function<void()>& floor) {
    jpeg12mp();  // made before the clock starts: the fixture's encoding is neither side's cost
    timeBesideFloor(state, own, floor);
}

void plainRead() {
    QByteArray copy = jpeg12mp();
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    QImage image = QImageReader(&buffer).read();
    benchmark::DoNotOptimize(image.bits());
}

void BM_GuardedJpegDecode(benchmark::State& state) {
    compare(
        state,
        [] {
            QImage image = core::readPicture(jpeg12mp(), core::PictureSource::UserFile);
            benchmark::DoNotOptimize(image.bits());
        },
        plainRead);
}

void BM_ReducedThumbnailDecode(benchmark::State& state) {
    compare(
        state,
        [] {
            QImage image = core::readPictureReduced(jpeg12mp(), QSize(200, 150));
            benchmark::DoNotOptimize(image.bits());
        },
        [] {
            QImage image = core::readPicture(jpeg12mp(), core::PictureSource::UserFile);
            benchmark::DoNotOptimize(image.bits());
        });
}

void BM_GifWrite1080p(benchmark::State& state) {
    static const QImage picture = benchPhoto(1920, 1080);
    compare(
        state,
        [] {
            QByteArray gif = core::encodeGif(picture);
            benchmark::DoNotOptimize(gif.data());
        },
        [] {
            QImage copy = picture.copy();
            benchmark::DoNotOptimize(copy.bits());
        });
}

}  // namespace

BENCHMARK(BM_GuardedJpegDecode)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReducedThumbnailDecode)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GifWrite1080p)->Iterations(3)->Unit(benchmark::kMillisecond);
