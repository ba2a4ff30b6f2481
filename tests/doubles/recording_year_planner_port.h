#pragma once

#include "core/ports/year_planner_port.h"
#include "doubles/call_log.h"

namespace ovanta::testing {

// The year planner and its notices without windows: logs what acts; Load and
// Unload keep the open flag that IsOpen answers from.
class RecordingYearPlannerPort : public core::YearPlannerPort {
public:
    CallLog log;
    bool open = false;
    bool remindFormShowing = false;

    void Load(core::WindowState state) override;
    bool IsOpen() override;
    void Show() override;
    void Unload() override;
    void ReDrawYear() override;
    void SetControlsEnabled(bool enabled) override;
    void SetTimerEnabled(core::YearPlannerTimer timer, bool enabled) override;
    void HidePreview() override;
    void UnloadPreview() override;

    void ShowReminderShow() override;
    void ShowRemindForm() override;
    bool IsRemindFormShowing() override;
    void ActivateRemindForm() override;

    bool markerShown = false;
    void ShowMarker(bool shown) override;
    void ShowReminderGet() override;
};

}  // namespace ovanta::testing
