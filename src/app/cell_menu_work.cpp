#include "app/cell_menu_work.h"

#include <algorithm>

#include "capture_paste/date_stamp.h"
#include "capture_paste/marked_cells.h"
#include "capture_paste/split_clips.h"
#include "core/formats/clip_data_file.h"
#include "core/formats/shared_codes.h"
#include "core/ports/cell_captions_port.h"
#include "core/ports/floating_column_port.h"
#include "core/ports/main_window_frame_port.h"
#include "core/session/sounds.h"
#include "core/store/app_state.h"
#include "core/store/clip_store_layout.h"
#include "core/store/numbered_names.h"
#include "core/store/store_folders.h"

namespace ovanta::app {

using core::CellGrid;
using core::CellRef;

CellMenuWork::CellMenuWork(CellMenuWorkParts parts)
    : p_(std::move(parts)),
      cipher_(p_.app.Keys),
      reader_(p_.files, p_.clock, QLocale::system(), &cipher_),
      clipFiles_(p_.files),
      saver_(p_.files, p_.fileDialogs, p_.messages, p_.menus) {
    // A date stamp is saved as its paste would give it; an encrypted text as it is stored.
    saver_.setSpecialTextRenderer([this](const QString& stored) -> std::optional<QString> {
        const QString prefix = QString::fromLatin1(core::kDateStampPrefix);
        if (!stored.startsWith(prefix)) return stored;
        return capture_paste::ExpandDateStamp(stored.mid(prefix.size()), p_.clock);
    });
}

void CellMenuWork::setBusy(bool busy) {
    p_.frame.SetBusyPointer(busy);
}

void CellMenuWork::setWatcher(bool on) {
    p_.frame.SetTimerEnabled(core::MainWindowTimer::ClipboardWatch, on);
}

int CellMenuWork::SplitClip(const QString& clipFile, const QString& thumbFile) {
    core::SettingsRecord& record = p_.app.Settings.Record;
    // The pieces are captured quietly; one ping at the end says they are there.
    qint16 soundOnCapture = record.SoundOnCapture;
    capture_paste::SplitClipHooks hooks;
    hooks.showSplitOptions = [this, forColumn = inColumn(clipFile)] {
        return p_.dialogs.ShowSplitOptions(forColumn);
    };
    hooks.splitSeparator = [&record] { return int(record.SplitSeparator); };
    hooks.storedLatestFirst = [&record] { return record.StoredLatestFirst != 0; };
    hooks.setClipboardTimer = [this](bool on) { setWatcher(on); };
    hooks.captureNow = p_.captureNow;
    hooks.clearLastCapturedText = [this] { p_.app.LastCapturedText.clear(); };
    hooks.muteCaptureSound = [&record, &soundOnCapture](bool mute) {
        if (mute) {
            soundOnCapture = record.SoundOnCapture;
            record.SoundOnCapture = 0;
        } else {
            record.SoundOnCapture = soundOnCapture;
        }
    };
    hooks.captureSoundOn = [&record] { return record.SoundOnCapture != 0; };
    hooks.playPing = [this] { p_.sounds.PlayPing(); };
    hooks.setBusyPointer = [this](bool busy) { setBusy(busy); };
    return capture_paste::SplitClipMaker(reader_, p_.clipboard, p_.clock, hooks)
        .SplitClip(clipFile, thumbFile);
}

capture_paste::JoinResult CellMenuWork::JoinClips(CellGrid grid) {
    capture_paste::JoinHooks hooks;
    hooks.showJoinOptions = [this](int shownGrid) { return p_.dialogs.ShowJoinOptions(shownGrid); };
    hooks.settings = [this] { return capture_paste::joinSettingsOf(p_.app.Settings.Record); };
    hooks.restoreMainWindow = [this] {
        if (p_.frame.State() == core::WindowState::Minimized) p_.frame.SetState(core::WindowState::Normal);
    };
    hooks.clearLastCapturedText = [this] { p_.app.LastCapturedText.clear(); };
    hooks.setClipboardTimer = [this](bool on) { setWatcher(on); };
    hooks.setBusyPointer = [this](bool busy) { setBusy(busy); };
    const core::SheetFolders sheet =
        core::sheetFoldersFor(core::storeRootsFor(p_.app), p_.app.Views.CurrentView.Sheet);
    const int joined = grid == CellGrid::ClipboardSlots   ? capture_paste::kGridSlots
                       : grid == CellGrid::FloatingColumn ? capture_paste::kGridFloatingColumn
                                                          : capture_paste::kGridSheet;
    return capture_paste::ClipJoiner(reader_, clipFiles_, p_.clipboard, p_.clock, hooks)
        .JoinClips(joined, p_.marks,
                   {sheet.ClipsFolder, sheet.SheetFolder, p_.column.FloatingColumnFolder()});
}

void CellMenuWork::ShowDateStamp(CellRef cell) {
    p_.dialogs.ShowDateStamp(cellFiles(cell), cell.index);
}

core::ClipFileSet CellMenuWork::cellFiles(CellRef cell) const {
    const core::SheetFolders sheet =
        core::sheetFoldersFor(core::storeRootsFor(p_.app), p_.app.Views.CurrentView.Sheet);
    switch (cell.grid) {
        case CellGrid::ClipboardSlots:
            return core::slotFiles(sheet.ClipsFolder, cell.index);
        case CellGrid::FloatingColumn:
            return core::cellFiles(p_.column.FloatingColumnFolder(), cell.index);
        case CellGrid::Sheet:
            break;
    }
    return core::cellFiles(sheet.SheetFolder, cell.index);
}

core::ClipToSave CellMenuWork::clipToSave(CellRef cell) const {
    const core::ClipFileSet files = cellFiles(cell);
    if (cell.grid == CellGrid::FloatingColumn) {
        // The column's cells are not the main window's: the name comes from the clip's description.
        qint32 colour = 0;
        return {files.data, files.description,
                core::ClipFiles(p_.files).ReadClipDescription(files.description, colour)};
    }
    return {files.data, files.description, p_.cells.CellCaption(cell)};
}

bool CellMenuWork::inColumn(const QString& clipFile) const {
    const QString folder = p_.column.FloatingColumnFolder();
    return !folder.isEmpty() && core::sameFolder(clipFile.section(QLatin1Char('/'), 0, -2), folder);
}

core::SaveAsSuggestion CellMenuWork::suggestion() const {
    return core::SaveAsSuggestion(std::min<int>(p_.app.Settings.Record.SaveAsSuggestion, 3));
}

core::SaveOutcome CellMenuWork::SaveClipAsFile(CellRef cell, bool askType) {
    const core::SettingsRecord& record = p_.app.Settings.Record;
    saver_.setSettings({record.MixedClipPaste, record.BulkSaveFormat});
    return saver_.SaveClipAsFile(clipToSave(cell), askType, p_.numberedNames, suggestion(),
                                 p_.dialogs.SaveDialogOwner(cell.grid == CellGrid::FloatingColumn));
}

core::SaveOutcome CellMenuWork::SaveClipAsDefaultType(CellRef cell, bool firstFile) {
    const core::SettingsRecord& record = p_.app.Settings.Record;
    saver_.setSettings({record.MixedClipPaste, record.BulkSaveFormat});
    const core::SaveOutcome outcome =
        saver_.SaveClipAsDefaultType(clipToSave(cell), firstFile, p_.numberedNames, suggestion(),
                                     p_.dialogs.SaveDialogOwner(cell.grid == CellGrid::FloatingColumn));
    if (outcome.status == core::SaveStatus::Cancelled || outcome.status == core::SaveStatus::WriteFailed)
        p_.app.DialogResult = core::dialog_result::kBulkSaveStopped;
    return outcome;
}

void CellMenuWork::RestartSaveAsNumbering() {
    p_.numberedNames.restore({});
}

}  // namespace ovanta::app
