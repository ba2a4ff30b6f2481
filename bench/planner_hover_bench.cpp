// The hover over a day of the year planner whose entry is long, on the real file system: the
// preview's text read and put into the preview window (PlannerPreview::ShowDay), and the window
// laid out and painted, for current-form entries of 10 MB and 40 MB in short lines and of 1 MB
// in one line. Its floor, measured beside it in every round: the same hover over a day whose
// entry is one short line. Prints the worst round and the median of each with their ratio.
// Goal: every hover within 100 ms, so the preview shows within its own delay plus 100 ms;
// "met" only when the worst of all rounds is within it.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "core/look/look_environment.h"
#include "core/store/app_state.h"
#include "core/store/settings_store.h"
#include "main_window/preview_window.h"
#include "platform/linux/linux_platform.h"
#include "side_by_side.h"
#include "year_planner/planner_entry.h"
#include "year_planner/planner_preview.h"

namespace {

using namespace ovanta;
using namespace ovanta::year_planner;

constexpr double kGoalMs = 100;

// The planner as the preview sees it: wide, under the pointer.
class BenchPlanner : public PlannerPreviewHost {
public:
    std::optional<PlannerPreviewFrame> previewFrame(QPoint) override {
        return PlannerPreviewFrame{
            core::TwipsBox{4500, 2250, 9 * 2670, 15000}, 9 * 2670, 2220, 810, 60, true, false};
    }
};

QString lines(qsizetype chars) {
    QString text;
    text.reserve(chars);
    for (int line = 0; text.size() < chars; ++line)
        text += QStringLiteral("Line %1 of a long planner entry, with some words in it.\r\n").arg(line, 7);
    text.truncate(chars);
    return text;
}

QString oneLine(qsizetype chars) {
    QString text;
    text.reserve(chars);
    for (int word = 0; text.size() < chars; ++word) text += QStringLiteral("word%1 ").arg(word, 6);
    text.truncate(chars);
    return text;
}

struct Rig {
    QTemporaryDir home;
    std::unique_ptr<platform::LinuxPlatform> linux = platform::makeLinuxPlatform();
    core::AppState state;
    core::LookEnvironment look{
        {linux->platform().messageBox, linux->platform().sound, linux->platform().textMeasure},
        state.Settings.Record,
        state.Monitors,
        QString()};
    QString folder = home.path() + QStringLiteral("/Group97/");
    QString picked;
    BenchPlanner planner;
    std::unique_ptr<PlannerPreview> preview;

    Rig() {
        state.Settings.Record = core::loadSettingsBytes({}).state.Record;
        state.Monitors.RebuildMonitorTable({{1, QRect(0, 0, 1920, 1080), true, 1.0}});
        state.Views.CurrentView.Viewer = 1;
        look.pointerPosition = [] { return QPoint(1400, 500); };
        look.leftButtonDown = [] { return false; };
        QDir().mkpath(folder);
        preview = std::make_unique<PlannerPreview>(PlannerPreviewParts{
            state, look, linux->platform().files, linux->platform().clock, picked, planner});
    }

    DayFiles write(const QString& tag, const QString& text) {
        QFile file(folder + tag);
        file.open(QIODevice::WriteOnly);
        file.write(plannerEntryBytes(text, u"Entry", 0xC0FFC0));
        return SetFileNames(folder, tag);
    }

    // One hover: the text shown and the window painted.
    void hover(const DayFiles& day) {
        preview->DayHovered();
        preview->ShowDay(day);
        main_window::Viewer& viewer = *preview->window();
        viewer.repaint();
        QApplication::processEvents();
        benchmark::DoNotOptimize(viewer.grab().size());
    }
};

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

struct Figures {
    std::vector<double> ownMs;
    std::vector<double> floorMs;
};
std::map<std::string, Figures> figures;

void hoverBesideFloor(benchmark::State& state, const std::string& name, const QString& text) {
    Rig rig;
    const DayFiles longDay = rig.write(QStringLiteral("5_3_2024"), text);
    const DayFiles shortDay = rig.write(QStringLiteral("6_3_2024"), QStringLiteral("Dentist at ten"));
    Figures& f = figures[name];
    // Both once before the rounds, as timeBesideFloor does: the process's first text pays for
    // its fonts. Then the two days alternate, so each hover reads its day's file anew.
    rig.hover(longDay);
    rig.hover(shortDay);
    for (auto _ : state) {
        f.ownMs.push_back(double(timedNs([&] { rig.hover(longDay); })) / 1e6);
        f.floorMs.push_back(double(timedNs([&] { rig.hover(shortDay); })) / 1e6);
    }
    state.counters["worst_ms"] = *std::max_element(f.ownMs.begin(), f.ownMs.end());
    state.counters["ratio_to_floor"] = median(f.ownMs) / median(f.floorMs);
}

void BM_Hover10MBOfLines(benchmark::State& state) {
    hoverBesideFloor(state, "10 MB in short lines", lines(5 * 1024 * 1024));
}
BENCHMARK(BM_Hover10MBOfLines)->Iterations(20)->Unit(benchmark::kMillisecond);

void BM_Hover40MBOfLines(benchmark::State& state) {
    hoverBesideFloor(state, "40 MB in short lines", lines(20 * 1024 * 1024));
}
BENCHMARK(BM_Hover40MBOfLines)->Iterations(20)->Unit(benchmark::kMillisecond);

void BM_Hover1MBInOneLine(benchmark::State& state) {
    hoverBesideFloor(state, "1 MB in one line", oneLine(512 * 1024));
}
BENCHMARK(BM_Hover1MBInOneLine)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("\n");
    for (const auto& [name, f] : figures) {
        if (f.ownMs.empty()) continue;
        const double worst = *std::max_element(f.ownMs.begin(), f.ownMs.end());
        std::printf(
            "hover over %s, %zu rounds: worst %.1f ms, median %.1f ms; floor (one short line) median %.1f "
            "ms, "
            "ratio %.2f; goal every round within %.0f ms: %s\n",
            name.c_str(), f.ownMs.size(), worst, median(f.ownMs), median(f.floorMs),
            median(f.ownMs) / median(f.floorMs), kGoalMs, worst <= kGoalMs ? "met" : "NOT met");
    }
    return 0;
}
