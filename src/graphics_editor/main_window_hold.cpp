/*
 * Takes the main window out of use in the constructor and gives it back in the destructor, so the
 * hold lasts exactly as long as the object.
 */
#include "graphics_editor/main_window_hold.h"

#include "core/clipboard/own_clipboard_marker.h"
#include "core/ports/floating_column_port.h"
#include "core/ports/main_window_frame_port.h"
#include "core/store/app_state.h"
#include "main_window/grid_windows.h"

namespace ovanta::graphics_editor {

MainWindowHold::MainWindowHold(core::AppState& state, core::MainWindowFramePort& mainWindow,
                               core::PreviewPort& preview, core::FloatingColumnPort& column,
                               core::OwnClipboardMarker& marker)
    : state_(state), mainWindow_(mainWindow), preview_(preview), column_(column), marker_(marker) {
    state_.PictureEditorOpen = true;
    main_window::HideViewer(preview_);
    mainWindow_.SetVisible(false);
    // The open floating column would stand over the canvas: it goes with the main window.
    column_.SetFloatingColumnHeld(true);
    mainWindow_.SetTimerEnabled(core::MainWindowTimer::ClipboardWatch, false);
    mainWindow_.SetTimerEnabled(core::MainWindowTimer::EdgeWatch, false);
}

MainWindowHold::~MainWindowHold() {
    if (!state_.EmergencyExit && !released_) {
        // The marker goes on before the clipboard watch restarts; the other way round, the watch
        // could meet the clipboard's content unmarked.
        marker_.PutOwnClipboardMarker();
        mainWindow_.SetTimerEnabled(core::MainWindowTimer::ClipboardWatch, true);
        mainWindow_.SetTimerEnabled(core::MainWindowTimer::EdgeWatch, true);
        mainWindow_.SetVisible(true);
        mainWindow_.SetTopMost(false);
        column_.SetFloatingColumnHeld(false);
        main_window::StartViewerTimer(column_, preview_);
    }
    // Cleared even after release() or in an emergency exit, and last, so the editor still counts
    // as open while the window is being given back.
    state_.PictureEditorOpen = false;
}

}  // namespace ovanta::graphics_editor
