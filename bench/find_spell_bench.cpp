// Replace All of 20,000 matches in 1 MB of text beside a plain replace loop over the same text,
// and the spelling loop over 10,000 words with a dialog that never opens beside hunspell's bare
// spell over the same words; both ratios are printed. Goals: Replace All under 200 ms; the
// spelling loop within 2 times hunspell alone. The start of a spelling run, which loads the
// dictionary, is printed apart, beside hunspell loading the same dictionary.

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <hunspell/hunspell.hxx>

#include <cstdio>

#include "core/store/app_state.h"
#include "core/store/file_layer.h"
#include "main_window/spelling.h"
#include "platform/linux/linux_platform.h"
#include "platform/message_box.h"
#include "text_editor/find_replace.h"

namespace {

using namespace ovanta;

double replaceMs = 0;
double replaceRatio = 0;
double spellMs = 0;
double spellRatio = 0;
double startMs = 0;
double startRatio = 0;
QString dictionaryUsed;

// 1 MB as UTF-16 with 20,000 matches of "Needle" in mixed case.
QString haystack() {
    QString text;
    const QString filler = QStringLiteral("lorem ipsum dolor sit amet, ");
    for (int i = 0; i < 20000; ++i) {
        text += (i % 2) ? QStringLiteral("needle ") : QStringLiteral("NEEDLE ");
        text += filler;
    }
    while (text.size() < 500'000) text += filler;
    return text;
}

// The floor: find each lower-case match and copy around it, with no case folding and no capital.
QString plainReplace(const QString& text, const QString& find, const QString& with) {
    const QString lower = text.toLower();
    QString out;
    out.reserve(text.size());
    qsizetype done = 0;
    for (qsizetype at = lower.indexOf(find); at >= 0; at = lower.indexOf(find, done)) {
        out.append(QStringView(text).mid(done, at - done));
        out.append(with);
        done = at + find.size();
    }
    out.append(QStringView(text).mid(done));
    return out;
}

void BM_ReplaceAll(benchmark::State& state) {
    const QString text = haystack();
    double engine = 0;
    double floor = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        const text_editor::ReplacedText done =
            text_editor::replaceEvery(text, QStringLiteral("needle"), QStringLiteral("pin"), false);
        engine += timer.nsecsElapsed() / 1e6;
        if (done.count != 20000) state.SkipWithError("not 20,000 matches");
        timer.restart();
        benchmark::DoNotOptimize(plainReplace(text, QStringLiteral("needle"), QStringLiteral("pin")));
        floor += timer.nsecsElapsed() / 1e6;
    }
    replaceMs = engine / double(state.iterations());
    replaceRatio = engine / floor;
}
BENCHMARK(BM_ReplaceAll)->Iterations(10)->Unit(benchmark::kMillisecond);

class QuietMessages : public platform::MessageBox {
public:
    platform::MessageAnswer show(const QString&, platform::MessageStyle) override {
        return platform::MessageAnswer::Ok;
    }
};

class NeverAsked : public main_window::SpellAsker {
public:
    main_window::SpellAnswer ask(const QString&, const QStringList&, QWidget*) override {
        std::fprintf(stderr, "the dialog opened\n");
        return {main_window::SpellAction::Ignore, {}};
    }
};

class Box : public main_window::SpellBox {
public:
    QString content;
    QString text() const override { return content; }
    void select(int, int) override {}
    void replace(int, int, const QString&) override {}
};

// The system's en_US dictionary where it is installed, else the tests' tiny one.
main_window::DictionarySearch benchDictionarySearch() {
    return {{QStringLiteral("/usr/share/hunspell"), QStringLiteral(OVANTA_BENCH_DICTIONARIES)},
            QStringLiteral("en_US")};
}

// The run's start (the dictionary and the user dictionary) is timed on its own, beside hunspell
// loading the same dictionary; the loop is timed with the run started, as hunspell alone is
// timed with its dictionary loaded.
void BM_SpellingLoop(benchmark::State& state) {
    const main_window::DictionarySearch search = benchDictionarySearch();
    const auto files = main_window::findDictionary(search);
    if (!files) {
        state.SkipWithError("no dictionary");
        return;
    }
    dictionaryUsed = files->dic;
    static const char* const known[] = {"the", "quick", "brown", "fox", "sat", "on", "a", "mat", "hello", "world"};
    Box box;
    Box empty;
    std::vector<std::string> words;
    for (int i = 0; i < 10000; ++i) {
        words.emplace_back(known[i % 10]);
        box.content += QString::fromLatin1(known[i % 10]) + (i % 12 == 11 ? QStringLiteral(".\r\n") : QStringLiteral(" "));
    }
    QTemporaryDir home;
    std::unique_ptr<platform::LinuxPlatform> linux = platform::makeLinuxPlatform();
    core::AppState app;
    app.ClipDataFolder = home.path() + QStringLiteral("/");
    core::FileLayer layer{linux->platform(), app};
    QuietMessages messages;
    main_window::HunspellEngines engines(search, QStringLiteral("Ovanta"));
    NeverAsked asker;
    const QByteArray aff = files->aff.toLocal8Bit();
    const QByteArray dic = files->dic.toLocal8Bit();
    Hunspell bare(aff.constData(), dic.constData());
    double start = 0;
    double load = 0;
    double loop = 0;
    double floor = 0;
    for (auto _ : state) {
        main_window::SpellCheck check({app, layer, messages, engines, asker});
        QElapsedTimer timer;
        timer.start();
        check.SpellCheckBox(empty, nullptr, false);
        start += timer.nsecsElapsed() / 1e6;
        timer.restart();
        {
            Hunspell loaded(aff.constData(), dic.constData());
            load += timer.nsecsElapsed() / 1e6;
        }
        timer.restart();
        check.SpellCheckBox(box, nullptr, false);
        loop += timer.nsecsElapsed() / 1e6;
        check.SpellCheckBox(empty, nullptr, true);
        timer.restart();
        int accepted = 0;
        for (const std::string& word : words) accepted += bare.spell(word) ? 1 : 0;
        benchmark::DoNotOptimize(accepted);
        floor += timer.nsecsElapsed() / 1e6;
    }
    spellMs = loop / double(state.iterations());
    spellRatio = loop / floor;
    startMs = start / double(state.iterations());
    startRatio = start / load;
}
BENCHMARK(BM_SpellingLoop)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("\nReplace All of 20,000 matches in 1 MB: %.1f ms (goal under 200), %.1f times a plain replace loop\n",
                replaceMs, replaceRatio);
    std::printf("spelling loop over 10,000 words: %.1f ms, %.2f times hunspell's bare spell (goal at most 2)\n",
                spellMs, spellRatio);
    std::printf("start of a spelling run: %.1f ms, %.2f times hunspell loading the dictionary (%s)\n", startMs,
                startRatio, qPrintable(dictionaryUsed));
    return 0;
}
