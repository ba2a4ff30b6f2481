#include "core/store/clip_moves.h"
#include "core/store/clip_store_layout.h"
#include "core/store/file_layer.h"

#include <QSet>

#include <algorithm>
#include <utility>

#include "core/formats/ansi_codec.h"
#include "core/formats/clip_description.h"
#include "core/formats/record_reader.h"
#include "core/formats/record_writer.h"
#include "core/ports/cell_captions_port.h"
#include "core/ports/floating_column_port.h"
#include "core/store/clip_files.h"
#include "core/store/clip_rings.h"
#include "core/store/clipboard_slots.h"

namespace ovanta::core {

using platform::FileError;
using platform::FileResult;
using platform::FolderEntry;
using platform::IfTargetExists;
using platform::ListFilter;

namespace {

constexpr ClipPart kParts[] = {ClipPart::Data, ClipPart::Description, ClipPart::Layer};
constexpr qint32 kCutPendingMark = -1;

MoveResult failed(FileFault fault, QList<CellChange> changes = {}) {
    MoveResult result;
    result.outcome = MoveOutcome::Failed;
    result.fault = std::move(fault);
    result.changes = std::move(changes);
    return result;
}

MoveResult refused(MoveOutcome outcome, int clipCount = 0) {
    MoveResult result;
    result.outcome = outcome;
    result.clipCount = clipCount;
    return result;
}

QString iniName(int owner, int cell) {
    return columnFolderName(owner, cell) + QStringLiteral(".ini");
}

}  // namespace

QByteArray encodeMoveList(const QList<MoveEntry>& entries, bool cutPending) {
    RecordWriter writer;
    writer.writeLong(static_cast<qint32>(entries.size()));
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const MoveEntry& entry = entries[i];
        const QByteArray caption = toAnsi(entry.Name);
        writer.writeInteger(qint16{kHoldSheet});
        writer.writeInteger(static_cast<qint16>(i));
        writer.writeLong(entry.BackColor);
        writer.writeLong(entry.NameCell);
        writer.writeLong(static_cast<qint32>(caption.size()));
        writer.writeBytes(caption);
    }
    if (cutPending) writer.writeLong(kCutPendingMark);
    return writer.data();
}

HeldList parseMoveList(const QByteArray& bytes) {
    HeldList held;
    RecordReader reader(bytes);
    const qint32 count = reader.readLong();
    if (!reader.ok() || count <= 0 || count > kSheetCellCount) return held;
    for (qint32 i = 0; i < count; ++i) {
        if (!reader.canRead(16)) return held;
        MoveEntry entry;
        entry.Source = reader.readInteger();
        entry.Cell = reader.readInteger();
        entry.BackColor = reader.readLong();
        entry.NameCell = reader.readLong();
        const qint32 length = reader.readLong();
        if (entry.Source != kHoldSheet || entry.Cell != i || length < 0 || !reader.canRead(length))
            return held;
        entry.Name = fromAnsi(reader.readBytes(length));
        held.entries.append(entry);
    }
    held.cutPending = reader.remaining() == 4 && reader.readLong() == kCutPendingMark;
    return held;
}

QString MoveResult::message() const {
    switch (outcome) {
        case MoveOutcome::ColumnIntoColumn:
            return QStringLiteral("You cannot paste a floating column to a floating column!");
        case MoveOutcome::ColumnIntoHistory:
            return QStringLiteral("Can't paste floating column to History Sheet!");
        case MoveOutcome::OutsideHistory:
            return QStringLiteral("Please paste to a position in the existing History clips.");
        case MoveOutcome::Failed:
            // A clip leaves its source only after its copy was checked: what did not move
            // is still where it was.
            return QStringLiteral("Error - One of the program's data files cannot be written !   \r\n\r\n") +
                   FileLayer::writeFailureReason(fault.error) +
                   QStringLiteral("\r\n\r\nNo clip was lost: the clips not moved stay where they were.    ");
        case MoveOutcome::Done:
        case MoveOutcome::TooFewCells:  // the paste warning belongs to the paste choice
            break;
    }
    return QString();
}

ClipMoves::ClipMoves(platform::FileSystem& files, StoreFolders folders, ClipRings& rings,
                     ClipboardSlots& topRow, FloatingColumnPort* column)
    : files_(files), folders_(std::move(folders)), rings_(rings), slots_(topRow), column_(column) {}

