// The year planner over a real "Group97" with an entry for every day of 2024: YP.DrawYear (the
// year laid out and each day's entry found and read, every-year file first) beside a plain read
// of the same 366 files; and one full repaint of the grid at 1920 x 1080 offscreen beside a plain
// fill of the same image; and a find of a word that no entry holds (every caption compared, every
// entry read and searched) beside a plain read and search of the same files; and the hover
// preview's text at a move within one day (its file read once and kept) beside a plain read of
// that day's file at every move. Prints the ratios.
// Goals: DrawYear under 150 ms, a repaint under 16 ms, the find under 100 ms, no read within a day.

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include "bench_files.h"
#include "core/store/app_state.h"
#include "core/store/file_layer.h"
#include "null_main_window.h"
#include "platform/linux/linux_platform.h"
#include "side_by_side.h"
#include "year_planner/day_entries.h"
#include "year_planner/planner_days.h"
#include "year_planner/planner_entry.h"
#include "year_planner/planner_find.h"
#include "year_planner/planner_preview.h"
#include "year_planner/yp_window.h"

namespace {

using namespace ovanta;
using namespace ovanta::year_planner;

struct Rig {
    QTemporaryDir home;
    std::unique_ptr<platform::LinuxPlatform> linux = platform::makeLinuxPlatform();
    core::AppState state;
    core::FileLayer layer{linux->platform(), state};
    QString folder = home.path() + QStringLiteral("/Group97/");
    bench::NullMainWindow cells;
    PlannerDays days{layer, cells};
    QStringList files;

    Rig() {
        QDir().mkpath(folder);
        const YearGrid grid(2024, RowAlign::ByWeekday);
        for (const DayCell& day : grid.cells()) {
            // A third of the days hold an every-year entry, the rest a this-year one.
            const QString name = day.DayIndex % 3 == 0 ? everyYearName(day.Tag) : day.Tag;
            const QString path = folder + name;
            QFile file(path);
            file.open(QIODevice::WriteOnly);
            file.write(plannerEntryBytes(QStringLiteral("Meeting about the plan\r\nRoom 4, bring notes."),
                                         QStringLiteral("Meeting %1").arg(day.Tag), 0xC0FFC0 + day.DayIndex));
            files << path;
        }
    }
};

double drawMs = 0;
double drawRatio = 0;
double paintMs = 0;
double paintRatio = 0;
double findMs = 0;
double findRatio = 0;

void BM_DrawYear(benchmark::State& state) {
    Rig rig;
    const qint64 ns = timeBesideFloor(
        state, [&] { rig.days.DrawYear(2024, RowAlign::ByWeekday, rig.folder); },
        [&] { benchmark::DoNotOptimize(bench::plainRead(rig.files)); });
    drawMs = double(ns) / 1e6 / double(state.iterations());
    drawRatio = state.counters["ratio_to_floor"];
}
BENCHMARK(BM_DrawYear)->Iterations(20)->Unit(benchmark::kMillisecond);

void BM_GridRepaint(benchmark::State& state) {
    Rig rig;
    rig.days.DrawYear(2024, RowAlign::ByWeekday, rig.folder);
    QImage image(1920, 1080, QImage::Format_RGB32);
    GridPicture picture;
    picture.days = &rig.days;
    picture.pitch = GridPitch::at(1.0);
    const qint64 ns = timeBesideFloor(
        state,
        [&] {
            QPainter painter(&image);
            paintDayGrid(painter, picture, image.size());
        },
        [&] {
            QPainter painter(&image);
            painter.fillRect(image.rect(), Qt::white);
        });
    paintMs = double(ns) / 1e6 / double(state.iterations());
    paintRatio = state.counters["ratio_to_floor"];
}
BENCHMARK(BM_GridRepaint)->Iterations(50)->Unit(benchmark::kMillisecond);

void BM_FindNothing(benchmark::State& state) {
    Rig rig;
    rig.days.DrawYear(2024, RowAlign::ByWeekday, rig.folder);
    DayEntries entries(rig.layer, rig.folder);
    const QString word = QStringLiteral("Zebra");
    const QByteArray wordBytes(reinterpret_cast<const char*>(word.toUpper().utf16()), word.size() * 2);
    const qint64 ns = timeBesideFloor(
        state,
        [&] {
            FindState find;
            benchmark::DoNotOptimize(findDay(rig.days, entries, word, find));
        },
        [&] {
            int found = 0;
            for (const QString& path : rig.files) {
                QFile file(path);
                if (file.open(QIODevice::ReadOnly)) found += file.readAll().contains(wordBytes) ? 1 : 0;
            }
            benchmark::DoNotOptimize(found);
        });
    findMs = double(ns) / 1e6 / double(state.iterations());
    findRatio = state.counters["ratio_to_floor"];
}
BENCHMARK(BM_FindNothing)->Iterations(20)->Unit(benchmark::kMillisecond);

double hoverUs = 0;
double hoverRatio = 0;

void BM_HoverWithinOneDay(benchmark::State& state) {
    Rig rig;
    const YearGrid grid(2024, RowAlign::ByWeekday);
    const DayFiles day = SetFileNames(rig.folder, grid.cell(grid.cellOfTag(QStringLiteral("5_3_2024"))).Tag);
    DayPreviewText text(rig.linux->platform().files);
    const QString path = QFile::exists(day.EveryYearPath) ? day.EveryYearPath : day.ThisYearPath;
    const qint64 ns = timeBesideFloor(
        state, [&] { benchmark::DoNotOptimize(text.textFor(day)); },
        [&] { benchmark::DoNotOptimize(bench::plainRead(QStringList{path})); });
    hoverUs = double(ns) / 1e3 / double(state.iterations());
    hoverRatio = state.counters["ratio_to_floor"];
}
BENCHMARK(BM_HoverWithinOneDay)->Iterations(2000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf(
        "\nDrawYear with 366 entries: %.2f ms (goal under 150), %.1f times a plain read of the files\n",
        drawMs, drawRatio);
    std::printf(
        "grid repaint at 1920 x 1080: %.2f ms (goal under 16), %.1f times a plain fill of the image\n",
        paintMs, paintRatio);
    std::printf(
        "find over 366 entries without the word: %.2f ms (goal under 100), %.1f times a plain read "
        "and search of the files\n",
        findMs, findRatio);
    std::printf(
        "preview text at a move within one day: %.1f us (no read after the first), %.2f times a plain "
        "read of the day's file\n",
        hoverUs, hoverRatio);
    return 0;
}
