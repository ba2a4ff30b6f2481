/*
 * Turns mouse moves over the two finger pictures into hovers, tip requests and drag positions. A
 * move over the last-used finger is passed to the hover of the grid its cell belongs to; a move of
 * the bookmark finger returns its new place, measured from dragLast_, which PressBookmark has to
 * set before the drag begins.
 */
#include "main_window/finger_pointers.h"

#include "core/look/tip_timer.h"
#include "core/store/app_state.h"
#include "main_window/cell_hover.h"
#include "main_window/hover_rules.h"

namespace ovanta::main_window {

namespace {

constexpr qint32 kNoHoverRequest = 14;

core::TipAsk fingerTip(const core::TwipsBox& finger, const QString& text) {
    core::TipAsk ask;
    ask.Kind = core::TipAsk::Source::Finger;
    ask.Top = qint32(finger.Top);
    ask.Text = text;
    ask.Rect = finger;
    ask.AltColor = 0;
    return ask;
}

}  // namespace

FingerPointers::FingerPointers(core::AppState& state, CellHover& hover, core::TipTimer& tips)
    : state_(state), hover_(hover), tips_(tips) {}

void FingerPointers::PointerMoved(core::CellRef pointerCell, const core::TwipsBox& finger) {
    if (state_.Settings.Record.YellowPopupHelp == 0) state_.DialogResult = kNoHoverRequest;
    pointerCell.grid == core::CellGrid::ClipboardSlots ? hover_.SlotMoved(pointerCell.index, 0, 0, {})
                                                       : hover_.SheetCellMoved(pointerCell.index, 0, 0, {});
    tips_.Request(fingerTip(finger, lastUsedFingerTipText()));
}

QPointF FingerPointers::BookmarkMoved(int button, core::TwipsPoint pointer, QPointF fingerTopLeft,
                                      const core::TwipsBox& finger, const core::TwipsBox& lastSheetCell) {
    if (button != 1) {
        tips_.Request(fingerTip(finger, bookmarkFingerTipText()));
        return fingerTopLeft;
    }
    // The finger moves by the pointer's step, so it keeps its distance from the pointer: from X
    // 1000 to 1060 it goes 60 twips right, before the clamping.
    const core::TwipsPoint step = pointer - dragLast_;
    const QPointF moved = fingerTopLeft + QPointF(step.X, step.Y);
    dragLast_ = pointer;
    return clampBookmarkFinger(moved, finger.Width, lastSheetCell);
}

}  // namespace ovanta::main_window
