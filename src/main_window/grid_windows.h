#pragma once

#include <optional>

#include "core/ports/port_types.h"

namespace ovanta::core {
class FloatingColumnPort;
class MainWindowFramePort;
class PreviewPort;
class YearPlannerPort;
}  // namespace ovanta::core

namespace ovanta::main_window {

using core::GridWindow;

// The hover preview follows the main window, not the floating column.
void StartViewerTimer(core::FloatingColumnPort& column, core::PreviewPort& preview);
// Stop the window's hover timer and hide the preview.
void HideViewer(core::PreviewPort& preview);
void HideListViewer(core::PreviewPort& preview);
// The same for the year planner's preview.
void HideViewerYP(core::YearPlannerPort& yearPlanner);

// One window at a time has its drawing frozen while many of its cells change, so that it
// repaints once.
class WindowUpdateLock {
public:
    WindowUpdateLock(core::MainWindowFramePort& mainWindow, core::FloatingColumnPort& column)
        : mainWindow_(mainWindow), column_(column) {}

    // False, and nothing changes, while another window is frozen.
    bool LockWindowUpdates(GridWindow window);
    // False when no window was frozen.
    bool UnlockWindowUpdate();
    std::optional<GridWindow> frozen() const { return frozen_; }

private:
    void setFrozen(GridWindow window, bool frozen);

    core::MainWindowFramePort& mainWindow_;
    core::FloatingColumnPort& column_;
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

}  // namespace ovanta::main_window
