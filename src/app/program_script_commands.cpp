/*
 * Carries out script commands by handing each to the program part that does the work: the
 * clipboard watcher, the paste road, the edit commands, the menus or the cells. A command whose
 * part has not been made does nothing.
 */
#include "app/program_script_commands.h"

#include "capture_paste/clipboard_watcher.h"
#include "capture_paste/paste_road.h"
#include "core/formats/clip_description.h"
#include "core/ports/cell_captions_port.h"
#include "core/ports/menu_commands_port.h"
#include "core/store/app_state.h"
#include "core/store/clip_rings.h"
#include "core/store/clip_store_paths.h"
#include "main_window/edit_commands.h"

namespace ovanta::app {

void ProgramScriptCommandsHost::RunClipboardWatcher() {
    if (p_.watcher) p_.watcher->tick();
}

void ProgramScriptCommandsHost::SendKeyClip(const QString& clipText) {
    if (p_.paste) p_.paste->keyClips.SendKeyClip(clipText, p_.app);
}

// The slots from the first, without the question.
void ProgramScriptCommandsHost::ClearClipboardSlots() {
    if (p_.edit) p_.edit->MenuEditClearYellow(1, false);
}

void ProgramScriptCommandsHost::MenuCopyCopyWhat(int mode) {
    p_.menus.MenuCopyCopyWhat(mode);
}

void ProgramScriptCommandsHost::HistoryCleared() {
    // Done before the sheet check, so the index is reset even when another sheet is on screen.
    if (p_.rings) p_.rings->setHistoryIndex(-1);
    // The grid shows one sheet at a time: with another on screen, blanking the cells would wipe
    // that sheet's captions.
    if (p_.app.Views.CurrentView.Sheet != core::kHistorySheet) return;
    for (int cell = 0; cell < core::kSheetCellCount; ++cell) {
        p_.cells.SetCellCaption({core::CellGrid::Sheet, cell}, QString());
        p_.cells.SetCellBackColor({core::CellGrid::Sheet, cell}, core::kSheetColor);
    }
}

void ProgramScriptCommandsHost::RefreshTopRowCells() {
    p_.refreshTopRowCells();
}

}  // namespace ovanta::app
