#pragma once

#include "core/formats/twips.h"
#include "core/ports/options_copy_commands_port.h"
#include "menus_options/general_options.h"
#include "menus_options/header_colors.h"

namespace ovanta::core {
struct AppState;
class LookEnvironment;
class NumberedNames;
class Shortcuts;
}  // namespace ovanta::core
namespace ovanta::platform {
class FileSystem;
}
namespace ovanta::capture_paste {
class KeyboardHook;
}
namespace ovanta::main_window {
class EditWindowPort;
class Preview;
}  // namespace ovanta::main_window

namespace ovanta::year_planner {
class YearPlanner;
}

namespace ovanta::app {

struct GeneralOptionsParts {
    core::AppState& app;
    core::LookEnvironment& look;
    platform::FileSystem& files;  // through the file layer
    capture_paste::KeyboardHook& keyboardHook;
    core::NumberedNames& numberedNames;
    core::Shortcuts& shortcuts;
    main_window::EditWindowPort& mainWindow;
    main_window::Preview& preview;
    // Its strips take the caption colours too while it is open.
    year_planner::YearPlanner& planner;
};

// The general options and the header colours dialogs as the Options commands open them, with
// what they ask of the program: the settings file, the keyboard hook, the save dialogs' numbered
// names, the autostart entry, the main window's caption and the preview's title strip.
class ProgramGeneralOptions : public menus_options::SettingsFormHost, public menus_options::HeaderColorsHost {
public:
    explicit ProgramGeneralOptions(GeneralOptionsParts parts) : p_(parts) {}

    void ShowSettingsForm();
    void ShowColors(core::HeaderColorTarget target);

    // SettingsFormHost and HeaderColorsHost
    void SaveSettings() override;
    void RefreshKeyboardHook() override;
    void ForgetNumberedFileName() override;
    void ShowMessage(const QString& text) override;
    void PaintCap() override;
    void RepaintPreviewHeader() override;

private:
    // Where the Options menu stands under its label (screen twips).
    core::TwipsPoint optionsMenuPlace() const;

    GeneralOptionsParts p_;
};

}  // namespace ovanta::app
