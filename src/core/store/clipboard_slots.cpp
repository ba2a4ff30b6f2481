#include "core/store/clipboard_slots.h"

#include <QList>

#include <algorithm>
#include <map>
#include <optional>
#include <utility>

#include "core/formats/colours.h"
#include "core/store/clip_files.h"
#include "core/store/sheet_loader.h"
#include "platform/file_system.h"

namespace ovanta::core {

using platform::FileError;
using platform::IfTargetExists;

namespace {

constexpr int kTemporaryBase = 100;  // a reversal parks slot files as "Clip1<nn>.*"
constexpr ClipPart kParts[] = {ClipPart::Data, ClipPart::Description, ClipPart::Layer};

struct SlotName {
    int number = 0;
    ClipPart part = ClipPart::Data;
};

// "Clip<digits>.img|tmb|mix" in any case.
std::optional<SlotName> parseSlotName(const QString& name) {
    if (!name.startsWith(QLatin1String("clip"), Qt::CaseInsensitive)) return std::nullopt;
    const qsizetype dot = name.indexOf(u'.');
    if (dot <= 4 || dot - 4 > 4) return std::nullopt;
    int number = 0;
    for (qsizetype i = 4; i < dot; ++i) {
        if (name[i] < u'0' || name[i] > u'9') return std::nullopt;
        number = number * 10 + (name[i].unicode() - u'0');
    }
    const QString extension = name.sliced(dot + 1).toLower();
    if (extension == QLatin1String("img")) return SlotName{number, ClipPart::Data};
    if (extension == QLatin1String("tmb")) return SlotName{number, ClipPart::Description};
    if (extension == QLatin1String("mix")) return SlotName{number, ClipPart::Layer};
    return std::nullopt;
}

constexpr char kParkedSuffix[] = ".old";

void clearMarks(SlotCell& cell) {
    cell.editInProgress = false;
    cell.savedByEditor = false;
}

QString partExtension(ClipPart part) {
    switch (part) {
        case ClipPart::Data:
            return QStringLiteral("img");
        case ClipPart::Description:
            return QStringLiteral("tmb");
        case ClipPart::Layer:
            break;
    }
    return QStringLiteral("mix");
}

// Matches no slot pattern ("Clip*.img" counts slots).
QString stagedName(ClipPart part) {
    return QStringLiteral("Clip.") + partExtension(part) + QStringLiteral(".new");
}

}  // namespace

bool SlotResult::ok() const {
    return error == FileError::None;
}

// The folder's slot file names as they are spelled on disk, kept up to date while files
// move, so each operation lists the folder once.
class ClipboardSlots::Names {
public:
    Names(platform::FileSystem& files, const QString& folder) : files_(files), folder_(folder) {
        const auto entries =
            files.listFolder(folder, QStringLiteral("Clip*"), platform::ListFilter::FilesOnly);
        error_ = entries.error;
        for (const platform::FolderEntry& entry : entries.value)
            byLowerName_[entry.name.toLower()] = entry.name;
    }

    FileError error() const { return error_; }

    std::optional<QString> find(int slot, ClipPart part) const {
        const auto it = byLowerName_.find(slotFileName(slot, part).toLower());
        if (it == byLowerName_.end()) return std::nullopt;
        return it->second;
    }

    QList<QString> names() const {
        QList<QString> all;
        for (const auto& [lower, name] : byLowerName_) all.append(name);
        return all;
    }

    QString path(const QString& name) const { return joinPath(folder_, name); }

    FileError move(const QString& from, const QString& to, IfTargetExists ifExists) {
        const FileError error = files_.moveFile(path(from), path(to), ifExists);
        if (error == FileError::None) {
            byLowerName_.erase(from.toLower());
            byLowerName_[to.toLower()] = to;
        }
        return error;
    }

