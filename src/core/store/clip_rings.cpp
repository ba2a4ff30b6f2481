#include "core/store/clip_rings.h"

#include <algorithm>
#include <utility>

#include "core/formats/clip_data_file.h"
#include "core/formats/utf16_codec.h"
#include "core/store/clip_files.h"
#include "platform/file_system.h"

namespace ovanta::core {

using platform::FileError;
using platform::IfTargetExists;

namespace {

constexpr ClipPart kParts[] = {ClipPart::Data, ClipPart::Description, ClipPart::Layer};

// The number k of a "Group.<k>" file name: the prefix in any case, k as the store writes it (no
// sign, no leading zero, at most four digits). -1 for any other name.
int groupNumber(QByteArrayView name) {
    constexpr QByteArrayView kPrefix("group.");
    constexpr qsizetype kMostDigits = 4;
    if (name.size() <= kPrefix.size() || name.size() > kPrefix.size() + kMostDigits) return -1;
    for (qsizetype i = 0; i < kPrefix.size(); ++i) {
        const char c = name[i];
        if ((c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c) != kPrefix[i]) return -1;
    }
    const QByteArrayView digits = name.sliced(kPrefix.size());
    if (digits.size() > 1 && digits[0] == '0') return -1;
    int number = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9') return -1;
        number = number * 10 + (c - '0');
    }
    return number;
}

// The numbers k of the "Group.<k>" files among `names`, ascending.
QList<int> cellNumbersIn(const platform::PackedNames& names) {
    QList<int> numbers;
    names.forEach([&](QByteArrayView name) {
        if (const int number = groupNumber(name); number >= 0) numbers.append(number);
    });
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    return numbers;
}

// The numbers k of the "Group.<k>" files of a folder, ascending.
QList<int> cellNumbers(platform::FileSystem& files, const QString& folder) {
    return cellNumbersIn(files.listFileNamesIn({folder}).front().value);
}

// Removing a file that is not there is no failure.
FileError removeIfPresent(platform::FileSystem& files, const QString& path) {
    const FileError error = files.removeFile(path);
    return error == FileError::NotFound ? FileError::None : error;
}

// The parts of one clip carried to a new place, undone together when one fails.
class ClipTransfer {
public:
    explicit ClipTransfer(platform::FileSystem& files) : files_(files) {}

    FileError copy(const QString& from, const QString& to) {
        const FileError error = files_.copyFile(from, to);
        if (error == FileError::None) done_.append({false, from, to});
        return error;
    }

    // The folder's new name is left for the caller's one syncFolder.
    FileError copyFolderUnsynced(const QString& from, const QString& to) {
        const FileError error = files_.copyFileFolderUnsynced(from, to);
        if (error == FileError::None) done_.append({false, from, to});
        return error;
    }

    FileError move(const QString& from, const QString& to) {
        const FileError error = files_.moveFile(from, to, IfTargetExists::Replace);
        if (error == FileError::None) done_.append({true, from, to});
        return error;
    }

    // Copies are removed, moves go back: the source is as it was.
    void undo() {
        for (auto it = done_.crbegin(); it != done_.crend(); ++it) {
            if (it->moved) {
                files_.moveFile(it->to, it->from, IfTargetExists::Fail);
            } else {
                files_.removeFile(it->to);
            }
        }
        done_.clear();
    }

private:
    struct Step {
        bool moved;
        QString from;
        QString to;
    };
    platform::FileSystem& files_;
    QList<Step> done_;
};

// Room for the copies a ring step makes, checked before the step touches the ring. A file
// system that cannot tell its room is tried; the copy itself then tells.
FileError roomFor(platform::FileSystem& files, const QString& folder, qint64 bytes) {
    if (bytes <= 0) return FileError::None;
    const platform::FileResult<qint64> free = files.freeSpace(folder);
    if (!free.ok()) return FileError::None;
    constexpr qint64 kSlackBytes = 2 * 4096;  // the last blocks and the temp files' entries
    return free.value < bytes + kSlackBytes ? FileError::DiskFull : FileError::None;
}

bool isClipCollectionFile(platform::FileSystem& files, const QString& path) {
    static const qint64 markerSize = toUtf16Le(kClipCollectionText).size();
    const platform::FileResult<qint64> size = files.fileSize(path);
    if (!size.ok() || size.value <= markerSize) return false;
    const platform::FileResult<QByteArray> tail = files.readAt(path, size.value - markerSize, markerSize);
    return tail.ok() && tail.value == toUtf16Le(kClipCollectionText);
}

}  // namespace

int ringStep(int position) {
    position = std::max(position, -1);
    return position > kSheetCellCount - 2 ? 0 : position + 1;
}

bool RingResult::ok() const {
    return error == FileError::None;
}

ClipRings::ClipRings(platform::FileSystem& files, ClipFolders folders)
    : files_(files), folders_(std::move(folders)) {}

void ClipRings::FindRingPositions() {
    // Both folders listed side by side, as names only: each ring holds over a thousand files.
    const auto listed = files_.listFileNamesIn({folders_.deletedFolder, folders_.historyFolder});
    const auto position = [](const platform::PackedNames& names) {
        const QList<int> numbers = cellNumbersIn(names);
        int first = 0;
        while (first < numbers.size() && numbers[first] == first) ++first;
        return first - 1;
    };
    deletedIndex_ = position(listed[0].value);
    historyIndex_ = position(listed[1].value);
}

