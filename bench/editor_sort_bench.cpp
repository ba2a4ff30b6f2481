// The editor's "Sort  A to  Z" on 100,000 lines beside a plain std::sort of the same lines with
// a case-insensitive comparison, in one run; prints the ratio. Goal: within 3 times.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStringList>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <random>

#include "text_editor/line_sort.h"

namespace {

using namespace ovanta;

constexpr int kLines = 100'000;
// Both times are overwritten in each iteration, so the counters and the printed ratio describe the
// last one, not a mean.
double g_sortMs = 0;
double g_plainMs = 0;

// The fixed seed gives the same lines on every run, which keeps results comparable.
QStringList randomLines() {
    std::mt19937 random(42);
    std::uniform_int_distribution<int> letter(0, 51);
    std::uniform_int_distribution<int> length(5, 40);
    QStringList lines;
    lines.reserve(kLines);
    for (int i = 0; i < kLines; ++i) {
        QString line;
        for (int n = length(random); n > 0; --n) {
            const int c = letter(random);
            // Maps 0..25 to a..z and 26..51 to A..Z: 27 gives 'A' + 27 - 26, which is B. Mixed
            // case gives the case-insensitive comparison something to fold.
            line += QChar(c < 26 ? u'a' + c : u'A' + c - 26);
        }
        lines << line;
    }
    return lines;
}

void BM_SortLines(benchmark::State& state) {
    const QStringList lines = randomLines();
    const QString text = lines.join(QStringLiteral("\r\n"));
    // Made once outside the loop, so the cost of setting up the collator is in neither time.
    const QCollator collator = text_editor::lineCollator();
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        const QString sorted = text_editor::SortLines(text, 0, 0, collator);
        g_sortMs = double(timer.nsecsElapsed()) / 1e6;
        benchmark::DoNotOptimize(sorted);
        // This only shares the list's data; the real copy happens at plain.begin(), inside the
        // timed part, and leaves lines unsorted for the next iteration.
        QStringList plain = lines;
        timer.restart();
        std::sort(plain.begin(), plain.end(), [](const QString& a, const QString& b) {
            return QString::compare(a, b, Qt::CaseInsensitive) < 0;
        });
        // SortLines returns one joined text, so the plain side has to join its lines within its
        // time too.
        const QString joined = plain.join(QStringLiteral("\r\n"));
        g_plainMs = double(timer.nsecsElapsed()) / 1e6;
        benchmark::DoNotOptimize(joined);
    }
    state.counters["sort_ms"] = g_sortMs;
    state.counters["plain_ms"] = g_plainMs;
}
BENCHMARK(BM_SortLines)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("\nsorting %d lines: %.1f ms, plain std::sort %.1f ms, ratio %.2f (goal within 3)\n", kLines,
                g_sortMs, g_plainMs, g_plainMs > 0 ? g_sortMs / g_plainMs : 0.0);
    return 0;
}