QString ClipMoves::moveListPath() const {
    return joinPath(folders_.clips.clipDataFolder, QString::fromUtf16(kMoveListFileName));
}

void ClipMoves::closeColumnShowing(const QString& folder) {
    if (column_ && column_->IsFloatingColumnOpen() &&
        sameFolder(folders_.clips.floatingColumnFolder, folder)) {
        column_->CloseFloatingColumn();
    }
}

bool ClipMoves::carriesColumn(const MoveEntry& entry) {
    if (entry.Source == kSourceSlots || entry.Source == kSourceFloatingColumn) return false;
    return folderHoldsFiles(files_, folders_.columnFolder(entry.Source, entry.Cell)).value;
}

FileFault ClipMoves::copyCarriedColumn(const MoveEntry& entry, const Target& target, int cell) {
    if (target.column || entry.Source == kSourceSlots || entry.Source == kSourceFloatingColumn) return {};
    const QString from = folders_.columnFolder(entry.Source, entry.Cell);
    const FileResult<QList<FolderEntry>> entries =
        files_.listFolder(from, QStringLiteral("*"), ListFilter::FilesOnly);
    if (entries.error == FileError::NotFound || (entries.ok() && entries.value.isEmpty())) return {};
    if (!entries.ok()) return {entries.error, from};

    closeColumnShowing(from);
    const QString to = folders_.columnFolder(target.owner, cell);
    if (FileFault fault = ensureFolder(files_, to); !fault.ok()) return fault;
    const QString windowName = iniName(entry.Source, entry.NameCell);
    // In a holding sheet the window file keeps the name of the cell it was selected in.
    const QString copiedWindowName =
        target.holding ? iniName(target.owner, entry.NameCell) : iniName(target.owner, cell);
    bool windowCopied = false;
    for (const FolderEntry& file : entries.value) {
        QString name = file.name;
        if (name.endsWith(QLatin1String(".ini"), Qt::CaseInsensitive)) {
            if (name.compare(windowName, Qt::CaseInsensitive) != 0)
                continue;  // another column's, left behind
            name = copiedWindowName;
            windowCopied = true;
        }
        if (FileFault fault = copyVerified(files_, joinPath(from, file.name), joinPath(to, name));
            !fault.ok()) {
            return fault;
        }
    }
    if (target.holding) return {};
    const QString windowFile = folders_.columnIniFile(target.owner, cell);
    if (FileFault fault = removeFileIfPresent(files_, windowFile); !fault.ok()) return fault;
    if (!windowCopied) return {};
    if (FileFault fault = ensureFolder(files_, folders_.listIniFolder); !fault.ok()) return fault;
    return copyVerified(files_, joinPath(to, copiedWindowName), windowFile);
}

FileFault ClipMoves::copyEntry(const MoveEntry& entry, const FolderListing& source, const Target& target,
                               int cell) {
    if (FileFault fault = copyCarriedColumn(entry, target, cell); !fault.ok()) return fault;
    const ClipFileSet from = folders_.sourceFiles(entry.Source, entry.Cell);
    const ClipFileSet to = cellFiles(target.folder, cell);
    for (const ClipPart part : kParts) {
        const QString present = presentPath(files_, source, from.path(part));
        // Nothing stale of an earlier clip stays with this one.
        const FileFault fault = present.isEmpty() ? removeFileIfPresent(files_, to.path(part))
                                                  : copyVerified(files_, present, to.path(part));
        if (!fault.ok()) return fault;
    }
    return {};
}

