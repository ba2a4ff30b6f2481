#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

#include "core/ports/port_types.h"
#include "core/store/clip_transfer.h"
#include "core/store/store_folders.h"
#include "platform/file_system.h"

namespace ovanta::core {

class ClipRings;
class ClipboardSlots;
class CellCaptionsPort;
class FloatingColumnPort;

// One selected clip of a transfer list (MoveList, DragList). The caption and the macro
// label travel with the entry (MoveNames, DragNames, DragHotKeys).
struct MoveEntry {
    int Source = 0;  // a sheet 0..99, kSourceSlots, kSourceFloatingColumn, or a holding sheet 100, 101
    int Cell = 0;
    qint32 BackColor = 0;
    // Names the copy of the carried floating column's window file inside the column's folder
    // ("<Source>L<NameCell>.ini"); the selected cell, kept while the clip is held.
    qint32 NameCell = 0;
    QString Name;
    QString HotKey;  // the macro label of a dragged cell in the macro-clips view

    friend bool operator==(const MoveEntry&, const MoveEntry&) = default;
};

// "Moves.bak" in the clip data folder: Long N, then per held clip a 12-byte MoveEntry
// (Integer Source = 100, Integer Cell, Long BackColor, Long NameCell), Long L and L bytes of
// ANSI caption. A Long -1 after the records says the clips were cut and are not pasted yet.
struct HeldList {
    QList<MoveEntry> entries;
    bool cutPending = false;
};
QByteArray encodeMoveList(const QList<MoveEntry>& entries, bool cutPending);
// Reading stops at the first record that does not fit or names another place; the entries
// read so far stay.
HeldList parseMoveList(const QByteArray& bytes);

// A cell whose caption and colour changed: empty caption and the grid's white for a
// cleared cell. `hotKey` is the macro label to give it in the macro-clips view.
struct CellChange {
    CellGrid grid = CellGrid::Sheet;
    int sheet = -1;  // the sheet of a sheet cell
    int cell = 0;
    QString caption;
    ColorRef backColor = 0;
    std::optional<QString> hotKey;

    friend bool operator==(const CellChange&, const CellChange&) = default;
};

enum class MoveOutcome {
    Done,
    TooFewCells,        // the too-few-cells warning for `clipCount` clips; nothing changed
    ColumnIntoColumn,   // "You cannot paste a floating column to a floating column!"
    ColumnIntoHistory,  // "Can't paste floating column to History Sheet!"
    OutsideHistory,     // "Please paste to a position in the existing History clips."
    Failed,             // a file step failed; see `fault`
};

struct MoveResult {
    MoveOutcome outcome = MoveOutcome::Done;
    int clipCount = 0;
    FileFault fault;
    QList<CellChange> changes;
    bool slotsReloaded = false;  // the top row was read again from its files: repaint it
    bool reloadSheet = false;    // the shown sheet changed underneath: load it again

    bool ok() const { return outcome == MoveOutcome::Done; }
    // The message the caller shows (style 48); "" when there is none of this Part's own.
    QString message() const;
};

// What the operations need to know of the program's state.
struct MoveContext {
    int shownSheet = 0;
    bool macroView = false;  // view index 9: macro labels travel with the clips
    bool noRecycle = false;  // SettingsRecord.NoRecycle: deleted clips are removed for good
};

// The file side of cut, copy, paste, delete and drag and drop. The
// operations copy, move and delete clip files and carried floating columns, and answer with
// the cells to repaint; the caller freezes the window's redrawing around them, shows the
// hourglass and the messages, and applies the changes (showCellChanges).
//
// Nothing is lost on a failure: a clip leaves its source only after its copy was checked
// (same files, same sizes), and a step that fails stops the operation where it is.
class ClipMoves {
public:
    // `column` is closed before its folder is copied, moved or deleted; may be null.
    ClipMoves(platform::FileSystem& files, StoreFolders folders, ClipRings& rings, ClipboardSlots& topRow,
              FloatingColumnPort* column = nullptr);

    StoreFolders& folders() { return folders_; }
    // What Cut and Copy hold (Source 100, Cell 0..N-1) and the current drag.
    QList<MoveEntry>& MoveList() { return moveList_; }
    QList<MoveEntry>& DragList() { return dragList_; }
    // The held clips were cut and are not pasted yet.
    bool cutPending() const { return cutPending_; }
    QString moveListPath() const;

