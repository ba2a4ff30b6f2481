#include "main_window/edit_commands.h"

#include <algorithm>

#include "capture_paste/copy_into_session.h"
#include "core/formats/shared_codes.h"
#include "core/ports/cell_captions_port.h"
#include "core/ports/delete_confirmation_port.h"
#include "core/ports/floating_column_port.h"
#include "core/ports/main_window_frame_port.h"
#include "core/store/app_state.h"
#include "core/store/clip_store_paths.h"
#include "main_window/cell_selection.h"
#include "main_window/grid_layout.h"
#include "platform/message_box.h"

namespace ovanta::main_window {

namespace {

constexpr int kHotKeyView = 8;
constexpr int kMacroView = 9;

// Busy pointer and, when asked, frozen drawing for the length of a command, on every exit.
class BusyWindow {
public:
    BusyWindow(core::MainWindowFramePort& frame, bool freeze) : frame_(frame), frozen_(freeze) {
        frame_.SetBusyPointer(true);
        if (frozen_) frame_.SetRedrawFrozen(true);
    }
    ~BusyWindow() {
        if (frozen_) frame_.SetRedrawFrozen(false);
        frame_.SetBusyPointer(false);
    }
    BusyWindow(const BusyWindow&) = delete;
    BusyWindow& operator=(const BusyWindow&) = delete;

private:
    core::MainWindowFramePort& frame_;
    bool frozen_;
};

bool keptSheet(int sheet) {
    return sheet != core::kDeletedSheet && sheet != core::kHistorySheet;
}

core::CellGrid cellGrid(int grid) {
    return grid == capture_paste::kGridSlots ? core::CellGrid::ClipboardSlots : core::CellGrid::Sheet;
}

}  // namespace

core::TwipsPoint slotDeleteQuestionPlace(const core::TwipsBox& window) {
    return {window.Left + 180, window.Top + 600};
}

core::TwipsPoint cellDeleteQuestionPlace(const core::TwipsBox& window, core::TwipsPoint background,
                                         const core::TwipsBox& cellRect) {
    return {window.Left + background.X + cellRect.Left,
            window.Top + background.Y + cellRect.Top + 6 * cellRect.Height};
}

QString deleteQuestion(int markedCount) {
    if (markedCount <= 1) return QStringLiteral("Permanently delete this clip?");
    return QStringLiteral("Permanently delete these %1 clips?").arg(markedCount);
}

std::array<int, 2> searchHitScroll(int position, std::array<int, 2> scroll, int visibleRows,
                                   int visibleColumns) {
    const int column = (position - 1) / kGridRows;
    const int row = position - kGridRows * column;  // 1..62
    int& v = scroll[0];
    int& h = scroll[1];
    while (row >= v + visibleRows && v + visibleRows < kGridRows) ++v;
    while (v >= row && v > 0) --v;
    while (column >= h + visibleColumns && h + visibleColumns < kGridColumns) ++h;
    while (column < h && h > 0) --h;
    return scroll;
}

void EditCommands::swallowKey() {
    if (c_.state.Views.CurrentView.Keyboard == 1) c_.state.SwallowKeyPress = true;
}

core::MoveContext EditCommands::moveContext() const {
    return {.shownSheet = c_.state.Views.CurrentView.Sheet,
            .macroView = c_.state.Settings.Record.CurrentView == kMacroView,
            .noRecycle = c_.state.Settings.Record.NoRecycle != 0};
}

std::optional<CommandTarget> EditCommands::target(bool markerAllowed) const {
    const capture_paste::CellMarks& marks = c_.selection.marks();
    const int markedGrid = c_.state.MarkedGrid;
    if (marks.MarkedCount > 0 && markedGrid != capture_paste::kNoGrid) {
        CommandTarget t{markedGrid, {}, true};
        for (int cell = 0; cell < capture_paste::gridCellCount(markedGrid); ++cell)
            if (marks.marked(cell)) t.cells.append(cell);
        return t;
    }
    if (!markerAllowed) return std::nullopt;
    const int position = c_.state.Views.CurrentView.MarkerCell;
    if (position < 1 || position > kGridPositions) return std::nullopt;
    const int mapped = c_.window.PositionMap(position);
    if (mapped < 0) return std::nullopt;
    CommandTarget t;
    if (mapped >= kSlotPositionBase) {
        t.grid = capture_paste::kGridSlots;
        t.cells = {mapped - kSlotPositionBase};
    } else {
        t.grid = capture_paste::kGridSheet;
        t.cells = {mapped};
    }
    // The marker on an empty cell: nothing to work on.
    if (c_.cells.CellCaption({cellGrid(t.grid), t.cells.front()}).isEmpty()) return std::nullopt;
    return t;
}

QList<core::MoveEntry> EditCommands::moveEntries(const CommandTarget& t) const {
    QList<core::MoveEntry> entries;
    if (t.grid != capture_paste::kGridSlots && t.grid != capture_paste::kGridSheet) return entries;
    const capture_paste::CellMarks& marks = c_.selection.marks();
    const bool onSlots = t.grid == capture_paste::kGridSlots;
    const int source = onSlots ? core::kSourceSlots : c_.state.Views.CurrentView.Sheet;
    for (const int cell : t.cells) {
        const core::CellRef ref{cellGrid(t.grid), cell};
        core::ColorRef colour = 0;
        if (t.marked) {
            colour = marks.Mark[std::size_t(cell)].SavedBackColor;
        } else {
            colour = c_.cells.CellBackColor(ref);
            if (colour == kPreviewColour) colour = marks.LastShownCell.SavedBackColor;
        }
        if (onSlots && colour == kSlotYellow) colour = kWhite;
        entries.append({source, cell, qint32(colour), cell, c_.cells.CellCaption(ref), {}});
    }
    return entries;
}

void EditCommands::copyOrCut(bool cut) {
    swallowKey();
    const std::optional<CommandTarget> t = target(c_.state.Views.CurrentView.Keyboard == 1);
    if (!t) return;
    if (t->grid == capture_paste::kGridFloatingColumn) {
        c_.selection.RestoreHighlightedCells();
        return;
    }
    core::MoveResult result;
    {
        BusyWindow busy(c_.frame, false);
        const QList<core::MoveEntry> entries = moveEntries(*t);
        c_.selection.RestoreHighlightedCells();
        if (cut) c_.selection.RestoreMarkedCell();
        result = c_.moves.HoldSelection(entries, cut, moveContext());
    }
    c_.window.ShowMoveResult(result);
}

void EditCommands::MenuEditCut() {
    copyOrCut(true);
}

void EditCommands::MenuEditCopy() {
    copyOrCut(false);
}

void EditCommands::MenuEditPaste() {
    swallowKey();
    const int position = c_.state.Views.CurrentView.MarkerCell;
    if (position < 1 || position > kGridPositions) return;
    const int cell = c_.window.PositionMap(position);
    // Only onto an empty cell of a kept sheet: a slot or a filled cell is no place to paste to.
    if (cell < 0 || cell >= core::kSheetCellCount) return;
    if (!keptSheet(c_.state.Views.CurrentView.Sheet)) return;
    if (!c_.cells.CellCaption({core::CellGrid::Sheet, cell}).isEmpty()) return;
    QStringList captions;
    captions.reserve(core::kSheetCellCount);
    for (int k = 0; k < core::kSheetCellCount; ++k)
        captions.append(c_.cells.CellCaption({core::CellGrid::Sheet, k}));
    core::MoveResult result;
    {
        BusyWindow busy(c_.frame, false);
        result = c_.moves.PasteSelectionToSheet(cell, captions, moveContext());
    }
    c_.window.ShowMoveResult(result);
}

void EditCommands::MenuEditDelete() {
    swallowKey();
    const std::optional<CommandTarget> t = target(true);
    if (!t || t->grid == capture_paste::kGridFloatingColumn) return;
    const bool onSlots = t->grid == capture_paste::kGridSlots;
    if (!onSlots && !keptSheet(c_.state.Views.CurrentView.Sheet)) return;
    const core::SettingsRecord& settings = c_.state.Settings.Record;
    if (settings.NoRecycle != 0 && settings.SkipDeleteConfirm == 0) {
        const core::TwipsBox window = c_.frame.Geometry();
        const core::TwipsPoint place =
            onSlots ? slotDeleteQuestionPlace(window)
                    : cellDeleteQuestionPlace(window, c_.window.BackgroundOffset(),
                                              c_.cells.CellRect({core::CellGrid::Sheet, t->cells.front()}));
        c_.window.PlayExclamation();
        const bool yes = c_.question.ShowConfDelForm(deleteQuestion(int(t->cells.size())), place);
        c_.window.Redraw();
        if (!yes) return;
        c_.state.DialogResult = 0;
    }
    core::MoveResult result;
    {
        BusyWindow busy(c_.frame, true);
        const QList<core::MoveEntry> entries = moveEntries(*t);
        c_.selection.RestoreHighlightedCells();
        result = c_.moves.DeleteSelectedClips(entries, moveContext());
    }
    c_.window.ShowMoveResult(result);
}

void EditCommands::MenuEditSelectAll() {
    swallowKey();
    c_.selection.RestoreMarkedCell();
    c_.selection.RestoreHighlightedCells();
    if (c_.window.CurrentClipKind() == capture_paste::kGridSlots) {
        const int last = std::min(c_.window.LastSlotIndex(), core::kSlotCount - 1);
        for (int slot = 0; slot <= last; ++slot)
            c_.selection.ToggleMark({core::CellGrid::ClipboardSlots, slot});
        c_.state.MarkedGrid = capture_paste::kGridSlots;
        return;
    }
    for (int cell = 0; cell < core::kSheetCellCount; ++cell) {
        const core::CellRef ref{core::CellGrid::Sheet, cell};
        if (!c_.cells.CellCaption(ref).isEmpty()) c_.selection.ToggleMark(ref);
    }
    c_.state.MarkedGrid = capture_paste::kGridSheet;
}

void EditCommands::MenuEditFind() {
    if (c_.floatingColumn.IsFloatingColumnOpen()) c_.floatingColumn.CloseFloatingColumn();
    swallowKey();
    const bool onTop = c_.state.Views.CurrentView.OnTop != 0;
    if (onTop) c_.frame.SetTopMost(false);
    c_.window.HideViewer();
    const std::optional<QString> text = c_.finder.ShowFinderForm();
    c_.window.Redraw();
    find_.Active = text.has_value();
    if (text) {
        c_.state.FindText = *text;
        const std::array<int, 2> scroll = c_.window.ScrollValues();
        core::startFind(find_, c_.state.Views.CurrentView.Sheet, scroll[0], scroll[1]);
        runSearch();
    }
    if (onTop) c_.frame.SetTopMost(true);
}

void EditCommands::MenuEditFindNext() {
    swallowKey();
    if (c_.state.FindText.isEmpty()) return;
    find_.Active = true;
    runSearch();
}

void EditCommands::runSearch() {
    const int viewIndex = c_.state.Settings.Record.CurrentView;
    const core::SearchView view = viewIndex == kHotKeyView  ? core::SearchView::HotKeyClips
                                  : viewIndex == kMacroView ? core::SearchView::MacroClips
                                                            : core::SearchView::Normal;
    if (!c_.search.begin(c_.state.FindText, find_, view, c_.state.Views.CurrentView.Sheet)) return;
    BusyWindow busy(c_.frame, false);
    if (c_.selection.MarkedCount() > 0) c_.selection.RestoreHighlightedCells();
    for (;;) {
        const core::SearchEvent event = c_.search.next();
        switch (event.kind) {
            case core::SearchEventKind::Hit:
                // A hit is shown in the preview even where the view keeps it off, for a while.
                if (c_.state.Views.CurrentView.Viewer == 0) {
                    c_.state.Views.CurrentView.Viewer = 2;
                    c_.window.StartTemporaryPreviewTimer();
                }
                c_.window.FollowSearch(event);
                return;
            case core::SearchEventKind::Complete:
            case core::SearchEventKind::Cancelled: {
                if (event.sheet < 0) return;  // nothing was running
                if (event.kind == core::SearchEventKind::Complete) c_.state.SwallowKeyPress = true;
                if (event.kind == core::SearchEventKind::Cancelled) c_.window.FollowSearch(event);
                c_.messages.show(event.message(), platform::MessageStyle::Ok);
                c_.window.ReturnFromSearch(event.sheet, {find_.VScrollPos, find_.HScrollPos});
                const std::array<int, 2> scroll = c_.window.ScrollValues();
                const bool active = find_.Active;
                core::startFind(find_, c_.state.Views.CurrentView.Sheet, scroll[0], scroll[1]);
                find_.Active = active;
                return;
            }
            default:
                c_.window.FollowSearch(event);
                break;
        }
    }
}

void EditCommands::MenuEditClearYellow(int slot, bool ask) {
    const core::SettingsRecord& settings = c_.state.Settings.Record;
    capture_paste::ClearSlotsHooks hooks;
    hooks.clearLastCapturedText = [this] { c_.state.LastCapturedText.clear(); };
    hooks.playExclamation = [this] { c_.window.PlayExclamation(); };
    hooks.deleteSlots = [this](const QList<int>& slotList) {
        QList<core::MoveEntry> entries;
        for (const int slot : slotList) entries.append(core::quietSlotDeletion(slot, {}));
        c_.window.ShowMoveResult(c_.moves.DeleteSelectedClips(entries, moveContext()));
    };
    hooks.setBusyPointer = [this](bool busy) { c_.frame.SetBusyPointer(busy); };
    hooks.putOwnClipboardMarker = [this] { c_.window.PutOwnClipboardMarker(); };
    capture_paste::ClearClipboardSlots(
        slot, ask, {c_.window.LastSlotIndex(), settings.NoRecycle != 0, settings.SkipDeleteConfirm != 0},
        c_.selection.marks(), c_.state, {c_.cells, c_.floatingColumn}, c_.frame, c_.question, {}, hooks);
}

void EditCommands::MenuEditBulk1() {
    bulkPaste(1);
}

void EditCommands::MenuEditBulk2() {
    bulkPaste(2);
}

void EditCommands::bulkPaste(int mode) {
    c_.selection.RestoreMarkedCell();
    c_.selection.RestoreHighlightedCells();
    c_.state.MarkedGrid = capture_paste::kGridSlots;
    capture_paste::CellMarks& marks = c_.selection.marks();
    const int last = std::min(c_.window.LastSlotIndex(), core::kSlotCount - 1);
    // Marked without being painted: the paste walks them.
    for (int slot = 0; slot <= last; ++slot) {
        marks.Mark[std::size_t(slot)] = {true,
                                         c_.cells.CellBackColor({core::CellGrid::ClipboardSlots, slot})};
    }
    marks.MarkedCount = last + 1;
    if (mode == 1) c_.state.DialogResult = core::dialog_result::kBulkPasteClearBox;
    const capture_paste::BulkPasteResult result = c_.bulk.PasteToTarget(mode, marks, bulkSettings_);
    const QList<int> cleared = capture_paste::slotsToClearAfter(result, bulkSettings_, c_.state.MarkedGrid);
    if (cleared.isEmpty()) {
        c_.selection.RestoreHighlightedCells();
        return;
    }
    // Exactly the onSlots that were used when the paste began go, without a question.
    for (int slot = 0; slot < core::kSlotCount; ++slot) marks.Mark[std::size_t(slot)].Marked = false;
    for (const int slot : cleared)
        if (slot >= 0 && slot <= last) marks.Mark[std::size_t(slot)].Marked = true;
    marks.MarkedCount = int(cleared.size());
    c_.state.DialogResult = core::dialog_result::kQuietSlotDeletion;
    DeleteSlotsQuietly(cleared.front());
}

void EditCommands::LoadMoves(int slot) {
    if (slot < 0 || slot >= core::kSlotCount) return;
    const QString caption = c_.cells.CellCaption({core::CellGrid::ClipboardSlots, slot});
    const core::MoveResult result = c_.moves.HoldSelection(
        {{core::kSourceSlots, slot, qint32(kWhite), slot, caption, {}}}, false, moveContext());
    c_.frame.SetBusyPointer(false);
    c_.window.ShowMoveResult(result);
}

void EditCommands::ClearCopyInto() {
    c_.copyInto.ClearCopyInto();
}

void EditCommands::DeleteSlotsQuietly(int slot) {
    c_.state.DialogResult = 0;
    QList<int> marked;
    if (c_.state.MarkedGrid == capture_paste::kGridSlots) {
        const capture_paste::CellMarks& marks = c_.selection.marks();
        for (int s = 0; s < core::kSlotCount; ++s)
            if (marks.marked(s)) marked.append(s);
    }
    const QList<core::MoveEntry> entries = core::quietSlotDeletion(slot, marked);
    if (c_.selection.MarkedCount() > 0) c_.selection.RestoreHighlightedCells();
    core::MoveResult result;
    {
        BusyWindow busy(c_.frame, false);
        result = c_.moves.DeleteSelectedClips(entries, moveContext());
    }
    c_.window.ShowMoveResult(result);
}

void EditCommands::ForgetSlotMoves() {
    c_.moves.ForgetSlotMoves();
}

void EditCommands::RestoreHighlightedCells() {
    if (c_.selection.MarkedCount() > 0) c_.selection.RestoreHighlightedCells();
}

}  // namespace ovanta::main_window
