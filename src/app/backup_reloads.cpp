/*
 * Passes each reload to the part that owns the data. The start-up, the watcher and the main window
 * are looked up at each call, and a null one turns its step into nothing.
 */
#include "app/backup_reloads.h"

#include "capture_paste/clipboard_watcher.h"
#include "capture_paste/keyboard_hook.h"
#include "core/session/start_up.h"
#include "core/store/app_state.h"
#include "core/store/clip_store_layout.h"
#include "core/store/data_folders.h"
#include "main_window/edit_window.h"
#include "main_window/edit_window_port.h"

namespace ovanta::app {

void ProgramBackupReloads::ForgetClipKeys() {
    capture_paste::ForgetClipKeys(app_.Keys, protection_);
}

// The start-up resolves first, because the holders would otherwise follow the old folder. They are
// told even without a start-up.
void ProgramBackupReloads::ResolveClipDataFolder() {
    if (startUp_) startUp_->dataFolders().ResolveClipDataFolder();
    holders_.FollowClipDataFolder();
}

void ProgramBackupReloads::MakeSheetFolders() {
    core::SheetFolders folders;
    core::MakeSheetFolders(files_, core::storeRootsFor(app_), app_.Views.CurrentView.Sheet, folders);
}

void ProgramBackupReloads::LoadExcludeList() {
    if (watcher_) watcher_->LoadExcludeList();
}

void ProgramBackupReloads::LoadMacroKeys() {
    keyboardHook_.LoadMacroKeys(false);
}

void ProgramBackupReloads::LoadSheet() {
    if (main_window::EditWindow* window = mainWindow_.window()) window->LoadSheet();
}

}  // namespace ovanta::app
