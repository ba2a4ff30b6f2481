// Loading a full sheet (533 cells and 25 slots) from a store written by the store generator,
// beside a plain read of the same description files in the same run, with a warm and a cold
// page cache. Reports both times (means), their ratio (the median of each iteration's, as
// ratio_to_floor; goal with a warm cache, as a sheet switch reads: at most 1.1) and how often each cell's
// description was opened (goal: exactly once; content files never).
//
// Two plain reads: "plain" opens, reads whole and closes each file with POSIX calls and
// nothing else; "layer" reads each whole through the program's file layer (FileSystem::
// readFile), the least any reader in the program pays.
//
// Cold: the store's files are dropped from the page cache (POSIX_FADV_DONTNEED) before each
// timed part. Directory entries and inodes stay cached, so "cold" is the file data only.
//
// Rings: "remembered" loads as the main window does, keeping the rings' positions between
// loads while their folders are unchanged (the usual case: a load that does not follow a
// capture); "afresh" finds them again from the full history ring at every load, as after a
// capture. The store is left to settle (its folders' times over two seconds old) first.

#include <QDirIterator>
#include <QHash>
#include <QTemporaryDir>
#include <QThread>
#include "bench_files.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>

#include "core/store/clip_store_paths.h"
#include "core/store/sheet_loader.h"
#include "platform/linux/linux_file_system.h"
#include "store_generator.h"

namespace {

using namespace ovanta;
using platform::FileError;
using platform::FileResult;

// Counts the opens of each file; everything goes straight through.
class CountingFileSystem : public platform::FileSystem {
public:
    explicit CountingFileSystem(platform::FileSystem& inner) : inner_(inner) {}

    QHash<QString, int> opens;

    FileResult<QByteArray> readFile(const QString& path) override {
        ++opens[path];
        return inner_.readFile(path);
    }
    FileResult<QByteArray> readAt(const QString& path, qint64 offset, qint64 maxBytes) override {
        ++opens[path];
        return inner_.readAt(path, offset, maxBytes);
    }
    FileError writeFileAtomic(const QString& path, const QByteArray& data) override {
        ++opens[path];
        return inner_.writeFileAtomic(path, data);
    }
    FileError appendFile(const QString& path, const QByteArray& data) override {
        ++opens[path];
        return inner_.appendFile(path, data);
    }
    FileError writeAt(const QString& path, qint64 offset, const QByteArray& data) override {
        ++opens[path];
        return inner_.writeAt(path, offset, data);
    }
    bool exists(const QString& path) override { return inner_.exists(path); }
    bool isFolder(const QString& path) override { return inner_.isFolder(path); }
    FileResult<qint64> fileSize(const QString& path) override { return inner_.fileSize(path); }
    FileError removeFile(const QString& path) override { return inner_.removeFile(path); }
    FileError moveFile(const QString& from, const QString& to, platform::IfTargetExists ifExists) override {
        ++opens[from];
        return inner_.moveFile(from, to, ifExists);
    }
    FileError copyFile(const QString& from, const QString& to) override {
        ++opens[from];
        return inner_.copyFile(from, to);
    }
    FileResult<QList<platform::FolderEntry>> listFolder(const QString& folder, const QString& pattern,
                                                        platform::ListFilter filter) override {
        return inner_.listFolder(folder, pattern, filter);
    }
    FileError makeFolder(const QString& path, platform::FolderAccess access) override {
        return inner_.makeFolder(path, access);
    }
    FileError makeFolderPath(const QString& path, platform::FolderAccess access) override {
        return inner_.makeFolderPath(path, access);
    }
    FileError removeFolder(const QString& path) override { return inner_.removeFolder(path); }
    FileError testWrite(const QString& path) override { return inner_.testWrite(path); }
    FileResult<bool> isReadOnly(const QString& path) override { return inner_.isReadOnly(path); }
    FileError setReadOnly(const QString& path, bool readOnly) override {
        return inner_.setReadOnly(path, readOnly);
    }
    FileResult<qint64> freeSpace(const QString& path) override { return inner_.freeSpace(path); }

private:
    platform::FileSystem& inner_;
};

// One generated store for the whole run: a full sheet 0, 25 slots and a full history ring.
struct Store {
    QTemporaryDir dir;
    core::StoreRoots roots;
    QStringList descriptions;  // of sheet 0 and the slots, in the order a load reads them
    QStringList contents;
    QStringList allFiles;
    bool ok = false;

