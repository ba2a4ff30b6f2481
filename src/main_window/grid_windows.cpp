#include "main_window/grid_windows.h"

#include "core/ports/floating_column_port.h"
#include "core/ports/main_window_frame_port.h"
#include "core/ports/preview_port.h"
#include "core/ports/year_planner_port.h"

namespace ovanta::main_window {

void StartViewerTimer(core::FloatingColumnPort& column, core::PreviewPort& preview) {
    if (column.IsFloatingColumnOpen()) preview.SetHoverTimerEnabled(GridWindow::FloatingColumn, false);
    preview.SetHoverTimerEnabled(GridWindow::Main, true);
}

void HideViewer(core::PreviewPort& preview) {
    preview.SetHoverTimerEnabled(GridWindow::Main, false);
    preview.HidePreview();
}

void HideListViewer(core::PreviewPort& preview) {
    preview.SetHoverTimerEnabled(GridWindow::FloatingColumn, false);
    preview.HidePreview();
}

void HideViewerYP(core::YearPlannerPort& yearPlanner) {
    yearPlanner.SetTimerEnabled(core::YearPlannerTimer::TimerViewer, false);
    yearPlanner.HidePreview();
}

bool WindowUpdateLock::LockWindowUpdates(GridWindow window) {
    if (frozen_) return false;
    setFrozen(window, true);
    frozen_ = window;
    return true;
}

bool WindowUpdateLock::UnlockWindowUpdate() {
    if (!frozen_) return false;
    setFrozen(*frozen_, false);
    frozen_.reset();
    return true;
}

void WindowUpdateLock::setFrozen(GridWindow window, bool frozen) {
    if (window == GridWindow::Main) {
        mainWindow_.SetRedrawFrozen(frozen);
    } else {
        column_.SetFloatingColumnRedrawFrozen(frozen);
    }
}

}  // namespace ovanta::main_window
