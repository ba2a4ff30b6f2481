#include "app/program_options_copy.h"

#include <memory>
#include <optional>

#include "app/program_general_options.h"
#include "capture_paste/clipboard_watcher.h"
#include "capture_paste/gather_session.h"
#include "capture_paste/join_clips.h"
#include "capture_paste/multi_clip_dialogs.h"
#include "capture_paste/multi_clip_options.h"
#include "capture_paste/multi_copy.h"
#include "core/look/dialog_steps.h"
#include "core/look/look_environment.h"
#include "core/look/notice_windows.h"
#include "core/look/stay_on_top.h"
#include "core/look/tips_window.h"
#include "core/ports/preview_port.h"
#include "core/ports/protection_port.h"
#include "core/ports/text_editor_port.h"
#include "core/session/help_pages.h"
#include "core/session/tray_icon.h"
#include "core/store/app_state.h"
#include "core/store/numbered_names.h"
#include "core/store/settings_store.h"
#include "main_window/auto_clip_name.h"
#include "main_window/edit_window.h"
#include "main_window/edit_window_port.h"
#include "main_window/floating_column.h"
#include "main_window/function_buttons.h"
#include "main_window/menu_bar.h"
#include "menus_options/menus_options.h"
#include "platform/platform.h"
#include "text_editor/edit_clip_window.h"
#include "text_editor/editor_windows.h"

