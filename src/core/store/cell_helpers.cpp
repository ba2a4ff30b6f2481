/*
 * Converts between sheet cells and the labels beside them, tests mouse positions, and drives hover
 * timers, previews, redraw freezing and logging off through the ports. Both label conversions
 * search one table, so they stay each other's inverse. The free functions keep no state;
 * WindowUpdateLock remembers the one frozen window, and a successful lock needs one matching
 * unlock.
 */
#include "core/store/cell_helpers.h"

#include "core/formats/clip_cipher.h"
#include "core/ports/cell_captions_port.h"
#include "core/ports/floating_column_port.h"
#include "core/ports/main_window_frame_port.h"
#include "core/ports/preview_port.h"
#include "core/ports/protection_port.h"
#include "core/ports/year_planner_port.h"

namespace ovanta::core {

namespace {

// The four label runs: their first cell, first label and length.
struct LabelRun {
    int firstCell;
    int firstLabel;
};
// First labels step by 36 while a run holds 35, which leaves labels 36, 72 and 108 without a cell.
constexpr LabelRun kLabelRuns[] = {{100, 1}, {224, 37}, {348, 73}, {472, 109}};
constexpr int kLabelRunLength = 35;

}  // namespace

int HotKeyLabelIndex(int cell) {
    for (const LabelRun& run : kLabelRuns) {
        if (cell >= run.firstCell && cell < run.firstCell + kLabelRunLength) {
            // Cell 230 lies in the second run: 230 - 224 + 37 = label 43.
            return cell - run.firstCell + run.firstLabel;
        }
    }
    return 0;
}

int HotKeyLabelCell(int label) {
    for (const LabelRun& run : kLabelRuns) {
        if (label >= run.firstLabel && label < run.firstLabel + kLabelRunLength) {
            return label - run.firstLabel + run.firstCell;
        }
    }
    // The failure value is -1 here because 0 is a valid cell number elsewhere in the store.
    return -1;
}

bool HotKeyLabelHasClip(CellCaptionsPort& cells, int label) {
    const int cell = HotKeyLabelCell(label);
    if (cell < 0) return false;
    return !cells.CellCaption({CellGrid::Sheet, cell}).isEmpty();
}

bool PointOutsideControl(double width, double height, double x, double y) {
    return x < 0 || y < 0 || x > width || y > height;
}

void StartViewerTimer(FloatingColumnPort& column, PreviewPort& preview) {
    // The column's timer is touched only while its window is open.
    if (column.IsFloatingColumnOpen()) preview.SetHoverTimerEnabled(GridWindow::FloatingColumn, false);
    preview.SetHoverTimerEnabled(GridWindow::Main, true);
}

void HideViewer(PreviewPort& preview) {
    preview.SetHoverTimerEnabled(GridWindow::Main, false);
    preview.HidePreview();
}

void HideListViewer(PreviewPort& preview) {
    preview.SetHoverTimerEnabled(GridWindow::FloatingColumn, false);
    preview.HidePreview();
}

void HideViewerYP(YearPlannerPort& yearPlanner) {
    yearPlanner.SetTimerEnabled(YearPlannerTimer::TimerViewer, false);
    yearPlanner.HidePreview();
}

bool WindowUpdateLock::LockWindowUpdates(GridWindow window) {
    // A second lock is refused even for the same window, so a nested ScopedWindowFreeze does not
    // thaw what the outer one holds.
    if (frozen_) return false;
    setFrozen(window, true);
    frozen_ = window;
    return true;
}

bool WindowUpdateLock::UnlockWindowUpdate() {
    if (!frozen_) return false;
    // Thaws the window remembered by the lock, so the caller need not name it.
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

void ForgetClipKeys(ClipKeys& keys, ProtectionPort& protection) {
    // The keys go first, before any window is closed.
    keys.forget();
    if (protection.IsLogonOpen()) protection.UnloadLogon();
    protection.CloseEncryptionWindows();
}

}  // namespace ovanta::core
