/*
 * Carries out what the function buttons ask for: launching links, pasting cleaned text, opening
 * option dialogs, saving the view and reaching the preview. Dialogs open on the monitor of the
 * widget that asked. The paste road may still be missing, so the methods that use it test it at
 * each call. Failed saves are logged without a message box.
 */
#include "app/program_function_buttons.h"

#include <QPlainTextEdit>

#include "capture_paste/paste_choice.h"
#include "capture_paste/paste_road.h"
#include "core/look/dialog_steps.h"
#include "core/look/look_environment.h"
#include "core/ports/text_editor_port.h"
#include "core/store/app_state.h"
#include "core/store/settings_store.h"
#include "core/store/view_store.h"
#include "main_window/main_window_view.h"
#include "main_window/preview.h"
#include "main_window/preview_window.h"
#include "menus_options/ff_options_form.h"

namespace ovanta::app {

namespace {
// The preview's text box when the preview has not been made yet, twips.
constexpr double kDefaultPreviewTextWidth = 4500;
}  // namespace

// The paste road's launcher is preferred once it exists. Until then one launcher is made on first
// use and kept, so repeated early calls share it.
capture_paste::LinkLauncher& ProgramFunctionButtons::Links() {
    if (p_.paste) return p_.paste->links;
    if (!links_) links_.emplace(p_.shell, p_.app.UserProfileFolder);
    return *links_;
}

void ProgramFunctionButtons::PasteCleanedText(const QString& clipFile, const QString& thumbFile) {
    if (p_.paste) p_.paste->variants.PasteCleanedText(clipFile, thumbFile);
}

core::MonitorInfo ProgramFunctionButtons::monitorOf(const QWidget* opener) const {
    // Without an opener the main monitor is taken.
    return opener ? core::dialogOpenerMonitor(p_.look, opener->geometry())
                  : p_.look.monitor(p_.look.MainMonitorIndex);
}

void ProgramFunctionButtons::ShowTxtSettings(const QWidget* opener) {
    p_.editor.ShowTxtSettings(monitorOf(opener));
}

void ProgramFunctionButtons::ShowFFOptionsForm(const QWidget* opener) {
    menus_options::ShowFFOptionsForm({p_.look, p_.app, p_.files}, monitorOf(opener));
}

void ProgramFunctionButtons::ShowPreviewTextOptions(const QWidget* opener) {
    core::AppState& app = p_.app;
    const bool onTop = app.Views.CurrentView.OnTop == -1;
    core::ShowDialog<capture_paste::PreviewTextOptions>(
        p_.look, monitorOf(opener),
        [&](const core::MonitorInfo& monitor) {
            return std::make_unique<capture_paste::PreviewTextOptions>(
                p_.look, app.Settings.Record.MixedClipPaste, monitor, onTop, [this](int choice) {
                    // The record changes before the file is written, so after a failed write the
                    // new choice still holds in memory.
                    p_.app.Settings.Record.MixedClipPaste = quint8(choice);
                    const platform::FileError error = core::SaveSettings(
                        p_.files, p_.app.DataFolder, p_.app.ClipDataFolder, p_.app.Settings);
                    if (error != platform::FileError::None)
                        qWarning("The settings cannot be saved: %s", platform::fileErrorName(error));
                });
        },
        [](capture_paste::PreviewTextOptions&) { return 0; });
}

void ProgramFunctionButtons::SaveButtonSize() {
    // This save runs even during an emergency exit; the test below holds back just the toggles
    // file.
    p_.windowView.SaveView();
    if (p_.app.EmergencyExit) return;
    const platform::FileError error =
        core::SaveView3(p_.files, p_.app.DataFolder, p_.app.Views, p_.app.Settings.Record.CurrentView);
    if (error != platform::FileError::None)
        qWarning("The view's toggles cannot be saved: %s", platform::fileErrorName(error));
}

double ProgramFunctionButtons::PreviewTextWidth() {
    main_window::Viewer* viewer = p_.preview.window();
    // The window can exist without its text label, so both are tested. The fallback of 4500 twips
    // is 3.125 inches, at 1440 twips to the inch.
    if (!viewer || !viewer->Label1) return kDefaultPreviewTextWidth;
    return core::pixelToTwips(viewer->Label1->width());
}

void ProgramFunctionButtons::SetPreviewText(const QString& text) {
    p_.preview.SetPreviewText(text);
}

}  // namespace ovanta::app
