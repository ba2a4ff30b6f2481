#pragma once

#include "core/look/look_environment.h"
#include "core/store/app_state.h"
#include "platform/file_system.h"

namespace ovanta::menus_options {

// What the options dialogs share: the look, the program's state whose settings they change,
// and the data files where the settings are saved.
struct OptionsContext {
    core::LookEnvironment& look;
    core::AppState& state;
    platform::FileSystem& files;

    // Utils.SaveSettings: the whole record at once.
    void saveSettings();
};

}  // namespace ovanta::menus_options
