// Script expressions over a long LastCopy: In$(LastCopy,"zz",1) and Len$(LastCopy+Text1) with
// a LastCopy full of "+", "(", ",", quotes and "Text1", beside a plain search and length of the
// same text in the same run; both times and their ratio are printed. Goal: under 50 ms at 1 MB,
// and 2 MB within 2.5 times the 1 MB time.

#include <QElapsedTimer>
#include <QString>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>

#include "core/store/app_state.h"
#include "script/script_clip_paste_port.h"
#include "script/script_evaluator.h"
#include "script/script_state.h"
#include "script/script_text.h"

namespace {

using namespace ovanta;

class NoClips : public script::ScriptClipPastePort {
public:
    script::ScriptClipAnswer FetchClipText(const QString&) override { return {}; }
    script::ScriptClipAnswer CheckClip(const QString&) override { return {}; }
    script::ScriptClipAnswer PasteClip(const QString&) override { return {}; }
};

class NoCounts : public script::ScriptClipCounts {
public:
    int LastSlotIndex() override { return -1; }
    int HistoryIndex() override { return -1; }
};

// Copied text as the watcher keeps it: its double quotes hidden.
QString lastCopyOf(qsizetype bytes) {
    static const QString piece = QStringLiteral("a+b (c, d) \"Text1\" + e,f(( Text1=g ");
    QString text;
    text.reserve(bytes + piece.size());
    while (text.size() < bytes) text += piece;
    text.truncate(bytes);
    return script::HideQuotes(text);
}

QString separated(QString expression) {
    return expression.replace(u',', QChar(script::kArgumentSeparator));
}

struct Fixture {
    script::ScriptState state;
    core::AppState app;
    NoClips clips;
    NoCounts counts;
    script::ScriptEvaluator evaluator{state, app, clips, counts};

    explicit Fixture(qsizetype bytes) {
        script::ResetScriptVariables(state);
        state.TextValues[1] = QStringLiteral("\"tail\"");
        app.ScriptLastCopy = lastCopyOf(bytes);
    }
};

// One expression through the evaluator beside `floor` over the same text.
template <typename Floor>
void evaluateBesideFloor(benchmark::State& state, const QString& expression, Floor floor, const char* what) {
    Fixture fixture(state.range(0));
    const QString prepared = separated(expression);
    double evaluatorMs = 0;
    double floorMs = 0;
    QString value;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        value = fixture.evaluator.EvaluateExpression(prepared);
        evaluatorMs += timer.nsecsElapsed() / 1e6;
        timer.restart();
        benchmark::DoNotOptimize(floor(fixture.app.ScriptLastCopy));
        floorMs += timer.nsecsElapsed() / 1e6;
    }
    if (fixture.app.DialogResult != 0) state.SkipWithError("the expression failed");
    const double runs = static_cast<double>(state.iterations());
    state.counters["evaluator_ms"] = evaluatorMs / runs;
    state.counters["plain_ms"] = floorMs / runs;
    state.counters["ratio"] = evaluatorMs / floorMs;
    std::printf("%s over %.1f MB: %.2f ms (value %s); %s: %.3f ms; ratio %.1f\n", qPrintable(expression),
                state.range(0) / 1e6, evaluatorMs / runs, qPrintable(value), what, floorMs / runs,
                evaluatorMs / floorMs);
    // The sizes run in order, smallest first: each larger one is set beside the one before.
    static std::map<QString, double> previousMs;
    const auto previous = previousMs.find(expression);
    if (previous != previousMs.end())
        std::printf("%s: twice the text takes %.2f times as long (goal: at most 2.5)\n", qPrintable(expression),
                    evaluatorMs / runs / previous->second);
    previousMs[expression] = evaluatorMs / runs;
}

void BM_InLastCopy(benchmark::State& state) {
    evaluateBesideFloor(
        state, QStringLiteral("In$(LastCopy,\"zz\",1)"),
        [](const QString& text) { return text.indexOf(QStringLiteral("zz")); }, "QString::indexOf");
}
BENCHMARK(BM_InLastCopy)->Arg(1 << 20)->Arg(2 << 20)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_LenLastCopyAndText1(benchmark::State& state) {
    evaluateBesideFloor(
        state, QStringLiteral("Len$(LastCopy+Text1)"),
        [](const QString& text) { return (text + QStringLiteral("tail")).size(); }, "join and length");
}
BENCHMARK(BM_LenLastCopyAndText1)->Arg(1 << 20)->Arg(2 << 20)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
