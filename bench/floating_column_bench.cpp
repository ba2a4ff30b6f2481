// The floating column's reload: the 62 cells' descriptions read as List.ReloadList reads them
// (existence, trailer, colour check), beside a plain read of the same 62 files, in one run; it
// prints both times and their ratio. The goal is well under 30 ms for the reload.

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

#include "bench_files.h"
#include "core/formats/clip_description.h"
#include "main_window/floating_column_cells.h"
#include "platform/linux/linux_file_system.h"

namespace {

using namespace ovanta;

struct FullColumn {
    QTemporaryDir dir;
    QStringList thumbs;
    bool ok = false;

    // ok ends true only if every file was opened and written; after the first failure the && skips
    // all further file work. Each turn's files close as it ends, so their buffers are flushed
    // before any timing starts.
    FullColumn() {
        if (!dir.isValid()) return;
        ok = true;
        for (int k = 0; k < core::kColumnCells; ++k) {
            const QString name = QStringLiteral("Column clip number %1 with a longer name").arg(k);
            QFile data(dir.filePath(QStringLiteral("Group.%1").arg(k)));
            QFile thumb(dir.filePath(QStringLiteral("Thumb.%1").arg(k)));
            ok = ok && data.open(QIODevice::WriteOnly) && data.write(QByteArray(2000, 'x')) > 0;
            ok = ok && thumb.open(QIODevice::WriteOnly) &&
                 thumb.write(core::textClipDescription(name, {}, name, 0x80FF80)) > 0;
            thumbs.append(thumb.fileName());
        }
    }
};

void BM_ColumnReloadBesidePlainRead(benchmark::State& state) {
    // Static, so the files are made once even if the library calls this function again, and the
    // folder lasts until the program ends.
    static FullColumn column;
    if (!column.ok) {
        state.SkipWithError("no column");
        return;
    }
    platform::LinuxFileSystem files;
    qint64 reloadNs = 0, plainNs = 0, rounds = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        const main_window::ColumnCells cells = main_window::readColumnCells(files, column.dir.path());
        reloadNs += timer.nsecsElapsed();
        // This falls outside both timed stretches: the clock has been read and is restarted next.
        benchmark::DoNotOptimize(cells);
        timer.restart();
        benchmark::DoNotOptimize(bench::plainRead(column.thumbs));
        plainNs += timer.nsecsElapsed();
        ++rounds;
    }
    // Without a finished round there is nothing to average, and the divisions below would be by
    // zero.
    if (rounds == 0) return;
    // Nanoseconds summed over the rounds become milliseconds per round: 400,000,000 ns over 200
    // rounds is 2 ms.
    const double reloadMs = reloadNs / 1e6 / rounds;
    const double plainMs = plainNs / 1e6 / rounds;
    state.counters["reload_ms"] = reloadMs;
    state.counters["plain_ms"] = plainMs;
    // A plain time of 0 gives a ratio of 0 instead of a division by zero.
    state.counters["ratio"] = plainMs > 0 ? reloadMs / plainMs : 0;
    std::printf("reload of 62 cells %.3f ms, plain read of 62 descriptions %.3f ms, ratio %.2f\n", reloadMs,
                plainMs, plainMs > 0 ? reloadMs / plainMs : 0.0);
}
BENCHMARK(BM_ColumnReloadBesidePlainRead)->Iterations(200)->Unit(benchmark::kMillisecond);

}  // namespace
