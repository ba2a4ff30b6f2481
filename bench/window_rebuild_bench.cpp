// The rebuild of all windows that the display scale's Apply and the program font's OK start
// (Icons.Timer1's work: every window unloaded and the main window made again over its view,
// sheet and preview, at the main monitor's new scale of 1.5), beside the first construction of
// the same windows in the same run: the program's start until its main window is painted.
// Both run offscreen on a store written by the store generator (one full sheet and 25 slots).
// Prints the means and "ratio", rebuild over first construction.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>

#include "app/application.h"
#include "core/session/icons.h"
#include "core/store/app_state.h"
#include "main_window/edit_window.h"
#include "in_process_home.h"

namespace {

using namespace ovanta;

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_RebuildAfterApply(benchmark::State& state) {
    static InProcessHome home;
    if (!home.ok) {
        state.SkipWithError("no store");
        return;
    }
    double first = 0;
    double rebuilt = 0;
    for (auto _ : state) {
        app::Application program;
        auto start = std::chrono::steady_clock::now();
        if (program.start() != std::nullopt || !program.editWindow()) {
            state.SkipWithError("the program did not start");
            return;
        }
        benchmark::DoNotOptimize(program.editWindow()->grab());
        first += secondsSince(start);
        QApplication::processEvents();

        // What Apply leaves: the main monitor at its new scale, then Icons.Timer1's work.
        auto& app = const_cast<core::AppState&>(program.state());
        app.Monitors.setUserScale(app.Views.MainMonitorIndex, false, 1.5);
        start = std::chrono::steady_clock::now();
        program.icons().setRebuilding(true);
        program.icons().rebuildWindows();
        if (!program.editWindow()) {
            state.SkipWithError("the main window was not made again");
            return;
        }
        benchmark::DoNotOptimize(program.editWindow()->grab());
        const double once = secondsSince(start);
        rebuilt += once;
        state.SetIterationTime(once);
        program.editWindow()->close();
        QApplication::processEvents();
    }
    const double n = double(state.iterations());
    state.counters["rebuild_ms"] = rebuilt / n * 1e3;
    state.counters["first_ms"] = first / n * 1e3;
    state.counters["ratio"] = first > 0 ? rebuilt / first : 0;
}

BENCHMARK(BM_RebuildAfterApply)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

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