MoveResult ClipMoves::emptyHolding(int holding, const MoveContext& context) {
    MoveResult result;
    const QString folder = holding == kHoldSheet ? folders_.holdFolder : folders_.dragHoldFolder;
    const FileResult<QList<FolderEntry>> columns = files_.listFolder(
        folders_.listsFolder, QStringLiteral("%1L*").arg(holding), ListFilter::FilesAndFolders);
    if (!columns.ok() && columns.error != FileError::NotFound)
        return failed({columns.error, folders_.listsFolder});

    // Clips left in the drag holding sheet come from a move that was stopped half way: the
    // completed drop empties it.
    const bool keep = holding == kHoldSheet ? (cutPending_ || holdUnknown_) && !context.noRecycle : true;
    if (keep) {
        // Clips that were cut and never pasted are kept as deleted clips, not dropped.
        QList<ClipFileSet> clips;
        const FileResult<FolderListing> listing = FolderListing::read(files_, folder);
        if (!listing.ok()) return failed({listing.error, folder});
        QList<int> cells;
        for (const QString& name : listing.value.names()) {
            const std::optional<CellFileName> parsed = parseCellFileName(name);
            if (parsed && parsed->part == ClipPart::Data) cells.append(parsed->cell);
        }
        std::sort(cells.begin(), cells.end());
        for (const int cell : cells) clips.append(cellFiles(folder, cell));
        if (const RingResult ring = rings_.RecycleMovedClips(clips); !ring.ok()) {
            return failed({ring.error, ring.path});
        }
        for (const int cell : cells) {
            const QString column = folders_.columnFolder(holding, cell);
            const FileResult<bool> holds = folderHoldsFiles(files_, column);
            if (!holds.ok()) return failed({holds.error, column});
            if (!holds.value) continue;
            if (const RingResult ring = rings_.RecycleSheetFolder(column); !ring.ok()) {
                return failed({ring.error, ring.path});
            }
        }
        result.reloadSheet = context.shownSheet == kDeletedSheet && !cells.isEmpty();
    }
    if (holding == kHoldSheet) {
        moveList_.clear();
        cutPending_ = false;
        holdUnknown_ = false;
        if (FileFault fault = removeFileIfPresent(files_, moveListPath()); !fault.ok()) return failed(fault);
    }
    if (FileFault fault = clearHolding(holding, columns.value); !fault.ok()) return failed(fault);
    return result;
}

FileFault ClipMoves::clearHolding(int holding, const QList<FolderEntry>& columns) {
    const QString folder = holding == kHoldSheet ? folders_.holdFolder : folders_.dragHoldFolder;
    if (FileFault fault = emptyFolder(files_, folder); !fault.ok()) return fault;
    for (const FolderEntry& entry : columns) {
        if (!entry.isFolder) continue;
        if (FileFault fault = removeFolderTree(files_, joinPath(folders_.listsFolder, entry.name));
            !fault.ok())
            return fault;
    }
    return ensureFolder(files_, folder);
}

MoveResult ClipMoves::holdInto(const QList<MoveEntry>& clips, int holding) {
    const Target target{holding == kHoldSheet ? folders_.holdFolder : folders_.dragHoldFolder, holding, true,
                        false};
    const QString sourceFolder = folders_.sourceFolder(clips.front().Source);
    const FileResult<FolderListing> source = FolderListing::read(files_, sourceFolder);
    if (!source.ok()) return failed({source.error, sourceFolder});
    for (qsizetype t = 0; t < clips.size(); ++t) {
        const FileFault fault = copyEntry(clips[t], source.value, target, static_cast<int>(t));
        if (fault.ok()) continue;
        // The sources are untouched; take back the partial copies.
        emptyFolder(files_, target.folder);
        for (qsizetype k = 0; k <= t; ++k)
            removeFolderTree(files_, folders_.columnFolder(holding, static_cast<int>(k)));
        return failed(fault);
    }
    return {};
}

MoveResult ClipMoves::HoldSelection(const QList<MoveEntry>& selection, bool cut, const MoveContext& context) {
    if (selection.isEmpty()) return {};
    MoveResult result = emptyHolding(kHoldSheet, context);
    if (!result.ok()) return result;
    for (const MoveEntry& entry : selection)
        closeColumnShowing(folders_.columnFolder(entry.Source, entry.Cell));

    MoveResult held = holdInto(selection, kHoldSheet);
    if (!held.ok()) {
        held.reloadSheet = result.reloadSheet;
        return held;
    }
    QList<MoveEntry> list = selection;
    for (qsizetype t = 0; t < list.size(); ++t) {
        list[t].Source = kHoldSheet;
        list[t].Cell = static_cast<int>(t);
    }
    moveList_ = list;
    cutPending_ = cut;
    if (const FileError error = SaveMoveList(); error != FileError::None) {
        // Without its list the holding sheet would hold clips nobody can paste: keep the sources.
        const FileFault fault{error, moveListPath()};
        emptyHolding(kHoldSheet, MoveContext{context.shownSheet, context.macroView, true});
        return failed(fault);
    }
    if (cut) {
        MoveResult removed = removeClips(selection, false, context.shownSheet, context.macroView);
        removed.reloadSheet = removed.reloadSheet || result.reloadSheet;
        return removed;
    }
    return result;
}

