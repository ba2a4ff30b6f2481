/*
 * Builds a fresh set of hooks and a BulkPaster for each call to PasteToTarget, then hands it the
 * marks, the folders and the settings. Through the hooks the paster comes back here for its two
 * dialogs and the clip captions, and goes to the main window, the clipboard marker and the sounds
 * for the rest. The hooks refer to this object and to the caller's settings, so both must stay
 * alive for the whole paste.
 */
#include "app/program_bulk_paste.h"

#include "capture_paste/multi_clip_dialogs.h"
#include "capture_paste/paste_road.h"
#include "core/clipboard/own_clipboard_marker.h"
#include "core/look/dialog_steps.h"
#include "core/look/look_environment.h"
#include "core/ports/cell_captions_port.h"
#include "core/ports/floating_column_port.h"
#include "core/ports/main_window_frame_port.h"
#include "core/session/sounds.h"
#include "core/store/app_state.h"
#include "core/store/clip_store_layout.h"
#include "platform/platform.h"

namespace ovanta::app {

// `paste` is kept as a reference to its owner's pointer, which may still be null here. A road made
// later is therefore seen without telling this object, and the owner's pointer must outlive it.
ProgramBulkPaste::ProgramBulkPaste(core::AppState& app, platform::Platform& services,
                                   platform::FileSystem& dataFiles, core::LookEnvironment& look,
                                   core::MainWindowFramePort& mainWindow, core::CellCaptionsPort& cells,
                                   core::OwnClipboardMarker& marker, core::Sounds& sounds,
                                   const std::unique_ptr<capture_paste::PasteRoad>& paste,
                                   core::FloatingColumnPort& column)
    : app_(app),
      services_(services),
      dataFiles_(dataFiles),
      look_(look),
      mainWindow_(mainWindow),
      cells_(cells),
      column_(column),
      marker_(marker),
      sounds_(sounds),
      paste_(paste),
      clipFiles_(dataFiles) {}

// Worked out again for each dialog from the window's present geometry, so a dialog follows a main
// window that has been moved in between.
core::MonitorInfo ProgramBulkPaste::mainWindowMonitor() {
    return core::dialogOpenerMonitor(look_, mainWindow_.Geometry());
}

// Changes `settings` only when the dialog is accepted. After a cancel the caller's settings,
// `Chosen` included, are as they were.
bool ProgramBulkPaste::showOptions(capture_paste::BulkPasteSettings& settings) {
    const bool onTop = app_.Views.CurrentView.OnTop != 0;
    const std::optional<capture_paste::BulkPasteSettings> chosen =
        core::ShowDialog<capture_paste::BulkPasteOptionsDialog>(
            look_, mainWindowMonitor(),
            [&](const core::MonitorInfo& monitor) {
                return std::make_unique<capture_paste::BulkPasteOptionsDialog>(look_, settings, true, onTop,
                                                                               monitor);
            },
            [](capture_paste::BulkPasteOptionsDialog& dialog)
                -> std::optional<capture_paste::BulkPasteSettings> {
                // Closing the dialog in any way but Accepted discards what was picked in it.
                if (dialog.result() != QDialog::Accepted) return std::nullopt;
                return dialog.choices();
            });
    if (!chosen) return false;
    settings = *chosen;
    // Set after the copy, because the assignment above replaces the whole struct and would
    // overwrite a flag set earlier.
    settings.Chosen = true;
    return true;
}

capture_paste::BulkPasteChoiceAnswer ProgramBulkPaste::choose(const QString& caption, int grid) {
    // Unlike the options dialog, the answer is read however the window closed, so the window
    // itself must hold a fitting answer for every way out.
    return core::ShowDialog<capture_paste::BulkPasteChoiceWindow>(
        look_, mainWindowMonitor(),
        [&](const core::MonitorInfo& monitor) {
            return std::make_unique<capture_paste::BulkPasteChoiceWindow>(
                look_, caption, grid == capture_paste::kGridSlots, monitor);
        },
        [](capture_paste::BulkPasteChoiceWindow& window) { return window.answer(); });
}

QString markedCellCaption(core::CellCaptionsPort& cells, core::FloatingColumnPort& column,
                          core::ClipFiles& clipFiles, int grid, int cell) {
    if (grid != capture_paste::kGridFloatingColumn)
        return cells.CellCaption({capture_paste::cellGridOf(grid), cell});
    // The main window shows no column cells: the name is the clip's own, from its description.
    const QString folder = column.FloatingColumnFolder();
    // Without a folder there is no description file to name, so the caption is empty and nothing
    // is read.
    if (folder.isEmpty()) return {};
    // The read also hands back a colour through this argument; only the name is used here.
    qint32 colour = 0;
    return clipFiles.ReadClipDescription(core::cellFiles(folder, cell).description, colour);
}

capture_paste::BulkPasteResult ProgramBulkPaste::PasteToTarget(int mode,
                                                               const capture_paste::CellMarks& marks,
                                                               capture_paste::BulkPasteSettings& settings) {
    // This check must come first: the paster below is built from the road's sender, activation and
    // variants.
    if (!paste_) return {capture_paste::BulkPasteOutcome::NoTarget, {}};
    capture_paste::BulkPasteHooks hooks;
    // Accepted options go into the caller's object, the same one passed to the paster below, so
    // choices made during the paste reach it.
    hooks.showOptions = [&] { return showOptions(settings); };
    hooks.choose = [this](const QString& caption, int grid) { return choose(caption, grid); };
    hooks.cellCaption = [this](int grid, int cell) {
        return markedCellCaption(cells_, column_, clipFiles_, grid, cell);
    };
    hooks.setClipboardTimer = [this](bool on) {
        mainWindow_.SetTimerEnabled(core::MainWindowTimer::ClipboardWatch, on);
    };
    hooks.minimiseMainWindow = [this] { mainWindow_.SetState(core::WindowState::Minimized); };
    hooks.hideMainWindow = [this] { mainWindow_.SetVisible(false); };
    hooks.showMainWindow = [this] { mainWindow_.SetVisible(true); };
    hooks.putOwnClipboardMarker = [this] { marker_.PutOwnClipboardMarker(); };
    hooks.playPop = [this] { sounds_.PlayPop(); };
    capture_paste::BulkPaster paster(
        app_, paste_->sender, services_.clipboard, services_.windows, services_.clock, services_.messageBox,
        dataFiles_, clipFiles_,
        capture_paste::pasteEngineSeam(app_, dataFiles_, paste_->activation, paste_->variants), hooks);
    // Looked up on each call, so the folders belong to the sheet shown now.
    const core::SheetFolders sheet =
        core::sheetFoldersFor(core::storeRootsFor(app_), app_.Views.CurrentView.Sheet);
    // The folders are given by position: clips, sheet, then column.
    const capture_paste::GridFolders folders{sheet.ClipsFolder, sheet.SheetFolder,
                                             column_.FloatingColumnFolder()};
    // The marked cells of the grid that holds the selection (the Edit menu marks the slots).
    const int grid =
        app_.MarkedGrid == capture_paste::kGridSheet || app_.MarkedGrid == capture_paste::kGridFloatingColumn
            ? app_.MarkedGrid
            : capture_paste::kGridSlots;
    // `grid` tells the paster which grid the marks belong to; a `MarkedGrid` that is neither the
    // sheet nor the floating column has become the slots by now.
    return paster.PasteToTarget(mode, grid, marks, folders, settings);
}

}  // namespace ovanta::app
