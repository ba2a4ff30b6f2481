#include "core/store/cell_helpers.h"

#include "core/formats/clip_cipher.h"
#include "core/ports/protection_port.h"
#include "core/ports/year_planner_port.h"

namespace ovanta::core {

namespace {

// The four label runs: their first cell, first label and length.
struct LabelRun {
    int firstCell;
    int firstLabel;
};
constexpr LabelRun kLabelRuns[] = {{100, 1}, {224, 37}, {348, 73}, {472, 109}};
constexpr int kLabelRunLength = 35;

}  // namespace

int HotKeyLabelIndex(int cell) {
    for (const LabelRun& run : kLabelRuns) {
        if (cell >= run.firstCell && cell < run.firstCell + kLabelRunLength) {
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
    return -1;
}

bool HotKeyLabelHasClip(MainWindowPort& mainWindow, int label) {
    const int cell = HotKeyLabelCell(label);
    if (cell < 0) return false;
    return !mainWindow.CellCaption({CellGrid::Sheet, cell}).isEmpty();
}

bool PointOutsideControl(double width, double height, double x, double y) {
    return x < 0 || y < 0 || x > width || y > height;
}

void StartViewerTimer(MainWindowPort& mainWindow) {
    if (mainWindow.IsFloatingColumnOpen())
        mainWindow.SetTimerEnabled(MainWindowTimer::ListTimerViewer, false);
    mainWindow.SetTimerEnabled(MainWindowTimer::TimerViewer, true);
}

void HideViewer(MainWindowPort& mainWindow) {
    mainWindow.SetTimerEnabled(MainWindowTimer::TimerViewer, false);
    mainWindow.HidePreview();
}

void HideListViewer(MainWindowPort& mainWindow) {
    mainWindow.SetTimerEnabled(MainWindowTimer::ListTimerViewer, false);
    mainWindow.HidePreview();
}

void HideViewerYP(YearPlannerPort& yearPlanner) {
    yearPlanner.SetTimerEnabled(YearPlannerTimer::TimerViewer, false);
    yearPlanner.HidePreview();
}

bool WindowUpdateLock::LockWindowUpdates(GridWindow window) {
    if (frozen_) return false;
    mainWindow_.SetRedrawFrozen(window, true);
    frozen_ = window;
    return true;
}

bool WindowUpdateLock::UnlockWindowUpdate() {
    if (!frozen_) return false;
    mainWindow_.SetRedrawFrozen(*frozen_, false);
    frozen_.reset();
    return true;
}

void ForgetClipKeys(ClipKeys& keys, ProtectionPort& protection) {
    keys.forget();
    if (protection.IsLogonOpen()) protection.UnloadLogon();
    protection.CloseEncryptionWindows();
}

}  // namespace ovanta::core