    // Cut (cut) or Copy of `selection` into the holding sheet. The holding sheet is
    // emptied first; clips that were cut and never pasted go to the deleted-clips sheet
    // then, unless the context says not to keep deleted clips. A cut deletes the sources
    // (for good) only after every copy was checked.
    MoveResult HoldSelection(const QList<MoveEntry>& selection, bool cut, const MoveContext& context);
    // The move list kept in "Moves.bak".
    platform::FileError SaveMoveList();
    void LoadMoveList();
    // A new clip is about to move the slots: a list that names slots would name other clips.
    void ForgetSlotMoves();

    // The held clips into the shown sheet, from `cell` on. The cells must all be empty
    // (`captions`: the shown sheet's 533 captions).
    MoveResult PasteSelectionToSheet(int cell, const QStringList& captions, const MoveContext& context);
    // The same into the open floating column.
    MoveResult PasteSelectionToColumn(int cell, const QStringList& columnCaptions);
    // The held clips into the shown history sheet at `cell`, the entries from there on
    // moving down. The caller reloads the sheet.
    MoveResult InsertSelectionIntoHistory(int cell, const QStringList& historyCaptions);

    // Deletes the clips of the list (all of one Source), into the deleted-clips sheet
    // unless the context says not to keep them.
    MoveResult DeleteSelectedClips(const QList<MoveEntry>& clips, const MoveContext& context);

    // Copies the dragged clips into the drag holding sheet and deletes them at their
    // source; DragList then names them there. Clips that a stopped move left in the holding
    // sheet go to the deleted-clips sheet first. A completed drop of held clips empties it.
    MoveResult HoldDraggedClips(const MoveContext& context);
    // The dragged clips into the shown sheet or the open floating column, from `cell` on.
    // `move` (left button) holds them first, taking them from their source; the cells the
    // drag itself empties count as free.
    MoveResult DropClipsToSheet(int cell, const QStringList& captions, bool move, const MoveContext& context);
    MoveResult DropClipsToColumn(int cell, const QStringList& columnCaptions, bool move,
                                 const MoveContext& context);

private:
    struct Target {
        QString folder;
        int owner = 0;  // the sheet number in "<owner>L<cell>" names, or 100 / 101
        bool holding = false;
        bool column = false;  // the open floating column: carried columns are not copied
    };
    // `source`: the source folder's files, listed once for the whole list.
    FileFault copyEntry(const MoveEntry& entry, const FolderListing& source, const Target& target, int cell);
    FileFault copyCarriedColumn(const MoveEntry& entry, const Target& target, int cell);
    // Deletes the clips at their source; `recycle` puts them into the deleted-clips sheet.
    MoveResult removeClips(const QList<MoveEntry>& clips, bool recycle, int shownSheet, bool macroView);
    FileFault removeSlots(const QList<MoveEntry>& clips);
    // Empties a holding sheet and its carried columns. What Cut left unpasted, and whatever a
    // stopped drag move left in the drag holding sheet, go to the deleted-clips sheet first.
    MoveResult emptyHolding(int holding, const MoveContext& context);
    // The emptying alone; `columns` are the holding sheet's entries in the lists folder.
    FileFault clearHolding(int holding, const QList<platform::FolderEntry>& columns);
    MoveResult holdInto(const QList<MoveEntry>& clips, int holding);
    bool carriesColumn(const MoveEntry& entry);
    std::optional<int> roomFrom(int cell, int count, const QStringList& captions, int cellCount,
                                const QList<int>& freedCells) const;
    MoveResult pasteInto(const QList<MoveEntry>& clips, const Target& target, int cell,
                         const QStringList& captions, int cellCount, const QList<int>& freedCells,
                         bool withHotKeys);
    // The dragged clips into the target's cells from `cell` on; a move holds them first.
    MoveResult dropInto(const Target& target, int cell, const QStringList& captions, int cellCount, bool move,
                        bool withHotKeys, const MoveContext& context);
    void closeColumnShowing(const QString& folder);

    platform::FileSystem& files_;
    StoreFolders folders_;
    ClipRings& rings_;
    ClipboardSlots& slots_;
    FloatingColumnPort* column_;
    QList<MoveEntry> moveList_;
    QList<MoveEntry> dragList_;
    bool cutPending_ = false;
    bool holdUnknown_ = false;  // "Moves.bak" could not be read
};

// The slots a quiet deletion takes, in slot order: the marked ones, or `slot` alone when none
// is marked.
QList<MoveEntry> quietSlotDeletion(int slot, const QList<int>& markedSlots);

// Paints the changed cells: sheet cells only while their sheet is shown, column cells only
// while the floating column is open.
void showCellChanges(CellCaptionsPort& cells, FloatingColumnPort& column, const QList<CellChange>& changes,
                     int shownSheet);

}  // namespace ovanta::core
