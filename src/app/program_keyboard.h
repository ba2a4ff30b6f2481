#pragma once

#include <memory>

#include "main_window/floating_column_keys.h"
#include "main_window/key_dispatch.h"

namespace ovanta::core {
struct AppState;
class ClipMoves;
class MainMenuCommandsPort;
class OptionsCopyCommandsPort;
class ViewSaverPort;
}  // namespace ovanta::core

namespace ovanta::platform {
class KeyInjector;
}

namespace ovanta::main_window {
class EditCommands;
class MainWindowButtons;
}  // namespace ovanta::main_window

namespace ovanta::app {

class EditCommandsWindowOfProgram;
class ProgramMenus;

// What the main window's keys reach in the program: the Edit commands, the view switch, the
// paste letters, the function buttons, the view file and the pointer; the drop-down menus open
// from the strip's copy.
struct ProgramKeyboardParts {
    core::AppState& app;
    // Made with the store, once the program starts.
    std::unique_ptr<main_window::EditCommands>& edit;
    std::unique_ptr<EditCommandsWindowOfProgram>& editWindow;
    std::unique_ptr<core::ClipMoves>& moves;
    // The View, Font and Tools commands with the view switch.
    core::MainMenuCommandsPort& views;
    main_window::PasteLetterKeys& letters;
    main_window::MainWindowButtons& buttons;
    core::ViewSaverPort& viewSaver;
    platform::KeyInjector& injector;
    ProgramMenus& menuBar;
    // The Options commands (encryption, cloud folder).
    core::OptionsCopyCommandsPort& optionsCopy;
};

class ProgramKeyboard : public main_window::KeyboardCompanions,
                        public main_window::KeyCommands,
                        public main_window::ListKeyPort {
public:
    explicit ProgramKeyboard(ProgramKeyboardParts parts) : p_(parts) {}

    // KeyboardCompanions
    main_window::KeyCommands& Commands() override { return *this; }
    main_window::PasteLetterKeys& Letters() override { return p_.letters; }
    bool ButtonShown(main_window::FunctionButton button) override;
    void ReleaseButton(main_window::FunctionButton button) override;
    void SaveView() override;
    void MoveMouse(const QPoint& screenPixels) override;

    // ListKeyPort: the floating column's keys; the search and the pointer are the main window's.
    void HideListButtons() override;
    bool MoveListHoldsClips() override;

    // KeyCommands
    void OpenMenu(int index) override;
    void MenuEditCut() override;
    void MenuEditCopy() override;
    void MenuEditPaste() override;
    void MenuEditDelete() override;
    void MenuEditSelectAll() override;
    void MenuEditFind() override;
    void MenuEditFindNext() override;
    void MenuEditClearYellow() override;
    void MenuEditBulk2() override;
    void MenuToolsBackup() override;
    void MenuToolsYPStartNow() override;
    void MenuViewChangeView(int view) override;
    void MenuOptionsOptionsGeneral() override;
    void MenuOptionsThisView() override;
    void MenuOptionsEncrypt() override;
    void MenuOptionsOneDrive() override;
    bool SearchActive() override;
    void StopSearch() override;
    bool CellsToPaste() override;
    bool IsCloudDataFolder() override;

private:
    ProgramKeyboardParts p_;
};

}  // namespace ovanta::app