platform::FileError ClipMoves::SaveMoveList() {
    if (moveList_.isEmpty()) return FileError::None;
    return files_.writeFileAtomic(moveListPath(), encodeMoveList(moveList_, cutPending_));
}

void ClipMoves::LoadMoveList() {
    const FileResult<QByteArray> bytes = files_.readFile(moveListPath());
    if (!bytes.ok()) {
        // What the holding sheet holds is unknown: keep it at the next Cut or Copy.
        holdUnknown_ = bytes.error != FileError::NotFound;
        return;
    }
    holdUnknown_ = false;
    if (bytes.value.isEmpty()) return;
    const HeldList held = parseMoveList(bytes.value);
    moveList_ = held.entries;
    cutPending_ = held.cutPending && !held.entries.isEmpty();
    // The file keeps captions in ANSI; the held description gives back what that lost. A
    // caption may be the name cut to its cell: then the same length of the name.
    ClipFiles clipFiles(files_);
    for (MoveEntry& entry : moveList_) {
        qint32 colour = 0;
        const QString name =
            clipFiles.ReadClipDescription(cellFiles(folders_.holdFolder, entry.Cell).description, colour);
        const QString asStored = fromAnsi(toAnsi(name));
        if (!name.isEmpty() && asStored.size() == name.size() && asStored.startsWith(entry.Name))
            entry.Name = name.left(entry.Name.size());
    }
}

void ClipMoves::ForgetSlotMoves() {
    if (!moveList_.isEmpty() && moveList_.front().Source == kSourceSlots) moveList_.clear();
}

QList<MoveEntry> quietSlotDeletion(int slot, const QList<int>& markedSlots) {
    QList<int> chosen;
    for (const int marked : markedSlots) {
        if (marked >= 0 && marked < kSlotCount && !chosen.contains(marked)) chosen.append(marked);
    }
    if (chosen.isEmpty()) chosen.append(slot);
    std::sort(chosen.begin(), chosen.end());
    QList<MoveEntry> entries;
    for (const int slotNumber : chosen) {
        MoveEntry entry;
        entry.Source = kSourceSlots;
        entry.Cell = slotNumber;
        entry.NameCell = slotNumber;
        entries.append(entry);
    }
    return entries;
}

std::optional<int> ClipMoves::roomFrom(int cell, int count, const QStringList& captions, int cellCount,
                                       const QList<int>& freedCells) const {
    if (cell < 0 || cell + count > cellCount) return std::nullopt;
    for (int k = cell; k < cell + count; ++k) {
        const bool empty = k >= captions.size() || captions[k].isEmpty();
        if (!empty && !freedCells.contains(k)) return std::nullopt;
    }
    return cell;
}

MoveResult ClipMoves::pasteInto(const QList<MoveEntry>& clips, const Target& target, int cell,
                                const QStringList& captions, int cellCount, const QList<int>& freedCells,
                                bool withHotKeys) {
    const int count = static_cast<int>(clips.size());
    if (!roomFrom(cell, count, captions, cellCount, freedCells))
        return refused(MoveOutcome::TooFewCells, count);
    if (FileFault fault = ensureFolder(files_, target.folder); !fault.ok()) return failed(fault);
    const QString sourceFolder = folders_.sourceFolder(clips.front().Source);
    const FileResult<FolderListing> source = FolderListing::read(files_, sourceFolder);
    if (!source.ok()) return failed({source.error, sourceFolder});
    MoveResult result;
    for (int k = 0; k < count; ++k) {
        const MoveEntry& entry = clips[k];
        if (FileFault fault = copyEntry(entry, source.value, target, cell + k); !fault.ok())
            return failed(fault, result.changes);
        CellChange change;
        change.grid = target.column ? CellGrid::FloatingColumn : CellGrid::Sheet;
        change.sheet = target.column ? -1 : target.owner;
        change.cell = cell + k;
        change.caption = entry.Name;
        change.backColor = entry.BackColor;
        if (withHotKeys) change.hotKey = entry.HotKey;
        result.changes.append(change);
    }
    return result;
}

