#pragma once

#include <QPointer>

#include <memory>

#include "capture_paste/keyboard_hook.h"
#include "capture_paste/keyboard_hook_control.h"
#include "core/look/look_environment.h"
#include "core/look/notice_windows.h"
#include "platform/window_system.h"
#include "script/run_time_windows.h"
#include "script/script_evaluator.h"
#include "script/script_state.h"
#include "script/script_windows_port.h"

namespace ovanta::core {
struct AppState;
}

namespace ovanta::script {

// What the script windows take from the program.
struct ScriptWindowsContext {
    core::LookEnvironment& look;
    core::AppState& app;  // SwallowKeyPress, TargetWindow, the settings, the clip data folder
    ScriptState& state;   // ScriptStop
    capture_paste::KeyboardHookControl& hook;
    capture_paste::HookWaits& hookWaits;  // MouseFormActive
    platform::WindowSystem& windows;
    ScriptClipCounts& counts;  // the variables window's panel
    MouseFormDesktop& mouseDesktop;
};

// The windows of a running script on the screen: the script windows port over the run-time
// windows and the look's message and variables windows.
class ScriptWindows : public ScriptWindowsPort {
public:
    explicit ScriptWindows(ScriptWindowsContext context);
    ~ScriptWindows() override;

    // Set by the script checker while it re-checks a line of the editor: the error window
    // shows only "OK".
    bool EditorChecking = false;

    void ShowCancelScriptForm() override;
    void HideCancelScriptForm() override;
    void UnloadCancelScriptForm() override;
    void SetCancelScriptStatus(const QString& status, const QString& passes) override;
    bool AbortForm(const QString& message) override;
    PauseAnswer PauseForm(const ScriptState& state) override;
    MenuAnswer MenuForm(int mode, const QString& items) override;
    InputAnswer InputForm(const QString& prompt, bool textInput) override;
    InputAnswer InputForm2(const QString& prompt) override;
    MouseAnswer MouseForm() override;
    core::ScriptMessageAnswer MessageForm(const ScriptMessage& message) override;
    bool DebugForm(const core::ScriptDebugData& data) override;

    ScriptWindowPlaces& places() { return places_; }
    CancelScriptForm* cancelForm() const { return cancelForm_; }

private:
    InputAnswer input(InputForm::Lines lines, const QString& prompt, bool textInput);
    void stopScript();
    void swallowKeyPress();

    ScriptWindowsContext c_;
    ScriptWindowPlaces places_;
    core::DebugWindowPlace debugPlace_;
    QPointer<CancelScriptForm> cancelForm_;
    QString status_ = QStringLiteral("Working...   ");
    QString passes_;
};

}  // namespace ovanta::script
