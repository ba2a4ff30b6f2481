#include "core/store/store_recovery.h"

#include <algorithm>

#include <QDateTime>
#include <QDebug>
#include <QImage>

#include <array>
#include <cstdlib>
#include <map>
#include <optional>
#include <utility>

#include "core/formats/ansi_codec.h"
#include "core/formats/clip_data_file.h"
#include "core/formats/clip_description.h"
#include "core/formats/clip_text.h"
#include "core/formats/clipboard_conversions.h"
#include "core/formats/utf16_codec.h"
#include "core/store/clip_rings.h"
#include "core/store/thumbnails.h"

namespace ovanta::core {

using platform::FileError;
using platform::IfTargetExists;

namespace {

constexpr ClipPart kParts[] = {ClipPart::Data, ClipPart::Description, ClipPart::Layer};
constexpr int kPartCount = 3;
// Deep enough for every folder the program writes (data folder, clip data folder, its sheet
// and floating-column folders); a bound, too, for a folder link that loops.
constexpr int kTempSearchDepth = 4;
const QSize kThumbnailBox(200, 200);

int partIndex(ClipPart part) {
    return part == ClipPart::Data ? 0 : part == ClipPart::Description ? 1 : 2;
}

// The files of one clip as they are spelled on disk; "" for a missing part.
using PartNames = std::array<QString, kPartCount>;

// "Clip<n>.img|tmb|mix" in any case, n a slot number.
std::optional<std::pair<int, ClipPart>> parseSlotFileName(QStringView name) {
    if (!name.startsWith(u"clip", Qt::CaseInsensitive)) return std::nullopt;
    const qsizetype dot = name.indexOf(u'.');
    if (dot <= 4 || dot > 6) return std::nullopt;
    int number = 0;
    for (qsizetype i = 4; i < dot; ++i) {
        if (name[i] < u'0' || name[i] > u'9') return std::nullopt;
        number = number * 10 + (name[i].unicode() - u'0');
    }
    if (number >= kSlotCount || QString::number(number) != name.sliced(4, dot - 4)) return std::nullopt;
    const QStringView extension = name.sliced(dot + 1);
    if (extension.compare(u"img", Qt::CaseInsensitive) == 0) return std::pair{number, ClipPart::Data};
    if (extension.compare(u"tmb", Qt::CaseInsensitive) == 0) return std::pair{number, ClipPart::Description};
    if (extension.compare(u"mix", Qt::CaseInsensitive) == 0) return std::pair{number, ClipPart::Layer};
    return std::nullopt;
}

QString nameOf(QByteArrayView listed) {
    return platform::PackedNames::decode(listed);
}

std::map<int, PartNames> slotsOf(platform::FileSystem& files, const QString& folder) {
    std::map<int, PartNames> slotParts;
    for (const QString& name : listFileNames(files, folder).value) {
        if (const auto slot = parseSlotFileName(name)) slotParts[slot->first][partIndex(slot->second)] = name;
    }
    return slotParts;
}

QString textOfData(const ClipDataFile& parsed) {
    if (parsed.layout == ClipDataLayout::Unreadable) return {};
    return clipDisplayText(parsed, true);
}

QImage pictureOfData(const QByteArray& data, const ClipDataFile& parsed) {
    if (isBarePicture(data)) return QImage::fromData(data);
    if (const ClipFormatBlock* dib = parsed.findBlock(kFormatDib)) return dibToImage(dib->data);
    return {};
}

}  // namespace

bool isAtomicWriteLeftover(QStringView name) {
    if (!name.startsWith(u'.') || !name.endsWith(u".tmp")) return false;
    const QStringView inner = name.sliced(1, name.size() - 5);  // "<target>.<hex>"
    const qsizetype dot = inner.lastIndexOf(u'.');
    if (dot <= 0) return false;
    const QStringView hex = inner.sliced(dot + 1);
    if (hex.isEmpty() || hex.size() > 8) return false;
    for (const QChar c : hex) {
        if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f'))) return false;
    }
    return true;
}

bool isPlacementLeftover(QStringView name) {
    for (const QStringView staged : {u"Clip.img.new", u"Clip.tmb.new", u"Clip.mix.new"}) {
        if (name.compare(staged, Qt::CaseInsensitive) == 0) return true;
    }
    return name.endsWith(u".old", Qt::CaseInsensitive) && parseSlotFileName(name.chopped(4)).has_value();
}

QByteArray describeClipData(const QByteArray& data, QStringView source) {
    const ClipDataFile parsed = parseClipDataFile(data);
    const QString text = textOfData(parsed);
    if (!text.isEmpty() && text != kCannotReadThisFile) {
        const QString preview = capturePreviewText(toUtf16Le(text), true);
        const TextWidthFunction anyWidth = [](const QString&) { return std::optional<int>(0); };
        const QString name = MakeClipDescription(toUtf16Le(preview), anyWidth, 1);
        return textClipDescription(preview, source, name, kNotHighlighted);
    }
    if (const QImage picture = pictureOfData(data, parsed); !picture.isNull()) {
        const QByteArray jpeg = makeThumbnail(picture, kThumbnailBox).jpeg;
        return jpeg + longTrailer(source, u"Graphic Clip", kNotHighlighted);
    }
    return toAnsi(kUnableToDisplay) + longTrailer(source, kUndisplayableClip, kNotHighlighted);
}

QByteArray clipDataFromDescription(const QByteArray& description) {
    const ClipTrailer trailer = readClipTrailer(description);
    QByteArray head;
    if (trailer.form == ClipTrailerForm::Unicode) {
        head = description.size() >= kLongTrailerSize
                   ? description.first(description.size() - kLongTrailerSize)
                   : QByteArray();
    } else if (trailer.form == ClipTrailerForm::Ansi) {
        head = description.first(description.size() - kAnsiTrailerSize);
    }
    if (isBarePicture(head)) return head;
    QString text;
    if (!head.isEmpty() && head != toAnsi(kUnableToDisplay) && trailer.form == ClipTrailerForm::Unicode)
        text = fromUtf16Le(head);
    if (text.isEmpty()) text = trailer.name;
    return textClipData(unicodeTextContent(text));
}

QStringList recoveryListedFolders(const StoreRoots& roots) {
    const ClipFolders folders = clipFoldersFor(roots);
    QStringList listed{folders.deletedFolder, folders.historyFolder};
    for (int sheet = 0; sheet <= kMacroSheet; ++sheet) listed.append(folders.sheetFolder(sheet));
    return listed;
}

bool RecoveryReport::changedAnything() const {
    return tempFilesRemoved + partsRejoined + descriptionsMade + clipsRecycled + gapLeftoversRemoved +
               holesClosed >
           0;
}

StoreRecovery::StoreRecovery(platform::FileSystem& files, StoreRoots roots, QString programTitle,
                             bool latestFirst)
    : files_(files),
      roots_(std::move(roots)),
      folders_(clipFoldersFor(roots_)),
      source_(std::move(programTitle)),
      latestFirst_(latestFirst) {}

StoreRecovery::CellNames StoreRecovery::cellsOf(const platform::PackedNames& names) {
    // Two names of one part, apart in case or in leading zeros, resolve to the one a sorted
    // listing puts last.
    CellNames cells(kSheetCellCount);
    names.forEach([&](QByteArrayView name) {
        const std::optional<CellFileName> cell = parseListedCellFileName(name);
        if (!cell || cell->cell >= kSheetCellCount) return;
        QByteArrayView& part = cells[std::size_t(cell->cell)][partIndex(cell->part)];
        if (part.isEmpty() || platform::listedBefore(nameOf(part), nameOf(name))) part = name;
    });
    return cells;
}

void StoreRecovery::note(FileError error, const QString& path) {
    if (error != FileError::None && report_.fault.ok()) report_.fault = {error, path};
}

RecoveryReport StoreRecovery::Recover() {
    report_ = {};
    report_.clipSave = FinishInterruptedClipSave(files_, roots_);
    // The rings first: a clip of the slots or sheets that cannot be made whole goes there.
    // Each repair changes only its own folder and the deleted clips' ring, which is repaired
    // first: every folder can be listed at once.
    const QStringList folders = recoveryListedFolders(roots_);
    const std::vector<platform::FileResult<platform::PackedNames>> listed = files_.listFileNamesIn(folders);
    // A link standing where a folder of the store should be leads outside it: nothing there is
    // repaired, and no half clip is moved into it.
    parents_.clear();
    ringOwn_ = ownFolder(folders[0]);
    if (ringOwn_) repairRing(folders[0], listed[0].value);
    if (ownFolder(folders[1])) repairRing(folders[1], listed[1].value);
    if (ownFolder(folders_.clipsFolder)) repairSlots();
    for (qsizetype i = 2; i < folders.size(); ++i) {
        if (ownFolder(folders[i])) repairSheet(folders[i], listed[std::size_t(i)].value);
    }
    return report_;
}

bool StoreRecovery::completeClip(const ClipFileSet& clip, bool hasData, bool hasDescription) {
    if (hasData && hasDescription) return true;
    if (hasData) {
        const auto data = files_.readFile(clip.data);
        if (!data.ok()) return note(data.error, clip.data), false;
        const FileError error =
            files_.writeFileAtomic(clip.description, describeClipData(data.value, source_));
        note(error, clip.description);
        if (error == FileError::None) ++report_.descriptionsMade;
        return error == FileError::None;
    }
    QByteArray description;
    if (hasDescription) {
        const auto read = files_.readFile(clip.description);
        if (!read.ok()) return note(read.error, clip.description), false;
        description = read.value;
    } else {
        // Only the layer file is left: the clip is named so and kept with it.
        description = describeClipData(textClipData(unicodeTextContent(kUndisplayableClip)), source_);
        const FileError error = files_.writeFileAtomic(clip.description, description);
        if (error != FileError::None) return note(error, clip.description), false;
    }
    const FileError error = files_.writeFileAtomic(clip.data, clipDataFromDescription(description));
    note(error, clip.data);
    return error == FileError::None;
}

bool StoreRecovery::ownFolder(const QString& folder) {
    const qsizetype slash = folder.lastIndexOf(u'/');
    if (slash <= 0) return false;
    const QString parent = folder.left(slash);
    auto known = parents_.constFind(parent);
    if (known == parents_.cend()) known = parents_.insert(parent, files_.listItems(parent).value);
    const QStringView name = QStringView(folder).sliced(slash + 1);
    // A missing folder is made as the store's own when a repair needs it.
    return std::none_of(known->cbegin(), known->cend(), [&](const platform::FolderItem& item) {
        return item.name == name && item.type != platform::EntryType::Folder;
    });
}

void StoreRecovery::recycle(const ClipFileSet& clip) {
    if (!ringOwn_) return;
    ClipRings rings(files_, folders_);
    rings.FindRingPositions();
    const RingResult result = rings.RecycleMovedClips({clip});
    note(result.error, result.path);
    if (result.ok()) ++report_.clipsRecycled;
}

void StoreRecovery::repairRing(const QString& folder, const platform::PackedNames& names) {
    CellNames cells = cellsOf(names);
    // The gap after the newest clip is the first cell without data; what is left of it is
    // the oldest clip, which the write that stopped was dropping.
    const auto firstWithoutData = [&] {
        int cell = 0;
        while (cell < kSheetCellCount && !cells[std::size_t(cell)][0].isEmpty()) ++cell;
        return cell;
    };
    int gap = firstWithoutData();
    if (gap == kSheetCellCount) {
        restoreRingGap(folder, cells);
        gap = firstWithoutData();
    }
    for (int cell = 0; cell < kSheetCellCount; ++cell) {
        const PartViews& names = cells[std::size_t(cell)];
        const bool hasData = !names[0].isEmpty();
        const bool hasDescription = !names[1].isEmpty();
        if (!hasData && !hasDescription && names[2].isEmpty()) continue;
        if (!hasData && cell == gap) {
            for (const QByteArrayView name : names) {
                if (name.isEmpty()) continue;
                const QString path = joinPath(folder, nameOf(name));
                const FileError error = files_.removeFile(path);
                note(error, path);
                if (error == FileError::None) ++report_.gapLeftoversRemoved;
            }
            continue;
        }
        if (hasData && hasDescription) continue;  // nearly every cell: no paths made for it
        ClipFileSet clip = cellFiles(folder, cell);
        if (hasData) clip.data = joinPath(folder, nameOf(names[0]));
        if (hasDescription) clip.description = joinPath(folder, nameOf(names[1]));
        completeClip(clip, hasData, hasDescription);
    }
}

void StoreRecovery::restoreRingGap(const QString& folder, CellNames& cells) {
    // A full ring is whole only while its newest clip is in the last cell. Otherwise a write
    // stopped before it could drop the oldest clip, the one after the newest: that is done
    // now, so that the next write finds its place again.
    // File times are coarse: clips written in one tick share a time. The ring is written
    // cell after cell, so of equal times the later cell holds the newer clip.
    const std::unique_ptr<platform::FolderReader> reader = files_.openFolder(folder);
    QStringList names;
    names.reserve(kSheetCellCount);
    for (int cell = 0; cell < kSheetCellCount; ++cell) names.append(nameOf(cells[std::size_t(cell)][0]));
    const std::vector<platform::FileResult<qint64>> asked = reader->modifiedMsecsOf(names);
    std::array<qint64, kSheetCellCount> times{};
    int newest = -1;
    for (int cell = 0; cell < kSheetCellCount; ++cell) {
        const platform::FileResult<qint64>& time = asked[std::size_t(cell)];
        if (!time.ok()) return;  // without every time nothing can be told
        times[std::size_t(cell)] = time.value;
        if (newest < 0 || time.value >= times[std::size_t(newest)]) newest = cell;
    }
    if (newest < 0 || newest >= kSheetCellCount - 1) return;
    // Only a stopped write leaves the ring in the order it was written, from the clip after the
    // newest round to the newest. A clip rewritten in its cell later (edited, encrypted) or a
    // ring copied back in another order is not a stopped write: nothing goes.
    for (int step = 1; step < kSheetCellCount; ++step) {
        const int cell = (newest + 1 + step) % kSheetCellCount;
        const int before = (cell + kSheetCellCount - 1) % kSheetCellCount;
        if (times[std::size_t(cell)] < times[std::size_t(before)]) return;
    }
    for (QByteArrayView& name : cells[std::size_t(newest + 1)]) {
        if (name.isEmpty()) continue;
        const QString path = joinPath(folder, nameOf(name));
        const FileError error = files_.removeFile(path);
        note(error, path);
        if (error != FileError::None) return;
        name = {};
    }
    ++report_.gapLeftoversRemoved;
}

void StoreRecovery::repairSheet(const QString& folder, const platform::PackedNames& names) {
    const CellNames cells = cellsOf(names);
    for (int cell = 0; cell < kSheetCellCount; ++cell) {
        const PartViews& parts = cells[std::size_t(cell)];
        const bool hasData = !parts[0].isEmpty();
        const bool hasDescription = !parts[1].isEmpty();
        if (hasData && hasDescription) continue;  // nearly every cell: no paths made for it
        if (!hasData && !hasDescription && parts[2].isEmpty()) continue;
        ClipFileSet clip = cellFiles(folder, cell);
        if (hasData) clip.data = joinPath(folder, nameOf(parts[0]));
        if (hasDescription) clip.description = joinPath(folder, nameOf(parts[1]));
        if (!hasData) {
            if (completeClip(clip, false, hasDescription)) recycle(clip);
        } else {
            completeClip(clip, true, hasDescription);
        }
    }
}

void StoreRecovery::repairSlots() {
    const QString& folder = folders_.clipsFolder;
    // A parked slot file whose place is still free goes back: the placement stopped before
    // anything took its place, so what follows sees the row as the shift had left it. The
    // staged files of a new clip that was not placed go.
    const QStringList names = listFileNames(files_, folder).value;
    for (const QString& name : names) {
        if (!isPlacementLeftover(name)) continue;
        const QString path = joinPath(folder, name);
        if (name.endsWith(u".old", Qt::CaseInsensitive)) {
            const QString home = name.chopped(4);
            const bool taken = std::any_of(names.cbegin(), names.cend(), [&](const QString& other) {
                return other.compare(home, Qt::CaseInsensitive) == 0;
            });
            if (!taken) {
                const QString to = joinPath(folder, home);
                const FileError error = files_.moveFile(path, to, platform::IfTargetExists::Fail);
                note(error, to);
                continue;
            }
        }
        const FileError error = files_.removeFile(path);
        note(error == FileError::NotFound ? FileError::None : error, path);
        if (error == FileError::None) ++report_.tempFilesRemoved;
    }
    std::map<int, PartNames> slotParts = slotsOf(files_, folder);
    const auto has = [&](int slot, int part) {
        return slotParts.contains(slot) && !slotParts[slot][part].isEmpty();
    };

    // A shift moves a slot's files one by one, data first, to the next or the previous slot.
    // A part left behind joins the neighbour whose data came without it; at the ends of the
    // row that neighbour may still hold the dropped clip's part, which it replaces.
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (!slotParts.contains(slot) || has(slot, 0)) continue;
        for (const int part : {1, 2}) {
            if (!has(slot, part)) continue;
            QList<int> targets;
            for (const int next : {slot + 1, slot - 1}) {
                if (next >= 0 && next < kSlotCount && has(next, 0) && !has(next, part)) targets.append(next);
            }
            // A layer file moves last: both neighbours may then have data without one. The
            // shift went the way the slots are arranged.
            if (targets.size() == 2) targets = {latestFirst_ ? slot + 1 : slot - 1};
            if (targets.isEmpty()) {
                for (const int end : {0, kSlotCount - 1}) {
                    if (std::abs(end - slot) == 1 && has(end, 0)) targets.append(end);
                }
            }
            if (targets.size() != 1) continue;
            const int target = targets.front();
            const QString from = joinPath(folder, slotParts[slot][part]);
            const QString to = slotFiles(folder, target).path(kParts[part]);
            if (has(target, part)) {
                const QString stale = joinPath(folder, slotParts[target][part]);
                if (stale != to) {
                    const FileError error = files_.removeFile(stale);
                    if (error != FileError::None) {
                        note(error, stale);
                        continue;
                    }
                }
            }
            const FileError error = files_.moveFile(from, to, IfTargetExists::Replace);
            note(error, from);
            if (error != FileError::None) continue;
            slotParts[target][part] = slotFileName(target, kParts[part]);
            slotParts[slot][part].clear();
            ++report_.partsRejoined;
        }
    }

