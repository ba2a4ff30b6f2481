#include "app/view_switch.h"

#include <QDebug>

#include "capture_paste/keyboard_hook.h"
#include "core/look/stay_on_top.h"
#include "core/ports/function_buttons_port.h"
#include "core/ports/menus_options_port.h"
#include "core/ports/view_saver_port.h"
#include "core/session/icons.h"
#include "core/session/record_steps.h"
#include "core/store/app_state.h"
#include "core/store/settings_store.h"
#include "core/store/view_store.h"
#include "main_window/edit_window.h"
#include "main_window/edit_window_port.h"
#include "main_window/key_dispatch.h"
#include "main_window/keyboard_method.h"
#include "main_window/main_window_view.h"
#include "platform/clock.h"
#include "platform/file_system.h"
#include "platform/virtual_keys.h"
#include "platform/window_system.h"

namespace ovanta::app {

namespace {

// How long the X server may take to report the window where it was put.
constexpr int kSettleMs = 1000;
constexpr int kSettleStepMs = 20;

void warnOnError(platform::FileError error, const char* what) {
    if (error != platform::FileError::None) qWarning("%s: %s", what, platform::fileErrorName(error));
}

}  // namespace

void ViewSwitchHost::ClearMainMaximized() {
    main_window::EditWindow* window = p_.mainWindow.window();
    // Back to the view's own place first, so that the place stored on leaving is that one.
    if (window && window->MainMaximized()) window->toggleMaximised();
}

void ViewSwitchHost::UnloadDummyMenu() {
    p_.menus.UnloadMenuWindow(core::MenuWindow::DummyMenu);
}

void ViewSwitchHost::CloseTips() {
    if (main_window::EditWindow* window = p_.mainWindow.window()) window->UnloadTips();
}

void ViewSwitchHost::ClearTypedJump() {
    if (main_window::EditWindow* window = p_.mainWindow.window()) {
        window->keys().MarkerJump(platform::vk::Backspace);
        window->jumpFrame()->hide();
    }
}

bool ViewSwitchHost::MacroViewShown() {
    const main_window::EditWindow* window = p_.mainWindow.window();
    return window && window->MacroViewShown();
}

void ViewSwitchHost::SaveMacroKeys() {
    main_window::EditWindow* window = p_.mainWindow.window();
    if (!window) return;
    warnOnError(window->macroFile().save(p_.files, p_.keyboard.tables(), p_.mainWindow),
                "The macros cannot be saved");
}

void ViewSwitchHost::SetBusyPointer(bool busy) {
    p_.mainWindow.SetBusyPointer(busy);
}

void ViewSwitchHost::SaveView() {
    p_.saver.SaveView();
}

void ViewSwitchHost::HideSlotNumberLabels() {
    if (main_window::EditWindow* window = p_.mainWindow.window()) window->HideSlotNumberLabels();
}

void ViewSwitchHost::LoadViews(bool switchInProgress) {
    core::ViewLoadContext context;
    context.View = p_.state.Settings.Record.CurrentView;
    context.ViewSwitchInProgress = switchInProgress;
    context.CaptionHeight = core::kCaptionHeightTwips;
    context.ViewerHeight = core::kPreviewDesignHeight;
    context.ViewerWidth = core::kPreviewDesignWidth;
    warnOnError(core::LoadViews(p_.files, p_.state.DataFolder, p_.state.Views, p_.state.Monitors, context),
                "The view cannot be read");
}

void ViewSwitchHost::SaveSettings() {
    warnOnError(core::SaveSettings(p_.files, p_.state.DataFolder, p_.state.ClipDataFolder, p_.state.Settings),
                "The settings cannot be saved");
}

void ViewSwitchHost::SetWatcherEnabled(bool enabled) {
    p_.mainWindow.SetTimerEnabled(core::MainWindowTimer::ClipboardWatch, enabled);
}

void ViewSwitchHost::SetResizeTimerEnabled(bool enabled) {
    main_window::EditWindow* window = p_.mainWindow.window();
    if (!window) return;
    if (enabled) {
        window->TimerResize->start();
    } else {
        window->TimerResize->stop();
    }
}

void ViewSwitchHost::HideWindow() {
    if (main_window::EditWindow* window = p_.mainWindow.window()) window->hide();
}

void ViewSwitchHost::ShowWindow() {
    main_window::EditWindow* window = p_.mainWindow.window();
    if (!window) return;
    window->show();
    window->update();
}

void ViewSwitchHost::SettleWindowPlace() {
    main_window::EditWindow* window = p_.mainWindow.window();
    if (!window || !window->isVisible()) return;
    const platform::WindowId id = core::nativeWindow(*window);
    QRect onServer;
    for (int waited = 0; waited <= kSettleMs; waited += kSettleStepMs) {
        onServer = p_.windows.windowGeometry(id);
        if (onServer.isEmpty() || onServer == window->frameGeometry()) return;
        p_.clock.pauseMs(kSettleStepMs);
    }
    // The window manager's place stands: Qt takes it, so that the view and the menus follow.
    window->move(onServer.topLeft());
}

// The view switch hands its places in twips.
void ViewSwitchHost::MoveWindow(core::TwipsPoint topLeft) {
    p_.mainWindow.SetGeometry(p_.mainWindow.Geometry().movedTo(topLeft));
}

void ViewSwitchHost::SetWindowGeometry(const core::TwipsBox& geometry) {
    p_.mainWindow.SetGeometry(geometry);
}

void ViewSwitchHost::SizeButtons() {
    // The stored size is turned before SizeButtons turns it back, so the view keeps its size.
    main_window::PrepareButtonSize(p_.state.Views.CurrentView);
    p_.buttons.SizeButtons();
}

void ViewSwitchHost::HidePasteLetters() {
    p_.keyboardMethod.HidePasteLetters();
}

void ViewSwitchHost::HideCellButtons() {
    p_.buttons.HideCellButtons();
}

void ViewSwitchHost::ShowCurrentView() {
    main_window::EditWindow* window = p_.mainWindow.window();
    if (!window) return;
    window->ShowCurrentView();
    p_.keyboardMethod.ShowViewMethod();
    // The hot-key clips and the macros act only while their own view is not shown.
    p_.keyboard.LoadHotKeyTable();
    p_.keyboard.LoadMacroKeys(true);
    p_.keyboard.RefreshKeyboardHook();
}

void ViewSwitchHost::FollowScroll() {
    p_.keyboardMethod.FollowScroll();
}

void ViewSwitchHost::RebuildWindows() {
    p_.icons.Enable(core::IconsTimer::TimerRebuild);
}

void ViewSwitchHost::SetNoteColor(core::ColorRef color) {
    if (main_window::EditWindow* window = p_.mainWindow.window()) window->SetNoteColor(color);
}

void ViewSwitchHost::PauseMs(int ms) {
    p_.clock.pauseMs(ms);
}

}  // namespace ovanta::app
