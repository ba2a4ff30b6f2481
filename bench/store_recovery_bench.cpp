// The recovery that every start runs, on a full store with nothing to set right (20 sheets,
// 11,218 clips), beside the least it can cost: the kernel's listing of the same folders' names
// (getdents64, nothing decoded). Prints both means and their ratio.

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

#include "bench_files.h"
#include "core/store/clip_store_layout.h"
#include "core/store/store_recovery.h"
#include "platform/linux/linux_file_system.h"
#include "store_generator.h"

namespace {

using namespace ovanta;

// Times two walks over one generated store and compares them. Both benchmarks take the store from
// the same shared instance, one for its roots and the other for its folder list, so they read the
// same files. The reporter picks each mean out of the finished runs, and main prints the ratio
// once both are known.
struct Store {
    QTemporaryDir dir;
    core::StoreRoots roots;
    QStringList folders;

    Store() {
        roots = {dir.path(), dir.filePath("Clip_Data"), false};
        QString error;
        if (!tools::writeClipStore(roots.ClipDataFolder, tools::StoreLayout{}, nullptr, &error))
            std::fprintf(stderr, "store: %s\n", qPrintable(error));
        const core::ClipFolders clipFolders = core::clipFoldersFor(roots);
        folders = {clipFolders.deletedFolder, clipFolders.historyFolder, clipFolders.clipsFolder};
        // The bound is inclusive, so the macro sheet's folder is listed too.
        for (int sheet = 0; sheet <= core::kMacroSheet; ++sheet)
            folders.append(clipFolders.sheetFolder(sheet));
    }
};

Store& store() {
    // Built on the first call, by whichever benchmark runs first, and kept until exit, when
    // QTemporaryDir removes the folder.
    static Store one;
    return one;
}

void BM_RecoverWholeStore(benchmark::State& state) {
    platform::LinuxFileSystem files;
    // Fetching the roots here keeps the writing of the store out of the timed loop.
    const core::StoreRoots& roots = store().roots;
    for (auto _ : state) {
        const core::RecoveryReport report =
            core::StoreRecovery(files, roots, QStringLiteral("Ovanta"), true).Recover();
        // A pass that repaired something did other work than the one measured, so its time is
        // dropped.
        if (report.changedAnything()) state.SkipWithError("the store needed repairs");
    }
}

void BM_KernelListingAlone(benchmark::State& state) {
    const QStringList folders = store().folders;  // the store is made before the clock runs
    for (auto _ : state) benchmark::DoNotOptimize(bench::kernelListing(folders));
}

// Wall time also counts waiting on the disk, which CPU time would miss.
BENCHMARK(BM_RecoverWholeStore)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_KernelListingAlone)->Unit(benchmark::kMillisecond)->UseRealTime();

class SummaryReporter : public benchmark::ConsoleReporter {
public:
    double recover = 0;
    double listing = 0;

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.iterations <= 0) continue;
            // Accumulated time is in seconds for all iterations: 0.5 s over 100 gives 0.005,
            // printed as 5.00 ms.
            const double mean = run.real_accumulated_time / double(run.iterations);
            // Matched by prefix because UseRealTime adds "/real_time" to the name.
            if (run.benchmark_name().starts_with("BM_RecoverWholeStore")) recover = mean;
            if (run.benchmark_name().starts_with("BM_KernelListingAlone")) listing = mean;
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    // A benchmark filtered out on the command line leaves its mean at 0; this also avoids dividing
    // by zero.
    if (reporter.recover > 0 && reporter.listing > 0)
        std::printf("\nrecovery of a whole store %8.2f ms   kernel's listing alone %8.2f ms   ratio %5.2f\n",
                    reporter.recover * 1000, reporter.listing * 1000, reporter.recover / reporter.listing);
    return 0;
}
