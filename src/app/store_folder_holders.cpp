#include "app/store_folder_holders.h"

#include <QLatin1Char>

#include "capture_paste/paste_road.h"
#include "core/look/colour_choosers.h"
#include "core/store/app_state.h"
#include "core/store/clip_moves.h"
#include "core/store/clip_rings.h"
#include "core/store/clip_search.h"
#include "core/store/clip_store_layout.h"
#include "core/store/clipboard_slots.h"
#include "core/store/file_layer.h"
#include "core/store/sheet_copy.h"
#include "core/store/store_folders.h"
#include "main_window/edit_window_port.h"

namespace ovanta::app {

namespace {

// The store's folders with the open floating column that the holder already knew: the column
// is no part of the clip data folder's layout.
core::ClipFolders keepingColumn(const core::ClipFolders& held, core::ClipFolders store) {
    store.floatingColumnFolder = held.floatingColumnFolder;
    return store;
}

}  // namespace

void StoreFolderHolders::FollowClipDataFolder() {
    if (!p_.clipSlots) return;
    const core::StoreRoots roots = core::storeRootsFor(p_.app);
    const core::ClipFolders folders = core::clipFoldersFor(roots);
    if (!EnsureCaptureFolders()) return;
    p_.clipSlots->setFolder(folders.clipsFolder);
    p_.rings->setFolders(keepingColumn(p_.rings->folders(), folders));
    p_.rings->FindRingPositions();
    const core::StoreFolders store =
        core::StoreFolders::from(roots, core::sheetFoldersFor(roots, p_.app.Views.CurrentView.Sheet));
    for (core::StoreFolders* held : {&p_.moves->folders(), &p_.sheetCopy->folders(), &p_.search->folders()}) {
        const core::ClipFolders clips = keepingColumn(held->clips, store.clips);
        *held = store;
        held->clips = clips;
    }
    p_.colors->setFolder(p_.app.ClipDataFolder);
    p_.colors->LoadCustomColors();
    if (p_.paste) p_.paste->setFolders(keepingColumn(p_.paste->folders, folders));
    ShowSlotRow();
}

bool StoreFolderHolders::EnsureCaptureFolders() {
    const core::ClipFolders folders = core::clipFoldersFor(core::storeRootsFor(p_.app));
    p_.files.EnsureFolder(folders.clipsFolder + QLatin1Char('/'));
    p_.files.EnsureFolder(folders.historyFolder + QLatin1Char('/'));
    return !p_.app.EmergencyExit;
}

void StoreFolderHolders::ShowSlotRow() {
    p_.clipSlots->ReloadClipboardSlots(
        [this](const QString& name) { return p_.mainWindow.FitCellCaption(name); },
        core::ClipboardSlots::DamagedSlots::MissingFile);
    for (int slot = 0; slot < core::kSlotCount; ++slot)
        p_.mainWindow.SetCellCaption({core::CellGrid::ClipboardSlots, slot},
                                     p_.clipSlots->row().cells[slot].caption);
}

}  // namespace ovanta::app
