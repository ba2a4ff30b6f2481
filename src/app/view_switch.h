#pragma once

#include "core/ports/menu_commands_port.h"
#include "core/ports/view_saver_port.h"

namespace ovanta::platform {
class FileSystem;
}

namespace ovanta::core {
struct AppState;
}

namespace ovanta::capture_paste {
class KeyboardHook;
}

namespace ovanta::main_window {
class EditWindowPort;
class KeyboardMethod;
}  // namespace ovanta::main_window

namespace ovanta::app {

// The switch to another view: the leaving view is stored and the macro view's labels written
// back, the new view's records are read and the main window is laid out for it with its keyboard
// pasting method, and the keyboard's tables follow. A view on a monitor of another scale is laid
// out in place as well, so no switch is ever left for the clipboard watcher to finish. The menu
// commands that are not a view switch go to `otherCommands`.
class ViewSwitch : public core::MenuCommandsPort {
public:
    ViewSwitch(core::AppState& state, platform::FileSystem& files, main_window::EditWindowPort& mainWindow,
               capture_paste::KeyboardHook& keyboard, core::ViewSaverPort& saver,
               core::MenuCommandsPort& otherCommands, main_window::KeyboardMethod& keyboardMethod);

    void MenuViewChangeView(int view) override;
    void MenuCopyCopyWhat(int mode) override;
    void MenuOptionsOptionsGeneral() override;
    void MenuOptionsThisView() override;
    void MnuShowClick(int index) override;

    // A switch is going on (its waits let timers run).
    bool ViewSwitchInProgress() const { return inProgress_; }
    // The watcher's tick finishes a switch handed over to it: there never is one.
    bool FollowPendingViewChange() const { return false; }

private:
    core::AppState& state_;
    platform::FileSystem& files_;
    main_window::EditWindowPort& mainWindow_;
    capture_paste::KeyboardHook& keyboard_;
    core::ViewSaverPort& saver_;
    core::MenuCommandsPort& otherCommands_;
    main_window::KeyboardMethod& keyboardMethod_;
    bool inProgress_ = false;
};

}  // namespace ovanta::app
