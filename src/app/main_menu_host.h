#pragma once

#include <memory>

#include "core/look/colour_chooser_widgets.h"
#include "core/ports/screen_marker_port.h"
#include "main_window/main_menu_commands.h"
#include "menus_options/font_name_form.h"
#include "menus_options/fonts_form.h"
#include "menus_options/tools_menu.h"

namespace ovanta::platform {
class FileSystem;
class FileDialogs;
class GlobalKeys;
class Clipboard;
class MessageBox;
}  // namespace ovanta::platform

namespace ovanta::core {
struct AppState;
class ClipRings;
class FloatingColumnPort;
class Icons;
class LookEnvironment;
class PreviewPort;
class ViewSaverPort;
}  // namespace ovanta::core

namespace ovanta::capture_paste {
class KeyboardHook;
}

namespace ovanta::main_window {
class EditWindowPort;
}

namespace ovanta::year_planner {
class YearPlanner;
}

namespace ovanta::app {

class ProgramSheetExchange;

struct MainMenuHostParts {
    core::AppState& app;
    platform::FileSystem& files;
    // The user's own folders (where screen shots are saved), the folder chooser and the messages.
    platform::FileSystem& userFiles;
    platform::FileDialogs& fileDialogs;
    platform::MessageBox& messageBox;
    core::LookEnvironment& look;
    platform::Clipboard& clipboard;
    platform::GlobalKeys& globalKeys;
    main_window::EditWindowPort& mainWindow;
    core::Icons& icons;
    capture_paste::KeyboardHook& keyboard;
    core::FloatingColumnPort& column;
    // Made with the store, once the program starts.
    std::unique_ptr<core::ClipRings>& rings;
    // The screen marker that "Place Marker" shows.
    core::MarkerPlacingPort& marker;
    // The year planner's window state, kept over a reload after a restore.
    year_planner::YearPlanner& planner;
    // The Tools menu's sheet export and import.
    ProgramSheetExchange& sheetExchange;
    // Utils.SaveView after the display scale's Apply.
    core::ViewSaverPort& viewSaver;
    // Looks at its monitor's scale again once the display scale dialog closes.
    core::PreviewPort& preview;
};

// What the View, Font and Tools commands and the Tools menu ask of the program: the main window's pointer, fingers
// and cells, the settings file, the rebuild and idle-clearing timers, the ring sheets' clearing,
// and the colour picker; the windows still to come go to their stand-in.
class ProgramMainMenuHost : public main_window::MainMenuHost,
                            public main_window::MainMenuWindows,
                            public menus_options::ToolsMenuHost,
                            public menus_options::FontNameFormHost,
                            public menus_options::FontsFormHost {
public:
    explicit ProgramMainMenuHost(MainMenuHostParts parts) : p_(parts) {}

    // MainMenuHost
    void CloseTips() override;
    // FontsFormHost: the main window's tip timer.
    void RequestTip(const core::TipAsk& ask) override;
    void StopTips() override { CloseTips(); }
    void SetBusyPointer(bool busy) override;
    void SaveSettings() override;
    void ShowFinger(main_window::FingerPointer finger, bool shown) override;
    void RebuildForFont() override;
    void SetIdleClearing(bool on) override;
    void SetPicturesMenuFlash(bool on) override;
    void ClearRingSheet(int sheet) override;
    void BlankSheetCells() override;
    void HideCloudNotice() override;
    core::WindowState PlannerWindowState() override;
    void EndCellMarks() override;
    QString SheetFolder() override;

    // MainMenuWindows
    void ShowFontNameForm() override;
    void ShowFontsForm() override;
    void ShowColorPicker() override;
    void ShowScreenShotsForm() override;
    bool MarkerOpen() override;
    void ShowMarkerForm() override;

    // ToolsMenuHost (with MarkerOpen above)
    bool AlarmSet() override;
    void PutToolsCaptionBack() override;
    void ExportSheet() override;
    void ImportSheet() override;

private:
    MainMenuHostParts p_;
    core::ColorPickerMemory pickerMemory_;
};

}  // namespace ovanta::app
