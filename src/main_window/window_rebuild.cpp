/*
 * Loads the existing main window again over itself by running the start-up steps in a fixed order:
 * views, form, button sizes, sheet, preview, monitor, hot keys and layout, and then the window is
 * shown. The steps are callbacks filled in through steps(); one left empty is skipped.
 */
#include "main_window/window_rebuild.h"

#include "core/formats/shared_codes.h"
#include "core/store/app_state.h"
#include "main_window/edit_window.h"
#include "main_window/edit_window_port.h"
#include "main_window/main_window_view.h"

namespace ovanta::main_window {

namespace {

void run(const std::function<void()>& step) {
    if (step) step();
}

}  // namespace

InPlaceRebuild::InPlaceRebuild(core::AppState& state, EditWindowPort& window)
    : state_(state), window_(window) {}

void InPlaceRebuild::RebuildWindows() {
    EditWindow* window = window_.window();
    if (!window) return;
    state_.DialogResult = core::dialog_result::kLoadingAtStartUp;
    run(steps_.LoadViews);
    window->FormLoad(window->caption());
    // Made again, the window's controls work again (a font change held them).
    window->setControlsEnabled(true);
    PrepareButtonSize(state_.Views.CurrentView);
    run(steps_.SizeButtons);
    run(steps_.FillTrayIconData);
    run(steps_.LoadSheet);
    run(steps_.LoadPreview);
    run(steps_.FindMainWindowMonitor);
    run(steps_.RearmHotKeys);
    run(steps_.ShowCurrentView);
    window_.SetTimerEnabled(core::MainWindowTimer::ClipboardWatch, true);
    // Painting is held back while the window is shown; switching updates on again asks Qt for a
    // repaint of it.
    window->setUpdatesEnabled(false);
    window->show();
    window->setUpdatesEnabled(true);
    window->activateWindow();
    run(steps_.AddTrayIcon);
    run(steps_.ShowYearPlanner);
}

}  // namespace ovanta::main_window