    for (auto& [slot, names] : slotParts) {
        const bool hasData = !names[0].isEmpty();
        const bool hasDescription = !names[1].isEmpty();
        if (!hasData && !hasDescription && names[2].isEmpty()) continue;
        ClipFileSet clip = slotFiles(folder, slot);
        for (const ClipPart part : kParts) {
            if (!names[partIndex(part)].isEmpty()) {
                const QString path = joinPath(folder, names[partIndex(part)]);
                if (part == ClipPart::Data) clip.data = path;
                if (part == ClipPart::Description) clip.description = path;
                if (part == ClipPart::Layer) clip.layer = path;
            }
        }
        if (hasData) {
            completeClip(clip, true, hasDescription);
        } else if (completeClip(clip, false, hasDescription)) {
            // Its content is gone: what is left goes to the deleted clips, out of the row.
            recycle(clip);
        }
    }
    closeSlotHoles();
}

void StoreRecovery::closeSlotHoles() {
    const QString& folder = folders_.clipsFolder;
    const std::map<int, PartNames> slotParts = slotsOf(files_, folder);
    int next = 0;
    for (const auto& [slot, names] : slotParts) {
        if (names[0].isEmpty()) continue;
        if (slot != next) {
            // A stop between two parts must leave the layer file where the rejoining looks
            // for it first: on the side the slots shift to.
            const std::array<ClipPart, kPartCount> order =
                latestFirst_ ? std::array{ClipPart::Layer, ClipPart::Data, ClipPart::Description}
                             : std::array{ClipPart::Data, ClipPart::Description, ClipPart::Layer};
            for (const ClipPart part : order) {
                const QString& name = names[partIndex(part)];
                if (name.isEmpty()) continue;
                const QString from = joinPath(folder, name);
                const FileError error =
                    files_.moveFile(from, slotFiles(folder, next).path(part), IfTargetExists::Fail);
                if (error != FileError::None) return note(error, from);
            }
            ++report_.holesClosed;
        }
        ++next;
    }
}

