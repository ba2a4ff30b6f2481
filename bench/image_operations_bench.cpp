// The graphics editor's pixel work on large pictures, each beside a plain copy of the same
// pixels (the floor): a turn of 4000 x 3000 by 33 degrees and each tone filter on 12
// megapixels. Prints each one's ratio to the copy.

#include <QElapsedTimer>
#include <QImage>

#include <benchmark/benchmark.h>

#include <functional>

#include "graphics_editor/image_operations.h"

namespace {

using namespace ovanta::graphics_editor;

const QImage& picture() {
    static const QImage image = [] {
        QImage made(4000, 3000, QImage::Format_RGB32);
        for (int y = 0; y < made.height(); ++y) {
            auto* row = reinterpret_cast<QRgb*>(made.scanLine(y));
            for (int x = 0; x < made.width(); ++x) row[x] = qRgb(x & 255, y & 255, (x ^ y) & 255);
        }
        return made;
    }();
    return image;
}

// The floor: the same pixels copied into a new picture.
qint64 copyNs() {
    QElapsedTimer timer;
    timer.start();
    QImage copy = picture().copy();
    benchmark::DoNotOptimize(copy.bits());
    return timer.nsecsElapsed();
}

void run(benchmark::State& state, const std::function<QImage()>& operation) {
    qint64 own = 0;
    qint64 floor = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        QImage made = operation();
        own += timer.nsecsElapsed();
        benchmark::DoNotOptimize(made.bits());
        floor += copyNs();
    }
    state.counters["ratio_to_copy"] = double(own) / double(floor);
}

void BM_Rotate33(benchmark::State& state) {
    const QSize size = rotatedSize(picture().size(), 33);
    run(state, [&] { return rotate(picture(), 33, size); });
}
void BM_ChangeBright(benchmark::State& state) {
    run(state, [] { return changebright(picture(), 40); });
}
void BM_ExpandContrast(benchmark::State& state) {
    run(state, [] { return expandcontrast(picture(), 30); });
}
void BM_Erode(benchmark::State& state) {
    run(state, [] { return erode(picture(), 100); });
}
void BM_Dilate(benchmark::State& state) {
    run(state, [] { return dilate(picture(), 100); });
}
void BM_BlurThresh(benchmark::State& state) {
    run(state, [] { return blurthresh(picture(), 40); });
}

}  // namespace

BENCHMARK(BM_Rotate33)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChangeBright)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExpandContrast)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Erode)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Dilate)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BlurThresh)->Iterations(3)->Unit(benchmark::kMillisecond);
