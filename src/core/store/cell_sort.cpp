/*
 * Sorts marked clips by caption by renaming their files in two passes: out to spare "parked" cell
 * numbers, then back into the marked cells in ascending order. A journal on disk records each
 * clip's old cell before it is parked, and a mark once all are parked. After an interruption
 * FinishInterruptedSort reads it: with the mark the sort is completed, without it the clips return
 * to their old cells. Both paths use placeClip, which skips parts that are no longer parked and so
 * can be repeated. The journal is removed last, and a new sort first settles any journal it finds.
 */
#include "core/store/cell_sort.h"

#include <QCollator>
#include <QSet>

#include <algorithm>
#include <utility>

#include "core/formats/record_reader.h"
#include "core/formats/record_writer.h"
#include "core/store/journal_places.h"
#include "core/ports/floating_column_port.h"

namespace ovanta::core {

using platform::FileError;
using platform::IfTargetExists;

namespace {

constexpr ClipPart kParts[] = {ClipPart::Data, ClipPart::Description, ClipPart::Layer};
// Negative, so it cannot be mistaken for a cell number.
constexpr qint32 kAllParkedMark = -1;
// Bounds the length read from the file before it is used to read the path.
constexpr qint32 kMaxJournalPathBytes = 32768;

QByteArray longBytes(qint32 value) {
    RecordWriter writer;
    writer.writeLong(value);
    return writer.data();
}

}  // namespace

// The length counts UTF-8 bytes, not characters, since parseSortJournal uses it to find where the
// cell entries begin.
QByteArray sortJournalHeader(const QString& folder) {
    const QByteArray path = folder.toUtf8();
    RecordWriter writer;
    writer.writeLong(static_cast<qint32>(path.size()));
    writer.writeBytes(path);
    return writer.data();
}

// Accepts a path, then distinct cell numbers, then at most one closing mark; anything else gives
// nullopt. An entry's position matters: entry i belongs to parked number kFirstParkedCell + i.
std::optional<SortJournal> parseSortJournal(const QByteArray& bytes) {
    RecordReader reader(bytes);
    const qint32 length = reader.readLong();
    if (!reader.ok() || length <= 0 || length > kMaxJournalPathBytes || !reader.canRead(length)) {
        return std::nullopt;
    }
    SortJournal journal;
    journal.folder = QString::fromUtf8(reader.readBytes(length));
    QSet<int> seen;
    // Up to three trailing bytes are ignored. They are an append cut short, and its clip was not
    // parked yet, because parking follows the append.
    while (reader.canRead(4)) {
        const qint32 cell = reader.readLong();
        if (journal.allParked) return std::nullopt;  // nothing follows the mark
        if (cell == kAllParkedMark) {
            journal.allParked = true;
            continue;
        }
        // A repeated cell would send two parked clips to the same place.
        if (cell < 0 || cell >= kSheetCellCount || seen.contains(cell)) return std::nullopt;
        seen.insert(cell);
        journal.cells.append(cell);
    }
    return journal;
}

CellSort::CellSort(platform::FileSystem& files, StoreFolders folders, FloatingColumnPort* column)
    : files_(files), folders_(std::move(folders)), column_(column) {}

// One journal for the whole clip data folder, whichever sheet or column is being sorted.
QString CellSort::journalPath() const {
    return joinPath(folders_.clips.clipDataFolder, QStringLiteral("Sort.dat"));
}

// Returns -1 for a folder that is no sheet, which the other methods take to mean a floating
// column's folder.
int CellSort::sheetOfFolder(const QString& folder) const {
    for (int sheet = 0; sheet <= kMacroSheet; ++sheet) {
        if (sameFolder(folders_.clips.sheetFolder(sheet), folder)) return sheet;
    }
    // The rings lie under either root, as the cloud rule had it when the sort ran.
    for (const int sheet : {kDeletedSheet, kHistorySheet}) {
        const QString name = QStringLiteral("Group%1").arg(sheet);
        if (sameFolder(folders_.clips.sheetFolder(sheet), folder) ||
            sameFolder(joinPath(folders_.clips.clipDataFolder, name), folder) ||
            sameFolder(joinPath(folders_.clips.dataFolder, name), folder)) {
            return sheet;
        }
    }
    return -1;
}

// Sheets and the floating columns' folders; a journal naming anything else is not ours.
bool CellSort::isStoreFolder(const QString& folder) const {
    if (sheetOfFolder(folder) >= 0) return true;
    const QString lists = joinPath(folders_.listsFolder, QString());
    if (!folder.startsWith(lists)) return false;
    // What follows the lists folder must be a single name, so only its direct children are
    // accepted.
    const QString name = folder.sliced(lists.size());
    return !name.isEmpty() && !name.contains(u'/') && name != QLatin1String("..") &&
           name != QLatin1String(".");
}

// The folder and its window file move one after the other, so a stop between the two leaves
// each where the recovery finds it by the same numbers.
FileFault CellSort::moveColumn(int sheet, int from, int to) {
    const QString source = folders_.columnFolder(sheet, from);
    const QString target = folders_.columnFolder(sheet, to);
    // A missing source folder is no error: the clip may have no column, or an earlier run moved
    // the folder and stopped before the window file.
    if (files_.isFolder(source)) {
        // The window showing this column is closed before its folder moves away from under it.
        if (column_ && column_->IsFloatingColumnOpen() &&
            sameFolder(folders_.clips.floatingColumnFolder, source)) {
            column_->CloseFloatingColumn();
        }
        if (files_.isFolder(target)) {
            // An empty folder left where a column used to be; one that holds clips is never
            // overwritten.
            const platform::FileResult<bool> holds = folderHoldsFiles(files_, target);
            if (!holds.ok()) return {holds.error, target};
            if (holds.value) return {FileError::AlreadyExists, target};
            if (FileFault fault = removeFolderTree(files_, target); !fault.ok()) return fault;
        }
        if (const FileError error = files_.moveFile(source, target, IfTargetExists::Fail);
            error != FileError::None) {
            return {error, source};
        }
    }
    const QString sourceIni = folders_.columnIniFile(sheet, from);
    if (!files_.exists(sourceIni)) return {};
    // Unlike a folder with clips, a window file left at the target is simply replaced.
    if (const FileError error =
            files_.moveFile(sourceIni, folders_.columnIniFile(sheet, to), IfTargetExists::Replace);
        error != FileError::None) {
        return {error, sourceIni};
    }
    return {};
}

FileFault CellSort::parkClip(const QString& folder, int sheet, const FolderListing& listing, int cell,
                             int parked) {
    const ClipFileSet from = cellFiles(folder, cell);
    const ClipFileSet to = cellFiles(folder, parked);
    for (const ClipPart part : kParts) {
        // The listing, read before the first move, supplies the name the part has on disk. An
        // empty result means the clip has no such part.
        const QString present = presentPath(files_, listing, from.path(part));
        if (present.isEmpty()) continue;
        if (const FileError error = files_.moveFile(present, to.path(part), IfTargetExists::Fail);
            error != FileError::None) {
            return {error, present};
        }
    }
    // Clips inside a floating column have no columns of their own to move.
    if (sheet < 0) return {};
    const platform::FileResult<bool> carries = folderHoldsFiles(files_, folders_.columnFolder(sheet, cell));
    if (!carries.ok()) return {carries.error, folders_.columnFolder(sheet, cell)};
    // A column folder without files stays behind. If another clip's column is later placed there,
    // moveColumn removes the empty folder first.
    return carries.value ? moveColumn(sheet, cell, parked) : FileFault{};
}

FileFault CellSort::placeClip(const QString& folder, int sheet, int parked, int cell) {
    const ClipFileSet from = cellFiles(folder, parked);
    const ClipFileSet to = cellFiles(folder, cell);
    for (const ClipPart part : kParts) {
        // Skipping absent parts is what makes a repeat possible: a part already placed, never
        // parked or never owned by the clip is passed over.
        if (!files_.exists(from.path(part))) continue;
        // Every marked cell was emptied while parking; a file there now is not ours to replace.
        if (files_.exists(to.path(part))) return {FileError::AlreadyExists, to.path(part)};
        if (const FileError error = files_.moveFile(from.path(part), to.path(part), IfTargetExists::Fail);
            error != FileError::None) {
            return {error, from.path(part)};
        }
    }
    // Called without checking for a column, since moveColumn copes with a missing folder and a
    // missing window file.
    return sheet >= 0 ? moveColumn(sheet, parked, cell) : FileFault{};
}

SortResult CellSort::SortSelectedClips(const SortRequest& request) {
    SortResult result;
    // An old journal is the only record of where its parked clips belong. Overwriting it would
    // lose them, so this sort does not begin until that one is settled.
    if (files_.exists(journalPath())) {
        const SortRecoveryResult recovery = FinishInterruptedSort();
        if (recovery.outcome == SortRecovery::Damaged || recovery.outcome == SortRecovery::Failed) {
            result.fault = recovery.fault.ok() ? FileFault{FileError::Other, journalPath()} : recovery.fault;
            return result;
        }
    }

    const int cellCount = request.sheet >= 0 ? kSheetCellCount : kColumnCellCount;
    QList<SortCell> marked;
    QSet<int> seen;
    for (const SortCell& cell : request.cells) {
        // Out-of-range and repeated cells are dropped without an error; a repeat would make
        // parseSortJournal refuse the journal.
        if (cell.cell < 0 || cell.cell >= cellCount || seen.contains(cell.cell)) continue;
        seen.insert(cell.cell);
        marked.append(cell);
    }
    if (marked.isEmpty()) return result;
    std::sort(marked.begin(), marked.end(),
              [](const SortCell& a, const SortCell& b) { return a.cell < b.cell; });
    // Two orders of the same cells: marked gives the targets, order the clips by caption. With
    // "pear" in 3, "Apple" in 7 and "fig" in 9, marked is 3, 7, 9 and order is 7, 9, 3, so the
    // moves are 7 to 3, 9 to 7 and 3 to 9.
    QList<SortCell> order = marked;
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Stable, so clips whose captions compare equal keep their order by cell.
    std::stable_sort(order.begin(), order.end(), [&](const SortCell& a, const SortCell& b) {
        return collator.compare(a.caption, b.caption) < 0;
    });

    // Read before the journal is written, so a failure here leaves nothing to recover.
    const platform::FileResult<FolderListing> listing = FolderListing::read(files_, request.folder);
    if (!listing.ok()) {
        result.fault = {listing.error, request.folder};
        return result;
    }
    const QString journal = journalPath();
    // Still without entries. A stop right after this leaves recovery nothing to place, and it just
    // removes the journal.
    if (const FileError error = files_.writeFileAtomic(journal, sortJournalHeader(request.folder));
        error != FileError::None) {
        result.fault = {error, journal};
        return result;
    }

    for (qsizetype i = 0; i < order.size(); ++i) {
        const int parked = kFirstParkedCell + static_cast<int>(i);
        // Leftovers under the parked number belong to no journal; they go before the entry
        // that makes the number ours.
        for (const ClipPart part : kParts) {
            if (FileFault fault = removeFileIfPresent(files_, cellFiles(request.folder, parked).path(part));
                !fault.ok()) {
                result.fault = fault;
                return result;
            }
        }
        // Column leftovers under the parked number are cleared as well, for otherwise moveColumn
        // would refuse a target folder that holds files.
        if (request.sheet >= 0) {
            FileFault fault = removeFolderTree(files_, folders_.columnFolder(request.sheet, parked));
            if (fault.ok())
                fault = removeFileIfPresent(files_, folders_.columnIniFile(request.sheet, parked));
            if (!fault.ok()) {
                result.fault = fault;
                return result;
            }
        }
        // The entry must reach the journal before the clip moves. In the other order a stop in
        // between would leave a parked clip that no journal names, and the clearing above would
        // delete it in a later sort.
        if (const FileError error = files_.appendFile(journal, longBytes(order[i].cell));
            error != FileError::None) {
            result.fault = {error, journal};
            return result;
        }
        // If this stops halfway, the parts already moved are put back by recovery and the rest
        // still lie in their old cell.
        if (FileFault fault = parkClip(request.folder, request.sheet, listing.value, order[i].cell, parked);
            !fault.ok()) {
            result.fault = fault;
            return result;
        }
    }
    // The turning point from undoing to finishing. It must be written before the first clip is
    // placed, because from then on marked cells hold other clips and going back would collide with
    // them.
    if (const FileError error = files_.appendFile(journal, longBytes(kAllParkedMark));
        error != FileError::None) {
        result.fault = {error, journal};
        return result;
    }

    for (qsizetype b = 0; b < marked.size(); ++b) {
        const int target = marked[b].cell;
        // The clip with the b-th caption goes to the b-th lowest marked cell; parking has emptied
        // all of these, so no clip is in the way.
        if (FileFault fault =
                placeClip(request.folder, request.sheet, kFirstParkedCell + static_cast<int>(b), target);
            !fault.ok()) {
            result.fault = fault;
            return result;
        }
        // Recorded only after the clip is placed, so on a fault the list holds just the completed
        // moves. A clip that keeps its cell is listed too.
        result.moves.append({order[b].cell, target});
    }
    // On failure the clips are already in place and the moves stay in the result; the next
    // recovery finds nothing parked and only has to remove the journal.
    if (const FileError error = files_.removeFile(journal); error != FileError::None) {
        result.fault = {error, journal};
    }
    return result;
}

SortRecoveryResult CellSort::FinishInterruptedSort() {
    SortRecoveryResult result;
    const QString journalFile = journalPath();
    const platform::FileResult<QByteArray> bytes = files_.readFile(journalFile);
    // No journal means no interrupted sort, and the result keeps its default outcome.
    if (bytes.error == FileError::NotFound) return result;
    if (!bytes.ok()) {
        result.outcome = SortRecovery::Failed;
        result.fault = {bytes.error, journalFile};
        return result;
    }
    const std::optional<SortJournal> journal = parseSortJournal(bytes.value);
    // The folder comes from a file, so it must be one of the store's before anything in it is
    // moved. A refused journal stays on disk and no clip is touched.
    if (!journal || !isStoreFolder(journal->folder) ||
        !JournalPlaces(files_, {folders_.clips.clipDataFolder, folders_.clips.dataFolder}).contains(journal->folder)) {
        result.outcome = SortRecovery::Damaged;
        result.fault = {FileError::Other, journalFile};
        return result;
    }

    const int sheet = sheetOfFolder(journal->folder);
    QList<int> targets = journal->cells;
    // Entries stand in caption order. For 7, 9, 3 with the mark, the targets become 3, 7, 9, as in
    // SortSelectedClips; without it they stay 7, 9, 3 and each clip returns to its own cell.
    if (journal->allParked) std::sort(targets.begin(), targets.end());
    for (qsizetype i = 0; i < targets.size(); ++i) {
        if (FileFault fault =
                placeClip(journal->folder, sheet, kFirstParkedCell + static_cast<int>(i), targets[i]);
            !fault.ok()) {
            // The journal is kept, so the next call can try again from where this one stopped.
            result.outcome = SortRecovery::Failed;
            result.fault = fault;
            return result;
        }
    }
    // The journal goes only when nothing is left parked.
    for (qsizetype i = 0; i < targets.size(); ++i) {
        const int parked = kFirstParkedCell + static_cast<int>(i);
        for (const ClipPart part : kParts) {
            const QString path = cellFiles(journal->folder, parked).path(part);
            // A part still under a parked number would be cleared as a leftover by a later sort,
            // so it counts as a failure and the journal stays.
            if (files_.exists(path)) {
                result.outcome = SortRecovery::Failed;
                result.fault = {FileError::AlreadyExists, path};
                return result;
            }
        }
    }
    if (const FileError error = files_.removeFile(journalFile); error != FileError::None) {
        result.outcome = SortRecovery::Failed;
        result.fault = {error, journalFile};
        return result;
    }
    result.outcome = journal->allParked ? SortRecovery::Finished : SortRecovery::Undone;
    return result;
}

bool FinishInterruptedSortIn(platform::FileSystem& files, const StoreRoots& roots) {
    // The journal names its own folder, so sheet 0 serves here whichever sheet was being sorted.
    const SortRecovery outcome =
        CellSort(files, StoreFolders::from(roots, sheetFoldersFor(roots, 0))).FinishInterruptedSort().outcome;
    // True also when there was no journal; false means the journal could not be settled.
    return outcome != SortRecovery::Damaged && outcome != SortRecovery::Failed;
}

}  // namespace ovanta::core
