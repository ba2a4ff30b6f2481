#pragma once

#include <optional>

#include "core/ports/port_types.h"

namespace ovanta::core {

class CellCaptionsPort;
class ClipKeys;
class FloatingColumnPort;
class MainWindowFramePort;
class PreviewPort;
class ProtectionPort;
class YearPlannerPort;

// Small routines around the cells and the windows that show them. Whether a colour is light
// enough to highlight a cell is IsLightColor (look/colour_choosers.h).

// The labels beside the cells of the hot-key and macro-clips sheets: labels 1..35, 37..71,
// 73..107 and 109..143 stand beside cells 100..134, 224..258, 348..382 and 472..506.
inline constexpr int kHotKeyLabelCount = 144;

// FileIO.HotKeyLabelIndex: the label beside a sheet cell, 0 for a cell without one.
int HotKeyLabelIndex(int cell);
// The cell beside a label, -1 for the labels 0, 36, 72, 108 and indexes outside 0..143.
int HotKeyLabelCell(int label);
// FileIO.HotKeyLabelHasClip: the cell beside the label shows a caption in the main window.
bool HotKeyLabelHasClip(CellCaptionsPort& cells, int label);

// FileIO.PointOutsideControl: a mouse release at (x, y), relative to a control of this size,
// happened outside it. The right and bottom edges still count as inside.
bool PointOutsideControl(double width, double height, double x, double y);

// FileIO.StartViewerTimer: the hover preview follows the main window, not the floating column.
void StartViewerTimer(FloatingColumnPort& column, PreviewPort& preview);
// FileIO.HideViewer and FileIO.HideListViewer: stop the window's hover timer, hide the preview.
void HideViewer(PreviewPort& preview);
void HideListViewer(PreviewPort& preview);
// FileIO.HideViewerYP: the same for the year planner's preview.
void HideViewerYP(YearPlannerPort& yearPlanner);

// FileIO.LockWindowUpdates and FileIO.UnlockWindowUpdate: one window at a time has its drawing
// frozen while many of its cells change, so that it repaints once.
class WindowUpdateLock {
public:
    WindowUpdateLock(MainWindowFramePort& mainWindow, FloatingColumnPort& column)
        : mainWindow_(mainWindow), column_(column) {}

    // False, and nothing changes, while another window is frozen.
    bool LockWindowUpdates(GridWindow window);
    // False when no window was frozen.
    bool UnlockWindowUpdate();
    std::optional<GridWindow> frozen() const { return frozen_; }

private:
    void setFrozen(GridWindow window, bool frozen);

    MainWindowFramePort& mainWindow_;
    FloatingColumnPort& column_;
    std::optional<GridWindow> frozen_;
};

// Freezes a window for a scope; it lets go on every way out.
class ScopedWindowFreeze {
public:
    ScopedWindowFreeze(WindowUpdateLock& lock, GridWindow window)
        : lock_(lock), held_(lock.LockWindowUpdates(window)) {}
    ~ScopedWindowFreeze() {
        if (held_) lock_.UnlockWindowUpdate();
    }
    ScopedWindowFreeze(const ScopedWindowFreeze&) = delete;
    ScopedWindowFreeze& operator=(const ScopedWindowFreeze&) = delete;

private:
    WindowUpdateLock& lock_;
    bool held_;
};

// FileIO.ForgetClipKeys: logs off. Wipes both clip keys, unloads the log-on clip window and
// closes the e-mail encryption windows.
void ForgetClipKeys(ClipKeys& keys, ProtectionPort& protection);

}  // namespace ovanta::core
