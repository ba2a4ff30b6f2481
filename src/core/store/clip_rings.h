#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <utility>

#include "core/store/clip_store_paths.h"

namespace ovanta::platform {
class FileSystem;
enum class FileError;
}  // namespace ovanta::platform

namespace ovanta::core {

// The history sheet (99) and the deleted-clips sheet (98) are rings of 533 cells. The index
// is the cell written last (-1 for an empty ring), and the cell after it is always kept
// empty: that gap is how the index is found again at start. A ring so keeps the latest 532
// clips (533 while the newest is in cell 532).

// The cell after `position`: 0 after 531 and above, else the next; below -1 counts as -1.
int ringStep(int position);

// How a ring write ended; on failure, the file that could not be copied or moved.
struct RingResult {
    platform::FileError error{};
    QString path;
    int cell = -1;  // the last cell written

    bool ok() const;
};

// A cell of the open floating column after a drop: the caption and colour to give it.
struct ColumnCellChange {
    int cell = 0;
    QString caption;
    qint32 backColor = 0;

    bool operator==(const ColumnCellChange&) const = default;
};

// One dragged clip: where it comes from (kSourceSlots, a copy buffer, the floating column
// or a sheet number), its cell, colour and caption.
struct DraggedClip {
    int source = 0;
    int cell = 0;
    qint32 backColor = 0;
    QString caption;

    bool operator==(const DraggedClip&) const = default;
};

struct DropResult {
    // Fewer free cells than dragged clips: nothing was copied; the caller shows the paste
    // warning for `draggedCount` clips in the floating column.
    bool tooFewFreeCells = false;
    int draggedCount = 0;
    QList<ColumnCellChange> changes;  // cells that received a clip
    platform::FileError error{};      // a copy that failed; the clips before it were dropped
    QString path;
};

// The rings and the other writers that copy clips between folders. A ring step writes the
// new cell before it steps the index, and a step that fails half way takes back what it
// wrote (the source keeps its files), so the ring stays as it was and no clip file is lost.
// Each call stops at its first failure. When the changed sheet is shown, the caller reloads
// it.
class ClipRings {
public:
    ClipRings(platform::FileSystem& files, ClipFolders folders);

    const ClipFolders& folders() const { return folders_; }
    // The rings move to other folders with the clip data; the caller finds their positions again.
    void setFolders(ClipFolders folders) { folders_ = std::move(folders); }

    int historyIndex() const { return historyIndex_; }
    int deletedIndex() const { return deletedIndex_; }
    // -1 after the user cleared the sheet.
    void setHistoryIndex(int index) { historyIndex_ = index; }
    void setDeletedIndex(int index) { deletedIndex_ = index; }

    // Each index is the first missing "Group.<i>" less one.
    void FindRingPositions();

    // Copies slot `slot`'s clip into the history ring.
    RingResult AddToHistory(int slot);

    // Copies every clip of a folder (its "Group.<k>" files, in the order of k) into the
    // deleted-clips ring; layer files are moved.
    RingResult RecycleSheetFolder(const QString& folder);

    // Moves the clips into the deleted-clips ring, except clips that stand for a floating
    // column's clips. The caller resolves MoveList's entries with clipFilesFor().
    RingResult RecycleMovedClips(const QList<ClipFileSet>& clips);

    // Copies the dragged clips into the open floating column, to `dropCell` (0..61) and the
    // cells after it. They must all be free (an empty caption in `columnCaptions`), the
    // drop cell included. Dragged slot clips are re-pointed at their new cells in
    // `dragList`.
    DropResult DropClipsToColumn(int dropCell, QList<DraggedClip>& dragList,
                                 const QStringList& columnCaptions);

private:
    enum class Transfer { Copy, Move, Leave };  // Leave: not carried; the target's part goes
    RingResult addToRing(const QString& folder, int& index, const ClipFileSet& source, Transfer transfer,
                         Transfer layerTransfer);
    platform::FileError roomForCopies(const QString& folder, const ClipFileSet& source, Transfer transfer,
                                      Transfer layerTransfer);

    platform::FileSystem& files_;
    ClipFolders folders_;
    int historyIndex_ = -1;
    int deletedIndex_ = -1;
};

}  // namespace ovanta::core
