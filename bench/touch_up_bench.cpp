// The picture browsers' touch-ups on a 12-megapixel picture, each beside a plain per-pixel copy
// of the same pixels (the floor): each of the five photo filters as a slider runs it, and the
// red-eye pass over the whole picture. Prints each one's ratio to the copy and its time per run;
// past 300 ms a run, the sliders preview on a reduced copy, whose time is printed too.

#include <QImage>

#include <benchmark/benchmark.h>

#include "picture_browser/touch_up.h"
#include "side_by_side.h"

namespace {

using namespace ovanta::picture_browser;

const QImage& picture() {
    static const QImage image = benchPhoto(4000, 3000);
    return image;
}

void perPixelCopy() {
    const QImage& source = picture();
    QImage copy(source.size(), QImage::Format_RGB32);
    for (int y = 0; y < source.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        auto* to = reinterpret_cast<QRgb*>(copy.scanLine(y));
        for (int x = 0; x < source.width(); ++x) to[x] = from[x];
    }
    benchmark::DoNotOptimize(copy.bits());
}

void filter(benchmark::State& state, PhotoSlider slider, int value) {
    PhotoValues values;
    values[slider] = value;
    const qint64 ns = timeBesideFloor(
        state, [&] { benchmark::DoNotOptimize(applyPhotoFilters(picture(), values).bits()); }, perPixelCopy);
    const double msPerRun = double(ns) / 1e6 / double(state.iterations());
    state.counters["ms_per_run"] = msPerRun;
    state.counters["under_300ms"] = msPerRun < kFullResolutionRunMs ? 1 : 0;
    // The preview the sliders then run on: the picture reduced to a 1280 x 960 window.
    const QImage preview = previewCopy(picture(), {1280, 960});
    const qint64 previewNs =
        timedNs([&] { benchmark::DoNotOptimize(applyPhotoFilters(preview, values).bits()); });
    state.counters["preview_ms"] = double(previewNs) / 1e6;
}

void BM_Brightness(benchmark::State& state) {
    filter(state, PhotoSlider::Brightness, 40);
}
void BM_Contrast(benchmark::State& state) {
    filter(state, PhotoSlider::Contrast, 30);
}
void BM_LightAreas(benchmark::State& state) {
    filter(state, PhotoSlider::Light, 100);
}
void BM_DarkAreas(benchmark::State& state) {
    filter(state, PhotoSlider::Dark, 100);
}
void BM_Soften(benchmark::State& state) {
    filter(state, PhotoSlider::Soften, 40);
}
void BM_RedEye(benchmark::State& state) {
    QImage work = picture().copy();
    timeBesideFloor(
        state, [&] { benchmark::DoNotOptimize(removeRedEye(work, work.rect())); }, perPixelCopy);
}

}  // namespace

BENCHMARK(BM_Brightness)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Contrast)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LightAreas)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DarkAreas)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Soften)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RedEye)->Iterations(3)->Unit(benchmark::kMillisecond);
