#pragma once

#include <QStringList>

#include <memory>

#include "menus_options/sheet_menu.h"
#include "menus_options/view_menu.h"
#include "menus_options/view_settings.h"

namespace ovanta::core {
struct AppState;
class PreviewPort;
class ShutdownRoad;
class ViewSaverPort;
}  // namespace ovanta::core

namespace ovanta::platform {
class Clock;
class FileSystem;
class MessageBox;
class Timer;
}  // namespace ovanta::platform

namespace ovanta::main_window {
class EditWindowPort;
class KeyboardMethod;
}  // namespace ovanta::main_window

namespace ovanta::year_planner {
class YearPlanner;
}

namespace ovanta::app {

struct ProgramMenusParts {
    core::AppState& app;
    platform::FileSystem& files;  // the data files
    platform::Clock& clock;
    platform::MessageBox& messages;
    main_window::EditWindowPort& mainWindow;
    QStringList& viewNames;
    core::ViewSaverPort& viewSaver;
    main_window::KeyboardMethod& keyboardMethod;
    core::PreviewPort& preview;
    core::ShutdownRoad& road;
    // The view options' rules: the view their next showing edits.
    menus_options::ViewSettings& viewSettings;
    // "Show on Taskbar" applies to an open planner too.
    year_planner::YearPlanner& planner;
};

// What the menu strip and its drop-down menus reach in the program: the strip's copy on the main
// window, the view's and the program's switches, the sheet switch of the window's keys, and the
// close road.
class ProgramMenus : public menus_options::MenuStripAccess,
                     public menus_options::ViewMenuHost,
                     public menus_options::SheetMenuHost {
public:
    explicit ProgramMenus(ProgramMenusParts parts);
    ~ProgramMenus() override;

    // The main window's Alt keys: the copy over the strip, then the label's menu.
    void OpenMenuFromKeys(int label);

    // MenuStripAccess
    void MoveToNeighbour(int label, bool rightwards) override;
    void UnloadStripCopy() override;
    QRect labelScreenRect(int label) override;
    QRect monitorRect() override;
    void SetViewCaptionFlashing(bool on) override;

    // ViewMenuHost
    QStringList& ViewNames() override { return p_.viewNames; }
    void SaveView() override;
    void SaveToggles() override;
    void SaveSettings() override;
    void MovePasteLetters(int method) override;
    void ShowSlotNumberLabels() override;
    bool AnyFunctionButtonShown() override;
    void HideFunctionButtons() override;
    bool RestoreFunctionButtons() override;
    void CloseTips() override;
    void MovePreview() override;
    void SetMainTopMost(bool topMost) override;
    void SetTaskbarShown(bool shown) override;
    void RefreshCaption() override;
    void SetViewToEditRequest(int request) override;
    void ExitFromMenu() override;

    // SheetMenuHost
    void ShowSheetOfLetter(int keyCode) override;
    void SheetRenamed(const QString& name) override;
    void SetBusyPointer(bool busy) override;

private:
    ProgramMenusParts p_;
    std::unique_ptr<platform::Timer> timerExitFromMenu_;
};

}  // namespace ovanta::app
