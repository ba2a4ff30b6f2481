/*
 * Passes the questions and requests of the Options and Copy menus to the objects that own the
 * answers, keeping no copies, so a menu sees the state of the moment.
 */
#include "app/program_copy_menus.h"

#include "capture_paste/clipboard_watcher.h"
#include "capture_paste/copy_into_session.h"
#include "core/session/help_pages.h"
#include "core/store/numbered_names.h"
#include "main_window/options_copy_commands.h"

namespace ovanta::app {

void ProgramCopyMenus::SaveSettings() {
    p_.window.SaveSettings();
}

void ProgramCopyMenus::SetCaptureChecks() {
    p_.window.SetCaptureChecks();
}

bool ProgramCopyMenus::ProgramsExcluded() {
    // Until the watcher is made there is no list to ask, and the answer is false.
    return p_.watcher && !p_.watcher->ExcludedPrograms().isEmpty();
}

bool ProgramCopyMenus::NextClipNameWaiting() {
    return !p_.autoNames.NextClipName.isEmpty();
}

bool ProgramCopyMenus::CopyIntoSetupOpen() {
    return p_.copyInto.CopyIntoSetupOpen();
}

void ProgramCopyMenus::UnloadCopyIntoSetup() {
    p_.copyInto.UnloadCopyIntoSetup();
}

void ProgramCopyMenus::ShowHelpFile(const QString& name) {
    p_.help.ShowHelpFile(name);
}

}  // namespace ovanta::app
