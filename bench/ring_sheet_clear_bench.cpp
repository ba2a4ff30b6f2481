// Clearing the history sheet: 1,600 clip files (800 clips, each a content and a description
// file) deleted by ClearRingSheet through the program's file system, which lists the folder once
// and takes the sheet's floating columns along. Beside it, in the same run: the same files
// deleted plainly, one unlink each from a list made before the clock starts. Reports both times
// and the ratio clearing / plain deletion.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>

#include <unistd.h>

#include "core/store/clip_store_paths.h"
#include "core/store/ring_sheet_clearing.h"
#include "core/store/store_folders.h"
#include "platform/linux/linux_file_system.h"

namespace {

using namespace ovanta;
using Clock = std::chrono::steady_clock;

constexpr int kClips = 800;

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The history folder of 1,600 files; their paths.
QStringList writeHistory(const QString& folder) {
    QDir().mkpath(folder);
    QStringList paths;
    const QByteArray content(2048, 'c');
    const QByteArray description(256, 'd');
    for (int cell = 0; cell < kClips; ++cell) {
        for (const auto& [part, bytes] : {std::pair{core::ClipPart::Data, content},
                                          std::pair{core::ClipPart::Description, description}}) {
            const QString path = core::joinPath(folder, core::cellFileName(cell, part));
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly)) return {};
            file.write(bytes);
            paths.append(path);
        }
    }
    return paths;
}

void BM_ClearHistorySheet(benchmark::State& state) {
    double clearing = 0, plain = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        const core::StoreFolders folders =
            core::StoreFolders::under(dir.path() + QStringLiteral("/data"), dir.path() + QStringLiteral("/data/Clip_Data"));
        const QString history = folders.clips.sheetFolder(core::kHistorySheet);
        QDir().mkpath(folders.listsFolder);
        QDir().mkpath(folders.listIniFolder);
        if (writeHistory(history).size() != 2 * kClips) {
            state.SkipWithError("the history sheet could not be written");
            return;
        }
        platform::LinuxFileSystem files;
        state.ResumeTiming();

        auto start = Clock::now();
        const core::FileFault fault = core::ClearRingSheet(files, folders, core::kHistorySheet);
        clearing += secondsSince(start);
        if (!fault.ok() || !QDir(history).isEmpty()) {
            state.SkipWithError("the history sheet was not cleared");
            return;
        }

        // The floor: the same files deleted one by one.
        state.PauseTiming();
        const QStringList paths = writeHistory(history);
        state.ResumeTiming();
        start = Clock::now();
        for (const QString& path : paths) ::unlink(QFile::encodeName(path).constData());
        plain += secondsSince(start);
    }
    const double runs = double(state.iterations());
    state.counters["clip_files"] = 2 * kClips;
    state.counters["clearing_ms"] = 1000 * clearing / runs;
    state.counters["plain_delete_ms"] = 1000 * plain / runs;
    state.counters["ratio"] = clearing / plain;
}
BENCHMARK(BM_ClearHistorySheet)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
