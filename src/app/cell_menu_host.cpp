#include "app/cell_menu_host.h"

#include "capture_paste/marked_cells.h"
#include "core/clipboard/own_clipboard_marker.h"
#include "core/formats/clip_description.h"
#include "core/look/colour_choosers.h"
#include "core/look/look_environment.h"
#include "core/ports/floating_column_port.h"
#include "core/ports/preview_port.h"
#include "core/session/sounds.h"
#include "core/store/app_state.h"
#include "core/store/cell_sort.h"
#include "core/store/clip_moves.h"
#include "core/store/clipboard_slots.h"
#include "core/store/clip_rings.h"
#include "core/store/clip_store_layout.h"
#include "core/store/numbered_names.h"
#include "main_window/cell_selection.h"
#include "main_window/confirmation_dialogs.h"
#include "main_window/edit_commands.h"
#include "main_window/edit_window_port.h"
#include "menus_options/ff_options.h"
#include "menus_options/ff_options_form.h"
#include "platform/message_box.h"

namespace ovanta::app {

using core::CellGrid;
using core::CellRef;

CellMenuHostOfProgram::CellMenuHostOfProgram(CellMenuParts parts)
    : p_(std::move(parts)), saver_(p_.files, p_.fileDialogs, p_.messages, p_.menus) {}

core::StoreFolders CellMenuHostOfProgram::shownFolders() const {
    const core::StoreRoots roots = core::storeRootsFor(p_.state);
    return core::StoreFolders::from(roots, core::sheetFoldersFor(roots, p_.state.Views.CurrentView.Sheet));
}

main_window::ClipNaming CellMenuHostOfProgram::naming() {
    return main_window::ClipNaming(p_.look, *p_.colors, p_.files, p_.preview, p_.column, p_.window, p_.window);
}

void CellMenuHostOfProgram::SplitClip(const QString& clipFile, const QString& thumbFile) {
    p_.stillToBuild.SplitClip(clipFile, thumbFile);
}

void CellMenuHostOfProgram::JoinClips(CellGrid grid) {
    p_.stillToBuild.JoinClips(grid);
}

void CellMenuHostOfProgram::PasteToTarget(int how) {
    if (!p_.edit) return;
    how == 1 ? p_.edit->MenuEditBulk1() : p_.edit->MenuEditBulk2();
}

void CellMenuHostOfProgram::ClearClipboardSlots(int slot) {
    if (!p_.moves || !p_.slotRow) return;
    const core::SettingsRecord& record = p_.state.Settings.Record;
    const capture_paste::ClearSlotsSettings settings{p_.slotRow->row().lastSlotIndex, record.NoRecycle != 0,
                                                     record.SkipDeleteConfirm != 0};
    capture_paste::ClearSlotsHooks hooks;
    hooks.clearLastCapturedText = [this] { p_.state.LastCapturedText.clear(); };
    hooks.playExclamation = [this] { p_.sounds.PlayExclamation(); };
    hooks.deleteSlots = [this](const QList<int>& slotList) {
        QList<core::MoveEntry> clips;
        for (const int k : slotList) clips.append({core::kSourceSlots, k, qint32(core::kSheetColor), k, {}, {}});
        p_.showMoveResult(p_.moves->DeleteSelectedClips(clips, p_.moveContext()));
    };
    hooks.setBusyPointer = [this](bool busy) { p_.window.SetBusyPointer(busy); };
    hooks.putOwnClipboardMarker = [this] { p_.marker.PutOwnClipboardMarker(); };
    capture_paste::ClearClipboardSlots(slot, true, settings, p_.window.selection().marks(), p_.state,
                                       {p_.window, p_.column}, p_.window, p_.confirmations, {}, hooks);
}

void CellMenuHostOfProgram::HoldSelection(const QList<core::MoveEntry>& clips, bool cut) {
    if (!p_.moves) return;
    p_.showMoveResult(p_.moves->HoldSelection(clips, cut, p_.moveContext()));
}

void CellMenuHostOfProgram::PasteSelection(CellRef cell) {
    if (!p_.moves) return;
    QStringList captions;
    captions.reserve(core::kSheetCellCount);
    for (int k = 0; k < core::kSheetCellCount; ++k) captions.append(p_.window.CellCaption({CellGrid::Sheet, k}));
    if (p_.state.Views.CurrentView.Sheet == core::kHistorySheet) {
        const core::MoveResult result = p_.moves->InsertSelectionIntoHistory(cell.index, captions);
        if (main_window::EditWindow* window = p_.window.window()) window->LoadSheet();
        p_.showMoveResult(result);
        return;
    }
    p_.showMoveResult(p_.moves->PasteSelectionToSheet(cell.index, captions, p_.moveContext()));
}

int CellMenuHostOfProgram::DeleteSelectedClips(const QList<core::MoveEntry>& clips) {
    if (!p_.moves) return 0;
    const core::MoveResult result = p_.moves->DeleteSelectedClips(clips, p_.moveContext());
    p_.showMoveResult(result);
    return result.ok() ? int(clips.size()) : 0;
}

void CellMenuHostOfProgram::FindRingPositions() {
    if (p_.rings) p_.rings->FindRingPositions();
}

void CellMenuHostOfProgram::SortSelectedClips() {
    const core::StoreFolders folders = shownFolders();
    core::SortRequest request{folders.clips.sheetFolder(p_.state.Views.CurrentView.Sheet),
                              p_.state.Views.CurrentView.Sheet,
                              {}};
    main_window::CellSelection& selection = p_.window.selection();
    for (int k = 0; k < core::kSheetCellCount; ++k) {
        const CellRef ref{CellGrid::Sheet, k};
        if (selection.IsMarked(ref)) request.cells.append({k, p_.window.CellCaption(ref)});
    }
    selection.RestoreHighlightedCells();
    const core::SortResult result = core::CellSort(p_.files, folders, &p_.column).SortSelectedClips(request);
    if (main_window::EditWindow* window = p_.window.window()) window->LoadSheet();
    if (!result.ok()) {
        p_.messages.show(QStringLiteral("The clips could not all be sorted: ") + result.fault.path,
                         platform::MessageStyle::Ok);
    }
}

void CellMenuHostOfProgram::InsertBlank(int cell) {
    if (main_window::EditWindow* window = p_.window.window()) window->InsertBlank(cell);
}

void CellMenuHostOfProgram::RemoveBlank(int cell) {
    if (main_window::EditWindow* window = p_.window.window()) window->RemoveBlank(cell);
}

bool CellMenuHostOfProgram::RefreshTopRowCells() {
    return p_.refreshTopRowCells();
}

void CellMenuHostOfProgram::SaveSettings() {
    p_.saveSettings();
}

void CellMenuHostOfProgram::SaveView() {
    p_.saveView();
}

core::ClipToSave CellMenuHostOfProgram::clipToSave(CellRef cell) {
    const core::StoreFolders folders = shownFolders();
    const core::ClipFileSet files =
        cell.grid == CellGrid::ClipboardSlots
            ? core::slotFiles(folders.clips.clipsFolder, cell.index)
            : core::cellFiles(folders.clips.sheetFolder(p_.state.Views.CurrentView.Sheet), cell.index);
    return {files.data, files.description, p_.window.CellCaption(cell)};
}

core::SaveAsSuggestion CellMenuHostOfProgram::suggestion() const {
    return core::SaveAsSuggestion(std::min<int>(p_.state.Settings.Record.SaveAsSuggestion, 3));
}

void CellMenuHostOfProgram::SaveClipAsFile(CellRef cell, bool askType) {
    saver_.setSettings({p_.state.Settings.Record.MixedClipPaste, p_.state.Settings.Record.BulkSaveFormat});
    saver_.SaveClipAsFile(clipToSave(cell), askType, p_.numberedNames, suggestion(), p_.window.window());
}

void CellMenuHostOfProgram::SaveClipAsDefaultType(CellRef cell, bool firstFile) {
    saver_.setSettings({p_.state.Settings.Record.MixedClipPaste, p_.state.Settings.Record.BulkSaveFormat});
    const core::SaveOutcome outcome = saver_.SaveClipAsDefaultType(clipToSave(cell), firstFile, p_.numberedNames,
                                                                   suggestion(), p_.window.window());
    if (outcome.status == core::SaveStatus::Cancelled || outcome.status == core::SaveStatus::WriteFailed)
        p_.state.DialogResult = core::dialog_result::kBulkSaveStopped;
}

void CellMenuHostOfProgram::RestartSaveAsNumbering() {
    p_.numberedNames.restore({});
}

std::optional<main_window::RenameOutcome> CellMenuHostOfProgram::ShowRename(const main_window::RenameTarget& target,
                                                                            QPointF topLeft) {
    if (!p_.colors) return std::nullopt;
    return naming().ShowRename(target, topLeft, p_.state.Views.CurrentView.OnTop == -1);
}

main_window::RecolorAnswer CellMenuHostOfProgram::ShowRecolor(QPointF topLeft) {
    if (!p_.colors) return {};
    return naming().ShowRecolor(topLeft, p_.state.Views.CurrentMonitor);
}

int CellMenuHostOfProgram::ShowTextOrGraphic() {
    return int(p_.confirmations.ShowTextOrGraphic(p_.state.Views.CurrentMonitor));
}

void CellMenuHostOfProgram::ShowFFOptionsForm() {
    p_.state.DialogResult = menus_options::kFFOptionsFromMainWindow;
    menus_options::ShowFFOptionsForm({p_.look, p_.state, p_.files}, p_.state.Views.CurrentMonitor);
}

void CellMenuHostOfProgram::ShowDateStamp(CellRef cell) {
    p_.stillToBuild.ShowDateStamp(cell);
}

void CellMenuHostOfProgram::ShowMessage(const QString& text) {
    p_.messages.show(text, platform::MessageStyle::Ok);
}

void CellMenuHostOfProgram::PlayExclamation() {
    p_.sounds.PlayExclamation();
}

void CellMenuHostOfProgram::Redraw() {
    if (main_window::EditWindow* window = p_.window.window()) window->update();
}

}  // namespace ovanta::app
