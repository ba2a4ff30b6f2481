#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

#include "core/store/clip_transfer.h"
#include "core/store/store_folders.h"
#include "platform/file_system.h"

namespace ovanta::core {

class FloatingColumnPort;

// While a sort runs, the i-th clip of the sorted order is parked under cell number 600 + i
// of the same folder; no real cell has such a number.
inline constexpr int kFirstParkedCell = 600;

// "Sort.dat" in the clip data folder: Long L, the sorted folder (L bytes of UTF-8), then one
// Long per parked clip in parking order, the cell it came from. A Long -1 after the last
// says that every clip is parked, so a stop after it finishes the sort instead of undoing it.
struct SortJournal {
    QString folder;
    QList<int> cells;
    bool allParked = false;
};
QByteArray sortJournalHeader(const QString& folder);
// Nothing when the file is damaged: a length or a cell number that does not fit, or a cell
// named twice. A torn last Long is left out.
std::optional<SortJournal> parseSortJournal(const QByteArray& bytes);

// A marked cell and the caption it shows.
struct SortCell {
    int cell = 0;
    QString caption;
};

struct SortRequest {
    QString folder;  // SheetFolder, or the open floating column's folder
    // The shown sheet when its cells are sorted: carried floating columns move with their
    // cells. -1 when the floating column's cells are sorted.
    int sheet = -1;
    QList<SortCell> cells;
};

// A clip that went from one cell to another: its caption, colour and (in the macro-clips
// view) its macro label go with it.
struct CellMove {
    int from = 0;
    int to = 0;

    friend bool operator==(const CellMove&, const CellMove&) = default;
};

struct SortResult {
    FileFault fault;  // where the sort stopped; the journal sets things right at the next start
    QList<CellMove> moves;

    bool ok() const { return fault.ok(); }
};

enum class SortRecovery {
    NoJournal,  // nothing was interrupted
    Undone,     // the clips are back in the cells they came from
    Finished,   // the clips are in their sorted cells
    Damaged,    // the journal cannot be trusted: nothing was moved and it is kept
    Failed,     // a file could not be moved, or a target was taken: the journal is kept
};

struct SortRecoveryResult {
    SortRecovery outcome = SortRecovery::NoJournal;
    FileFault fault;
};

// SortSelectedClips and, after a stop, FinishInterruptedSort: the marked cells of a sheet or
// of the floating column in alphabetical order of their captions, within the cells they
// occupy. Every clip is moved twice (to its parked number, then to its new cell) and never
// copied. The journal entry for a clip is written before the clip is touched, so after a
// stop at any point the recovery finds every clip either in its old cell (stopped while
// parking) or in its new one (stopped while placing).
class CellSort {
public:
    // `column` is closed before its folder moves; may be null.
    CellSort(platform::FileSystem& files, StoreFolders folders, FloatingColumnPort* column = nullptr);

    StoreFolders& folders() { return folders_; }
    QString journalPath() const;

    // A journal left by an earlier sort is finished first; a sort that cannot be finished
    // keeps this one from starting.
    SortResult SortSelectedClips(const SortRequest& request);

    // At start, before anything reads the clip store.
    SortRecoveryResult FinishInterruptedSort();

private:
    FileFault parkClip(const QString& folder, int sheet, const FolderListing& listing, int cell, int parked);
    FileFault placeClip(const QString& folder, int sheet, int parked, int cell);
    FileFault moveColumn(int sheet, int from, int to);
    // The sheet whose folder this is, -1 for any other folder.
    int sheetOfFolder(const QString& folder) const;
    bool isStoreFolder(const QString& folder) const;

    platform::FileSystem& files_;
    StoreFolders folders_;
    FloatingColumnPort* column_;
};

// FinishInterruptedSort over the usual folders of these data folders; false when a journal is
// left that could not be finished (it stays for a later start).
bool FinishInterruptedSortIn(platform::FileSystem& files, const StoreRoots& roots);

}  // namespace ovanta::core
