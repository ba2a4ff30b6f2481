// Opening a layer file of 20 items, four of them 2000 x 1500 photos stored as JPEG (goal: under
// 600 ms), beside its floor in the same run: a plain read of the file's bytes and the four
// guarded decodes of its JPEG blobs.

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

#include "core/store/picture_encoding.h"
#include "core/store/thumbnails.h"
#include "graphics_editor/mix_file.h"
#include "side_by_side.h"

namespace {

using namespace ovanta;
using namespace ovanta::graphics_editor;

constexpr int kItems = 20;
constexpr int kPhotos = 4;
const MixPresentWindow kPresent{28800, 16200, 15, 15};

struct Fixture {
    QTemporaryDir folder;
    QString path;
    std::vector<QByteArray> jpegs;

    Fixture() {
        CanvasItems canvas;
        canvas.reset();
        for (int index = 1; index < kItems; ++index) canvas.append();
        for (int index = 0; index < kItems; ++index) {
            PicItem& item = canvas.PicItems[std::size_t(index)];
            item.Angle = kNeverRotated;
            item.Top = 300.0f * index;
            item.Left = 450.0f * index;
            if (index < kPhotos) {
                item.Kind = qint16(ItemKind::Picture);
                item.Width = item.TrueWidth = 2000 * 15;
                item.Height = item.TrueHeight = 1500 * 15;
                canvas.Pictures[std::size_t(index)] = benchPhoto(2000, 1500, index);
            } else if (index % 2 == 0) {
                item.Kind = qint16(ItemKind::Text);
                item.Width = item.TrueWidth = 3000;
                item.Height = item.TrueHeight = 600;
                item.FontName = QStringLiteral("DejaVu Sans");
                item.FontSize = 12;
                canvas.ItemTexts[index] = QStringLiteral("A text block of the canvas, number %1").arg(index);
            } else {
                item.Kind = qint16(ItemKind::Shape);
                item.Width = item.TrueWidth = 1800;
                item.Height = item.TrueHeight = 1800;
                canvas.Pictures[std::size_t(index)] = benchPhoto(120, 120, index);
            }
        }
        const QByteArray bytes = SaveMix(canvas, MixSaving{28800, 16200, 1, 15, 15, 0});
        path = folder.filePath(QStringLiteral("Mixer.1"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) std::abort();
        // The four blobs as the editor stored them.
        const MixLoadResult read = LoadFromMix(bytes, kPresent);
        if (read.status != MixLoadStatus::Loaded) std::abort();
        for (int index = 0; index < kPhotos; ++index) {
            const QByteArray& jpeg = read.canvas->KeptJpegs[std::size_t(index)].bytes;
            if (jpeg.isEmpty()) std::abort();
            jpegs.push_back(jpeg);
        }
    }
};

const Fixture& fixture() {
    static const Fixture made;
    return made;
}

QByteArray readFile() {
    QFile file(fixture().path);
    if (!file.open(QIODevice::ReadOnly)) std::abort();
    return file.readAll();
}

void BM_OpenLayerFile(benchmark::State& state) {
    fixture();  // made before the clock starts
    const auto own = [] {
        const MixLoadResult read = LoadFromMix(readFile(), kPresent);
        if (read.status != MixLoadStatus::Loaded) std::abort();
        benchmark::DoNotOptimize(read.canvas->Pictures.data());
    };
    const auto floor = [] {
        QByteArray bytes = readFile();
        benchmark::DoNotOptimize(bytes.data());
        for (const QByteArray& jpeg : fixture().jpegs) {
            QImage image = core::readPicture(jpeg);
            benchmark::DoNotOptimize(image.bits());
        }
    };
    const qint64 ownNs = timeBesideFloor(state, own, floor);
    state.counters["open_ms"] = double(ownNs) / 1e6 / double(state.iterations());
    state.counters["goal_ms"] = 600;
}

}  // namespace

BENCHMARK(BM_OpenLayerFile)->Iterations(5)->Unit(benchmark::kMillisecond);