WriteLeftoverSweep::WriteLeftoverSweep(platform::FileSystem& files, const StoreRoots& roots,
                                       QDateTime writtenBefore)
    : files_(files), writtenBefore_(std::move(writtenBefore)) {
    if (!roots.DataFolder.isEmpty()) pending_.push_back({roots.DataFolder, kTempSearchDepth});
    if (!roots.ClipDataFolder.isEmpty() && !roots.ClipDataFolder.startsWith(roots.DataFolder + u'/'))
        pending_.push_back({roots.ClipDataFolder, kTempSearchDepth});
}

bool WriteLeftoverSweep::Step(int folders) {
    for (int n = std::max(folders, 1); n > 0 && !pending_.empty(); --n) {
        const Pending next = std::move(pending_.front());
        pending_.pop_front();
        lookThrough(next);
    }
    return !pending_.empty();
}

void WriteLeftoverSweep::lookThrough(const Pending& folder) {
    // Links are never followed: what they point at is not the store's.
    const auto entries = files_.listItems(folder.folder);
    for (const platform::FolderItem& entry : entries.value) {
        if (entry.type == platform::EntryType::Folder) {
            if (folder.depth > 0) pending_.push_back({joinPath(folder.folder, entry.name), folder.depth - 1});
            continue;
        }
        if (entry.type != platform::EntryType::File || !isAtomicWriteLeftover(entry.name)) continue;
        const QString path = joinPath(folder.folder, entry.name);
        // A file whose time cannot be read is left for a later start.
        const auto written = files_.modificationTime(path);
        if (!written.ok() || !(written.value < writtenBefore_)) continue;
        const FileError error = files_.removeFile(path);
        if (error == FileError::None) {
            ++removed_;
        } else if (error != FileError::NotFound && fault_.ok()) {
            fault_ = {error, path};
        }
    }
}