MoveResult ClipMoves::PasteSelectionToSheet(int cell, const QStringList& captions,
                                            const MoveContext& context) {
    if (moveList_.isEmpty()) return {};
    const Target target{folders_.clips.sheetFolder(context.shownSheet), context.shownSheet, false, false};
    MoveResult result = pasteInto(moveList_, target, cell, captions, kSheetCellCount, {}, false);
    if (result.ok() && cutPending_) {
        cutPending_ = false;
        SaveMoveList();  // a stale mark only costs a duplicate among the deleted clips
    }
    return result;
}

MoveResult ClipMoves::PasteSelectionToColumn(int cell, const QStringList& columnCaptions) {
    if (moveList_.isEmpty()) return {};
    for (const MoveEntry& entry : moveList_) {
        if (carriesColumn(entry)) return refused(MoveOutcome::ColumnIntoColumn);
    }
    const Target target{folders_.clips.floatingColumnFolder, kSourceFloatingColumn, false, true};
    MoveResult result = pasteInto(moveList_, target, cell, columnCaptions, kColumnCellCount, {}, false);
    if (result.ok() && cutPending_) {
        cutPending_ = false;
        SaveMoveList();
    }
    return result;
}

MoveResult ClipMoves::InsertSelectionIntoHistory(int cell, const QStringList& historyCaptions) {
    if (moveList_.isEmpty()) return {};
    const auto isEmpty = [&](int k) { return k >= historyCaptions.size() || historyCaptions[k].isEmpty(); };
    int insertAt = 0;
    if (!isEmpty(0)) {
        if (cell < 0 || cell >= kSheetCellCount || isEmpty(cell)) return refused(MoveOutcome::OutsideHistory);
        insertAt = cell;
    }
    for (const MoveEntry& entry : moveList_) {
        if (carriesColumn(entry)) return refused(MoveOutcome::ColumnIntoHistory);
    }

    const int count = static_cast<int>(moveList_.size());
    const QString folder = folders_.clips.historyFolder;
    const FileResult<FolderListing> listing = FolderListing::read(files_, folder);
    if (!listing.ok()) return failed({listing.error, folder});
    for (int k = kSheetCellCount - 1; k >= insertAt; --k) {
        const ClipFileSet from = cellFiles(folder, k);
        const ClipFileSet to = cellFiles(folder, k + count);
        for (const ClipPart part : kParts) {
            const QString present = presentPath(files_, listing.value, from.path(part));
            if (present.isEmpty()) continue;
            if (k + count >= kSheetCellCount) {
                if (FileFault fault = removeFileIfPresent(files_, present); !fault.ok()) return failed(fault);
            } else if (const FileError error =
                           files_.moveFile(present, to.path(part), IfTargetExists::Replace);
                       error != FileError::None) {
                return failed({error, present});
            }
        }
    }
    rings_.setHistoryIndex(std::min(rings_.historyIndex() + count, kSheetCellCount - 1));

    const Target target{folder, kHistorySheet, false, false};
    const FileResult<FolderListing> held = FolderListing::read(files_, folders_.holdFolder);
    if (!held.ok()) return failed({held.error, folders_.holdFolder});
    MoveResult result;
    for (int k = 0; k < count; ++k) {
        if (FileFault fault = copyEntry(moveList_[k], held.value, target, insertAt + k); !fault.ok()) {
            result = failed(fault);
            break;
        }
    }
    result.reloadSheet = true;
    if (result.ok() && cutPending_) {
        cutPending_ = false;
        SaveMoveList();
    }
    return result;
}

FileFault ClipMoves::removeSlots(const QList<MoveEntry>& clips) {
    const QString folder = folders_.clips.clipsFolder;
    const FileResult<FolderListing> listing = FolderListing::read(files_, folder);
    if (!listing.ok()) return {listing.error, folder};
    QList<int> chosen;
    for (const MoveEntry& entry : clips) {
        if (entry.Cell >= 0 && entry.Cell < kSlotCount && !chosen.contains(entry.Cell))
            chosen.append(entry.Cell);
    }
    std::sort(chosen.begin(), chosen.end(), std::greater<int>());
    int last = slots_.row().lastSlotIndex;
    if (!chosen.isEmpty()) last = std::max(last, chosen.front());
    for (const int slot : chosen) {
        for (int i = slot; i < last; ++i) {
            const ClipFileSet here = slotFiles(folder, i);
            const ClipFileSet next = slotFiles(folder, i + 1);
            for (const ClipPart part : kParts) {
                const QString stale = presentPath(files_, listing.value, here.path(part));
                if (!stale.isEmpty()) {
                    if (FileFault fault = removeFileIfPresent(files_, stale); !fault.ok()) return fault;
                }
                const QString present = presentPath(files_, listing.value, next.path(part));
                if (present.isEmpty()) continue;
                // A clip that cannot move stays whole where it is; nothing after it is touched.
                if (const FileError error =
                        files_.moveFile(present, here.path(part), IfTargetExists::Replace);
                    error != FileError::None) {
                    return {error, present};
                }
            }
        }
        for (const ClipPart part : kParts) {
            const QString present = presentPath(files_, listing.value, slotFiles(folder, last).path(part));
            if (present.isEmpty()) continue;
            if (FileFault fault = removeFileIfPresent(files_, present); !fault.ok()) return fault;
        }
        last = std::max(last - 1, -1);
    }
    return {};
}