    FileError remove(const QString& name) {
        const FileError error = files_.removeFile(path(name));
        if (error == FileError::None || error == FileError::NotFound) {
            byLowerName_.erase(name.toLower());
            return FileError::None;
        }
        return error;
    }

private:
    platform::FileSystem& files_;
    QString folder_;
    FileError error_ = FileError::None;
    std::map<QString, QString> byLowerName_;
};

ClipboardSlots::ClipboardSlots(platform::FileSystem& files, QString clipsFolder)
    : files_(files), folder_(std::move(clipsFolder)) {}

ClipFileSet ClipboardSlots::files(int slot) const {
    return slotFiles(folder_, slot);
}

SlotResult ClipboardSlots::moveSlot(Names& names, int from, int to) {
    // What the target holds is the dropped clip's or a leftover: it goes, part by part, where
    // the source has no such part or spells the name otherwise.
    for (const ClipPart part : kParts) {
        const std::optional<QString> target = names.find(to, part);
        if (!target) continue;
        if (names.find(from, part) && *target == slotFileName(to, part)) continue;
        if (const FileError error = names.remove(*target); error != FileError::None) {
            return {error, names.path(*target)};
        }
    }
    QList<std::pair<QString, QString>> moved;  // (old name, new name)
    for (const ClipPart part : kParts) {
        const std::optional<QString> source = names.find(from, part);
        if (!source) continue;
        const QString target = slotFileName(to, part);
        if (const FileError error = names.move(*source, target, IfTargetExists::Replace);
            error != FileError::None) {
            // Put the parts already moved back, so the clip stays whole in its slot.
            for (auto it = moved.crbegin(); it != moved.crend(); ++it) {
                names.move(it->second, it->first, IfTargetExists::Fail);
            }
            return {error, names.path(*source)};
        }
        moved.append({*source, target});
    }
    return {};
}

SlotResult ClipboardSlots::ShiftClipsDown() {
    Names names(files_, folder_);
    if (names.error() != FileError::None) return {names.error(), folder_};
    const int last = std::min(row_.lastSlotIndex, kSlotCount - 1);
    int moved = 0;
    for (int n = last; n >= 0; --n) {
        if (n == kSlotCount - 1) continue;
        SlotResult result = moveSlot(names, n, n + 1);
        result.movedSlots = moved;
        if (!result.ok()) return result;
        row_.cells[n + 1] = row_.cells[n];
        row_.cells[n].backColor = kSlotColor;
        clearMarks(row_.cells[n]);
        if (row_.lastShownSlot == n) row_.lastShownSlot = n + 1;
        ++moved;
    }
    return {FileError::None, QString(), moved};
}

SlotResult ClipboardSlots::ShiftClipsUp() {
    Names names(files_, folder_);
    if (names.error() != FileError::None) return {names.error(), folder_};
    int moved = 0;
    for (int n = 1; n < kSlotCount; ++n) {
        SlotResult result = moveSlot(names, n, n - 1);
        result.movedSlots = moved;
        if (!result.ok()) return result;
        row_.cells[n - 1] = row_.cells[n];
        row_.cells[n].backColor = kSlotColor;
        clearMarks(row_.cells[n]);
        if (row_.lastShownSlot == n) row_.lastShownSlot = n - 1;
        ++moved;
    }
    return {FileError::None, QString(), moved};
}

int ClipboardSlots::takeSlotForNewClip(bool latestFirst, SlotResult* result) {
    SlotResult shift;
    int slot = -1;
    if (latestFirst) {
        shift = ShiftClipsDown();
        // A shift that failed part way has moved the top slot up all the same.
        if (shift.ok() || shift.movedSlots > 0)
            row_.lastSlotIndex = std::min(row_.lastSlotIndex + 1, kSlotCount - 1);
        if (shift.ok()) slot = 0;
    } else if (row_.lastSlotIndex >= kSlotCount - 1) {
        shift = ShiftClipsUp();
        if (shift.ok()) slot = kSlotCount - 1;
    } else {
        slot = ++row_.lastSlotIndex;
    }
    if (result) *result = shift;
    return slot;
}

SlotResult ClipboardSlots::RefreshTopRowCells() {
    const int last = std::min(row_.lastSlotIndex, kSlotCount - 1);
    if (last < 1) return {};
    Names names(files_, folder_);
    if (names.error() != FileError::None) return {names.error(), folder_};

    QList<std::pair<QString, QString>> moved;
    const auto undo = [&] {
        for (auto it = moved.crbegin(); it != moved.crend(); ++it)
            names.move(it->second, it->first, IfTargetExists::Fail);
    };
    // Slot n goes first to "Clip<100 + k>", k being its new place, then to "Clip<k>". The
    // content file moves first in each step, which is what finishSlotReversal() reads.
    const auto step = [&](int from, int to) -> SlotResult {
        for (const ClipPart part : kParts) {
            const std::optional<QString> source = names.find(from, part);
            if (!source) continue;
            const QString target = slotFileName(to, part);
            const FileError error = names.find(to, part) ? FileError::AlreadyExists
                                                         : names.move(*source, target, IfTargetExists::Fail);
            if (error != FileError::None) return {error, names.path(*source)};
            moved.append({*source, target});
        }
        return {};
    };
    for (int pass = 0; pass < 2; ++pass) {
        for (int k = 0; k <= last; ++k) {
            const SlotResult result =
                pass == 0 ? step(last - k, kTemporaryBase + k) : step(kTemporaryBase + k, k);
            if (!result.ok()) {
                undo();
                return result;
            }
        }
    }

    std::reverse(row_.cells.begin(), row_.cells.begin() + last + 1);
    if (row_.lastShownSlot >= 0 && row_.lastShownSlot <= last) row_.lastShownSlot = last - row_.lastShownSlot;
    return {};
}

ClipFileSet ClipboardSlots::stagedFiles() const {
    const auto staged = [&](ClipPart part) { return joinPath(folder_, stagedName(part)); };
    return {staged(ClipPart::Data), staged(ClipPart::Description), staged(ClipPart::Layer)};
}

int ClipboardSlots::placeNewClip(bool latestFirst, SlotResult* out) {
    const auto fail = [&](FileError error, const QString& path) {
        if (out) *out = {error, path};
        return -1;
    };
    Names names(files_, folder_);
    if (names.error() != FileError::None) return fail(names.error(), folder_);
    const int last = std::min(row_.lastSlotIndex, kSlotCount - 1);

    // Parked files of an earlier placement that did not finish belong to clips already dropped.
    for (const QString& name : names.names()) {
        if (!name.endsWith(QLatin1String(kParkedSuffix), Qt::CaseInsensitive)) continue;
        if (!parseSlotName(name.chopped(qsizetype(sizeof(kParkedSuffix) - 1)))) continue;
        if (const FileError error = names.remove(name); error != FileError::None)
            return fail(error, names.path(name));
    }

    int slot = 0;
    QList<std::pair<int, int>> steps;  // (from, to), in order
    if (latestFirst) {
        for (int n = std::min(last, kSlotCount - 2); n >= 0; --n) steps.append({n, n + 1});
    } else if (last >= kSlotCount - 1) {
        for (int n = 1; n < kSlotCount; ++n) steps.append({n, n - 1});
        slot = kSlotCount - 1;
    } else {
        slot = last + 1;
    }

    QList<std::pair<QString, QString>> renamed;  // (old name, new name)
    QStringList parked;
    const auto undo = [&] {
        for (auto it = renamed.crbegin(); it != renamed.crend(); ++it)
            names.move(it->second, it->first, IfTargetExists::Fail);
    };
    const auto rename = [&](const QString& from, const QString& to) {
        const FileError error = names.move(from, to, IfTargetExists::Fail);
        if (error == FileError::None) renamed.append({from, to});
        return error;
    };
    // Whatever a slot holds when something moves into it leaves by a rename too.
    const auto clear = [&](int target, ClipPart part) {
        const std::optional<QString> present = names.find(target, part);
        if (!present) return FileError::None;
        const QString park = *present + QLatin1String(kParkedSuffix);
        const FileError error = rename(*present, park);
        if (error == FileError::None) parked.append(park);
        return error;
    };

    // An entry that is no file (a folder by a slot file's name) is not the store's to move or
    // replace: the clip that would take that name goes on without its description or layer.
    const auto blocked = [&](int target, ClipPart part) {
        return part != ClipPart::Data && !names.find(target, part) &&
               files_.exists(names.path(slotFileName(target, part)));
    };
    const auto moveInto = [&](const QString& name, int target, ClipPart part) {
        if (!blocked(target, part)) return rename(name, slotFileName(target, part));
        const QString park = name + QLatin1String(kParkedSuffix);
        const FileError error = rename(name, park);
        if (error == FileError::None) parked.append(park);
        return error;
    };

    for (const auto& [from, to] : steps) {
        for (const ClipPart part : kParts) {
            const std::optional<QString> source = names.find(from, part);
            FileError error = clear(to, part);
            if (error == FileError::None && source) error = moveInto(*source, to, part);
            if (error != FileError::None) {
                undo();
                return fail(error, names.path(source.value_or(slotFileName(to, part))));
            }
        }
    }
    const ClipFileSet staged = stagedFiles();
    for (const ClipPart part : kParts) {
        FileError error = clear(slot, part);
        if (error == FileError::None && files_.exists(staged.path(part)))
            error = moveInto(stagedName(part), slot, part);
        if (error != FileError::None) {
            undo();
            return fail(error, staged.path(part));
        }
    }
    // Every rename worked: the dropped clip goes now. A parked file that stays is removed
    // by the next placement.
    for (const QString& name : parked) names.remove(name);

    for (const auto& [from, to] : steps) {
        row_.cells[to] = row_.cells[from];
        row_.cells[from].backColor = kSlotColor;
        clearMarks(row_.cells[from]);
        if (row_.lastShownSlot == from) row_.lastShownSlot = to;
    }
    clearMarks(row_.cells[slot]);
    if (latestFirst) {
        row_.lastSlotIndex = std::min(last + 1, kSlotCount - 1);
    } else if (steps.isEmpty()) {
        row_.lastSlotIndex = slot;
    }
    if (out) *out = {};
    return slot;
}

QString ClipboardSlots::markEditInProgress(int slot) {
    if (slot < 0 || slot >= kSlotCount) return {};
    clearEditInProgress(QString());
    SlotCell& cell = row_.cells[std::size_t(slot)];
    cell.editInProgress = true;
    return std::exchange(cell.caption, kEditInProgressCaption.toString());
}

void ClipboardSlots::clearEditInProgress(const QString& caption) {
    for (SlotCell& cell : row_.cells) {
        if (!cell.editInProgress) continue;
        cell.editInProgress = false;
        cell.caption = caption;
    }
}

int ClipboardSlots::editInProgressSlot() const {
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (row_.cells[std::size_t(slot)].editInProgress) return slot;
    }
    return -1;
}

