#include "core/store/ring_gaps.h"

#include "core/formats/clip_description.h"
#include "core/formats/record_reader.h"
#include "core/formats/record_writer.h"
#include "core/ports/floating_column_port.h"
#include "core/store/clip_transfer.h"

namespace ovanta::core {

using platform::FileError;
using platform::IfTargetExists;

namespace {

constexpr ClipPart kParts[] = {ClipPart::Data, ClipPart::Description, ClipPart::Layer};
constexpr ColorRef kEndBarColor = 0;

QByteArray longBytes(qint32 value) {
    RecordWriter writer;
    writer.writeLong(value);
    return writer.data();
}

bool isRing(int sheet) {
    return sheet == kHistorySheet || sheet == kDeletedSheet;
}

}  // namespace

QList<CellMove> planGapClosing(const std::vector<CellView>& cells) {
    int endBar = -1;
    for (int i = 0; i < int(cells.size()); ++i) {
        if (cells[std::size_t(i)].backColor == kEndBarColor) {
            endBar = i;
            break;
        }
    }
    QList<CellMove> moves;
    int next = 0;
    for (int i = 0; i < int(cells.size()); ++i) {
        if (cells[std::size_t(i)].caption.isEmpty() && i != endBar) continue;
        if (i != next) moves.append({i, next});
        ++next;
    }
    return moves;
}

QByteArray gapJournalHeader(int sheet, const QList<CellMove>& moves) {
    RecordWriter writer;
    writer.writeLong(sheet);
    writer.writeLong(qint32(moves.size()));
    for (const CellMove& move : moves) {
        writer.writeLong(move.from);
        writer.writeLong(move.to);
    }
    return writer.data();
}

std::optional<GapJournal> parseGapJournal(const QByteArray& bytes) {
    RecordReader reader(bytes);
    GapJournal journal;
    journal.sheet = reader.readLong();
    const qint32 count = reader.readLong();
    if (!reader.ok() || !isRing(journal.sheet) || count < 0 || count > kSheetCellCount ||
        !reader.canRead(qint64(count) * 8)) {
        return std::nullopt;
    }
    for (qint32 i = 0; i < count; ++i) {
        const qint32 from = reader.readLong();
        const qint32 to = reader.readLong();
        // Each move packs a clip towards cell 0, into a cell that no earlier move filled.
        const int lastTo = journal.moves.isEmpty() ? -1 : journal.moves.last().to;
        if (from <= to || to <= lastTo || from >= kSheetCellCount) return std::nullopt;
        journal.moves.append({from, to});
    }
    while (reader.canRead(4)) {
        if (reader.readLong() != journal.finished || journal.finished >= count) return std::nullopt;
        ++journal.finished;
    }
    return journal;
}

RingGapClosing::RingGapClosing(platform::FileSystem& files, StoreFolders folders, FloatingColumnPort* column)
    : files_(files), folders_(std::move(folders)), column_(column) {}

QString RingGapClosing::journalPath() const {
    return joinPath(folders_.clips.clipDataFolder, QStringLiteral("Gaps.dat"));
}

// Each step looks at what is still at the source, so that the recovery can run a move again
// that a stop cut short: a rename takes the source away as it fills the target.
FileFault RingGapClosing::moveClip(int sheet, const CellMove& move) {
    const QString folder = folders_.clips.sheetFolder(sheet);
    const ClipFileSet from = cellFiles(folder, move.from);
    const ClipFileSet to = cellFiles(folder, move.to);
    for (const ClipPart part : kParts) {
        if (!files_.exists(from.path(part))) continue;
        if (const FileError error = files_.moveFile(from.path(part), to.path(part), IfTargetExists::Replace);
            error != FileError::None) {
            return {error, from.path(part)};
        }
    }
    const QString columnFrom = folders_.columnFolder(sheet, move.from);
    const QString columnTo = folders_.columnFolder(sheet, move.to);
    if (files_.isFolder(columnFrom)) {
        if (column_ && column_->IsFloatingColumnOpen() &&
            sameFolder(folders_.clips.floatingColumnFolder, columnFrom)) {
            column_->CloseFloatingColumn();
        }
        if (files_.isFolder(columnTo)) {
            // An empty folder left behind by a deleted column; one that holds clips is kept.
            const platform::FileResult<bool> holds = folderHoldsFiles(files_, columnTo);
            if (!holds.ok()) return {holds.error, columnTo};
            if (holds.value) return {FileError::AlreadyExists, columnTo};
            if (FileFault fault = removeFolderTree(files_, columnTo); !fault.ok()) return fault;
        }
        if (const FileError error = files_.moveFile(columnFrom, columnTo, IfTargetExists::Fail);
            error != FileError::None) {
            return {error, columnFrom};
        }
    }
    const QString innerFrom = joinPath(columnTo, columnFolderName(sheet, move.from) + QStringLiteral(".ini"));
    if (files_.exists(innerFrom)) {
        const QString innerTo = joinPath(columnTo, columnFolderName(sheet, move.to) + QStringLiteral(".ini"));
        if (const FileError error = files_.moveFile(innerFrom, innerTo, IfTargetExists::Replace);
            error != FileError::None) {
            return {error, innerFrom};
        }
    }
    const QString iniFrom = folders_.columnIniFile(sheet, move.from);
    if (files_.exists(iniFrom)) {
        if (const FileError error =
                files_.moveFile(iniFrom, folders_.columnIniFile(sheet, move.to), IfTargetExists::Replace);
            error != FileError::None) {
            return {error, iniFrom};
        }
    }
    return {};
}

FileFault RingGapClosing::runMoves(const GapJournal& journal, int& finished) {
    const QString journalFile = journalPath();
    finished = journal.finished;
    for (qsizetype i = journal.finished; i < journal.moves.size(); ++i) {
        if (FileFault fault = moveClip(journal.sheet, journal.moves[i]); !fault.ok()) return fault;
        if (const FileError error = files_.appendFile(journalFile, longBytes(qint32(i)));
            error != FileError::None) {
            return {error, journalFile};
        }
        ++finished;
    }
    if (const FileError error = files_.removeFile(journalFile); error != FileError::None) {
        return {error, journalFile};
    }
    return {};
}

GapClosingResult RingGapClosing::CloseGaps(int sheet, std::vector<CellView>& cells) {
    GapClosingResult result;
    if (files_.exists(journalPath()) && !FinishInterruptedGapClosing()) {
        result.fault = {FileError::Other, journalPath()};
        return result;
    }
    if (!isRing(sheet)) return result;
    const QList<CellMove> moves = planGapClosing(cells);
    if (moves.isEmpty()) return result;
    if (const FileError error = files_.writeFileAtomic(journalPath(), gapJournalHeader(sheet, moves));
        error != FileError::None) {
        result.fault = {error, journalPath()};
        return result;
    }
    int finished = 0;
    result.fault = runMoves({sheet, moves, 0}, finished);
    // The cells show what the files hold: after a stop, the moves finished so far.
    for (const CellMove& move : moves.first(finished)) {
        cells[std::size_t(move.to)] = cells[std::size_t(move.from)];
        cells[std::size_t(move.from)] = {QString(), kSheetColor};
        result.moves.append(move);
    }
    return result;
}

bool RingGapClosing::FinishInterruptedGapClosing() {
    const platform::FileResult<QByteArray> bytes = files_.readFile(journalPath());
    if (bytes.error == FileError::NotFound) return true;
    if (!bytes.ok()) return false;
    const std::optional<GapJournal> journal = parseGapJournal(bytes.value);
    if (!journal) return false;
    int finished = 0;
    return runMoves(*journal, finished).ok();
}

bool FinishInterruptedGapClosingIn(platform::FileSystem& files, const StoreRoots& roots) {
    return RingGapClosing(files, StoreFolders::from(roots, sheetFoldersFor(roots, 0)))
        .FinishInterruptedGapClosing();
}

}  // namespace ovanta::core