MoveResult ClipMoves::removeClips(const QList<MoveEntry>& clips, bool recycle, int shownSheet,
                                  bool macroView) {
    MoveResult result;
    if (clips.isEmpty()) return result;
    const int source = clips.front().Source;
    if (source == kDeletedSheet) recycle = false;  // deleting a deleted clip removes it for good

    if (recycle) {
        QList<ClipFileSet> present;
        for (const MoveEntry& entry : clips) {
            const ClipFileSet set = folders_.sourceFiles(source, entry.Cell);
            if (!existingPathIgnoringCase(files_, set.data).isEmpty()) present.append(set);
        }
        if (const RingResult ring = rings_.RecycleMovedClips(present); !ring.ok()) {
            return failed({ring.error, ring.path});
        }
        result.reloadSheet = shownSheet == kDeletedSheet && !present.isEmpty();
    }

    if (source == kSourceSlots) {
        const FileFault fault = removeSlots(clips);
        slots_.ReloadClipboardSlots();
        result.slotsReloaded = true;
        if (!fault.ok()) {
            result.outcome = MoveOutcome::Failed;
            result.fault = fault;
        }
        return result;
    }

    const QString folder = folders_.sourceFolder(source);
    const FileResult<FolderListing> listing = FolderListing::read(files_, folder);
    if (!listing.ok()) return failed({listing.error, folder}, result.changes);
    for (auto it = clips.crbegin(); it != clips.crend(); ++it) {
        const int cell = it->Cell;
        if (source != kSourceFloatingColumn) {
            const QString column = folders_.columnFolder(source, cell);
            closeColumnShowing(column);
            const FileResult<bool> holds = folderHoldsFiles(files_, column);
            if (!holds.ok()) return failed({holds.error, column}, result.changes);
            if (holds.value) {
                if (recycle) {
                    if (const RingResult ring = rings_.RecycleSheetFolder(column); !ring.ok()) {
                        return failed({ring.error, ring.path}, result.changes);
                    }
                }
                if (FileFault fault = removeFolderTree(files_, column); !fault.ok()) {
                    return failed(fault, result.changes);
                }
            }
            if (FileFault fault = removeFileIfPresent(files_, folders_.columnIniFile(source, cell));
                !fault.ok()) {
                return failed(fault, result.changes);
            }
        }
        const ClipFileSet set = cellFiles(folder, cell);
        for (const ClipPart part : {ClipPart::Layer, ClipPart::Data, ClipPart::Description}) {
            const QString present = presentPath(files_, listing.value, set.path(part));
            if (present.isEmpty()) continue;
            if (FileFault fault = removeFileIfPresent(files_, present); !fault.ok())
                return failed(fault, result.changes);
        }
        CellChange change;
        change.grid = source == kSourceFloatingColumn ? CellGrid::FloatingColumn : CellGrid::Sheet;
        change.sheet = source == kSourceFloatingColumn ? -1 : source;
        change.cell = cell;
        change.backColor = kSheetColor;
        if (macroView && change.grid == CellGrid::Sheet) change.hotKey = QString();
        result.changes.append(change);
    }
    return result;
}

MoveResult ClipMoves::DeleteSelectedClips(const QList<MoveEntry>& clips, const MoveContext& context) {
    return removeClips(clips, !context.noRecycle, context.shownSheet, context.macroView);
}

