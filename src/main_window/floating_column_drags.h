#pragma once

#include <QList>
#include <QPoint>
#include <QPointF>
#include <QString>

#include "core/ports/port_types.h"
#include "core/store/clip_moves.h"
#include "main_window/cell_drags.h"
#include "main_window/floating_column_drops.h"

namespace ovanta::core {
struct AppState;
}

namespace ovanta::main_window {

class CellSelection;

// What the column's drags ask of the column window.
class ColumnDragWindow {
public:
    virtual ~ColumnDragWindow() = default;
    virtual QString CellCaption(int cell) = 0;
    virtual core::ColorRef CellBackColor(int cell) = 0;
    // The window takes the mouse until the release, with the sweep's or the clip drag's picture.
    virtual void BeginCellDrag(bool selectionSweep) = 0;
    virtual void SetDragPicture(DragPicture picture) = 0;
    virtual void SetDragTimerEnabled(bool enabled) = 0;
    // PickedClipFile: not empty while the graphics editor waits for a picked clip.
    virtual QString PickedClipFile() = 0;
};

// Where the program keeps the drag and where a drag from the column lands outside it.
class ColumnDragHost {
public:
    virtual ~ColumnDragHost() = default;
    // ClipMoves::DragList takes the cells a drag carries (DragNames travel in the entries).
    virtual void DragStarted(const QList<core::MoveEntry>& cells) = 0;
    // The drag from the column ends over the main window: its own drop at the cell under the
    // pointer. False when the pointer is over none of its sheet cells.
    virtual bool DropOnMainWindow(QPoint screenPixels, int dragButton) = 0;
    // The drag, from wherever it began, ends over column cell `cell` (List.LibFrame_DragDrop).
    virtual void DropOnColumn(int cell, const ColumnDrag& drag) = 0;
    // The main window's cells a move changed, and the result's message.
    virtual void ShowMoveResult(const core::MoveResult& result) = 0;
};

// The column's part of the cell hover that starts gestures (List.LibFrame_MouseMove), its drag
// over (List.LibFrame_DragOver) and TimerDrag: the main window's gesture rules with the
// column's grid, its source 1000 and its drag threshold of one pixel.
class ColumnCellDrags {
public:
    ColumnCellDrags(core::AppState& state, CellSelection& selection, ColumnDragWindow& window,
                    ColumnDragHost& host);

    // The press point inside its cell (DragLastX, DragLastY), the reference of the threshold.
    void pressed(QPointF point) { dragLast_ = point; }
    // A mouse move over a cell with these buttons and this shift. True when the move began a
    // drag or a sweep: the hover's preview then waits.
    bool moved(int cell, int button, int shift, QPointF point);
    // The drag passes over cell `cell` (-1: over no cell of the column).
    void dragOver(int cell);

    struct Drag {
        int DragButton = 0;
        bool SelectionSweep = false;
    };
    const Drag& drag() const { return drag_; }
    bool dragging() const { return drag_.DragButton != 0; }
    void endDrag() { drag_ = {}; }

    // TimerDrag (50 ms): a pending Shift marking takes this tick; otherwise the drag is over
    // once no button is held. Then the pointer below the window scrolls one cell down, above
    // its title one cell up.
    struct TickInput {
        bool buttonsDown = false;
        double pointerY = 0;  // screen twips
        double windowTop = 0;
        double windowBottom = 0;
        double captionHeight = 0;
        int scroll = 0;
        int maximum = 0;
    };
    struct Tick {
        bool stop = false;
        int scroll = 0;
    };
    Tick TimerDrag_Timer(const TickInput& input);

private:
    void startDrag(int cell, int button);

    core::AppState& state_;
    CellSelection& selection_;
    ColumnDragWindow& window_;
    ColumnDragHost& host_;
    CellDrags drags_;
    QPointF dragLast_;
    Drag drag_;
};

inline constexpr int kColumnDragTickMs = 50;

}  // namespace ovanta::main_window
