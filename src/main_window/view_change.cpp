#include "main_window/view_change.h"

#include <QScopedValueRollback>

#include "core/formats/monitors.h"
#include "core/formats/shared_codes.h"
#include "core/store/app_state.h"

namespace ovanta::main_window {

ViewChange::ViewChange(core::AppState& state, ViewChangeHost& host) : state_(state), host_(host) {}

void ViewChange::MenuViewChangeView(int view) {
    const bool swallowKey = state_.DialogResult != core::dialog_result::kViewKeyTaken;
    if (!swallowKey) state_.DialogResult = 0;
    core::SettingsRecord& settings = state_.Settings.Record;
    PendingViewChange& pending = pending_;
    if (view < 0 || view >= kViewCount || view == settings.CurrentView) return;
    // The waits of a switch let keys through; a switch that is still going on keeps its view.
    if (ViewSwitchInProgress()) return;

    host_.ClearMainMaximized();
    host_.UnloadDummyMenu();
    host_.CloseTips();
    host_.ClearTypedJump();
    // Written once, on leaving the macro-clips view.
    if (host_.MacroViewShown()) host_.SaveMacroKeys();
    host_.SetBusyPointer(true);
    host_.SaveView();
    if (state_.Views.ShowSlotNumbers) {
        state_.Views.ShowSlotNumbers = false;
        host_.HideSlotNumberLabels();
    }

    const int oldView = settings.CurrentView;
    settings.CurrentView = quint8(view);
    {
        const QScopedValueRollback<bool> switching(switching_, true);
        host_.LoadViews(true);
    }

    const core::ViewRecord& shown = state_.Views.CurrentView;
    const core::MonitorTable& monitors = state_.Monitors;
    const int monitor = monitors.MonitorIndexOfForm(shown.box());
    if (monitors.entryOrFirst(monitor).Scale != monitors.entryOrFirst(state_.Views.MainMonitorIndex).Scale) {
        // The windows must be made again for the other scale: the watcher finishes the switch.
        host_.SetWatcherEnabled(false);
        pending.MonitorIndex = state_.Views.MainMonitorIndex;
        pending.Height = shown.Height;
        pending.Width = shown.Width;
        pending.Phase = 1;
        host_.HideWindow();
        host_.MoveWindow(shown.box().topLeft());
        pending.ViewNo = view;
        settings.CurrentView = quint8(oldView);
        state_.Views.MainMonitorIndex = monitor;
        host_.SetBusyPointer(false);
        host_.SetWatcherEnabled(true);
        return;
    }

    // The window stays mapped while it moves: a window hidden, moved and shown again is placed
    // anew by the window manager, which can lose the move made while it let the window go. The
    // watcher must not store the new view's place before the window is there.
    host_.SetWatcherEnabled(false);
    host_.SetWindowGeometry(shown.box());
    host_.SizeButtons();
    host_.SaveSettings();
    host_.HidePasteLetters();
    host_.HideCellButtons();
    {
        const QScopedValueRollback<bool> switching(switching_, true);
        host_.ShowCurrentView();
    }

    if (swallowKey && state_.Views.CurrentView.Keyboard == 1) state_.SwallowKeyPress = true;
    host_.FollowScroll();
    host_.SetBusyPointer(false);
    // The waits let keys through: a switch asked meanwhile is ignored.
    {
        const QScopedValueRollback<bool> switching(switching_, true);
        host_.SettleWindowPlace();
    }
    host_.SetWatcherEnabled(true);
    host_.SetResizeTimerEnabled(true);
    host_.ShowWindow();
    if (view == kHotKeyView || view == kMacroView) flashNote();
}

void ViewChange::flashNote() {
    host_.PauseMs(500);
    host_.SetNoteColor(kNoteFlashRed);
    host_.PauseMs(200);
    host_.SetNoteColor(kNotePaleYellow);
    host_.PauseMs(200);
    host_.SetNoteColor(kNoteFlashRed);
    host_.PauseMs(200);
    host_.SetNoteColor(kNotePaleYellow);
}

bool ViewChange::FollowPendingViewChange() {
    PendingViewChange& pending = pending_;
    if (pending.Phase == 2) {
        // Placed once it is shown, as in a switch on one scale; another switch is held off while
        // the place settles.
        pending.Phase = 0;
        const QScopedValueRollback<bool> switching(switching_, true);
        const core::ViewRecord& shown = state_.Views.CurrentView;
        host_.ShowWindow();
        host_.SetWindowGeometry(
            {double(shown.Left), double(shown.Top), double(pending.Width), double(pending.Height)});
        host_.SettleWindowPlace();
        return true;
    }
    if (pending.Phase != 1) return false;
    state_.Views.MainMonitorIndex = pending.MonitorIndex;
    state_.Settings.Record.CurrentView = quint8(pending.ViewNo);
    host_.SaveSettings();
    pending.Phase = 2;
    host_.RebuildWindows();
    return false;
}

}  // namespace ovanta::main_window
