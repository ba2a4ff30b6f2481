#pragma once

#include <optional>

#include "core/ports/main_window_port.h"

namespace ovanta::core {

class ClipKeys;
class ProtectionPort;
class YearPlannerPort;

// Small routines around the cells and the windows that show them. Whether a colour is light
// enough to highlight a cell is IsLightColor (look/colour_choosers.h).

// The labels beside the cells of the hot-key and macro-clips sheets: labels 1..35, 37..71,
// 73..107 and 109..143 stand beside cells 100..134, 224..258, 348..382 and 472..506.
inline constexpr int kHotKeyLabelCount = 144;

// The label beside a sheet cell, 0 for a cell without one.
int HotKeyLabelIndex(int cell);
// The cell beside a label, -1 for the labels 0, 36, 72, 108 and indexes outside 0..143.
int HotKeyLabelCell(int label);
// The cell beside the label shows a caption in the main window.
bool HotKeyLabelHasClip(MainWindowPort& mainWindow, int label);

// A mouse release at (x, y), relative to a control of this size, happened outside it. The
// right and bottom edges still count as inside.
bool PointOutsideControl(double width, double height, double x, double y);

// The hover preview follows the main window, not the floating column.
void StartViewerTimer(MainWindowPort& mainWindow);
// Stop the window's hover timer and hide the preview.
void HideViewer(MainWindowPort& mainWindow);
void HideListViewer(MainWindowPort& mainWindow);
// The same for the year planner's preview.
void HideViewerYP(YearPlannerPort& yearPlanner);

// One window at a time has its drawing frozen while many of its cells change, so that it repaints once.
class WindowUpdateLock {
public:
    explicit WindowUpdateLock(MainWindowPort& mainWindow) : mainWindow_(mainWindow) {}

    // False, and nothing changes, while another window is frozen.
    bool LockWindowUpdates(GridWindow window);
    // False when no window was frozen.
    bool UnlockWindowUpdate();
    std::optional<GridWindow> frozen() const { return frozen_; }

private:
    MainWindowPort& mainWindow_;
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

// Logs off. Wipes both clip keys, unloads the log-on clip window and closes the e-mail encryption windows.
void ForgetClipKeys(ClipKeys& keys, ProtectionPort& protection);

}  // namespace ovanta::core
