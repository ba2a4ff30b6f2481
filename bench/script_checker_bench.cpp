// The script checker over an unformatted 500-line script (every line needs its casing and
// spacing put right), beside a plain split of the same text into lines in the same run; and a
// changed-line check of the clean result. Both times and the ratio are printed. Goals: under
// 300 ms for the unformatted script, under 30 ms for the line-change check of the clean one.

#include <QElapsedTimer>
#include <QString>
#include <QStringList>

#include <benchmark/benchmark.h>

#include <cstdio>

#include "script/script_checker.h"

namespace {

using namespace ovanta;

class QuietHost : public script::ScriptCheckHost {
public:
    bool ShowCheckReport(const script::ScriptCheckReport& report) override {
        std::printf("unexpected report: %s\n", qPrintable(report.Message));
        return false;
    }
    void PauseMs(int) override {}
    QString EnvironmentValue(const QString&) override { return {}; }
    bool PathExists(const QString&) override { return true; }
};

QString unformattedScript(int lines) {
    static const QStringList pattern{
        QStringLiteral("counter1=counter1+1"),      QStringLiteral("if counter1=>3 then"),
        QStringLiteral("text1=left(lastcopy,3)"),   QStringLiteral("endif"),
        QStringLiteral("paste \"a and b\" 'remark"), QStringLiteral("type ctrl+v"),
        QStringLiteral("wait 0.5"),                 QStringLiteral("counter2 = 2(counter1\\2)"),
        QStringLiteral("getclip"),                  QStringLiteral("message1 \"Done\""),
    };
    QString text = QStringLiteral("[[script]]");
    for (int k = 0; k < lines; ++k) text += QStringLiteral("\r\n") + pattern[k % pattern.size()];
    return text;
}

void BM_CheckUnformattedScript(benchmark::State& state) {
    QuietHost host;
    script::ScriptChecker checker(host);
    const QString text = unformattedScript(int(state.range(0)));
    double checkMs = 0;
    double splitMs = 0;
    double lineChangeMs = 0;
    for (auto _ : state) {
        script::CheckBuffer buffer{text, int(text.size())};
        QElapsedTimer timer;
        timer.start();
        checker.CheckScript(buffer, false);
        checkMs += timer.nsecsElapsed() / 1e6;
        timer.restart();
        benchmark::DoNotOptimize(text.split(QStringLiteral("\r\n")));
        splitMs += timer.nsecsElapsed() / 1e6;
        timer.restart();
        checker.CheckScript(buffer, true);
        lineChangeMs += timer.nsecsElapsed() / 1e6;
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["check_ms"] = checkMs / runs;
    state.counters["split_ms"] = splitMs / runs;
    state.counters["line_change_ms"] = lineChangeMs / runs;
    std::printf("%lld lines: check %.2f ms (goal < 300), plain split %.3f ms, ratio %.0f; "
                "line-change check of the clean script %.2f ms (goal < 30)\n",
                static_cast<long long>(state.range(0)), checkMs / runs, splitMs / runs, checkMs / splitMs,
                lineChangeMs / runs);
}
BENCHMARK(BM_CheckUnformattedScript)->Arg(500)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
