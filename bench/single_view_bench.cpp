// The picture browsers' single view, each beside its floor in the same run: a step to a
// preloaded neighbour and a fresh load of a 12-megapixel JPEG, each until the picture is drawn in
// a 1920 x 1080 window, beside a plain decode of the same file (goals: under 50 ms and under
// 300 ms); 50 zoom steps on the 12-megapixel picture in that window beside 50 plain drawImage
// calls of the cached picture (goal: each step under 40 ms).

#include <QCoreApplication>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "core/store/picture_encoding.h"
#include "core/store/thumbnails.h"
#include "picture_browser/single_view.h"
#include "platform/linux/linux_file_system.h"
#include "side_by_side.h"

namespace {

using namespace ovanta;
using namespace ovanta::picture_browser;

const QSize kWindow(1920, 1080);

QCoreApplication& application() {
    static int argc = 1;
    static char name[] = "single_view_bench";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
}

// Three 12-megapixel photos, listed as the folder browser lists them.
const PictureList& photos() {
    static QTemporaryDir dir;
    static const PictureList list = [] {
        PictureList made;
        for (int i = 0; i < 3; ++i) {
            PictureEntry entry;
            entry.name = QStringLiteral("photo %1.jpg").arg(i);
            entry.path = dir.path() + u'/' + entry.name;
            QFile file(entry.path);
            file.open(QIODevice::WriteOnly);
            file.write(core::encodeJpeg(benchPhoto(4000, 3000, i * 40), 90));
            made.push_back(entry);
        }
        return made;
    }();
    return list;
}

class FolderLoader : public PictureLoader {
public:
    platform::LinuxFileSystem files;
    LoadedPicture LoadPics(int position) override {
        return loadListedPicture(files, BrowserKind::Folder, photos()[std::size_t(position - 1)]);
    }
};

// The shown picture drawn into the window as the single view draws it.
void draw(QImage& window, const QImage& picture) {
    QPainter painter(&window);
    painter.fillRect(window.rect(), Qt::white);
    painter.drawImage(CenterIt(QSizeF(picture.size()), QSizeF(kWindow), kFitWindow), picture);
}

QImage plainDecode(int position) {
    QFile file(photos()[std::size_t(position - 1)].path);
    file.open(QIODevice::ReadOnly);
    return core::readPicture(file.readAll(), core::PictureSource::UserFile);
}

void BM_StepToAPreloadedNeighbour(benchmark::State& state) {
    application();
    FolderLoader loader;
    PictureSteps steps(loader);
    steps.showPosition(1, 3);
    QImage window(kWindow, QImage::Format_RGB32);
    // Each step's own part ends when the picture is drawn; its next neighbour loads after that,
    // off the clock, as the window loads it after the repaint.
    qint64 ownNs = 0;
    qint64 floorNs = 0;
    for (auto _ : state) {
        ownNs += timedNs([&] {
            steps.step(true, 3);
            draw(window, steps.Pic());
        });
        steps.loadNeighbours(3);
        floorNs += timedNs([&] { benchmark::DoNotOptimize(plainDecode(2).bits()); });
    }
    state.counters["ratio_to_floor"] = double(ownNs) / double(floorNs);
    state.counters["step_ms"] = double(ownNs) / 1e6 / double(state.iterations());
}

void BM_FreshLoadOfATwelveMegapixelJpeg(benchmark::State& state) {
    application();
    FolderLoader loader;
    QImage window(kWindow, QImage::Format_RGB32);
    int position = 0;
    const qint64 ownNs = timeBesideFloor(
        state,
        [&] {
            PictureSteps steps(loader);
            position = position % 3 + 1;
            steps.stepToPosition(position, 3);
            draw(window, steps.Pic());
        },
        [&] { benchmark::DoNotOptimize(plainDecode(position).bits()); });
    state.counters["load_ms"] = double(ownNs) / 1e6 / double(state.iterations());
}

void BM_FiftyZoomSteps(benchmark::State& state) {
    application();
    const QImage picture = plainDecode(1);
    const QSizeF full(picture.size());
    QImage window(kWindow, QImage::Format_RGB32);
    const QRectF start = CenterIt(full, QSizeF(kWindow), kFullSize);
    const qint64 ownNs = timeBesideFloor(
        state,
        [&] {
            QRectF place = start;
            for (int i = 0; i < 50; ++i) {
                place = zoomStep(place, QSizeF(kWindow), full, true).place;
                QPainter painter(&window);
                painter.fillRect(window.rect(), Qt::white);
                painter.drawImage(place, picture);
            }
        },
        [&] {
            for (int i = 0; i < 50; ++i) {
                QPainter painter(&window);
                painter.drawImage(start, picture);
            }
        });
    state.counters["zoom_step_ms"] = double(ownNs) / 1e6 / double(state.iterations()) / 50;
}

}  // namespace

BENCHMARK(BM_StepToAPreloadedNeighbour)->Iterations(6)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FreshLoadOfATwelveMegapixelJpeg)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FiftyZoomSteps)->Iterations(2)->Unit(benchmark::kMillisecond);
