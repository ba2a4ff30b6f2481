// The graphics editor's picture tools on a large item, each beside a plain copy of the same
// pixels (the floor): the free rotation of a 4000 x 3000 item by 33 degrees (goal: under
// 700 ms) and the smooth reduction of 4000 x 3000 to 1000 x 750 (goal: under 150 ms). Prints
// each one's ratio to the copy.

#include <QElapsedTimer>
#include <QImage>

#include <benchmark/benchmark.h>

#include <functional>

#include "graphics_editor/free_rotation.h"
#include "graphics_editor/picture_item_operations.h"

namespace {

using namespace ovanta::graphics_editor;

constexpr double kTpp = 15;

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

qint64 copyNs() {
    QElapsedTimer timer;
    timer.start();
    QImage copy = picture().copy();
    benchmark::DoNotOptimize(copy.bits());
    return timer.nsecsElapsed();
}

void run(benchmark::State& state, const std::function<void()>& prepare,
         const std::function<void()>& operation) {
    qint64 own = 0;
    qint64 floor = 0;
    for (auto _ : state) {
        prepare();
        QElapsedTimer timer;
        timer.start();
        operation();
        own += timer.nsecsElapsed();
        floor += copyNs();
    }
    state.counters["ms"] = double(own) / 1e6 / double(state.iterations());
    state.counters["ratio_to_copy"] = double(own) / double(floor);
}

void BM_FreeRotation33(benchmark::State& state) {
    CanvasItems items;
    ImageTurner turner;
    run(
        state,
        [&] {
            items.reset();
            const int n = items.append();
            PicItem& item = items.PicItems[std::size_t(n)];
            item.Kind = qint16(ItemKind::Picture);
            item.Angle = kNeverRotated;
            item.Width = item.TrueWidth = float(4000 * kTpp);
            item.Height = item.TrueHeight = float(3000 * kTpp);
            items.Pictures[std::size_t(n)] = picture();
        },
        [&] { benchmark::DoNotOptimize(rotateItem(items, 1, 33, false, kTpp, kTpp, turner)); });
}

void BM_ReduceByAA(benchmark::State& state) {
    run(
        state, [] {},
        [] {
            QImage reduced = ReduceByAA(picture(), QSize(1000, 750));
            benchmark::DoNotOptimize(reduced.bits());
        });
}

}  // namespace

BENCHMARK(BM_FreeRotation33)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReduceByAA)->Iterations(3)->Unit(benchmark::kMillisecond);
