#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

#include "capture_paste/bulk_paste.h"
#include "capture_paste/marked_cells.h"
#include "core/formats/twips.h"
#include "core/ports/port_types.h"
#include "core/store/clip_moves.h"
#include "core/store/clip_search.h"

namespace ovanta::core {
struct AppState;
class CellCaptionsPort;
class DeleteConfirmationPort;
class FloatingColumnPort;
class MainWindowFramePort;
}  // namespace ovanta::core
namespace ovanta::platform {
class MessageBox;
}
namespace ovanta::capture_paste {
class CopyIntoSession;
}

namespace ovanta::main_window {

class CellSelection;

// The preview colour of the cell under the mouse, and the pale yellow of a clipboard slot.
inline constexpr core::ColorRef kPreviewColour = 0xFEECDD;
inline constexpr core::ColorRef kSlotYellow = 0xC0FFFF;
inline constexpr core::ColorRef kWhite = 0xFFFFFF;

// The main window's find dialog: the text to find, or nothing when it was cancelled.
class FindDialog {
public:
    virtual ~FindDialog() = default;
    virtual std::optional<QString> ShowFinderForm() = 0;
};

// The bulk paste of the marked slots into the target window; the marks are left as they are.
class BulkPasteRun {
public:
    virtual ~BulkPasteRun() = default;
    // mode 1 shows the options first, 2 uses the last ones.
    virtual capture_paste::BulkPasteResult PasteToTarget(int mode, const capture_paste::CellMarks& marks,
                                                         capture_paste::BulkPasteSettings& settings) = 0;
};

// What the Edit commands ask of the main window beyond its cells.
class EditCommandsWindow {
public:
    virtual ~EditCommandsWindow() = default;

    // PositionMap of a grid position 1..558: a sheet cell, 1000 + a slot, -1 outside.
    virtual int PositionMap(int position) = 0;
    // CurrentClipKind: the grid of the last clicked or opened clip (1 slot, 2 sheet, 3 column), 0 none.
    virtual int CurrentClipKind() = 0;
    // LastSlotIndex: the highest used slot, -1 when none.
    virtual int LastSlotIndex() = 0;
    // The grid background's place in the window, twips.
    virtual core::TwipsPoint BackgroundOffset() = 0;
    // The grid's scroll values: vertical, horizontal.
    virtual std::array<int, 2> ScrollValues() = 0;

    virtual void Redraw() = 0;
    virtual void PlayExclamation() = 0;
    virtual void HideViewer() = 0;
    // The own marker on the clipboard's contents again.
    virtual void PutOwnClipboardMarker() = 0;

    // Paints the cells a move changed and shows its message.
    virtual void ShowMoveResult(const core::MoveResult& result) = 0;

    // One step of a search: the window acts on it (paints the cell being examined and lets
    // events run, shows a sheet, opens or closes a floating column, shows a hit).
    virtual void FollowSearch(const core::SearchEvent& event) = 0;
    // The end of a search: `sheet` shown again (saving the view when it changed) with these
    // scroll values; the marked cell back in its colour, the cell buttons hidden.
    virtual void ReturnFromSearch(int sheet, std::array<int, 2> scroll) = 0;
    // A hit switched the preview on for a while: the timer that switches it off again.
    virtual void StartTemporaryPreviewTimer() = 0;
};

// Where the delete question stands, screen twips: under the main window's top-left corner for
// slots, under the first marked sheet cell (`cellRect` within the background) for cells.
core::TwipsPoint slotDeleteQuestionPlace(const core::TwipsBox& window);
core::TwipsPoint cellDeleteQuestionPlace(const core::TwipsBox& window, core::TwipsPoint background,
                                         const core::TwipsBox& cellRect);
// "Permanently delete this clip?" or "Permanently delete these <n> clips?".
QString deleteQuestion(int markedCount);

// The scroll values {vertical, horizontal} that bring grid position 1..558 into sight, moving
// the bars as little as the grid allows.
std::array<int, 2> searchHitScroll(int position, std::array<int, 2> scroll, int visibleRows,
                                   int visibleColumns);

// The cells a command works on: the marks of MarkedGrid, or the marker's cell alone.
struct CommandTarget {
    int grid = capture_paste::kNoGrid;
    QList<int> cells;     // in index order
    bool marked = false;  // the cells are marked (not the marker's)
};

// The main window's Edit commands over the program's cell copy buffer (ClipMoves), the marks,
// the search and the bulk paste; the menus and keys call them, and the capture calls LoadMoves,
// ForgetSlotMoves, RestoreHighlightedCells and DeleteSlotsQuietly.
struct EditCommandsContext {
    core::AppState& state;
    CellSelection& selection;
    core::CellCaptionsPort& cells;
    core::MainWindowFramePort& frame;
    core::FloatingColumnPort& floatingColumn;
    EditCommandsWindow& window;
    core::ClipMoves& moves;
    core::SearchClips& search;
    core::DeleteConfirmationPort& question;
    FindDialog& finder;
    BulkPasteRun& bulk;
    capture_paste::CopyIntoSession& copyInto;
    platform::MessageBox& messages;
};

class EditCommands {
public:
    explicit EditCommands(EditCommandsContext context) : c_(context) {}

    void MenuEditCut();
    void MenuEditCopy();
    // Acts only when the marker stands on an empty cell of a kept sheet.
    void MenuEditPaste();
    void MenuEditDelete();
    void MenuEditSelectAll();
    void MenuEditFind();
    void MenuEditFindNext();
    // From `slot`, asking first unless a script clears them.
    void MenuEditClearYellow(int slot = 0, bool ask = true);
    void MenuEditBulk1();
    void MenuEditBulk2();
    // The freshly captured slot becomes the only entry of the cell copy buffer; a cut not
    // pasted yet goes to the deleted-clips sheet first.
    void LoadMoves(int slot);
    void ClearCopyInto();
    // The marked slots, or this one when none is marked, deleted without a question.
    void DeleteSlotsQuietly(int slot);

    // The capture's duties before a new clip moves the slots.
    void ForgetSlotMoves();
    void RestoreHighlightedCells();

    // The target rule; nothing when a command has nothing to work on.
    std::optional<CommandTarget> target(bool markerAllowed) const;
    core::FindState& findState() { return find_; }
    capture_paste::BulkPasteSettings& bulkPasteSettings() { return bulkSettings_; }

private:
    void copyOrCut(bool cut);
    void swallowKey();
    void runSearch();
    core::MoveContext moveContext() const;
    QList<core::MoveEntry> moveEntries(const CommandTarget& target) const;
    void bulkPaste(int mode);

    EditCommandsContext c_;
    core::FindState find_;
    capture_paste::BulkPasteSettings bulkSettings_;
};

}  // namespace ovanta::main_window
