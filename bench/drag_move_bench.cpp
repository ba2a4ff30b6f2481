// A drag move of 50 marked clips to the empty cells further down their sheet (held, taken from
// their cells, dropped, the holding sheet emptied), beside a plain copy and delete of the same
// files in the same run. Reports both times and the ratio move / (copy + delete).

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>

#include "core/store/clip_files.h"
#include "core/store/clip_moves.h"
#include "core/store/clip_rings.h"
#include "core/store/clipboard_slots.h"
#include "core/store/store_folders.h"
#include "platform/linux/linux_file_system.h"
#include "store_generator.h"

namespace {

using namespace ovanta;
using Clock = std::chrono::steady_clock;

// Clips are written for the first hundred cells only, so a drop at cell 200 lands on free ones:
// cells 0 to 49 go to 200 to 249. Keep kDropCell at or above kClips, and kDropCell + kMoved within
// the sheet's cell count, when changing any of these.
constexpr int kClips = 100;
constexpr int kMoved = 50;
constexpr int kDropCell = 200;

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Slots and history are set to zero so that the store holds nothing but the one sheet both sides
// work on.
bool writeStore(const QString& clipData) {
    tools::StoreLayout layout;
    layout.sheets = 1;
    layout.clipsPerSheet = kClips;
    layout.clipboardSlots = 0;
    layout.historyInserts = 0;
    return tools::writeClipStore(clipData, layout);
}

// Each iteration writes two identical stores, because moving uses up its source cells and neither
// side may touch the other's files. The counters come from the two steady_clock sums, not from the
// library's timer, which also covers the removal of the temporary folder when an iteration's scope
// ends.
void BM_DragMove(benchmark::State& state) {
    double move = 0, plain = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        const QString root = dir.path();
        const QString movedData = root + QStringLiteral("/moved/Clip_Data");
        const QString plainData = root + QStringLiteral("/plain/Clip_Data");
        if (!writeStore(movedData) || !writeStore(plainData)) {
            state.SkipWithError("the store could not be written");
            return;
        }
        platform::LinuxFileSystem files;
        const core::StoreFolders folders =
            core::StoreFolders::under(root + QStringLiteral("/moved"), movedData);
        core::ClipRings rings(files, folders.clips);
        rings.FindRingPositions();
        core::ClipboardSlots topRow(files, folders.clips.clipsFolder);
        core::ClipMoves moves(files, folders, rings, topRow);
        const QString sheet = folders.clips.sheetFolder(0);
        QList<core::MoveEntry> marked;
        QStringList captions;
        core::ClipFiles clipFiles(files);
        // Captions are gathered for every cell of the sheet, empty ones included, so that a
        // caption's position in the list equals its cell number. Only the first kMoved cells are
        // marked as well, and the append has to come first since the entry takes captions.back().
        for (int cell = 0; cell < core::kSheetCellCount; ++cell) {
            qint32 colour = 0;
            captions.append(clipFiles.ReadClipDescription(core::cellFiles(sheet, cell).description, colour));
            if (cell < kMoved) marked.append({0, cell, colour, cell, captions.back(), {}});
        }
        const core::StoreFolders plainFolders =
            core::StoreFolders::under(root + QStringLiteral("/plain"), plainData);
        const QString plainSheet = plainFolders.clips.sheetFolder(0);
        state.ResumeTiming();

        // The floor: each clip's files copied to their new cell, then deleted at the old one.
        auto start = Clock::now();
        for (int cell = 0; cell < kMoved; ++cell) {
            const core::ClipFileSet from = core::cellFiles(plainSheet, cell);
            const core::ClipFileSet to = core::cellFiles(plainSheet, kDropCell + cell);
            for (const core::ClipPart part : {core::ClipPart::Data, core::ClipPart::Description}) {
                files.copyFile(from.path(part), to.path(part));
                files.removeFile(from.path(part));
            }
        }
        plain += secondsSince(start);

        start = Clock::now();
        // The drop is given no list of clips, only the target cell, so the marked entries must be
        // in place before it. Filling the list counts towards the move's time.
        moves.DragList() = marked;
        const core::MoveResult result = moves.DropClipsToSheet(kDropCell, captions, true, {0, false, false});
        move += secondsSince(start);
        if (!result.ok()) {
            state.SkipWithError("the move did not complete");
            return;
        }
    }
    // Sums are in seconds: a total of 0.5 s over 5 iterations reports 1000 * 0.5 / 5 = 100 ms.
    const double runs = double(state.iterations());
    state.counters["clips"] = kMoved;
    state.counters["drag_move_ms"] = 1000 * move / runs;
    state.counters["copy_delete_ms"] = 1000 * plain / runs;
    state.counters["ratio"] = move / plain;
}
BENCHMARK(BM_DragMove)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
