#include "app/program_options_copy.h"

#include <memory>
#include <optional>

#include "app/stand_in_ports.h"
#include "capture_paste/gather_session.h"
#include "capture_paste/join_clips.h"
#include "capture_paste/multi_clip_dialogs.h"
#include "capture_paste/multi_clip_options.h"
#include "core/look/dialog_steps.h"
#include "core/look/look_environment.h"
#include "core/look/notice_windows.h"
#include "core/look/tips_window.h"
#include "core/ports/protection_port.h"
#include "core/ports/text_editor_port.h"
#include "core/session/help_pages.h"
#include "core/session/tray_icon.h"
#include "core/store/app_state.h"
#include "core/store/settings_store.h"
#include "main_window/edit_window.h"
#include "main_window/edit_window_port.h"
#include "main_window/function_buttons.h"
#include "text_editor/edit_clip_window.h"
#include "text_editor/editor_windows.h"

namespace ovanta::app {

namespace {

// The menu bar's "Paste" caption.
constexpr int kPasteMenuLabel = 7;

void keepOnTop(QWidget& window) {
    if (window.windowFlags().testFlag(Qt::WindowStaysOnTopHint)) return;
    const bool shown = window.isVisible();
    window.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    if (shown) window.show();
}

}  // namespace

void ProgramOptionsCopy::CloseTips() {
    if (main_window::EditWindow* window = p_.mainWindow.window()) window->UnloadTips();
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
    if (QWidget* editor = p_.editorWindows.window()) keepOnTop(*editor);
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
    p_.companions.SetCaptureChecks();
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
    p_.companions.SetPasteMenuFlashing(flashing);
    main_window::EditWindow* window = p_.mainWindow.window();
    if (!flashing && window) window->SetMenuBarCaption(kPasteMenuLabel, QStringLiteral("Paste"));
}

void ProgramOptionsCopy::SetCustomTipLine(int button, const QString& line) {
    p_.buttons.SetCustomTipLine(button, line);
    p_.companions.SetFloatingColumnCustomTip(button, line);
}

void ProgramOptionsCopy::ShowGeneralOptions() {
    p_.menus.ShowSettingsForm();
}

void ProgramOptionsCopy::ApplyTaskbarPresence() {
    if (main_window::EditWindow* window = p_.mainWindow.window())
        core::setTaskbarPresence(*window, p_.app.Settings.Record.ShowOnTaskbar == -1);
}

void ProgramOptionsCopy::ShowViewOptions() {
    p_.menus.ShowViewSettingsForm();
}

void ProgramOptionsCopy::ShowEncryptOptions() {
    p_.protection.ShowEncryptOptions();
}

void ProgramOptionsCopy::ShowCloudOptions() {
    p_.protection.ShowOD_settings();
}

void ProgramOptionsCopy::ShowExcludedPrograms() {
    p_.menus.ShowExcludeForm();
}

void ProgramOptionsCopy::ShowAutoNames() {
    p_.companions.ShowGetAutoClipName();
}

void ProgramOptionsCopy::ShowHeaderColors(core::HeaderColorTarget target) {
    p_.menus.ShowColors(target);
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
    p_.companions.UnloadDummyMenu();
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
    p_.companions.UnloadDummyMenu();
    p_.companions.MultiCopyCells();
}

}  // namespace ovanta::app
