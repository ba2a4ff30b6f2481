/*
 * Gives the Edit menu a snapshot of the program's state through Facts and forwards its commands to
 * the edit commands. Those objects are made only once the program starts, so their pointers are
 * tested at each use, and a command that comes earlier does nothing.
 */
#include "app/program_edit_menu.h"

#include "app/edit_commands_window.h"
#include "core/store/app_state.h"
#include "core/store/clip_moves.h"
#include "main_window/cell_hover.h"
#include "main_window/edit_commands.h"
#include "main_window/edit_window.h"
#include "main_window/edit_window_port.h"
#include "main_window/grid_layout.h"
#include "main_window/key_dispatch.h"
#include "platform/virtual_keys.h"

namespace ovanta::app {

using menus_options::EditMenuFacts;
using menus_options::MarkerCellKind;

EditMenuFacts ProgramEditMenu::Facts() {
    const core::ViewRecord& view = p_.app.Views.CurrentView;
    EditMenuFacts facts;
    facts.markedCount = p_.mainWindow.selection().MarkedCount();
    facts.keyboardMethod = view.Keyboard;
    facts.sheet = view.Sheet;
    // Without a window, or with a marker on no cell, the marker facts keep the defaults of
    // EditMenuFacts.
    if (const main_window::EditWindow* window = p_.mainWindow.window()) {
        if (const std::optional<core::CellRef> cell = window->gridLayout().cellAt(view.MarkerCell)) {
            facts.markerCell = cell->grid == core::CellGrid::ClipboardSlots ? MarkerCellKind::Slot
                                                                            : MarkerCellKind::SheetCell;
            // Whether the cell has a clip is judged by its caption: an empty caption counts as no
            // clip.
            facts.markerCellHasClip = !p_.mainWindow.CellCaption(*cell).isEmpty();
        }
    }
    facts.cellsWaiting = p_.moves && !p_.moves->MoveList().isEmpty();
    if (p_.edit) {
        facts.searchActive = p_.edit->findState().Active;
        facts.bulkOptionsChosen = p_.edit->bulkPasteSettings().Chosen;
    }
    // -1 while there is no window object, so that it cannot be mistaken for slot index 0.
    facts.lastSlotIndex = p_.editWindow ? p_.editWindow->LastSlotIndex() : -1;
    return facts;
}

void ProgramEditMenu::HideViewer() {
    if (p_.editWindow) p_.editWindow->HideViewer();
}

void ProgramEditMenu::DropCellJump() {
    // Drops the jump by sending Backspace to the window's key handling, so no second way of
    // resetting it is needed here.
    if (main_window::EditWindow* window = p_.mainWindow.window())
        window->keys().MarkerJump(platform::vk::Backspace);
}

void ProgramEditMenu::MenuEditCut() {
    if (p_.edit) p_.edit->MenuEditCut();
}

void ProgramEditMenu::MenuEditCopy() {
    if (p_.edit) p_.edit->MenuEditCopy();
}

void ProgramEditMenu::MenuEditPaste() {
    if (p_.edit) p_.edit->MenuEditPaste();
}

void ProgramEditMenu::MenuEditFind() {
    if (p_.edit) p_.edit->MenuEditFind();
}

void ProgramEditMenu::MenuEditFindNext() {
    if (p_.edit) p_.edit->MenuEditFindNext();
}

void ProgramEditMenu::MenuEditSelectAll() {
    // The current clip kind becomes Sheet before the command runs, whatever kind was set until
    // then.
    if (main_window::EditWindow* window = p_.mainWindow.window())
        window->hover().setCurrentClipKind(core::CellGrid::Sheet);
    if (p_.edit) p_.edit->MenuEditSelectAll();
}

void ProgramEditMenu::MenuEditDelete() {
    if (p_.edit) p_.edit->MenuEditDelete();
}

void ProgramEditMenu::MenuEditClearYellow() {
    if (p_.edit) p_.edit->MenuEditClearYellow();
}

void ProgramEditMenu::MenuEditBulk1() {
    if (p_.edit) p_.edit->MenuEditBulk1();
}

void ProgramEditMenu::MenuEditBulk2() {
    if (p_.edit) p_.edit->MenuEditBulk2();
}

}  // namespace ovanta::app
