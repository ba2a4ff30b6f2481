/*
 * Turns mouse moves over the column's cells into a sweep, a clip drag or a Shift marking, and
 * decides on each timer tick whether the drag goes on and where the column scrolls. The press
 * point has to be stored first, since the gesture is judged by the distance from it. A nonzero
 * button in drag_ means a gesture is running, and no other starts until endDrag() clears it.
 * DialogResult in the shared state carries a marking over to the next tick.
 */
#include "main_window/floating_column_drags.h"

#include "core/store/app_state.h"
#include "main_window/cell_selection.h"
#include "main_window/click_road.h"
#include "main_window/hover_rules.h"

namespace ovanta::main_window {

using core::CellGrid;
using core::CellRef;

namespace {

// TimerDrag's first tick after a Shift marking passes whatever the buttons.
constexpr int kDialogMarked = 1;

}  // namespace

ColumnCellDrags::ColumnCellDrags(core::AppState& state, CellSelection& selection, ColumnDragWindow& window,
                                 ColumnDragHost& host)
    : state_(state), selection_(selection), window_(window), host_(host), drags_(state, selection) {}

bool ColumnCellDrags::moved(int cell, int button, int shift, QPointF point) {
    // During a drag this answers true, so the hover preview keeps waiting; for a cell out of range
    // with no drag it answers false.
    if (dragging() || cell < 0 || cell >= core::kColumnCellCount) return dragging();
    const bool empty = window_.CellCaption(cell).isEmpty();
    GestureInput input;
    input.cell = {CellGrid::FloatingColumn, cell};
    input.button = button;
    input.shift = shift;
    input.point = point;
    input.pressedAt = dragLast_;
    input.emptyCell = empty;
    input.pickingClip = !window_.PickedClipFile().isEmpty();
    input.dragThreshold = kColumnDragThreshold;
    switch (decideGesture(input)) {
        case Gesture::SelectionSweep:
            drag_ = {button, true};
            // A sweep begins over an empty cell: every filled cell it enters is new to it.
            state_.DragStartCell = -1;
            window_.BeginCellDrag(true);
            return true;
        case Gesture::DragStart:
            startDrag(cell, button);
            return true;
        case Gesture::Marking:
            // Without the DragStartCell check every small move inside one cell would toggle its
            // mark again.
            if (empty || cell == state_.DragStartCell) return false;
            selection_.ToggleMark({CellGrid::FloatingColumn, cell});
            state_.DragStartCell = cell;
            state_.DialogResult = kDialogMarked;
            window_.SetDragTimerEnabled(true);
            return false;
        case Gesture::KeyboardPreview:
        case Gesture::Preview:
            return false;
    }
    return false;
}

void ColumnCellDrags::startDrag(int cell, int button) {
    QList<DragCell> cells;
    const capture_paste::CellMarks& marks = selection_.marks();
    // The marked cells travel together only when the drag begins on one of them: with 2 and 5
    // marked, a drag from 5 carries both, a drag from 7 carries 7 alone.
    if (selection_.MarkedCount() != 0 && selection_.IsMarked({CellGrid::FloatingColumn, cell})) {
        for (int k = 0; k < core::kColumnCellCount; ++k) {
            const CellRef ref{CellGrid::FloatingColumn, k};
            if (selection_.IsMarked(ref))
                cells.append({ref, marks.Mark[std::size_t(k)].SavedBackColor, window_.CellCaption(k), {}});
        }
    } else {
        core::ColorRef back = window_.CellBackColor(cell);
        // A previewed cell shows the preview colour, so its own colour is taken from where it was
        // saved.
        if (back == kPreviewColor) back = marks.LastShownCell.SavedBackColor;
        cells.append({{CellGrid::FloatingColumn, cell}, back, window_.CellCaption(cell), {}});
    }
    // The list is complete before the marks are restored, because it is built from them.
    host_.DragStarted(dragList(cells, core::kSourceFloatingColumn));
    selection_.RestoreHighlightedCells();
    selection_.RestoreMarkedCell();
    drag_ = {button, false};
    window_.SetDragTimerEnabled(true);
    window_.BeginCellDrag(false);
}

void ColumnCellDrags::dragOver(int cell) {
    // Enabled before the checks, so that the column can also scroll for a drag that began
    // elsewhere or is over no cell.
    window_.SetDragTimerEnabled(true);
    if (!dragging() || cell < 0 || cell >= core::kColumnCellCount) return;
    DragOverInput input;
    input.cell = {CellGrid::FloatingColumn, cell};
    input.sweep = drag_.SelectionSweep;
    input.picking = !window_.PickedClipFile().isEmpty();
    input.emptyCell = window_.CellCaption(cell).isEmpty();
    const DragOverAnswer answer = drags_.DragOver(input);
    if (answer.picture != DragPicture::Unchanged) window_.SetDragPicture(answer.picture);
}

ColumnCellDrags::Tick ColumnCellDrags::TimerDrag_Timer(const TickInput& in) {
    Tick tick;
    tick.scroll = in.scroll;
    // The pending marking is used up here, so the next tick without a button stops the drag.
    if (state_.DialogResult != 0) {
        state_.DialogResult = 0;
    } else if (!in.buttonsDown) {
        tick.stop = true;
        return tick;
    }
    // One step per tick, kept within 0 and maximum. With windowTop 1000 and captionHeight 300, a
    // pointer at 1299 scrolls up and one at 1300 does not.
    if (in.pointerY > in.windowBottom) {
        if (in.scroll < in.maximum) ++tick.scroll;
    } else if (in.pointerY < in.windowTop + in.captionHeight) {
        if (in.scroll > 0) --tick.scroll;
    }
    return tick;
}

}  // namespace ovanta::main_window
