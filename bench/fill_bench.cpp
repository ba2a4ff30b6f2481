// The surface fill of the graphics editor's colour commands on a 4000 x 3000 picture of one
// region, beside a plain QImage::fill of the same picture (the floor). Prints the ratio; the
// fill's goal is under 150 ms.

#include <QElapsedTimer>
#include <QImage>

#include <benchmark/benchmark.h>

#include "graphics_editor/fills.h"

namespace {

using namespace ovanta::graphics_editor;

QImage blank() {
    QImage image(4000, 3000, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

void BM_SurfaceFillOneRegion(benchmark::State& state) {
    qint64 own = 0;
    qint64 floor = 0;
    bool red = true;
    QImage image = blank();
    QImage plain = blank();
    for (auto _ : state) {
        const QRgb colour = red ? qRgb(255, 0, 0) : qRgb(0, 0, 255);
        red = !red;
        QElapsedTimer timer;
        timer.start();
        surfaceFill(image, {2000, 1500}, {colour, 0});
        own += timer.nsecsElapsed();
        benchmark::DoNotOptimize(image.bits());
        timer.restart();
        plain.fill(colour);
        floor += timer.nsecsElapsed();
        benchmark::DoNotOptimize(plain.bits());
    }
    state.counters["fill_ms"] = double(own) / 1e6 / double(state.iterations());
    state.counters["ratio_to_plain_fill"] = double(own) / double(floor);
}
BENCHMARK(BM_SurfaceFillOneRegion)->Unit(benchmark::kMillisecond);

}  // namespace