RecoveryReport RecoverClipStoreIn(platform::FileSystem& files, const StoreRoots& roots,
                                  const QString& programTitle, bool latestFirst) {
    const RecoveryReport report = StoreRecovery(files, roots, programTitle, latestFirst).Recover();
    if (report.changedAnything()) {
        qInfo().noquote() << QStringLiteral(
                                 "Set right after a stop: %1 temp files removed, %2 slot files rejoined, "
                                 "%3 descriptions made, %4 clips moved to the deleted clips, %5 slots moved "
                                 "up to close the row.")
                                 .arg(report.tempFilesRemoved)
                                 .arg(report.partsRejoined)
                                 .arg(report.descriptionsMade)
                                 .arg(report.clipsRecycled)
                                 .arg(report.holesClosed);
    }
    switch (report.clipSave) {
    case ClipSaveRecovery::Dropped:
        qInfo().noquote() << "A clip save stopped before it was complete: the clip keeps its old files.";
        break;
    case ClipSaveRecovery::Finished:
        qInfo().noquote() << "A clip save stopped after it was complete: its new files were put in place.";
        break;
    case ClipSaveRecovery::Damaged:
    case ClipSaveRecovery::Failed:
        qWarning().noquote() << "A stopped clip save could not be set right; its journal is kept:"
                             << kClipSaveJournalName;
        break;
    case ClipSaveRecovery::SetAside:
        qWarning().noquote() << "A clip save journal named files outside the data folders; it was set aside.";
        break;
    case ClipSaveRecovery::NoJournal:
        break;
    }
    if (!report.fault.ok()) {
        qWarning().noquote() << "The clip store could not be set right after a stop:"
                             << platform::fileErrorName(report.fault.error) << report.fault.path;
    }
    return report;
}

void ReportWriteLeftovers(const WriteLeftoverSweep& sweep) {
    if (sweep.removed() > 0)
        qInfo().noquote()
            << QStringLiteral("Set right after a stop: %1 temp files removed.").arg(sweep.removed());
    if (!sweep.fault().ok()) {
        qWarning().noquote() << "A temp file left by a stopped write could not be removed:"
                             << platform::fileErrorName(sweep.fault().error) << sweep.fault().path;
    }
}

}  // namespace ovanta::core
