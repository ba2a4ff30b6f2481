#pragma once

#include <functional>

#include "capture_paste/keyboard_hook_control.h"
#include "core/ports/floating_column_port.h"
#include "core/ports/keyboard_pasting_port.h"
#include "core/ports/main_window_frame_port.h"
#include "platform/clock.h"
#include "platform/window_system.h"

namespace ovanta::core {
struct AppState;
}

namespace ovanta::capture_paste {

// The main hot key's window toggle: the floating column first, then the main window is
// brought forward, or minimised when it is already in front.

// The window in front when the toggle starts.
enum class InFront {
    Main,
    FloatingColumn,
    Logon,  // the log-on window, while it is open
    Menu,   // the window that was in front when a tray menu item asked for the toggle
    OtherOwn,
    Foreign,
};

struct ToggleSituation {
    bool floatingColumnOpen = false;
    core::WindowState columnState = core::WindowState::Normal;
    core::WindowState mainState = core::WindowState::Normal;
    InFront inFront = InFront::Foreign;
    bool returnWindowIsMain = false;  // the main window was the last of the program's in front
};

enum class ColumnAction { None, RestoreAndFront, Minimise, Front };
enum class MainAction { None, BringForward, Minimise };

struct ToggleDecision {
    ColumnAction column = ColumnAction::None;
    bool stopAfterColumn = false;  // the column is in the normal state after its action
    MainAction main = MainAction::None;

    bool operator==(const ToggleDecision&) const = default;
};

// What WindowToggle::toggleWindows does with the floating column and the main window, as a choice.
ToggleDecision decideToggle(const ToggleSituation& situation);

// What the toggle needs of other subsystems; each may be left empty.
struct ToggleCallbacks {
    std::function<bool()> reminderShowing;                    // the daily alarm is shown
    std::function<void()> bringReminderForward;               // with the exclamation sound, topmost, focused
    std::function<bool()> logonInFront;                       // the log-on window is open and in front
    std::function<void(int menuIndex)> resetWindowPlacement;  // ResetWindowPlacement
    std::function<platform::WindowId()> mainWindowId;

    // Every member by name, for the check that none is left unset.
    template <class Visit>
    void forEach(Visit&& visit) const {
        visit("reminderShowing", reminderShowing);
        visit("bringReminderForward", bringReminderForward);
        visit("logonInFront", logonInFront);
        visit("resetWindowPlacement", resetWindowPlacement);
        visit("mainWindowId", mainWindowId);
    }
};

// The main hot key's show or hide of the main window and the floating column. The main
// window is brought forward by asking the window manager (EWMH); the hot key itself is
// never sent to another program.
class WindowToggle {
public:
    WindowToggle(core::AppState& state, core::MainWindowFramePort& mainWindow,
                 core::FloatingColumnPort& floatingColumn, core::KeyboardPastingPort& keyboardPasting,
                 platform::WindowSystem& windows, platform::Clock& clock, KeyboardHookControl& hook);

    ToggleCallbacks& callbacks() { return callbacks_; }

    void toggleWindows();

    // Set by the tray menu's reset items while the main window is not in the normal state.
    int ShownMenuIndex = 0;

    static constexpr int kHookPauseMs = 1000;
    static constexpr int kActivationChecks = 10;
    static constexpr int kActivationCheckMs = 50;

private:
    void bringMainForward();
    bool ownWindowInFront();

    core::AppState& state_;
    core::MainWindowFramePort& mainWindow_;
    core::FloatingColumnPort& floatingColumn_;
    core::KeyboardPastingPort& keyboardPasting_;
    platform::WindowSystem& windows_;
    platform::Clock& clock_;
    KeyboardHookControl& hook_;
    ToggleCallbacks callbacks_;
};

}  // namespace ovanta::capture_paste
