#include "capture_paste/window_toggle.h"

#include "core/store/app_state.h"

namespace ovanta::capture_paste {

using core::WindowState;

ToggleDecision decideToggle(const ToggleSituation& situation) {
    ToggleDecision decision;
    const bool columnActs =
        situation.floatingColumnOpen &&
        !(situation.columnState == WindowState::Minimized && situation.mainState == WindowState::Normal) &&
        !(situation.inFront == InFront::FloatingColumn && situation.columnState == WindowState::Normal &&
          situation.mainState == WindowState::Minimized);
    if (columnActs) {
        if (situation.columnState != WindowState::Normal) {
            decision.column = ColumnAction::RestoreAndFront;
        } else if (situation.inFront == InFront::FloatingColumn) {
            decision.column = ColumnAction::Minimise;
        } else {
            decision.column = ColumnAction::Front;
        }
        decision.stopAfterColumn = decision.column != ColumnAction::Minimise;
        if (decision.stopAfterColumn) return decision;
    }

    if (situation.mainState != WindowState::Normal) {
        decision.main = MainAction::BringForward;
    } else if (situation.inFront == InFront::Menu && situation.returnWindowIsMain) {
        decision.main = MainAction::Minimise;
    } else if (situation.inFront == InFront::Foreign) {
        decision.main = MainAction::BringForward;
    } else if (situation.inFront == InFront::Main || situation.inFront == InFront::Logon) {
        decision.main = MainAction::Minimise;
    }
    return decision;
}

WindowToggle::WindowToggle(core::AppState& state, core::MainWindowFramePort& mainWindow,
                           core::FloatingColumnPort& floatingColumn,
                           core::KeyboardPastingPort& keyboardPasting, platform::WindowSystem& windows,
                           platform::Clock& clock, KeyboardHookControl& hook)
    : state_(state),
      mainWindow_(mainWindow),
      floatingColumn_(floatingColumn),
      keyboardPasting_(keyboardPasting),
      windows_(windows),
      clock_(clock),
      hook_(hook) {}

bool WindowToggle::ownWindowInFront() {
    return mainWindow_.IsActive() || windows_.isOwnWindow(windows_.foregroundWindow());
}

void WindowToggle::bringMainForward() {
    if (mainWindow_.State() == WindowState::Minimized) {
        mainWindow_.SetState(WindowState::Normal);
        if (ShownMenuIndex > 0) {
            if (callbacks_.resetWindowPlacement) callbacks_.resetWindowPlacement(ShownMenuIndex);
            ShownMenuIndex = 0;
        }
    }
    mainWindow_.SetTopMost(true);
    mainWindow_.Activate();
    if (state_.Views.CurrentView.OnTop == 0) mainWindow_.SetTopMost(false);

    // The window manager activates in its own time: look again a few times, asking again.
    for (int check = 0; check < kActivationChecks && !ownWindowInFront(); ++check) {
        clock_.pauseMs(kActivationCheckMs);
        if (!ownWindowInFront()) mainWindow_.Activate();
    }
    if (mainWindow_.IsActive() && callbacks_.mainWindowId) state_.ReturnWindow = callbacks_.mainWindowId();
}

void WindowToggle::toggleWindows() {
    mainWindow_.SetTimerEnabled(core::MainWindowTimer::HotKeyToggle, false);
    if (callbacks_.reminderShowing && callbacks_.reminderShowing()) {
        if (callbacks_.bringReminderForward) callbacks_.bringReminderForward();
        return;
    }
    const bool hookWasOn = hook_.KeyboardHookOn();
    hook_.UnhookKeyboard();

    ToggleSituation situation;
    situation.floatingColumnOpen = floatingColumn_.IsFloatingColumnOpen();
    if (situation.floatingColumnOpen) situation.columnState = floatingColumn_.FloatingColumnState();
    situation.mainState = mainWindow_.State();
    const platform::WindowId mainId = callbacks_.mainWindowId ? callbacks_.mainWindowId() : 0;
    situation.returnWindowIsMain = mainId != 0 && state_.ReturnWindow == mainId;
    const platform::WindowId foreground = windows_.foregroundWindow();
    if (mainWindow_.IsActive())
        situation.inFront = InFront::Main;
    else if (situation.floatingColumnOpen && floatingColumn_.IsFloatingColumnActive())
        situation.inFront = InFront::FloatingColumn;
    else if (callbacks_.logonInFront && callbacks_.logonInFront())
        situation.inFront = InFront::Logon;
    else if (state_.MenuShownWindow != 0 && foreground == state_.MenuShownWindow)
        situation.inFront = InFront::Menu;
    else if (ownWindowInFront())
        situation.inFront = InFront::OtherOwn;

    const ToggleDecision decision = decideToggle(situation);
    switch (decision.column) {
        case ColumnAction::RestoreAndFront:
            floatingColumn_.SetFloatingColumnState(WindowState::Normal);
            floatingColumn_.ActivateFloatingColumn();
            break;
        case ColumnAction::Minimise:
            floatingColumn_.SetFloatingColumnState(WindowState::Minimized);
            break;
        case ColumnAction::Front:
            floatingColumn_.ActivateFloatingColumn();
            break;
        case ColumnAction::None:
            break;
    }
    if (decision.stopAfterColumn) {
        if (hookWasOn) hook_.HookKeyboard();
        return;
    }
    if (decision.main == MainAction::BringForward) bringMainForward();
    if (decision.main == MainAction::Minimise) mainWindow_.SetState(WindowState::Minimized);

    if (mainWindow_.State() == WindowState::Normal && state_.Views.CurrentView.Keyboard == 1)
        keyboardPasting_.ShowMarker();
    // A second press within this second is not seen.
    clock_.pauseMs(kHookPauseMs);
    if (hookWasOn) hook_.HookKeyboard();
}

}  // namespace ovanta::capture_paste
