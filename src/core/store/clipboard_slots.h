#pragma once

#include <QString>

#include <array>
#include <functional>
#include <utility>

#include "core/formats/clip_description.h"
#include "core/store/clip_store_paths.h"

namespace ovanta::platform {
class FileSystem;
enum class FileError;
}  // namespace ovanta::platform

namespace ovanta::core {

inline constexpr QStringView kEditInProgressCaption = u" --Edit in progress--";

// One cell of the top row as the main window shows it.
struct SlotCell {
    QString caption;
    qint32 backColor = kSlotColor;
    // Marks kept in memory only, moved with the clip by every shift: the text clip editor has
    // this clip open, and the clip was saved by the editor (made in this program).
    bool editInProgress = false;
    bool savedByEditor = false;

    bool operator==(const SlotCell&) const = default;
};

// The top row: what the main window paints for the 25 slots.
struct TopRow {
    std::array<SlotCell, kSlotCount> cells;
    int lastSlotIndex = -1;  // LastSlotIndex: the highest used slot, -1 when none
    int lastShownSlot = -1;  // the slot painted in the preview colour, -1 when none
};

// How a file operation on the slots ended; on failure, the file that could not be moved.
struct SlotResult {
    platform::FileError error{};
    QString path;
    int movedSlots = 0;  // slots a shift moved before it stopped

    bool ok() const;
};

// The 25 clipboard slots in the "Clips" folder: "Clip<n>.img", "Clip<n>.tmb" and, for a
// picture made in the graphics editor, "Clip<n>.mix".
//
// Files move by renames that replace their target, never by a delete before a move, and a
// shift stops at the first move that fails: every clip file is then still present (the clip
// whose move failed stays whole in its slot) and the caller must not write the new clip.
// The top row is updated for the moves that were made.
//
// The caller hides the cell buttons, clears the selection and restores the marked cell
// before a shift, and repaints the row after it.
class ClipboardSlots {
public:
    ClipboardSlots(platform::FileSystem& files, QString clipsFolder);

    TopRow& row() { return row_; }
    const TopRow& row() const { return row_; }
    const QString& folder() const { return folder_; }
    // The row moves to another folder with the clip data; the caller reloads it from there.
    void setFolder(QString clipsFolder) { folder_ = std::move(clipsFolder); }
    ClipFileSet files(int slot) const;

    // Every used slot moves one place down (slot 24 is dropped when the row is full), so
    // slot 0 is free for a new clip. Slot 0's caption stays.
    SlotResult ShiftClipsDown();

    // Slots 1..24 move one place up; slot 0's clip is dropped and slot 24 is free.
    SlotResult ShiftClipsUp();

    // Where a new clip goes: latest first, slot 0 after a shift down; latest last, the next
    // slot, or slot 24 after a shift up when all 25 are used. Updates LastSlotIndex.
    // Returns -1 when the shift failed (then `result` says why and nothing may be written).
    int takeSlotForNewClip(bool latestFirst, SlotResult* result = nullptr);

    // Where a new clip's files are written before any slot moves: names in the slot folder
    // that no slot reader takes ("Clip.img.new", "Clip.tmb.new").
    ClipFileSet stagedFiles() const;

    // Puts a new clip, already written as stagedFiles(), into the row: the slot it takes as
    // takeSlotForNewClip chooses it, the shift made by renames only. The clip that leaves the
    // row, and any leftover in a slot that is taken, is parked under its name + ".old" and
    // removed only when every rename has worked; on a failure every rename is undone, so the
    // row and its files are as they were and the staged files are still there. Returns the
    // slot, or -1 with `result` saying why.
    int placeNewClip(bool latestFirst, SlotResult* result = nullptr);

    // The edit mark: one slot at most, shown with the caption " --Edit in progress--"; the
    // caption the cell had is given back. -1: no slot is being edited (or it scrolled off).
    QString markEditInProgress(int slot);
    void clearEditInProgress(const QString& caption);
    int editInProgressSlot() const;
    void markSavedByEditor(int slot);
    bool savedByEditor(int slot) const;

    // Reverses the order of the used slots, their files, captions and colours (for a change
    // between latest first and latest last). On a failed move the moves made so far are
    // undone and the row is left as it was.
    SlotResult RefreshTopRowCells();

    enum class Reversal { NoneLeft, Finished, Failed };
    // Finishes a reversal that a crash interrupted (files left as "Clip1<nn>.*"). Finished
    // means the order is now reversed: the caller stores the new order in the settings.
    // Run at start, before ReloadClipboardSlots.
    Reversal finishSlotReversal();

    // Rebuilds the captions, colours and LastSlotIndex from the files; the marks go, as the
    // files may have moved in ways the row did not follow. LastSlotIndex is the
    // count of content files less one, raised to the highest slot number found.
    // `fitCaption` fits a name to the cell (none: the name as it is). With MissingFile, as the
    // row is shown at start, a used slot without its content file, its description or a name in
    // it shows "Missing File"; with Blank such a slot is empty.
    enum class DamagedSlots { Blank, MissingFile };
    void ReloadClipboardSlots(const std::function<QString(const QString&)>& fitCaption = {},
                              DamagedSlots damaged = DamagedSlots::Blank);

private:
    class Names;
    SlotResult moveSlot(Names& names, int from, int to);

    platform::FileSystem& files_;
    QString folder_;
    TopRow row_;
};

}  // namespace ovanta::core
