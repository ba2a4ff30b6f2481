#pragma once

#include <memory>

#include "menus_options/edit_menu.h"

namespace ovanta::core {
struct AppState;
class ClipMoves;
}  // namespace ovanta::core

namespace ovanta::main_window {
class EditCommands;
class EditWindowPort;
}  // namespace ovanta::main_window

namespace ovanta::app {

class EditCommandsWindowOfProgram;

struct ProgramEditMenuParts {
    core::AppState& app;
    main_window::EditWindowPort& mainWindow;
    // Made with the store, once the program starts.
    std::unique_ptr<main_window::EditCommands>& edit;
    std::unique_ptr<EditCommandsWindowOfProgram>& editWindow;
    std::unique_ptr<core::ClipMoves>& moves;
};

// What the Edit menu reaches in the program: the marks, the keyboard marker's cell, the cell
// copy buffer, the search and the slots for its greying, and the Edit commands.
class ProgramEditMenu : public menus_options::EditMenuHost {
public:
    explicit ProgramEditMenu(ProgramEditMenuParts parts) : p_(parts) {}

    menus_options::EditMenuFacts Facts() override;
    void HideViewer() override;
    void DropCellJump() override;
    void MenuEditCut() override;
    void MenuEditCopy() override;
    void MenuEditPaste() override;
    void MenuEditFind() override;
    void MenuEditFindNext() override;
    void MenuEditSelectAll() override;
    void MenuEditDelete() override;
    void MenuEditClearYellow() override;
    void MenuEditBulk1() override;
    void MenuEditBulk2() override;

private:
    ProgramEditMenuParts p_;
};

}  // namespace ovanta::app
