/*
 * Opens the general options and header colours dialogs and carries out the changes they make
 * elsewhere in the program. Both dialogs get this object as their host and call back into it to
 * save settings, refresh the keyboard hook and repaint captions. Repainting reaches just the
 * windows that exist at that moment.
 */
#include "app/program_general_options.h"

#include <QCoreApplication>
#include <QLabel>

#include "capture_paste/keyboard_hook.h"
#include "core/look/look_environment.h"
#include "core/look/look_types.h"
#include "core/store/app_state.h"
#include "core/store/numbered_names.h"
#include "core/store/shortcuts.h"
#include "main_window/edit_window.h"
#include "main_window/edit_window_port.h"
#include "main_window/menu_bar.h"
#include "main_window/preview.h"
#include "main_window/preview_window.h"
#include "menus_options/colors_form.h"
#include "menus_options/settings_form.h"
#include "year_planner/year_planner.h"

namespace ovanta::app {

namespace {

// The Options label of the menu strip.
constexpr int kOptionsLabel = 5;

// Window and Base get the same colour because Qt widgets differ in which role they use as
// background. Auto-fill is needed too: without it a plain child widget shows its parent through.
void paintStrip(QWidget* widget, core::ColorRef back, core::ColorRef text) {
    if (!widget) return;
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, core::colorFromRef(back));
    palette.setColor(QPalette::Base, core::colorFromRef(back));
    palette.setColor(QPalette::WindowText, core::colorFromRef(text));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

}  // namespace

void ProgramGeneralOptions::ShowSettingsForm() {
    // The autostart entry runs the command `ovanta`, the program's front door beside it.
    menus_options::ShortcutStartupEntry startup(
        p_.shortcuts, QCoreApplication::applicationDirPath() + QStringLiteral("/ovanta"), p_.app.ProgramTitle);
    menus_options::ShowSettingsForm({p_.look, p_.app, p_.files}, *this, startup);
}

void ProgramGeneralOptions::ShowColors(core::HeaderColorTarget target) {
    menus_options::ShowColors({p_.look, p_.app, p_.files}, *this, target, optionsMenuPlace());
}

// Falls back in two steps: a fixed point without a main window, the window's own corner without a
// visible label. Otherwise a label at x 100, y 20 and 21 pixels high has its bottom left at (100,
// 40), which gives (101, 42) before the change to twips.
core::TwipsPoint ProgramGeneralOptions::optionsMenuPlace() const {
    main_window::EditWindow* window = p_.mainWindow.window();
    if (!window) return {1500, 1500};
    const QRect label = window->menuBar().labelScreenRect(kOptionsLabel);
    if (label.isEmpty()) return core::pixelsToTwips(window->pos());
    // The menu window's own place: just under its label.
    return core::pixelsToTwips(label.bottomLeft() + QPoint(1, 2));
}

void ProgramGeneralOptions::SaveSettings() {
    menus_options::OptionsContext{p_.look, p_.app, p_.files}.saveSettings();
}

void ProgramGeneralOptions::RefreshKeyboardHook() {
    p_.keyboardHook.RefreshKeyboardHook();
}

void ProgramGeneralOptions::ForgetNumberedFileName() {
    // Restoring an empty value clears the remembered name.
    p_.numberedNames.restore({});
}

void ProgramGeneralOptions::ShowMessage(const QString& text) {
    p_.look.messages().show(text, platform::MessageStyle::Ok);
}

void ProgramGeneralOptions::PaintCap() {
    if (main_window::EditWindow* window = p_.mainWindow.window()) window->PaintCap();
    // The planner is repainted only in state 1, while it is open.
    if (p_.app.PlannerState == 1) p_.planner.PaintCap();
}

void ProgramGeneralOptions::RepaintPreviewHeader() {
    main_window::Viewer* viewer = p_.preview.window();
    if (!viewer) return;
    // The colours are read afresh at each call, so a change just made in the dialog shows at once.
    const core::LookSettings look = p_.look.settings();
    const auto back = core::ColorRef(look.HeaderBackColor);
    const auto text = core::ColorRef(look.HeaderTextColor);
    paintStrip(viewer->Mover, back, text);
    paintStrip(viewer->MoverLabel, back, text);
}

}  // namespace ovanta::app
