// HTML to text over 1 MB and 2 MB of generated HTML (nested tables, 10,000 rows per MB, long
// comments), and each clean-up function over 1 MB of text, each beside a plain one-pass copy of
// the same input in the same run; the ratios are printed. Goals: StripHTML under 200 ms at
// 1 MB and 2 MB within 2.5 times the 1 MB time; each function under 50 ms at 1 MB.

#include <QElapsedTimer>
#include <QString>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <map>

#include "text_editor/text_clean_up.h"

namespace {

using namespace ovanta::text_editor;

QString generatedHtml(qsizetype chars) {
    QString html = QStringLiteral("<html><head><title>Generated</title></head><body>");
    int row = 0;
    while (html.size() < chars) {
        html += QStringLiteral("<table><tr><td>cell %1</td><td>&amp; more &#8217;</td></tr>").arg(row++);
        html += QStringLiteral("<tr><td><table><tr><td>nested</td></tr></table></td><td>x</td></tr></table>");
        if (row % 50 == 0)
            html += QStringLiteral("<!-- a long comment - with dashes - ") + QString(400, u'c') +
                    QStringLiteral(" -->");
        if (row % 10 == 0) html += QStringLiteral("<p>Some text of a paragraph, <b>bold</b> and plain.</p>\r\n");
    }
    html.truncate(chars);
    return html;
}

QString generatedText(qsizetype chars) {
    static const QString piece = QStringLiteral(
        "> Quoted line of a mail, with  two  blanks\r\nand a second line that runs on for a while "
        "past the thirty-five\r\n\r\n\r\n   indented paragraph. HELLO there! caf\u00e9\r");
    QString text;
    text.reserve(chars + piece.size());
    while (text.size() < chars) text += piece;
    text.truncate(chars);
    return text;
}

// The floor: one pass that copies the input.
QString plainCopy(QStringView text) {
    QString copy;
    copy.reserve(text.size());
    for (const QChar c : text) copy += c;
    return copy;
}

void besideFloor(benchmark::State& state, const QString& input, const std::function<QString(QStringView)>& clean,
                 const char* name) {
    double cleanMs = 0;
    double floorMs = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        benchmark::DoNotOptimize(clean(input));
        cleanMs += timer.nsecsElapsed() / 1e6;
        timer.restart();
        benchmark::DoNotOptimize(plainCopy(input));
        floorMs += timer.nsecsElapsed() / 1e6;
    }
    const double runs = double(state.iterations());
    state.counters["ms"] = cleanMs / runs;
    state.counters["ratio"] = cleanMs / floorMs;
    std::printf("%s over %.1f MB: %.2f ms; plain copy %.2f ms; ratio %.1f\n", name, input.size() / 1e6,
                cleanMs / runs, floorMs / runs, cleanMs / floorMs);
    // The sizes run smallest first: each larger one is set beside the one before.
    static std::map<std::string, double> previousMs;
    if (const auto previous = previousMs.find(name); previous != previousMs.end())
        std::printf("%s: twice the text takes %.2f times as long (goal: at most 2.5)\n", name,
                    cleanMs / runs / previous->second);
    previousMs[name] = cleanMs / runs;
}

void BM_StripHTML(benchmark::State& state) {
    const QString html = generatedHtml(state.range(0));
    besideFloor(state, html, TextCleanUp::StripHTML, "StripHTML");
}
BENCHMARK(BM_StripHTML)->Arg(1 << 20)->Arg(2 << 20)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_CleanUpFunctions(benchmark::State& state) {
    static const QString text = generatedText(1 << 20);
    const std::pair<const char*, std::function<QString(QStringView)>> functions[] = {
        {"StripEmailChevrons", TextCleanUp::StripEmailChevrons},
        {"StripHighAscii", TextCleanUp::StripHighAscii},
        {"FixSingleReturns", TextCleanUp::FixSingleReturns},
        {"WordWrapText", [](QStringView t) { return TextCleanUp::WordWrapText(t, ovanta::core::WordWrapMode::KeepShortLines); }},
        {"StripSpaces", TextCleanUp::StripSpaces},
        {"StripBlankLines", TextCleanUp::StripBlankLines},
        {"AddLineFeeds", TextCleanUp::AddLineFeeds},
        {"RemoveLineFeeds", TextCleanUp::RemoveLineFeeds},
        {"SentenceCase", TextCleanUp::SentenceCase},
        {"CapitaliseWords", TextCleanUp::CapitaliseWords},
        {"CombineParagraphs", TextCleanUp::CombineParagraphs},
        {"CrToHtmlBreaks", TextCleanUp::CrToHtmlBreaks},
        {"ReplaceNbsp", TextCleanUp::ReplaceNbsp},
    };
    const auto& [name, function] = functions[state.range(0)];
    besideFloor(state, text, function, name);
}
BENCHMARK(BM_CleanUpFunctions)->DenseRange(0, 12)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
