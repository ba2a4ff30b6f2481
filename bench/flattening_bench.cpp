// The graphics editor's flattening and saving, each beside its floor in the same run:
// 20 items flattened into 4000 x 3000 (three of them transparent) beside plain
// QPainter::drawImage calls of the same pictures; the wrap of a 20,000-character text beside one
// measurement of the whole text; the save of a 1920 x 1080 canvas (its three files made and
// written) beside a plain write of the same bytes. Prints each one's ratio.

#include <QElapsedTimer>
#include <QFile>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <functional>

#include "core/store/clip_store_layout.h"
#include "core/store/clip_store_paths.h"
#include "graphics_editor/canvas_saving.h"
#include "graphics_editor/flattening.h"
#include "platform/linux/linux_file_system.h"
#include "side_by_side.h"

namespace {

using namespace ovanta;
using namespace ovanta::graphics_editor;

// 20 pictures of 1000 x 750 spread over 4000 x 3000, three of them transparent.
CanvasItems twentyItems() {
    CanvasItems items;
    // After reset() there is already one item at index 0, so the loop appends only from n = 1 on.
    items.reset();
    for (int n = 0; n < 20; ++n) {
        if (n > 0) items.append();
        PicItem& item = items.PicItems[std::size_t(n)];
        item.Kind = qint16(ItemKind::Picture);
        // Positions and sizes are in fifteenths of a pixel, four pictures to a row. For n = 19 the
        // corner is pixel (3 * 1000, 4 * 562) = (3000, 2248), so the last picture ends at (4000,
        // 2998), just inside the canvas. Rows step by 562 while pictures are 750 high, so
        // neighbouring rows overlap by 188 pixels.
        item.Left = float((n % 4) * 1000 * 15);
        item.Top = float((n / 4) * 562 * 15);
        item.Width = 1000 * 15;
        item.Height = 750 * 15;
        items.Pictures[std::size_t(n)] = benchPhoto(1000, 750, n);
        // True for n = 0, 7 and 14. The transparent colour comes from the picture's own corner, so
        // at least that pixel matches it.
        if (n % 7 == 0) {
            item.Transparent = 1;
            items.TransparentColours[std::size_t(n)] = items.Pictures[std::size_t(n)].pixel(0, 0);
        }
    }
    return items;
}

void BM_Flatten20Items(benchmark::State& state) {
    CanvasItems items = twentyItems();
    timeBesideFloor(
        state,
        [&] {
            FlattenedCanvas flat = SetSnap(items, {});
            benchmark::DoNotOptimize(flat.picture.bits());
        },
        [&] {
            QImage canvas(4000, 3000, QImage::Format_RGB32);
            canvas.fill(Qt::white);
            QPainter painter(&canvas);
            for (int n = 0; n < items.count(); ++n) {
                const PicItem& item = items.PicItems[std::size_t(n)];
                // Back from fifteenths to pixels: item 5 has Left 15000 and Top 8430, so it is
                // drawn at (1000, 562). Transparent is not looked at, so the floor spends no time
                // on it.
                painter.drawImage(QPointF(item.Left / 15, item.Top / 15), items.Pictures[std::size_t(n)]);
            }
            painter.end();
            benchmark::DoNotOptimize(canvas.bits());
        });
}

void BM_Wrap20000Characters(benchmark::State& state) {
    QString text;
    while (text.size() < 20000) text += QStringLiteral("The quick brown fox jumps over the lazy dog. ");
    // The sentence has 45 characters, so the loop stops after 445 copies with 20,025, and the cut
    // leaves exactly 20,000.
    text.truncate(20000);
    const QFontMetrics metrics(QFont(QStringLiteral("Sans Serif"), 10));
    // Each call copies its line into a QString before measuring. Those copies count in the wrap's
    // time; the floor passes the whole text as it is.
    const TextWidth width = [&](QStringView line) { return metrics.horizontalAdvance(line.toString()); };
    timeBesideFloor(
        state,
        [&] {
            WrappedText wrapped = wrapText(text, 400, width);
            benchmark::DoNotOptimize(wrapped.lines.size());
        },
        [&] { benchmark::DoNotOptimize(metrics.horizontalAdvance(text)); });
}

void BM_Save1080pCanvas(benchmark::State& state) {
    QTemporaryDir dir;
    platform::LinuxFileSystem files;
    const core::ClipFileSet target{dir.filePath("Group.1"), dir.filePath("Thumb.1"), dir.filePath("Mixer.1")};
    const core::StoreRoots roots{dir.path(), dir.path(), false};
    CanvasItems items;
    items.reset();
    items.PicItems[0].Kind = qint16(ItemKind::Picture);
    items.PicItems[0].Angle = kNeverRotated;
    // 1920 x 1080 pixels are 28800 x 16200 in fifteenths, the same size the request gives its
    // window below.
    items.PicItems[0].Width = items.PicItems[0].TrueWidth = 1920 * 15;
    items.PicItems[0].Height = items.PicItems[0].TrueHeight = 1080 * 15;
    items.Pictures[0] = benchPhoto(1920, 1080, 1);
    SaveRequest request;
    request.name = QStringLiteral("Bench");
    request.previewBox = QSize(200, 150);
    request.window.Width = 28800;
    request.window.Height = 16200;
    request.window.LargeGraphicFormat = 1;  // a bitmap, as large as it comes
    // Shared by both callbacks: the first fills it and the second writes its bytes, so the save
    // has to run before the floor.
    SavedClip saved;
    timeBesideFloor(
        state,
        [&] {
            saved = makeSavedClip(items, request);
            replaceSavedClip(files, roots, target, saved);
        },
        [&] {
            for (const auto& [path, bytes] :
                 {std::pair{target.data, saved.data}, std::pair{target.description, saved.description},
                  std::pair{target.layer, saved.layers}}) {
                // The suffix keeps the plain copies from overwriting the files just saved. Each
                // QFile closes at the end of its turn, so closing is timed too.
                QFile file(path + ".plain");
                file.open(QIODevice::WriteOnly);
                file.write(bytes);
            }
        });
}

}  // namespace

BENCHMARK(BM_Flatten20Items)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Wrap20000Characters)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Save1080pCanvas)->Iterations(3)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    // Qt chooses its platform plugin when the application object is made, so this comes first; the
    // font metrics in turn need that object.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication qapp(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
