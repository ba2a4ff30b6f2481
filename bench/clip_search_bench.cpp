// A search for a word that no clip holds, through a full store (20 sheets of 533 clips, the
// 25 clipboard slots and a full history), beside `grep -r` over the same sheet folders, in
// one run: both times and their ratio (goal: at most 0.5) are printed.

#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

#include "core/store/clip_search.h"
#include "core/store/store_folders.h"
#include "platform/linux/linux_file_system.h"
#include "store_generator.h"

namespace {

using namespace ovanta;

const QString kAbsentWord = QStringLiteral("xylophonequartz");

struct FullStore {
    QTemporaryDir dir;
    core::StoreFolders folders;
    tools::StoreCounts counts;
    bool ok = false;

    FullStore() {
        const QString clipData = dir.path() + QStringLiteral("/Clip_Data");
        folders = core::StoreFolders::under(dir.path(), clipData);
        QString error;
        ok = dir.isValid() && tools::writeClipStore(clipData, tools::StoreLayout{}, &counts, &error);
        if (!ok) std::fprintf(stderr, "store generator: %s\n", qPrintable(error));
    }

    // The folders the search reads: the twenty sheets and the two rings.
    QStringList searchedFolders() const {
        QStringList list;
        for (int sheet = 0; sheet < core::kSheetCount; ++sheet) list.append(folders.clips.sheetFolder(sheet));
        list.append(folders.clips.deletedFolder);
        list.append(folders.clips.historyFolder);
        return list;
    }
};

// One whole Find: every sheet, every cell, to "Search complete".
int searchOnce(core::SearchClips& search) {
    core::FindState state;
    core::startFind(state, 0, 0, 0);
    if (!search.begin(kAbsentWord, state, core::SearchView::Normal, 0)) return -1;
    int examined = 0;
    for (;;) {
        const core::SearchEvent event = search.next();
        if (event.kind == core::SearchEventKind::Examine) ++examined;
        if (event.kind == core::SearchEventKind::Hit) return -1;
        if (event.kind == core::SearchEventKind::Complete) return examined;
    }
}

bool grepOnce(const QString& grep, const QStringList& folders) {
    QProcess process;
    process.start(grep, QStringList{QStringLiteral("-r"), QStringLiteral("-i"), QStringLiteral("-F"),
                                    QStringLiteral("-l"), kAbsentWord} +
                            folders);
    // grep answers 1 when nothing matched.
    return process.waitForFinished(120000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 1;
}

void BM_SearchAbsentWordBesideGrep(benchmark::State& state) {
    static FullStore store;
    const QString grep = QStandardPaths::findExecutable(QStringLiteral("grep"));
    if (!store.ok || grep.isEmpty()) {
        state.SkipWithError("no store or no grep");
        return;
    }
    platform::LinuxFileSystem files;
    core::SearchClips search(files, store.folders);
    const QStringList folders = store.searchedFolders();
    // Both read the same files from a warm cache.
    searchOnce(search);
    grepOnce(grep, folders);

    double searchMs = 0;
    double grepMs = 0;
    int examined = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        examined = searchOnce(search);
        searchMs += timer.nsecsElapsed() / 1e6;
        timer.restart();
        if (!grepOnce(grep, folders)) {
            state.SkipWithError("grep failed or found the word");
            return;
        }
        grepMs += timer.nsecsElapsed() / 1e6;
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["search_ms"] = searchMs / runs;
    state.counters["grep_ms"] = grepMs / runs;
    state.counters["ratio_to_floor"] = searchMs / grepMs;
    state.counters["cells"] = examined;
    std::printf("store: %d clips in %d files, %.1f MB\n", store.counts.clips, store.counts.files,
                store.counts.bytes / 1e6);
    std::printf(
        "search for an absent word: %.1f ms over %d cells; grep -r over the same folders: %.1f ms; "
        "ratio_to_floor (search/grep): %.2f (goal 0.5)\n",
        searchMs / runs, examined, grepMs / runs, searchMs / grepMs);
}
BENCHMARK(BM_SearchAbsentWordBesideGrep)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
