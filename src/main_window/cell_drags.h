#pragma once

#include <QPointF>

#include "core/look/look_types.h"
#include "core/ports/port_types.h"
#include "main_window/edit_frame.h"

namespace ovanta::core {
struct AppState;
}

namespace ovanta::main_window {

class CellSelection;

// The drag pictures of the hidden form Icons, shown as the pointer.
enum class DragPicture { Unchanged, SingleDrag, SelectDrag, NoEntry };

struct DragOverAnswer {
    DragPicture picture = DragPicture::Unchanged;
    bool autoScroll = false;  // TimerDrag switched on

    friend bool operator==(const DragOverAnswer&, const DragOverAnswer&) = default;
};

// What the mouse over a cell means during a drag the hover began.
struct DragOverInput {
    core::CellRef cell;
    bool sweep = false;    // SelectionSweep
    bool picking = false;  // PickedClipFile: the graphics editor waits for a clip
    bool emptyCell = false;
};

// Edit.LibFrame_DragOver, Edit.ClipFrame_DragOver and List.LibFrame_DragOver: a drag of clips
// shows where it may land; a selection sweep toggles the mark of each filled cell it enters.
class CellDrags {
public:
    CellDrags(core::AppState& state, CellSelection& selection) : state_(state), selection_(selection) {}

    DragOverAnswer DragOver(const DragOverInput& input);

private:
    core::AppState& state_;
    CellSelection& selection_;
};

// Edit.TimerDrag's step for the pointer against the main window.
enum class AutoScroll { None, RowDown, RowUp, ColumnRight, ColumnLeft };

struct AutoScrollInput {
    core::TwipsPoint pointer;  // on the screen
    core::TwipsBox window;  // the main window's outer rectangle, screen twips
    double innerWidth = 0;  // the width inside its borders
    EditFrameParts parts;   // the title strip, menu bar and scroll bar heights
    GridScroll scroll;
    GridScroll maximum;
};

// Below the grid: a row down; above it: a row up; near the right or left edge: a column. The
// first edge that holds decides, and nothing moves past either end.
AutoScroll autoScrollStep(const AutoScrollInput& input);

inline constexpr int kDragTickMs = 100;
// A sideways step waits this long before the next tick, so that columns pass about every 300 ms.
inline constexpr int kSidewaysHoldMs = 200;
// How near the side edges the sideways scrolling begins.
inline constexpr double kSideScrollMargin = 400;

}  // namespace ovanta::main_window
