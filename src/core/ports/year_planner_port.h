#pragma once

#include "core/ports/port_types.h"

namespace ovanta::core {

// The timers of the year planner that other code switches: TimerMonitor runs its monitor check,
// TimerViewer its hover preview.
enum class YearPlannerTimer { TimerMonitor, TimerViewer };

// What the clip store, the shared services and the capture and paste engine use
// of the year planner, its preview and the alarm and full-slots notices.
class YearPlannerPort {
public:
    virtual ~YearPlannerPort() = default;

    // The planner window.

    // Loads the planner, shown in the normal state or started minimised.
    virtual void Load(WindowState state) = 0;
    virtual bool IsOpen() = 0;
    // Shows the planner again after it closed itself for another monitor scale.
    virtual void Show() = 0;
    virtual void Unload() = 0;
    // Redraws the year from the entry files.
    virtual void ReDrawYear() = 0;
    // Enables or disables every control of the planner except its title strip and menu.
    virtual void SetControlsEnabled(bool enabled) = 0;
    virtual void SetTimerEnabled(YearPlannerTimer timer, bool enabled) = 0;
    virtual void HidePreview() = 0;
    virtual void UnloadPreview() = 0;

    // Notices.

    // The alarm window, shown modally when the daily alarm is due.
    virtual void ShowReminderShow() = 0;
    // The notice "The yellow slots are now full.", shown modally.
    virtual void ShowRemindForm() = 0;
    virtual bool IsRemindFormShowing() = 0;
    // Makes the full-slots notice topmost and gives it the focus.
    virtual void ActivateRemindForm() = 0;

    // Opening the planner's marker and dialog.

    // YP.Marker, the planner's keyboard marker: shown and brought to the front, or hidden.
    virtual void ShowMarker(bool shown) = 0;
    // ReminderGet: the reminder dialog (hour, minute, today or tomorrow), modal.
    virtual void ShowReminderGet() = 0;
};

}  // namespace ovanta::core