    Store() {
        roots.DataFolder = dir.path() + "/Tolvane_Data";
        roots.ClipDataFolder = roots.DataFolder + "/Clip_Data";
        tools::StoreLayout layout;
        layout.sheets = 1;
        QString error;
        if (!dir.isValid() || !tools::writeClipStore(roots.ClipDataFolder, layout, nullptr, &error)) {
            std::fprintf(stderr, "store generator failed: %s\n", qPrintable(error));
            return;
        }
        const QString clips = roots.ClipDataFolder + "/Clips";
        const QString sheet = roots.ClipDataFolder + "/Group0";
        for (int n = 0; n < core::kSlotCount; ++n) {
            descriptions.append(core::slotFiles(clips, n).description);
            contents.append(core::slotFiles(clips, n).data);
        }
        for (int n = 0; n < core::kSheetCellCount; ++n) {
            descriptions.append(core::cellFiles(sheet, n).description);
            contents.append(core::cellFiles(sheet, n).data);
        }
        QDirIterator it(dir.path(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) allFiles.append(it.next());
        // Until the ring folders' last change is old enough to be trusted.
        platform::LinuxFileSystem files;
        for (const QString& ring : {roots.ClipDataFolder + "/Group98", roots.ClipDataFolder + "/Group99"}) {
            files.makeFolderPath(ring, platform::FolderAccess::Default);
            while (!files.folderStamp(ring).value.settled) QThread::msleep(100);
        }
        ok = true;
    }
};

Store& store() {
    static Store s;
    return s;
}

using ovanta::bench::dropFromPageCache;
using ovanta::bench::plainRead;

qint64 layerRead(platform::FileSystem& files, const QStringList& paths) {
    qint64 total = 0;
    for (const QString& path : paths) total += files.readFile(path).value.size();
    return total;
}

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_LoadSheet(benchmark::State& state) {
    const bool cold = state.range(0) != 0;
    const bool remembered = state.range(1) != 0;
    Store& s = store();
    if (!s.ok) {
        state.SkipWithError("no store");
        return;
    }
    platform::LinuxFileSystem linuxFiles;
    CountingFileSystem files(linuxFiles);
    core::SheetLoadRequest request;
    request.sheet = 0;
    request.roots = s.roots;
    core::RingPositionMemory memory;
    if (remembered) request.ringMemory = &memory;

    std::vector<double> ratios;
    std::vector<double> layerRatios;
    double loadSeconds = 0;
    double plainSeconds = 0;
    double layerSeconds = 0;
    int loadedCells = 0;
    for (auto _ : state) {
        if (cold) dropFromPageCache(s.allFiles);
        auto start = std::chrono::steady_clock::now();
        const core::SheetModel model = core::LoadSheet(linuxFiles, request);
        const double load = secondsSince(start);
        benchmark::DoNotOptimize(model.cells.data());
        loadedCells = model.LastSlotIndex + 1;
        for (const core::CellView& cell : model.cells) loadedCells += cell.caption.isEmpty() ? 0 : 1;

        if (cold) dropFromPageCache(s.allFiles);
        start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(plainRead(s.descriptions));
        const double plain = secondsSince(start);

        if (cold) dropFromPageCache(s.allFiles);
        start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(layerRead(linuxFiles, s.descriptions));
        const double layer = secondsSince(start);

        state.SetIterationTime(load);
        loadSeconds += load;
        plainSeconds += plain;
        layerSeconds += layer;
        if (plain > 0) ratios.push_back(load / plain);
        if (layer > 0) layerRatios.push_back(load / layer);
    }

    // The opens are counted in one more load, outside the timing.
    files.opens.clear();
    core::LoadSheet(files, request);
    int descriptionOpens = 0;
    int mostOpens = 0;
    for (const QString& path : s.descriptions) {
        descriptionOpens += files.opens.value(path);
        mostOpens = qMax(mostOpens, files.opens.value(path));
    }
    int contentOpens = 0;
    for (const QString& path : s.contents) contentOpens += files.opens.value(path);

    const double iterations = double(state.iterations());
    state.counters["load_ms"] = loadSeconds / iterations * 1e3;
    state.counters["plain_ms"] = plainSeconds / iterations * 1e3;
    state.counters["layer_ms"] = layerSeconds / iterations * 1e3;
    state.counters["ratio_to_floor"] = ovanta::bench::median(ratios);
    state.counters["ratio_layer"] = ovanta::bench::median(layerRatios);
    state.counters["cells"] = loadedCells;
    state.counters["opens_per_cell"] = loadedCells > 0 ? double(descriptionOpens) / loadedCells : 0;
    state.counters["max_opens_per_file"] = mostOpens;
    state.counters["content_opens"] = contentOpens;
}

BENCHMARK(BM_LoadSheet)
    ->ArgNames({"cold", "rings_remembered"})
    ->Args({0, 1})
    ->Args({0, 0})
    ->Args({1, 1})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
