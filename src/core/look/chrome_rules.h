#pragma once

#include <Qt>

#include "core/formats/twips.h"
#include "core/look/look_types.h"

namespace ovanta::core {

// Dragging a window by its title strip: the window follows the pointer, no key held.
class TitleDrag {
public:
    // Mouse down on the strip, its icon or its label; the pointer on the screen.
    void press(TwipsPoint pointer);
    // Mouse moved with a button down: the window's new top-left.
    TwipsPoint move(TwipsPoint pointer, TwipsPoint windowTopLeft);

private:
    TwipsPoint last_;  // DragLastX, DragLastY
};

// The boxes of a title strip.
enum class CaptionBox { Close, Minimise, Maximise };

struct BoxColors {
    ColorRef Back = 0;
    ColorRef Text = 0;
    bool operator==(const BoxColors&) const = default;
};

// The hover look of a caption box: white under the pointer with red text for "X" and black
// for the others, and back to the strip's colours within one 200-ms tick after the pointer
// left the box.
class CaptionBoxHover {
public:
    static constexpr int kTickMs = 200;

    explicit CaptionBoxHover(CaptionBox box) : box_(box) {}

    bool hot() const { return hot_; }
    // The pointer moved over the box: it lights up and the hover timer must run.
    void pointerOver() { hot_ = true; }
    // One tick of the hover timer with the box's rectangle and the pointer in screen twips.
    // A pointer on the box's edge counts as inside. True when the box went back to normal:
    // the timer stops.
    bool tick(const TwipsBox& box, TwipsPoint pointer);
    BoxColors colors(ColorRef stripBack, ColorRef stripText) const;

private:
    CaptionBox box_;
    bool hot_ = false;
};

// What the 500-ms monitor watcher of a dialog sees on one tick.
struct MonitorWatchInput {
    bool MinimisedOrMaximised = false;
    int MonitorIndex = 0;        // the monitor the window lies on now
    int LayoutMonitorIndex = 0;  // the monitor it was laid out for
    double Scale = 1.0;          // of MonitorIndex
    double LayoutScale = 1.0;    // of LayoutMonitorIndex
    bool LeftButtonDown = false;
    bool PasswordOpen = false;  // the master-password dialog or a password prompt
};

// True when the window must be laid out again for MonitorIndex: it was dropped on a monitor
// of another scale and the button is up. Never while minimised or maximised, while a password
// dialog is open or while the user still drags.
bool MonitorWatchTick(const MonitorWatchInput& input);

// The large windows (main window, text clip editor, year planner) check their monitor in their
// own timers: their controls are disabled while they are held over a monitor of another scale.
class LargeWindowMonitorCheck {
public:
    enum class Action { None, DisableControls, EnableControls, Relayout };

    // Relayout: lay the window out for monitorIndex, then enable its controls.
    Action tick(int monitorIndex, int layoutMonitorIndex, double scale, double layoutScale,
                bool leftButtonDown);
    bool controlsDisabled() const { return disabled_; }

private:
    bool disabled_ = false;
};

// The drag borders of the resizable windows.
enum class BorderSide { Top, Bottom, Left, Right };

// Which part of a border the pointer is on: 1 the corner at its start (left or top end),
// 3 the corner at its end, 2 the middle. Corners reach 200 twips times the monitor's scale.
int resizeZone(double alongBorder, double borderLength, double scale);

// The pointer shape over a border: diagonal within 100 twips (top and bottom borders) or
// 200 twips (side borders) times the scale of either end.
Qt::CursorShape borderCursor(BorderSide side, double alongBorder, double borderLength, double scale);

// The window edges that a drag in a border's zone moves.
Qt::Edges borderEdges(BorderSide side, int zone);

// The window after a drag of the border by dx, dy twips; never smaller than the minimum.
TwipsBox dragBorder(BorderSide side, int zone, const TwipsBox& window, double dx, double dy,
                    double minWidth = 0, double minHeight = 0);

}  // namespace ovanta::core