namespace ovanta::app {

void ProgramOptionsCopy::CloseTips() {
    if (main_window::EditWindow* window = p_.mainWindow.window()) window->UnloadTips();
}

void ProgramOptionsCopy::HidePreview() {
    p_.preview.HidePreview();
}

void ProgramOptionsCopy::SetBusyPointer(bool busy) {
    main_window::EditWindow* window = p_.mainWindow.window();
    if (!window) return;
    if (busy)
        window->setCursor(Qt::WaitCursor);
    else
        window->unsetCursor();
}

void ProgramOptionsCopy::SetTopMost(bool topMost) {
    p_.mainWindow.SetTopMost(topMost);
}

void ProgramOptionsCopy::SetEditorTopMost() {
    if (!p_.editor.IsEditorOpen()) return;
    if (QWidget* editor = p_.editorWindows.window()) core::setStaysOnTop(*editor, true, p_.desktop.windows);
}

void ProgramOptionsCopy::Minimise() {
    p_.mainWindow.SetState(core::WindowState::Minimized);
}

void ProgramOptionsCopy::SaveSettings() {
    const platform::FileError error =
        core::SaveSettings(p_.files, p_.app.DataFolder, p_.app.ClipDataFolder, p_.app.Settings);
    if (error != platform::FileError::None)
        qWarning("The settings cannot be saved: %s", platform::fileErrorName(error));
}

void ProgramOptionsCopy::SetCaptureChecks() {
    p_.app.LastCapturedText.clear();
    main_window::EditWindow* window = p_.mainWindow.window();
    if (!window) return;
    window->SetCaptureChecks({.programsExcluded = p_.watcher && !p_.watcher->ExcludedPrograms().isEmpty(),
                              .nextClipNameWaiting = !p_.autoNames.NextClipName.isEmpty()});
}

void ProgramOptionsCopy::unloadStripCopy() {
    if (main_window::EditWindow* window = p_.mainWindow.window()) window->menuBar().UnloadCopy();
}

void ProgramOptionsCopy::ShowCaptureOffLabel(bool shown) {
    if (main_window::EditWindow* window = p_.mainWindow.window()) window->SetCaptureOffLabelVisible(shown);
}

void ProgramOptionsCopy::ShowHistoryOffLabel(bool shown) {
    if (main_window::EditWindow* window = p_.mainWindow.window()) window->SetHistoryOffLabelVisible(shown);
}

void ProgramOptionsCopy::ShowTrayCaptureMode(int mode) {
    p_.tray.FillTrayIconData(mode, p_.app.ProgramTitle);
    p_.tray.Modify();
}

void ProgramOptionsCopy::SetPasteFlashing(bool flashing) {
    if (main_window::EditWindow* window = p_.mainWindow.window())
        window->menuBar().setCaptionFlashing(main_window::kPasteLabel, flashing);
}

void ProgramOptionsCopy::SetCustomTipLine(int button, const QString& line) {
    p_.buttons.SetCustomTipLine(button, line);
    p_.floatingColumn.SetFloatingColumnCustomTip(button, line);
}

capture_paste::MainHotKeyWindows ProgramOptionsCopy::WaitingWindows() const {
    capture_paste::MainHotKeyWindows windows = main_window::waitingWindows(p_.gathering);
    if (multiCopyWindow_.window && multiCopyWindow_.window->isVisible())
        windows.firstOpen = multiCopyWindow_.kind;
    windows.folderBrowserOpen = p_.pictures.IsOpen(core::PictureBrowser::SlideShow2);
    windows.folderBrowserInFront = windows.folderBrowserOpen && p_.pictures.IsActive(core::PictureBrowser::SlideShow2);
    return windows;
}

void ProgramOptionsCopy::FocusWaitingWindow() {
    if (QWidget* window = multiCopyWindow_.window; window && window->isVisible()) {
        window->raise();
        window->activateWindow();
        return;
    }
    main_window::focusWaitingWindow(p_.gathering);
}

void ProgramOptionsCopy::ShowGeneralOptions() {
    p_.generalOptions.ShowSettingsForm();
}

void ProgramOptionsCopy::ApplyTaskbarPresence() {
    main_window::EditWindow* window = p_.mainWindow.window();
    if (!window) return;
    const bool shown = p_.app.Settings.Record.ShowOnTaskbar == -1;
    // Setting the flags makes the window anew: only a change is applied.
    const bool hasButton = window->windowType() != Qt::Tool;
    if (hasButton != shown) core::setTaskbarPresence(*window, shown);
}

void ProgramOptionsCopy::ShowViewOptions() {
    p_.options.ShowViewSettingsForm();
}

bool ProgramOptionsCopy::ViewOptionsRequested() {
    return p_.options.ViewOptionsRequested();
}

void ProgramOptionsCopy::ShowEncryptOptions() {
    p_.protection.ShowEncryptOptions();
}

void ProgramOptionsCopy::ShowCloudOptions() {
    p_.protection.ShowOD_settings();
}

void ProgramOptionsCopy::ShowExcludedPrograms() {
    menus_options::ShowExcludeForm(p_.look, p_.app, p_.files, p_.mainWindow, *this);
}

void ProgramOptionsCopy::LoadExcludeList() {
    if (p_.watcher) p_.watcher->LoadExcludeList();
}

void ProgramOptionsCopy::ShowAutoNames() {
    main_window::ShowGetAutoClipName(p_.look, p_.autoNames, p_.mainWindow);
}

void ProgramOptionsCopy::ShowHeaderColors(core::HeaderColorTarget target) {
    p_.generalOptions.ShowColors(target);
}

void ProgramOptionsCopy::ShowPlainTextOptions() {
    p_.editor.ShowAutoTxtSettings();
}

void ProgramOptionsCopy::ShowAbout() {
    core::AppState& app = p_.app;
    const bool onTop = app.Views.CurrentView.OnTop != 0;
    core::ShowDialog<core::AboutWindow>(
        p_.look, p_.look.monitor(app.Views.MainMonitorIndex),
        [&](const core::MonitorInfo&) {
            core::AboutWindow::Hooks hooks{
                .openLatestVersionPage =
                    [this] {
                        const main_window::HelpTarget page =
                            main_window::helpTarget(main_window::HelpLink::NewFeatures);
                        p_.help.ShowHelpFile(QString::fromLatin1(page.file),
                                             QString::fromLatin1(page.fragment));
                    },
                .minimiseMainWindow = [this] { Minimise(); },
            };
            return std::make_unique<core::AboutWindow>(p_.look, onTop, std::move(hooks));
        },
        [](core::AboutWindow&) { return 0; });
}

void ProgramOptionsCopy::StartGathering() {
    core::AppState& app = p_.app;
    unloadStripCopy();
    capture_paste::JoinAndGatherHooks hooks{
        .showJoinOptions =
            [this, &app] {
                const std::optional<capture_paste::JoinOptionsChoice> chosen =
                    core::ShowDialog<capture_paste::JoinOptionsDialog>(
                        p_.look, p_.look.monitor(app.Views.MainMonitorIndex),
                        [&](const core::MonitorInfo& monitor) {
                            return std::make_unique<capture_paste::JoinOptionsDialog>(
                                p_.look, capture_paste::joinOptionsChoiceOf(app.Settings.Record, false),
                                false, monitor);
                        },
                        [](capture_paste::JoinOptionsDialog& dialog)
                            -> std::optional<capture_paste::JoinOptionsChoice> {
                            if (dialog.result() != QDialog::Accepted) return std::nullopt;
                            return dialog.choice();
                        });
                if (!chosen) return false;
                capture_paste::SaveJoinOptions(app.Settings.Record, *chosen, false);
                SaveSettings();
                return true;
            },
        .joinSeparator =
            [&app] { return capture_paste::joinOptionsChoiceOf(app.Settings.Record, false).separator; },
        .showMainWindow =
            [this] {
                p_.mainWindow.SetState(core::WindowState::Normal);
                p_.mainWindow.SetVisible(true);
            },
        .clearLastCapturedText = [&app] { app.LastCapturedText.clear(); },
        .openGatheringWindow = [this] { p_.gathering.OpenGatherWindow(); },
    };
    capture_paste::JoinAndGather(p_.gathering.state().CopyIntoText, app.GatherSkipNext, hooks);
}

void ProgramOptionsCopy::StartMultiCellCopy() {
    core::AppState& app = p_.app;
    unloadStripCopy();
    capture_paste::SequenceStore sequences(p_.files, app.DataFolder);
    capture_paste::MultiCopyOptionsServices services{
        .targetExists =
            [this, &app] { return p_.desktop.windows.windowExists(platform::WindowId(app.TargetWindow)); },
        .save =
            [this, &app, &sequences](const capture_paste::MultiCopyChoice& choice, const QString& sequence,
                                     const QStringList& shown) {
                capture_paste::SaveMultiCopyOptions(app.Settings.Record, choice);
                SaveSettings();
                sequences.Save(sequence, shown);
            },
        .clearSequences = [&sequences] { sequences.Clear(); },
    };
    // The main window makes room for the program the cells are copied from.
    const bool onTop = app.Views.CurrentView.OnTop == -1;
    if (onTop) p_.mainWindow.SetTopMost(false);
    p_.mainWindow.SetState(core::WindowState::Minimized);
    p_.mainWindow.SetVisible(false);
    const QString sequence = core::ShowDialog<capture_paste::MultiCopyOptionsDialog>(
        p_.look, p_.look.monitor(app.Views.MainMonitorIndex),
        [&](const core::MonitorInfo& monitor) {
            auto dialog = std::make_unique<capture_paste::MultiCopyOptionsDialog>(
                p_.look, capture_paste::multiCopyChoiceOf(app.Settings.Record), sequences.Load(), services,
                monitor);
            multiCopyWindow_ = {dialog.get(), capture_paste::WaitingWindow::MultiCellCopyOptions};
            return dialog;
        },
        [](capture_paste::MultiCopyOptionsDialog& dialog) { return dialog.ResultText(); });
    if (onTop) p_.mainWindow.SetTopMost(true);
    const auto showMainWindow = [this] {
        p_.mainWindow.SetState(core::WindowState::Normal);
        p_.mainWindow.SetVisible(true);
    };
    if (sequence.isEmpty()) {
        app.DialogResult = 0;
        showMainWindow();
        return;
    }

    const capture_paste::MultiCopyChoice choice = capture_paste::multiCopyChoiceOf(app.Settings.Record);
    capture_paste::MultiCopySettings settings;
    settings.separatorIndex = choice.separator;
    settings.selfSplitting = choice.selfSplitting;
    settings.splitType =
        QChar(QLatin1Char(capture_paste::kSplitTypeLetters[choice.splitType >= 0 ? choice.splitType : 0]));
    settings.stripQuotesOnPaste = choice.stripQuotesOnPaste;
    settings.pasteDelay = app.Settings.PasteDelay;
    capture_paste::MultiCopyHooks hooks{
        .showGoWindow =
            [this, &app] {
                return core::ShowDialog<capture_paste::MultiCopyGoWindow>(
                    p_.look, p_.look.monitor(app.Views.MainMonitorIndex),
                    [this](const core::MonitorInfo& monitor) {
                        auto go = std::make_unique<capture_paste::MultiCopyGoWindow>(p_.look, goWindowPlace_,
                                                                                     monitor);
                        multiCopyWindow_ = {go.get(), capture_paste::WaitingWindow::MultiCellCopy};
                        return go;
                    },
                    [](capture_paste::MultiCopyGoWindow& go) { return go.result() == QDialog::Accepted; });
            },
        .setClipboardTimer =
            [this](bool on) { p_.mainWindow.SetTimerEnabled(core::MainWindowTimer::ClipboardWatch, on); },
        .clearLastCapturedText = [&app] { app.LastCapturedText.clear(); },
        .showMainWindow =
            [&app, showMainWindow] {
                app.DialogResult = 0;
                showMainWindow();
            },
    };
    capture_paste::MultiCopyRunner runner(p_.keystrokes, p_.desktop.clipboard, p_.desktop.windows,
                                          p_.desktop.clock, std::move(hooks));
    runner.RunMultiCopy(sequence, settings, platform::WindowId(app.TargetWindow));
}

}  // namespace ovanta::app