void ClipboardSlots::markSavedByEditor(int slot) {
    if (slot >= 0 && slot < kSlotCount) row_.cells[std::size_t(slot)].savedByEditor = true;
}

bool ClipboardSlots::savedByEditor(int slot) const {
    return slot >= 0 && slot < kSlotCount && row_.cells[std::size_t(slot)].savedByEditor;
}

ClipboardSlots::Reversal ClipboardSlots::finishSlotReversal() {
    Names names(files_, folder_);
    if (names.error() != FileError::None) return Reversal::Failed;

    int highestPlainContent = -1;
    int highestParkedContent = -1;
    bool anyParked = false;
    for (const QString& name : names.names()) {
        const std::optional<SlotName> slot = parseSlotName(name);
        if (!slot) continue;
        const bool parked = slot->number >= kTemporaryBase && slot->number < kTemporaryBase + kSlotCount;
        anyParked = anyParked || parked;
        if (slot->part != ClipPart::Data) continue;
        if (parked) highestParkedContent = std::max(highestParkedContent, slot->number - kTemporaryBase);
        if (slot->number < kSlotCount) highestPlainContent = std::max(highestPlainContent, slot->number);
    }
    if (!anyParked) return Reversal::NoneLeft;

    // While slots were being parked, the first one parked ("Clip100.img") is still parked;
    // once they go back to their places it is the first to leave.
    if (names.find(kTemporaryBase, ClipPart::Data)) {
        const int last = std::min(highestPlainContent + highestParkedContent + 1, kSlotCount - 1);
        for (int n = last; n >= 0; --n) {
            for (const ClipPart part : kParts) {
                const std::optional<QString> source = names.find(n, part);
                if (!source) continue;
                if (names.move(*source, slotFileName(kTemporaryBase + last - n, part),
                               IfTargetExists::Fail) != FileError::None) {
                    return Reversal::Failed;
                }
            }
        }
    }
    for (int k = 0; k < kSlotCount; ++k) {
        for (const ClipPart part : kParts) {
            const std::optional<QString> source = names.find(kTemporaryBase + k, part);
            if (!source) continue;
            if (names.move(*source, slotFileName(k, part), IfTargetExists::Fail) != FileError::None) {
                return Reversal::Failed;
            }
        }
    }
    return Reversal::Finished;
}

