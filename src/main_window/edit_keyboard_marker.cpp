/*
 * Passes the keyboard marker's show and hide requests to the edit window, and does nothing while
 * there is no window.
 */
#include "main_window/edit_keyboard_marker.h"

#include "main_window/edit_window.h"
#include "main_window/edit_window_port.h"

namespace ovanta::main_window {

void EditKeyboardMarker::ShowMarker() {
    if (EditWindow* window = window_.window()) window->ShowMarker();
}

void EditKeyboardMarker::SetMarkerVisible(bool visible) {
    if (EditWindow* window = window_.window()) window->SetMarkerVisible(visible);
}

}  // namespace ovanta::main_window
