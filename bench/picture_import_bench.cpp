// The import of pictures as clips beside its floor in the same run: 500 generated 5-megapixel
// JPEGs imported into an empty sheet beside a plain byte copy of the same files (goal: the whole
// import under 60 s), with the longest stretch between two looks at "Stop" (goal: under 200 ms).

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>

#include "core/store/picture_encoding.h"
#include "null_main_window.h"
#include "picture_browser/picture_import.h"
#include "picture_browser/picture_listing.h"
#include "platform/linux/linux_file_system.h"
#include "side_by_side.h"

namespace {

using namespace ovanta;
using namespace ovanta::picture_browser;

// Times PictureImport over a folder of generated photos against QFile::copy of the same files. The
// photo folder is built once, before timing; each run of either side then fills its own temporary
// sheet folder. EmptySheet and TimingHost supply what the import asks of its surroundings, and
// TimingHost also measures how long the import goes between calls to letEventsThrough.
QCoreApplication& application() {
    static int argc = 1;
    static char name[] = "picture_import_bench";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
}

const QString& photoFolder() {
    static QTemporaryDir dir;
    static const QString folder = [] {
        // 2736 x 1824 is 4,990,464 pixels, the 5 megapixels of the goal. One encode serves all 500
        // files.
        const QByteArray photo = core::encodeJpeg(benchPhoto(2736, 1824), 90);
        for (int i = 0; i < 500; ++i) {
            QFile file(dir.path() + QStringLiteral("/photo %1.jpg").arg(i, 3, 10, QChar(u'0')));
            file.open(QIODevice::WriteOnly);
            file.write(photo);
        }
        return dir.path();
    }();
    return folder;
}

// Gives the same answers for any cell: no caption, one colour, sheet 0 and no picture editor open.
class EmptySheet : public BrowsedCells {
public:
    QString caption(int) override { return {}; }
    qint32 colour(int) override { return 0xFFFFFF; }
    int sheet() override { return 0; }
    bool pictureEditorOpen() override { return false; }
};

// Times the stretches between two looks at "Stop".
class TimingHost : public ImportHost {
public:
    QElapsedTimer since;
    qint64 longestNs = 0;
    // The first call has no earlier look to measure from and just starts the clock; each later one
    // records its gap and restarts it. Calls at 0, 120 and 150 ms give gaps of 120 and 30, so 120
    // is kept.
    void letEventsThrough() override {
        if (since.isValid()) longestNs = std::max(longestNs, since.nsecsElapsed());
        since.start();
    }
    void showPreview(const QImage&) override {}
    void showCount(const QString&) override {}
    void showMessage(const QString&) override {}
    void LoadSheet() override {}
};

void BM_ImportFiveHundredFiveMegapixelJpegs(benchmark::State& state) {
    application();
    const QString& folder = photoFolder();
    platform::LinuxFileSystem files;
    bench::NullMainWindow mainWindow;
    EmptySheet cells;
    qint64 longestNs = 0;
    int imported = 0;
    const qint64 ownNs = timeBesideFloor(
        state,
        [&] {
            // A new folder per run keeps the sheet empty at the start. It is deleted as the lambda
            // returns, on both sides alike.
            QTemporaryDir sheet;
            TimingHost host;
            PictureImport importing(files, host, mainWindow, sheet.path(), cells, QSize(200, 150));
            importing.countFolder(folder);
            // Forgets any look made while counting, so the first look inside importFiles starts a
            // fresh measurement.
            host.since.invalidate();
            imported = importing.importFiles({});
            // The host lasts for one run, so the maximum over all runs is gathered here.
            longestNs = std::max(longestNs, host.longestNs);
        },
        [&] {
            QTemporaryDir sheet;
            int cell = 0;
            // Copies become Group.0 to Group.499 in name order. QFile::copy refuses to overwrite,
            // so the target folder has to be new each time.
            for (const QString& name : QDir(folder).entryList(QDir::Files, QDir::Name))
                QFile::copy(folder + u'/' + name, sheet.path() + QStringLiteral("/Group.%1").arg(cell++));
        });
    state.counters["import_s"] = double(ownNs) / 1e9 / double(state.iterations());
    state.counters["imported"] = imported;
    state.counters["longest_between_stop_looks_ms"] = double(longestNs) / 1e6;
}

}  // namespace

BENCHMARK(BM_ImportFiveHundredFiveMegapixelJpegs)->Iterations(1)->Unit(benchmark::kMillisecond);
