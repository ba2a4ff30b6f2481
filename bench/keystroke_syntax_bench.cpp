// Reading keystroke texts: split clips and scripts may hand the sender long texts, and
// the reading must stay linear in their length whatever braces they hold.

#include <QString>

#include <benchmark/benchmark.h>

#include "capture_paste/keystroke_syntax.h"

namespace {

using ovanta::capture_paste::parseKeystrokes;

// Typed text with modifiers, groups, named keys and repeats mixed in.
QString mixedText(qsizetype length) {
    static const QString piece = QStringLiteral("Dear Sir, +hello ^(v){TAB 3}~{}}{{}%{F4}{ab 2}(x)Ä€ ");
    QString text;
    text.reserve(length + piece.size());
    while (text.size() < length) text += piece;
    text.truncate(length);
    return text;
}

// Braces that never close the way they open: each "{" scans ahead.
QString braceStorm(qsizetype length) {
    QString text;
    text.reserve(length);
    while (text.size() + 4 <= length) text += QStringLiteral("{a}x");
    return text;
}

void BM_ParseMixedText(benchmark::State& state) {
    const QString text = mixedText(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(parseKeystrokes(text));
    state.SetBytesProcessed(state.iterations() * state.range(0) * qsizetype(sizeof(QChar)));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ParseMixedText)->RangeMultiplier(4)->Range(16 << 10, 1 << 20)->Complexity(benchmark::oN);

void BM_ParseBraceStorm(benchmark::State& state) {
    const QString text = braceStorm(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(parseKeystrokes(text));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ParseBraceStorm)->RangeMultiplier(4)->Range(16 << 10, 1 << 20)->Complexity(benchmark::oN);

}  // namespace
