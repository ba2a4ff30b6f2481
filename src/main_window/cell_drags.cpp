/*
 * Answers two questions while a drag is under way: what entering a cell means, and which way the
 * grid should scroll. DragOver picks a pointer picture or, in a sweep, toggles a mark through
 * CellSelection. autoScrollStep works from its input alone and keeps no state.
 */
#include "main_window/cell_drags.h"

#include "core/store/app_state.h"
#include "main_window/cell_selection.h"

namespace ovanta::main_window {

DragOverAnswer CellDrags::DragOver(const DragOverInput& input) {
    // Clips land on sheet cells and floating-column cells, never on the slots.
    const bool landing = input.cell.grid != core::CellGrid::ClipboardSlots;
    DragOverAnswer answer;
    answer.autoScroll = landing;
    if (!input.sweep || input.picking) {
        answer.picture = landing ? DragPicture::SingleDrag : DragPicture::NoEntry;
        return answer;
    }
    // DragStartCell holds the index toggled last, so further moves inside that cell don't flip its
    // mark back again.
    if (input.emptyCell || input.cell.index == state_.DragStartCell) return answer;
    selection_.ToggleMark(input.cell);
    state_.DragStartCell = input.cell.index;
    return answer;
}

AutoScroll autoScrollStep(const AutoScrollInput& in) {
    const core::TwipsBox& w = in.window;
    if (in.pointer.Y > w.Top + w.Height - in.parts.ScrollBar)
        return in.scroll.row < in.maximum.row ? AutoScroll::RowDown : AutoScroll::None;
    if (in.pointer.Y < w.Top + in.parts.Mover + in.parts.NewMenu)
        return in.scroll.row > 0 ? AutoScroll::RowUp : AutoScroll::None;
    if (in.pointer.X > w.Left + in.innerWidth - kSideScrollMargin)
        return in.scroll.column < in.maximum.column ? AutoScroll::ColumnRight : AutoScroll::None;
    if (in.pointer.X < w.Left + kSideScrollMargin)
        return in.scroll.column > 0 ? AutoScroll::ColumnLeft : AutoScroll::None;
    return AutoScroll::None;
}

}  // namespace ovanta::main_window
