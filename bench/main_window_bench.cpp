// The main window on a store written by the store generator (two full sheets of 533 clips and
// 25 slots), each beside a plain read of the same description files in the same run:
//   BM_StartUpToMainWindow: the whole program start (folders, settings, views, the window,
//     the first sheet loaded, laid out and painted) against reading the sheet's and the slots'
//     558 descriptions;
//   BM_SheetSwitch: the view's sheet changed to the other full sheet: loaded and fitted to the
//     cells (switch_ms; goal: at most 1.5 times the plain read of that sheet's and the slots'
//     descriptions, "ratio"), then the repaint it causes, as the event loop does it next
//     (repaint_ms; "ratio_with_repaint" counts both), with a warm and a cold page cache. The
//     grid's repaints and the share of it they covered are counted, so a switch that paints
//     nothing shows. Times are means; ratios the median of each iteration's against the plain
//     read beside it.
// "plain" opens, reads whole and closes each file with POSIX calls and nothing else.

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QPaintEvent>
#include <QTemporaryDir>
#include "bench_files.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <memory>

#include "app/application.h"
#include "core/store/app_state.h"
#include "core/store/clip_store_paths.h"
#include "main_window/edit_window.h"
#include "store_generator.h"

namespace {

using namespace ovanta;

struct Store {
    QTemporaryDir home;
    QString clipData;
    QStringList allFiles;
    bool ok = false;

    Store() {
        const QString root = home.path();
        QDir(root).mkpath(QStringLiteral("run"));
        QFile::setPermissions(root + QStringLiteral("/run"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("HOME", root.toUtf8());
        qputenv("XDG_DATA_HOME", (root + QStringLiteral("/data")).toUtf8());
        qputenv("XDG_CONFIG_HOME", (root + QStringLiteral("/config")).toUtf8());
        qputenv("XDG_RUNTIME_DIR", (root + QStringLiteral("/run")).toUtf8());
        clipData = root + QStringLiteral("/data/Nimbal Software/Tolvane_Data/Clip_Data");
        tools::StoreLayout layout;
        layout.sheets = 2;
        layout.historyInserts = 0;
        QString error;
        if (!home.isValid() || !tools::writeClipStore(clipData, layout, nullptr, &error)) {
            std::fprintf(stderr, "store generator failed: %s\n", qPrintable(error));
            return;
        }
        QDirIterator it(clipData, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) allFiles.append(it.next());
        ok = true;
    }

    // The descriptions a load of the sheet reads: the slots' and the sheet's.
    QStringList descriptions(int sheet) const {
        QStringList paths;
        for (int n = 0; n < core::kSlotCount; ++n)
            paths.append(core::slotFiles(clipData + "/Clips", n).description);
        for (int n = 0; n < core::kSheetCellCount; ++n)
            paths.append(core::cellFiles(clipData + QStringLiteral("/Group%1").arg(sheet), n).description);
        return paths;
    }
};

Store& store() {
    static Store s;
    return s;
}

using ovanta::bench::dropFromPageCache;
using ovanta::bench::plainRead;

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The window painted as it stands, without waiting for the event loop.
void paintNow(main_window::EditWindow& window) {
    benchmark::DoNotOptimize(window.grab());
}

// Runs the repaints that are due, as the event loop does after the switch returns.
void paintPending() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// Counts a widget's paint events and the area they covered.
class PaintCounter : public QObject {
public:
    int paints = 0;
    qint64 area = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints;
            for (const QRect& r : static_cast<QPaintEvent*>(event)->region())
                area += qint64(r.width()) * r.height();
        }
        return QObject::eventFilter(watched, event);
    }
};

int filledCells(const main_window::EditWindow& window) {
    int filled = 0;
    for (const core::CellView& cell : window.sheet().cells) filled += cell.caption.isEmpty() ? 0 : 1;
    return filled;
}

void report(benchmark::State& state, double measured, double plain, int cells) {
    const double iterations = double(state.iterations());
    state.counters["window_ms"] = measured / iterations * 1e3;
    state.counters["plain_ms"] = plain / iterations * 1e3;
    state.counters["ratio"] = plain > 0 ? measured / plain : 0;
    state.counters["cells"] = cells;
}

void BM_StartUpToMainWindow(benchmark::State& state) {
    Store& s = store();
    if (!s.ok) {
        state.SkipWithError("no store");
        return;
    }
    const QStringList descriptions = s.descriptions(0);
    double startSeconds = 0;
    double plainSeconds = 0;
    int cells = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        {
            app::Application program;
            if (program.start() != std::nullopt || !program.editWindow()) {
                state.SkipWithError("the program did not start");
                return;
            }
            paintNow(*program.editWindow());
            const double started = secondsSince(start);
            cells = filledCells(*program.editWindow());
            program.editWindow()->close();
            state.SetIterationTime(started);
            startSeconds += started;
        }
        QApplication::processEvents();

        start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(plainRead(descriptions));
        plainSeconds += secondsSince(start);
    }
    report(state, startSeconds, plainSeconds, cells);
}

