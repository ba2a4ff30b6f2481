#pragma once

#include "main_window/view_change.h"

namespace ovanta::platform {
class Clock;
class FileSystem;
class WindowSystem;
}  // namespace ovanta::platform

namespace ovanta::core {
struct AppState;
class FunctionButtonsPort;
class Icons;
class MenusOptionsPort;
class ViewSaverPort;
}  // namespace ovanta::core

namespace ovanta::capture_paste {
class KeyboardHook;
}

namespace ovanta::main_window {
class EditWindowPort;
class KeyboardMethod;
}  // namespace ovanta::main_window

namespace ovanta::app {

struct ViewSwitchParts {
    core::AppState& state;
    platform::FileSystem& files;
    platform::Clock& clock;
    main_window::EditWindowPort& mainWindow;
    capture_paste::KeyboardHook& keyboard;
    core::ViewSaverPort& saver;
    main_window::KeyboardMethod& keyboardMethod;
    // SizeButtons with the view's stored size, and the cell buttons.
    core::FunctionButtonsPort& buttons;
    core::MenusOptionsPort& menus;
    core::Icons& icons;
    // Where the X server has the window.
    platform::WindowSystem& windows;
};

// The main window, its companions and the view files as the view switch acts on them: the macro
// view's labels written back, the new view's records read and the window laid out for it with
// its keyboard pasting method, and the keyboard's tables following the view.
class ViewSwitchHost : public main_window::ViewChangeHost {
public:
    explicit ViewSwitchHost(ViewSwitchParts parts) : p_(parts) {}

    void ClearMainMaximized() override;
    void UnloadDummyMenu() override;
    void CloseTips() override;
    void ClearTypedJump() override;
    bool MacroViewShown() override;
    void SaveMacroKeys() override;
    void SetBusyPointer(bool busy) override;
    void SaveView() override;
    void HideSlotNumberLabels() override;
    void LoadViews(bool switchInProgress) override;
    void SaveSettings() override;
    void SetWatcherEnabled(bool enabled) override;
    void SetResizeTimerEnabled(bool enabled) override;
    void HideWindow() override;
    void ShowWindow() override;
    void SettleWindowPlace() override;
    void MoveWindow(core::TwipsPoint topLeft) override;
    void SetWindowGeometry(const core::TwipsBox& geometry) override;
    void SizeButtons() override;
    void HidePasteLetters() override;
    void HideCellButtons() override;
    void ShowCurrentView() override;
    void FollowScroll() override;
    void RebuildWindows() override;
    void SetNoteColor(core::ColorRef color) override;
    void PauseMs(int ms) override;

private:
    ViewSwitchParts p_;
};

}  // namespace ovanta::app
