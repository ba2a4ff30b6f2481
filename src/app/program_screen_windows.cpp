/*
 * Passes requests from the edge tab, the screen marker and other callers on to the main window's
 * tips, the gathering, the sounds, the edge watcher and the settings store. Targets that may be
 * absent are looked up on each call, and the request is dropped when the pointer is null, so no
 * window is cached here.
 */
#include "app/program_screen_windows.h"

#include "capture_paste/gather_session.h"
#include "capture_paste/screen_edge.h"
#include "core/session/sounds.h"
#include "core/store/app_state.h"
#include "core/store/settings_store.h"
#include "main_window/edit_window.h"
#include "main_window/edit_window_port.h"

namespace ovanta::app {

void MainWindowTips::Request(const core::TipAsk& ask) {
    if (main_window::EditWindow* window = mainWindow_.window()) window->RequestControlTip(ask);
}

void MainWindowTips::Stop() {
    if (main_window::EditWindow* window = mainWindow_.window()) window->UnloadTips();
}

bool ProgramEdgeFormHost::GatherRunning() {
    return gathering_.GatherRunning();
}

void ProgramEdgeFormHost::FocusGatherWindow() {
    if (capture_paste::GatherWindow* window = gathering_.window()) {
        window->raise();
        window->activateWindow();
    }
}

void ProgramEdgeFormHost::PlayExclamation() {
    sounds_.PlayExclamation();
}

void ProgramEdgeFormHost::EdgeFormUnloaded() {
    // watcher_ refers to the owner's unique_ptr, so a watcher made after this host is still found.
    if (watcher_) watcher_->EdgeFormUnloaded();
}

void ProgramMarkerHost::SaveSettings() {
    const platform::FileError error =
        core::SaveSettings(dataFiles_, state_.DataFolder, state_.ClipDataFolder, state_.Settings);
    // The caller gets no sign of a failed save beyond this log line.
    if (error != platform::FileError::None)
        qWarning("The settings cannot be saved: %s", platform::fileErrorName(error));
}

}  // namespace ovanta::app