BENCHMARK(BM_StartUpToMainWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_SheetSwitch(benchmark::State& state) {
    const bool cold = state.range(0) != 0;
    Store& s = store();
    if (!s.ok) {
        state.SkipWithError("no store");
        return;
    }
    app::Application program;
    if (program.start() != std::nullopt || !program.editWindow()) {
        state.SkipWithError("the program did not start");
        return;
    }
    main_window::EditWindow& window = *program.editWindow();
    paintNow(window);
    paintPending();
    QWidget* grid = window.gridView();
    if (!window.isVisible() || !grid || !grid->isVisible()) {
        state.SkipWithError("the main window is not shown");
        return;
    }
    PaintCounter counter;
    grid->installEventFilter(&counter);
    const QStringList descriptions[] = {s.descriptions(0), s.descriptions(1)};
    int sheet = 0;
    double switchSeconds = 0;
    double plainSeconds = 0;
    int cells = 0;
    double repaintSeconds = 0;
    std::vector<double> ratios;
    std::vector<double> shownRatios;
    for (auto _ : state) {
        sheet = 1 - sheet;
        if (cold) dropFromPageCache(s.allFiles);
        auto start = std::chrono::steady_clock::now();
        window.ChangeSheet(sheet);
        const double switched = secondsSince(start);
        start = std::chrono::steady_clock::now();
        paintPending();
        const double repainted = secondsSince(start);
        cells = filledCells(window);
        if (cold) dropFromPageCache(s.allFiles);
        start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(plainRead(descriptions[sheet]));
        const double plain = secondsSince(start);
        state.SetIterationTime(switched);
        switchSeconds += switched;
        repaintSeconds += repainted;
        plainSeconds += plain;
        if (plain > 0) {
            ratios.push_back(switched / plain);
            shownRatios.push_back((switched + repainted) / plain);
        }
    }
    grid->removeEventFilter(&counter);
    const double iterations = double(state.iterations());
    state.counters["switch_ms"] = switchSeconds / iterations * 1e3;
    state.counters["repaint_ms"] = repaintSeconds / iterations * 1e3;
    state.counters["plain_ms"] = plainSeconds / iterations * 1e3;
    state.counters["ratio"] = ovanta::bench::median(ratios);
    state.counters["ratio_with_repaint"] = ovanta::bench::median(shownRatios);
    state.counters["cells"] = cells;
    state.counters["grid_paints"] = counter.paints / iterations;
    state.counters["grid_painted_share"] =
        double(counter.area) / iterations / (double(grid->width()) * grid->height());
    window.close();
}

BENCHMARK(BM_SheetSwitch)->ArgName("cold")->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    app::prepareQtEnvironment();
    QApplication qapp(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
