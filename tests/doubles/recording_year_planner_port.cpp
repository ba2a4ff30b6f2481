#include "doubles/recording_year_planner_port.h"

namespace ovanta::testing {

void RecordingYearPlannerPort::Load(core::WindowState state) {
    log.add("Load", state);
    open = true;
}

bool RecordingYearPlannerPort::IsOpen() {
    return open;
}
void RecordingYearPlannerPort::Show() {
    log.add("Show");
}

void RecordingYearPlannerPort::Unload() {
    log.add("Unload");
    open = false;
}

void RecordingYearPlannerPort::ReDrawYear() {
    log.add("ReDrawYear");
}
void RecordingYearPlannerPort::SetControlsEnabled(bool enabled) {
    log.add("SetControlsEnabled", enabled);
}

void RecordingYearPlannerPort::SetTimerEnabled(core::YearPlannerTimer timer, bool enabled) {
    log.add("SetTimerEnabled", timer, enabled);
}

void RecordingYearPlannerPort::HidePreview() {
    log.add("HidePreview");
}
void RecordingYearPlannerPort::UnloadPreview() {
    log.add("UnloadPreview");
}
void RecordingYearPlannerPort::ShowReminderShow() {
    log.add("ShowReminderShow");
}
void RecordingYearPlannerPort::ShowRemindForm() {
    log.add("ShowRemindForm");
}
bool RecordingYearPlannerPort::IsRemindFormShowing() {
    return remindFormShowing;
}
void RecordingYearPlannerPort::ActivateRemindForm() {
    log.add("ActivateRemindForm");
}

void RecordingYearPlannerPort::ShowMarker(bool shown) {
    log.add("ShowMarker", shown);
    markerShown = shown;
}

void RecordingYearPlannerPort::ShowReminderGet() {
    log.add("ShowReminderGet");
}

}  // namespace ovanta::testing
