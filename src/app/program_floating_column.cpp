/*
 * Copies the floating column's folder into each store part that keeps its own, and passes on
 * whether a password dialog is open.
 */
#include "app/program_floating_column.h"

#include "core/ports/protection_port.h"
#include "core/store/clip_moves.h"
#include "core/store/clip_search.h"
#include "core/store/sheet_copy.h"

namespace ovanta::app {

void ProgramFloatingColumnHost::FloatingColumnFolderChanged(const QString& folder) {
    // Parts not made yet are skipped, each tested on its own.
    if (p_.moves) p_.moves->folders().clips.floatingColumnFolder = folder;
    if (p_.sheetCopy) p_.sheetCopy->folders().clips.floatingColumnFolder = folder;
    if (p_.search) p_.search->folders().clips.floatingColumnFolder = folder;
}

bool ProgramFloatingColumnHost::PasswordDialogOpen() {
    return p_.protection.IsPasswordDialogOpen();
}

}  // namespace ovanta::app