void ClipboardSlots::ReloadClipboardSlots(const std::function<QString(const QString&)>& fitCaption,
                                          DamagedSlots damaged) {
    row_.cells.fill(SlotCell{});
    row_.lastSlotIndex = -1;
    Names names(files_, folder_);
    int count = 0;
    int highest = -1;
    for (const QString& name : names.names()) {
        const std::optional<SlotName> slot = parseSlotName(name);
        if (!slot || slot->part != ClipPart::Data || slot->number >= kSlotCount) continue;
        ++count;
        highest = std::max(highest, slot->number);
    }
    row_.lastSlotIndex = std::min(std::max(count - 1, highest), kSlotCount - 1);

    ClipFiles clipFiles(files_);
    for (int slot = 0; slot <= row_.lastSlotIndex; ++slot) {
        const bool showMissing = damaged == DamagedSlots::MissingFile;
        if (showMissing) row_.cells[slot].caption = kMissingFile.toString();
        const std::optional<QString> description = names.find(slot, ClipPart::Description);
        if (!description) continue;
        const ClipTrailer trailer = clipFiles.readTrailer(names.path(*description));
        if (trailer.form == ClipTrailerForm::None) continue;
        if (showMissing && (trailer.name.isEmpty() || !names.find(slot, ClipPart::Data))) continue;
        row_.cells[slot].caption = fitCaption ? fitCaption(trailer.name) : trailer.name;
        if (IsLightColor(trailer.colour)) row_.cells[slot].backColor = trailer.colour;
    }
}

}  // namespace ovanta::core
