// The picture browsers' listing and page build, each beside its floor in the same run:
// listing 10,000 picture files in one folder, and 100,000 in 1,000 sub-folders, beside a plain
// std::filesystem walk of the same tree that picks the same names (goals: under 1 s and 5 s);
// building a page of 200 twelve-megapixel JPEGs beside a plain reduced decode of the same files,
// with the time to the first thumbnail and the memory of the page's pictures (goals: under 4 s,
// under 200 ms, under 60 MB). The browsers let the event loop run after every entry and every
// cell; so do these.

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <filesystem>

#include "core/store/picture_encoding.h"
#include "core/store/thumbnails.h"
#include "picture_browser/browser_model.h"
#include "platform/linux/linux_file_system.h"
#include "side_by_side.h"

namespace {

using namespace ovanta;
using namespace ovanta::picture_browser;

// Times the picture browser's FolderWalk and PictureBrowserModel against plain loops over the same
// files. The folder trees are function-local statics, built on first use and kept until the
// process ends, so a filtered run makes just the trees it needs. Each benchmark calls
// application() first, so the event loop has an application to serve, and then fetches its tree
// before handing both sides to timeBesideFloor, which keeps file creation out of the figures.
// QuietHost stands in for the browser window and notes when the first cell is built.
QCoreApplication& application() {
    // QCoreApplication keeps references to argc and argv, so both must live as long as the
    // application does; hence the statics.
    static int argc = 1;
    static char name[] = "picture_browser_bench";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
}

// The files stay empty because the floor judges an entry by its type and name alone. Numbers are
// padded to five digits, so 7 gives "picture 00007.jpg" and text order equals number order.
void makeEmptyFiles(const QString& folder, int count) {
    QDir().mkpath(folder);
    for (int i = 0; i < count; ++i) {
        QFile file(folder + QStringLiteral("/picture %1.jpg").arg(i, 5, 10, QChar(u'0')));
        file.open(QIODevice::WriteOnly);
    }
}

// The directory object is static too: QTemporaryDir deletes its tree on destruction, so a local
// one would leave the returned path pointing at nothing.
const QString& oneFolderTree() {
    static QTemporaryDir dir;
    static const QString folder = [] {
        makeEmptyFiles(dir.path() + QStringLiteral("/one"), 10000);
        return dir.path() + QStringLiteral("/one");
    }();
    return folder;
}

const QString& deepTree() {
    static QTemporaryDir dir;
    static const QString root = [] {
        // 1000 folders, f0000 to f0999, of 100 files each make the 100,000 pictures.
        for (int f = 0; f < 1000; ++f)
            makeEmptyFiles(dir.path() + QStringLiteral("/deep/f%1").arg(f, 4, 10, QChar(u'0')), 100);
        return dir.path() + QStringLiteral("/deep");
    }();
    return root;
}

// Drives the walk to its end, one step at a time, with pending events served after each step that
// reports more to do. A new walker and list per call keep rounds independent.
int walkTree(const QString& folder, bool subFolders) {
    platform::LinuxFileSystem files;
    FolderWalk walk(files, folder, subFolders);
    PictureList list;
    while (walk.step(list)) QCoreApplication::processEvents();
    return int(list.size());
}

int plainWalk(const QString& folder, bool subFolders) {
    namespace fs = std::filesystem;
    int found = 0;
    // Uses the browser's own name test, so both sides pick the same files and the floor also pays
    // for the conversion to QString.
    const auto take = [&](const fs::directory_entry& entry) {
        if (entry.is_regular_file() &&
            isBrowsedPicture(QString::fromStdString(entry.path().filename().string())))
            ++found;
    };
    if (subFolders) {
        for (const auto& entry : fs::recursive_directory_iterator(folder.toStdString())) take(entry);
    } else {
        for (const auto& entry : fs::directory_iterator(folder.toStdString())) take(entry);
    }
    return found;
}

void BM_ListingTenThousandInOneFolder(benchmark::State& state) {
    application();
    const QString& folder = oneFolderTree();
    timeBesideFloor(
        state, [&] { benchmark::DoNotOptimize(walkTree(folder, false)); },
        [&] { benchmark::DoNotOptimize(plainWalk(folder, false)); });
    // Counted by one more walk after the timing, so the check adds nothing to either side.
    state.counters["pictures"] = walkTree(folder, false);
}

void BM_ListingHundredThousandInThousandFolders(benchmark::State& state) {
    application();
    const QString& root = deepTree();
    timeBesideFloor(
        state, [&] { benchmark::DoNotOptimize(walkTree(root, true)); },
        [&] { benchmark::DoNotOptimize(plainWalk(root, true)); });
    state.counters["pictures"] = walkTree(root, true);
}

class QuietHost : public BrowserModelHost {
public:
    QElapsedTimer clock;
    // -1 means that cell 1 has not been built yet; cells count from 1.
    qint64 firstCellNs = -1;
    void letEventsThrough() override { QCoreApplication::processEvents(); }
    void showMessage(const QString&) override {}
    void closeSoon() override {}
    void startPageTimer() override {}
    void pageStarted() override {}
    void cellBuilt(int cell) override {
        // Only the first build of cell 1 is kept; a later rebuild cannot overwrite the time.
        if (cell == 1 && firstCellNs < 0) firstCellNs = clock.nsecsElapsed();
    }
    void showListingNotice(int) override {}
    bool listingNoticeCancelled() override { return false; }
    void closeListingNotice() override {}
    void closeListingNoticeLater() override {}
};

const QString& photoFolder() {
    static QTemporaryDir dir;
    static const QString folder = [] {
        // Encoded once and written 200 times, so the fixture costs a single encode.
        const QByteArray photo = core::encodeJpeg(benchPhoto(4000, 3000), 90);
        for (int i = 0; i < 200; ++i) {
            QFile file(dir.path() + QStringLiteral("/photo %1.jpg").arg(i, 3, 10, QChar(u'0')));
            file.open(QIODevice::WriteOnly);
            file.write(photo);
        }
        return dir.path();
    }();
    return folder;
}

// Reads the process's peak resident memory. A line such as "VmHWM:  123456 kB" loses its
// six-character label, is trimmed and split at the space, giving 123456. The peak covers the whole
// process so far, earlier benchmarks and the floor included. Returns 0 when the file or the line
// is absent.
long peakResidentKb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').value(0).toLong();
    return 0;
}

