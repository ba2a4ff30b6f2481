/*
 * Opens the dialogs behind a cell's menu and applies their answers. Split and join options give a
 * value only when accepted, and that value goes into the settings record before the settings are
 * saved. The date stamp window works through callbacks instead, which reach the confirmations, the
 * clipboard timer and the cells to reload. The floating column's window, where asked for and open,
 * takes the main window's place as the reference for monitor and owner.
 */
#include "app/cell_menu_dialogs.h"

#include "capture_paste/date_stamp.h"
#include "capture_paste/date_stamp_window.h"
#include "capture_paste/multi_clip_dialogs.h"
#include "capture_paste/multi_clip_options.h"
#include "core/look/dialog_steps.h"
#include "core/ports/floating_column_port.h"
#include "core/ports/save_changes_port.h"
#include "core/store/app_state.h"
#include "core/store/store_folders.h"
#include "main_window/confirmation_dialogs.h"
#include "main_window/edit_window.h"
#include "main_window/edit_window_port.h"
#include "main_window/floating_column.h"
#include "main_window/floating_column_window.h"

namespace ovanta::app {

// `colors` is a reference to the owner's pointer, so the choosers may be made after this object;
// the pointer is read when a date stamp opens.
ProgramCellMenuDialogs::ProgramCellMenuDialogs(core::LookEnvironment& look, core::AppState& app,
                                               platform::FileSystem& files, platform::Clock& clock,
                                               main_window::EditWindowPort& mainWindow,
                                               main_window::ConfirmationDialogs& confirmations,
                                               const std::unique_ptr<core::ColorChoosers>& colors,
                                               std::function<void()> saveSettings,
                                               main_window::FloatingColumn& column)
    : look_(look),
      app_(app),
      files_(files),
      clock_(clock),
      mainWindow_(mainWindow),
      confirmations_(confirmations),
      colors_(colors),
      saveSettings_(std::move(saveSettings)),
      column_(column) {}

bool ProgramCellMenuDialogs::onTop() const {
    return app_.Views.CurrentView.OnTop != 0;
}

// Falls back to the main window's monitor when the column is asked for but has no window.
core::MonitorInfo ProgramCellMenuDialogs::monitorFor(bool forColumn) {
    const QWidget* window = forColumn ? column_.window() : nullptr;
    return window ? core::dialogOpenerMonitor(look_, window->geometry()) : confirmations_.mainWindowMonitor();
}

// True means a choice was accepted and saved. On false the record is untouched and nothing is
// saved.
bool ProgramCellMenuDialogs::ShowSplitOptions(bool forColumn) {
    const std::optional<int> chosen = core::ShowDialog<capture_paste::SplitOptionsDialog>(
        look_, monitorFor(forColumn),
        [&](const core::MonitorInfo& monitor) {
            return std::make_unique<capture_paste::SplitOptionsDialog>(
                look_, app_.Settings.Record.SplitSeparator, onTop(), monitor);
        },
        [](capture_paste::SplitOptionsDialog& dialog) -> std::optional<int> {
            if (dialog.result() != QDialog::Accepted) return std::nullopt;
            return dialog.SplitSeparator();
        });
    if (!chosen) return false;
    // The choice is cut to one byte, so it must lie within 0 to 255 to be kept whole.
    app_.Settings.Record.SplitSeparator = quint8(*chosen);
    saveSettings_();
    return true;
}

// The same `false` goes into reading, showing and saving the choice; change the three together, or
// the dialog may show other options than it saves.
bool ProgramCellMenuDialogs::ShowJoinOptions(int) {
    const std::optional<capture_paste::JoinOptionsChoice> chosen =
        core::ShowDialog<capture_paste::JoinOptionsDialog>(
            look_, confirmations_.mainWindowMonitor(),
            [&](const core::MonitorInfo& monitor) {
                return std::make_unique<capture_paste::JoinOptionsDialog>(
                    look_, capture_paste::joinOptionsChoiceOf(app_.Settings.Record, false), false, monitor);
            },
            [](capture_paste::JoinOptionsDialog& dialog) -> std::optional<capture_paste::JoinOptionsChoice> {
                if (dialog.result() != QDialog::Accepted) return std::nullopt;
                return dialog.choice();
            });
    if (!chosen) return false;
    capture_paste::SaveJoinOptions(app_.Settings.Record, *chosen, false);
    saveSettings_();
    return true;
}

// The store and the services are locals that the window uses, so ShowDialog must not return before
// the window is finished with them.
void ProgramCellMenuDialogs::ShowDateStamp(const core::ClipFileSet& files, int cell) {
    capture_paste::DateStampClipStore store(files_, app_.ProgramTitle);
    capture_paste::DateStampServices services;
    services.clock = &clock_;
    services.colours = colors_.get();
    // Only an explicit Save counts as yes; any other answer gives false.
    services.askSaveChanges = [this] {
        return confirmations_.ShowSaveChanges(mainWindow_.Geometry()) == core::SaveChangesAnswer::Save;
    };
    // A clip of the open floating column is shown again in the column.
    const QString columnFolder = column_.FloatingColumnFolder();
    // The section drops the file name: "/store/col/a.dat" gives "/store/col", which is compared
    // with the column's folder. The empty case is ruled out first.
    const bool inColumn = !columnFolder.isEmpty() &&
                          core::sameFolder(files.data.section(QLatin1Char('/'), 0, -2), columnFolder);
    const capture_paste::CellKind kind =
        inColumn ? capture_paste::CellKind::FloatingColumnCell : capture_paste::CellKind::SheetCell;
    // The main window is fetched when the reload happens, not when the dialog opens, and a null
    // one is skipped.
    services.reloadCells = [this](capture_paste::CellKind shown) {
        if (shown == capture_paste::CellKind::FloatingColumnCell) {
            column_.ReloadList();
        } else if (main_window::EditWindow* window = mainWindow_.window()) {
            window->LoadSheet();
        }
    };
    services.setClipboardTimer = [this](bool on) {
        mainWindow_.SetTimerEnabled(core::MainWindowTimer::ClipboardWatch, on);
    };
    // A pointer to the program's flag, not a copy, so a change made while the window is open can
    // be seen there.
    services.emergencyExit = &app_.EmergencyExit;
    core::ShowDialog<capture_paste::DateStampWindow>(
        look_, confirmations_.mainWindowMonitor(),
        [&](const core::MonitorInfo& monitor) {
            return std::make_unique<capture_paste::DateStampWindow>(look_, store, files, kind, cell, services,
                                                                    monitor);
        },
        [](capture_paste::DateStampWindow&) { return 0; });
}

// Can still give null when neither window exists.
QWidget* ProgramCellMenuDialogs::SaveDialogOwner(bool forColumn) {
    if (QWidget* column = forColumn ? column_.window() : nullptr) return column;
    return mainWindow_.window();
}

}  // namespace ovanta::app
