#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>
#include <vector>

#include "core/store/cell_sort.h"
#include "core/store/sheet_loader.h"
#include "core/store/store_folders.h"
#include "platform/file_system.h"

namespace ovanta::core {

// The clips of the history or deleted-clips sheet after a cut, packed towards cell 0 in their
// order: every filled cell and the ring's black end bar (the first black cell) move to the
// first free cell before them. Empty when nothing moves.
QList<CellMove> planGapClosing(const std::vector<CellView>& cells);

// "Gaps.dat" in the clip data folder: Long sheet, Long N, N pairs of Longs (from, to), then one
// Long per finished move, its index. A stop at any point leaves every clip either in its old
// cell (the move not begun) or in its new one, or split between the two by file, which the
// recovery finishes.
struct GapJournal {
    int sheet = 0;
    QList<CellMove> moves;
    int finished = 0;
};
QByteArray gapJournalHeader(int sheet, const QList<CellMove>& moves);
// Nothing when the file is damaged; a torn last Long is left out.
std::optional<GapJournal> parseGapJournal(const QByteArray& bytes);

struct GapClosingResult {
    FileFault fault;  // where it stopped; the journal finishes the work at the next start
    QList<CellMove> moves;

    bool ok() const { return fault.ok(); }
};

// The gap closing of a ring sheet: each clip's files are renamed, never copied, and a floating
// column that a cell carries goes with it (its folder and both copies of its window file).
class RingGapClosing {
public:
    // `column` is closed before its folder moves; may be null.
    RingGapClosing(platform::FileSystem& files, StoreFolders folders, FloatingColumnPort* column = nullptr);

    QString journalPath() const;

    // Moves the clips of `sheet` (kHistorySheet or kDeletedSheet) and their captions in `cells`.
    // A journal left by an earlier run is finished first.
    GapClosingResult CloseGaps(int sheet, std::vector<CellView>& cells);

    // At start, before anything reads the clip store: finishes the moves a stop left. False when
    // the journal is damaged or a file could not be moved (the journal stays).
    bool FinishInterruptedGapClosing();

private:
    FileFault moveClip(int sheet, const CellMove& move);
    FileFault runMoves(const GapJournal& journal, int& finished);

    platform::FileSystem& files_;
    StoreFolders folders_;
    FloatingColumnPort* column_;
};

// FinishInterruptedGapClosing over the usual folders of these data folders.
bool FinishInterruptedGapClosingIn(platform::FileSystem& files, const StoreRoots& roots);

}  // namespace ovanta::core