FileError ClipRings::roomForCopies(const QString& folder, const ClipFileSet& source, Transfer transfer,
                                   Transfer layerTransfer) {
    qint64 bytes = 0;
    for (const ClipPart part : kParts) {
        if ((part == ClipPart::Layer ? layerTransfer : transfer) != Transfer::Copy) continue;
        const platform::FileResult<qint64> size = files_.fileSize(source.path(part));
        if (size.ok()) bytes += size.value;
    }
    return roomFor(files_, folder, bytes);
}

RingResult ClipRings::addToRing(const QString& folder, int& index, const ClipFileSet& source,
                                Transfer transfer, Transfer layerTransfer) {
    const int cell = ringStep(index);
    const ClipFileSet target = cellFiles(folder, cell);
    if (const FileError error = roomForCopies(folder, source, transfer, layerTransfer);
        error != FileError::None)
        return {error, folder, -1};
    ClipTransfer carried(files_);
    for (const ClipPart part : kParts) {
        const Transfer how = part == ClipPart::Layer ? layerTransfer : transfer;
        const QString from =
            how == Transfer::Leave ? QString() : existingPathIgnoringCase(files_, source.path(part));
        FileError error = FileError::None;
        if (from.isEmpty()) {
            if (part == ClipPart::Data) return {FileError::NotFound, source.data, -1};
            error = removeIfPresent(files_, target.path(part));  // nothing stale stays with the new clip
        } else {
            error = how == Transfer::Move ? carried.move(from, target.path(part))
                                          : carried.copyFolderUnsynced(from, target.path(part));
        }
        if (error != FileError::None) {
            carried.undo();
            return {error, from.isEmpty() ? target.path(part) : from, -1};
        }
    }
    // The new cell's names are durable before the gap goes: a stop in between never leaves the
    // ring without its newest or its oldest clip.
    files_.syncFolder(folder);
    index = cell;
    // The gap after the newest clip; after cell 532 there is none to make (cell 0 keeps the
    // oldest clip until the next step).
    const ClipFileSet gap = cellFiles(folder, cell + 1);
    for (const ClipPart part : kParts) {
        if (const FileError error = removeIfPresent(files_, gap.path(part)); error != FileError::None) {
            return {error, gap.path(part), cell};
        }
    }
    return {FileError::None, QString(), cell};
}

RingResult ClipRings::AddToHistory(int slot) {
    return addToRing(folders_.historyFolder, historyIndex_, slotFiles(folders_.clipsFolder, slot),
                     Transfer::Copy, Transfer::Leave);
}

RingResult ClipRings::RecycleSheetFolder(const QString& folder) {
    RingResult result;
    for (const int k : cellNumbers(files_, folder)) {
        result = addToRing(folders_.deletedFolder, deletedIndex_, cellFiles(folder, k), Transfer::Copy,
                           Transfer::Move);
        if (!result.ok()) return result;
    }
    return result;
}

RingResult ClipRings::RecycleMovedClips(const QList<ClipFileSet>& clips) {
    RingResult result;
    for (const ClipFileSet& clip : clips) {
        if (isClipCollectionFile(files_, clip.data)) continue;
        result = addToRing(folders_.deletedFolder, deletedIndex_, clip, Transfer::Move, Transfer::Move);
        if (!result.ok()) return result;
    }
    return result;
}

DropResult ClipRings::DropClipsToColumn(int dropCell, QList<DraggedClip>& dragList,
                                        const QStringList& columnCaptions) {
    DropResult result;
    result.draggedCount = static_cast<int>(dragList.size());
    if (dragList.isEmpty()) return result;
    const auto isFree = [&](int cell) {
        return cell >= columnCaptions.size() || columnCaptions[cell].isEmpty();
    };
    int free = 0;
    for (int cell = std::max(dropCell, 0); cell < kColumnCellCount && free < result.draggedCount; ++cell) {
        if (!isFree(cell)) break;
        ++free;
    }
    if (dropCell < 0 || free < result.draggedCount) {
        result.tooFewFreeCells = true;
        return result;
    }

    const int source = dragList.front().source;
    for (int i = 0; i < dragList.size(); ++i) {
        DraggedClip& clip = dragList[i];
        const int cell = dropCell + i;
        const ClipFileSet from = clipFilesFor(folders_, source, clip.cell);
        const ClipFileSet to = cellFiles(folders_.floatingColumnFolder, cell);
        ClipTransfer carried(files_);
        for (const ClipPart part : kParts) {
            const QString present = existingPathIgnoringCase(files_, from.path(part));
            const FileError error = present.isEmpty() ? removeIfPresent(files_, to.path(part))
                                                      : carried.copy(present, to.path(part));
            if (error != FileError::None) {
                carried.undo();
                result.error = error;
                result.path = present.isEmpty() ? to.path(part) : present;
                return result;
            }
        }
        result.changes.append({cell, clip.caption, clip.backColor});
        if (source == kSourceSlots) {
            clip.source = kSourceFloatingColumn;
            clip.cell = cell;
        }
    }
    return result;
}

}  // namespace ovanta::core