MoveResult ClipMoves::HoldDraggedClips(const MoveContext& context) {
    if (dragList_.isEmpty()) return {};
    MoveResult result = emptyHolding(kDragHoldSheet, context);
    if (!result.ok()) return result;
    for (const MoveEntry& entry : dragList_)
        closeColumnShowing(folders_.columnFolder(entry.Source, entry.Cell));
    MoveResult held = holdInto(dragList_, kDragHoldSheet);
    if (!held.ok()) return held;
    MoveResult removed = removeClips(dragList_, false, context.shownSheet, context.macroView);
    for (qsizetype t = 0; t < dragList_.size(); ++t) {
        dragList_[t].Source = kDragHoldSheet;
        dragList_[t].Cell = static_cast<int>(t);
    }
    return removed;
}

MoveResult ClipMoves::DropClipsToSheet(int cell, const QStringList& captions, bool move,
                                       const MoveContext& context) {
    if (dragList_.isEmpty()) return {};
    const Target target{folders_.clips.sheetFolder(context.shownSheet), context.shownSheet, false, false};
    return dropInto(target, cell, captions, kSheetCellCount, move, context.macroView, context);
}

MoveResult ClipMoves::DropClipsToColumn(int cell, const QStringList& columnCaptions, bool move,
                                        const MoveContext& context) {
    if (dragList_.isEmpty()) return {};
    for (const MoveEntry& entry : dragList_) {
        // A column cannot carry a column; moving the carrier there would strand its clips.
        if (carriesColumn(entry)) return refused(MoveOutcome::ColumnIntoColumn);
    }
    const Target target{folders_.clips.floatingColumnFolder, kSourceFloatingColumn, false, true};
    return dropInto(target, cell, columnCaptions, kColumnCellCount, move, false, context);
}

MoveResult ClipMoves::dropInto(const Target& target, int cell, const QStringList& captions, int cellCount,
                               bool move, bool withHotKeys, const MoveContext& context) {
    const int count = static_cast<int>(dragList_.size());
    const int source = dragList_.front().Source;
    // Clips moved within the grid they came from free their own cells.
    QList<int> freed;
    if (move && source == target.owner) {
        for (const MoveEntry& entry : dragList_) freed.append(entry.Cell);
    }
    if (!roomFrom(cell, count, captions, cellCount, freed)) return refused(MoveOutcome::TooFewCells, count);

    MoveResult held;
    if (move) {
        held = HoldDraggedClips(context);
        if (!held.ok()) return held;
    }
    MoveResult result = pasteInto(dragList_, target, cell, captions, cellCount, freed, withHotKeys);
    // What the hold changed is shown too: the cells it emptied, and the slots it closed up.
    result.changes = held.changes + result.changes;
    result.slotsReloaded = result.slotsReloaded || held.slotsReloaded;
    result.reloadSheet = result.reloadSheet || held.reloadSheet;
    if (result.ok() && dragList_.front().Source == kDragHoldSheet) {
        // Every held clip is in its new cell: what the holding sheet keeps now is only copies.
        const FileResult<QList<FolderEntry>> columns = files_.listFolder(
            folders_.listsFolder, QStringLiteral("%1L*").arg(kDragHoldSheet), ListFilter::FilesAndFolders);
        if (columns.ok() || columns.error == FileError::NotFound)
            clearHolding(kDragHoldSheet, columns.ok() ? columns.value : QList<FolderEntry>{});
    }
    if (result.ok() && !move && source == kSourceSlots) {
        for (int k = 0; k < count; ++k) {
            dragList_[k].Source = target.owner;
            dragList_[k].Cell = cell + k;
        }
    }
    return result;
}

void showCellChanges(CellCaptionsPort& cells, FloatingColumnPort& column, const QList<CellChange>& changes,
                     int shownSheet) {
    const bool columnOpen = column.IsFloatingColumnOpen();
    for (const CellChange& change : changes) {
        if (change.grid == CellGrid::Sheet && change.sheet != shownSheet) continue;
        if (change.grid == CellGrid::FloatingColumn && !columnOpen) continue;
        const CellRef cell{change.grid, change.cell};
        cells.SetCellCaption(cell, change.caption);
        cells.SetCellBackColor(cell, change.backColor);
        if (change.grid != CellGrid::Sheet || !change.hotKey) continue;
        for (int label = 0; label < kHotKeyLabelCount; ++label) {
            if (cells.HotKeyLabelCell(label) == change.cell)
                cells.SetHotKeyLabel(label, *change.hotKey, change.cell);
        }
    }
}

}  // namespace ovanta::core