void BM_PageOfTwoHundredTwelveMegapixelJpegs(benchmark::State& state) {
    application();
    const QString& folder = photoFolder();
    platform::LinuxFileSystem files;
    qint64 firstNs = 0;
    qint64 pageBytes = 0;
    // Counted here because timeBesideFloor also calls each side once before its rounds; firstNs
    // sums over those calls too, so state.iterations() would be the wrong divisor.
    int runs = 0;
    const qint64 ownNs = timeBesideFloor(
        state,
        [&] {
            // Host and model are new in each run, so no thumbnail carries over. The host is
            // declared first and therefore outlives the model that was given it.
            QuietHost host;
            PictureBrowserModel::Opening opening;
            opening.folder = folder;
            PictureBrowserModel model(files, host, opening);
            host.clock.start();
            model.LoadList();
            firstNs += host.firstCellNs;
            ++runs;
            // Reset so that the counter reports one page, not the sum of all runs.
            pageBytes = 0;
            for (int n = 1; n <= model.loadedCells(); ++n) pageBytes += model.cellPicture(n).sizeInBytes();
        },
        [&] {
            for (const QString& name : QDir(folder).entryList(QDir::Files)) {
                QFile file(folder + u'/' + name);
                file.open(QIODevice::ReadOnly);
                QImage image = core::readPictureReduced(file.readAll(), QSize(216, 144));
                benchmark::DoNotOptimize(image.bits());
            }
        });
    state.counters["page_ms"] = double(ownNs) / 1e6 / double(state.iterations());
    state.counters["first_thumbnail_ms"] = double(firstNs) / 1e6 / double(runs);
    state.counters["page_pictures_MB"] = double(pageBytes) / (1024.0 * 1024.0);
    state.counters["peak_rss_MB"] = double(peakResidentKb()) / 1024.0;
}

}  // namespace

BENCHMARK(BM_ListingTenThousandInOneFolder)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListingHundredThousandInThousandFolders)->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PageOfTwoHundredTwelveMegapixelJpegs)->Iterations(2)->Unit(benchmark::kMillisecond);
