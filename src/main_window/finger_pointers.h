#pragma once

#include <QPointF>

#include "core/look/look_types.h"
#include "core/ports/port_types.h"

namespace ovanta::core {
struct AppState;
class TipTimer;
}  // namespace ovanta::core

namespace ovanta::main_window {

class CellHover;

// The two finger pictures of the grid: the last-used finger beside the cell used last
// (PointerCell), and the bookmark finger that the user drags onto a cell.
class FingerPointers {
public:
    FingerPointers(core::AppState& state, CellHover& hover, core::TipTimer& tips);

    // Edit.Pointer_MouseMove: with yellow tips on, only the finger's tip; with them off, the
    // clip it points at is shown as a hover of that cell would. `finger` is its place in
    // screen twips.
    void PointerMoved(core::CellRef pointerCell, const core::TwipsBox& finger);

    // Edit.PointerFree_MouseMove: the left button drags the finger (its top-left, twips within
    // the grid's background) by the pointer's move since the last one, kept inside the sheet
    // area; any other button asks for its tip.
    void PressBookmark(core::TwipsPoint pointer) { dragLast_ = pointer; }
    QPointF BookmarkMoved(int button, core::TwipsPoint pointer, QPointF fingerTopLeft,
                          const core::TwipsBox& finger, const core::TwipsBox& lastSheetCell);

private:
    core::AppState& state_;
    CellHover& hover_;
    core::TipTimer& tips_;
    core::TwipsPoint dragLast_;
};

}  // namespace ovanta::main_window
