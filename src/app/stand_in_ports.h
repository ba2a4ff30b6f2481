#pragma once

#include <QStringList>

#include <functional>

#include "core/formats/shared_codes.h"
#include "core/ports/edge_tab_port.h"
#include "core/ports/function_buttons_port.h"
#include "core/ports/main_menu_commands_port.h"
#include "core/ports/menu_commands_port.h"
#include "main_window/edit_commands.h"
#include "main_window/edit_preview_host.h"
#include "main_window/keyboard_method.h"
#include "menus_options/menu_windows.h"
#include "menus_options/menus_options.h"

#include "core/ports/menus_options_port.h"
#include "core/ports/options_copy_commands_port.h"
#include "core/ports/picture_browser_port.h"
#include "core/ports/protection_port.h"
#include "protection/protection_windows.h"
#include "core/ports/screen_marker_port.h"
#include "core/ports/script_port.h"
#include "core/ports/text_editor_port.h"
#include "core/ports/year_planner_port.h"
#include "text_editor/editor_windows.h"
#include "text_editor/text_tools.h"
#include "platform/file_system.h"
#include "platform/window_system.h"
#include "script/script_clip_paste_port.h"
#include "script/script_windows_port.h"

namespace ovanta::app {

// Every operation of a stand-in calls this with what it stands in for ("the script language:
// RunScript", "the main window: LoadPreview"): the first call of each is logged, so a user's
// report shows what was asked of a subsystem that is not built yet.
void StandIn(const char* what);

// What the program has of the year planner until it exists: nothing of it is open and nothing
// is shown.

// The tray menu's planner reset is not handed this stand-in: the reset leaves DialogResult for the
// planner's load to take, and a stand-in would leave it set (see TrayCommandTargets in program.cpp).
class StandInYearPlannerPort : public core::YearPlannerPort {
public:
    void Load(core::WindowState) override { StandIn("the year planner: Load"); }
    bool IsOpen() override {
        StandIn("the year planner: IsOpen");
        return false;
    }
    void Show() override { StandIn("the year planner: Show"); }
    void Unload() override { StandIn("the year planner: Unload"); }
    void ReDrawYear() override { StandIn("the year planner: ReDrawYear"); }
    void SetControlsEnabled(bool) override { StandIn("the year planner: SetControlsEnabled"); }
    void SetTimerEnabled(core::YearPlannerTimer, bool) override {
        StandIn("the year planner: SetTimerEnabled");
    }
    void HidePreview() override { StandIn("the year planner: HidePreview"); }
    void UnloadPreview() override { StandIn("the year planner: UnloadPreview"); }
    void ShowReminderShow() override { StandIn("the year planner: ShowReminderShow"); }
    void ShowRemindForm() override { StandIn("the year planner: ShowRemindForm"); }
    bool IsRemindFormShowing() override {
        StandIn("the year planner: IsRemindFormShowing");
        return false;
    }
    void ActivateRemindForm() override { StandIn("the year planner: ActivateRemindForm"); }
    void ShowMarker(bool) override { StandIn("the year planner: ShowMarker"); }
    void ShowReminderGet() override { StandIn("the year planner: ShowReminderGet"); }

    // What the main hot key's toggle asks of the daily alarm beyond the port.
    // ToggleCallbacks::reminderShowing: the alarm window is shown.
    bool ReminderShowing() {
        StandIn("the year planner: ReminderShowing");
        return false;
    }
    // ToggleCallbacks::bringReminderForward.
    void BringReminderForward() { StandIn("the year planner: BringReminderForward"); }
};

}  // namespace ovanta::app

namespace ovanta::app {

// What the Tools menu asks of the year planner until it exists.
class StandInMainMenuWindows {
public:
    core::WindowState PlannerWindowState() {
        StandIn("the year planner: WindowState");
        return core::WindowState::Normal;
    }
};

}  // namespace ovanta::app
