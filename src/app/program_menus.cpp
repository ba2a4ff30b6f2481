#include "app/program_menus.h"


#include <QScreen>

#include "core/look/tips_window.h"
#include "core/ports/preview_port.h"
#include "core/ports/view_saver_port.h"
#include "core/session/shutdown.h"
#include "core/store/app_state.h"
#include "core/store/function_button_switch.h"
#include "core/store/settings_store.h"
#include "core/store/view_store.h"
#include "main_window/edit_window_port.h"
#include "main_window/keyboard_method.h"
#include "platform/clock.h"
#include "year_planner/year_planner.h"

namespace ovanta::app {

namespace {
constexpr int kExitFromMenuMs = 500;
constexpr int kShiftOnly = 1;
}  // namespace

ProgramMenus::ProgramMenus(ProgramMenusParts parts) : p_(parts) {
    timerExitFromMenu_ = p_.clock.makeTimer(platform::TimerMode::SingleShot, [this] {
        timerExitFromMenu_->stop();
        p_.road.RequestClose(core::CloseReason::Confirmed);
    });
}

ProgramMenus::~ProgramMenus() = default;

void ProgramMenus::OpenMenuFromKeys(int label) {
    if (main_window::EditWindow* window = p_.mainWindow.window()) window->menuBar().OpenFromKeys(label);
}

void ProgramMenus::MoveToNeighbour(int label, bool rightwards) {
    if (main_window::EditWindow* window = p_.mainWindow.window()) window->menuBar().CopyMouseMove(label, rightwards);
}

void ProgramMenus::UnloadStripCopy() {
    if (main_window::EditWindow* window = p_.mainWindow.window()) window->menuBar().UnloadCopy();
}

QRect ProgramMenus::labelScreenRect(int label) {
    const main_window::EditWindow* window = p_.mainWindow.window();
    return window ? const_cast<main_window::EditWindow*>(window)->menuBar().labelScreenRect(label) : QRect();
}

QRect ProgramMenus::monitorRect() {
    const main_window::EditWindow* window = p_.mainWindow.window();
    if (!window || !window->screen()) return {};
    return window->screen()->geometry();
}

void ProgramMenus::SetViewCaptionFlashing(bool on) {
    if (main_window::EditWindow* window = p_.mainWindow.window())
        window->menuBar().setCaptionFlashing(main_window::kViewLabel, on);
}

void ProgramMenus::SaveView() {
    p_.viewSaver.SaveView();
}

void ProgramMenus::SaveToggles() {
    if (p_.app.EmergencyExit) return;
    const platform::FileError error =
        core::SaveView3(p_.files, p_.app.DataFolder, p_.app.Views, p_.app.Settings.Record.CurrentView);
    if (error != platform::FileError::None)
        qWarning("The view's toggles cannot be saved: %s", platform::fileErrorName(error));
}

void ProgramMenus::SaveSettings() {
    const platform::FileError error =
        core::SaveSettings(p_.files, p_.app.DataFolder, p_.app.ClipDataFolder, p_.app.Settings);
    if (error != platform::FileError::None)
        qWarning("The settings cannot be saved: %s", platform::fileErrorName(error));
}

void ProgramMenus::MovePasteLetters(int method) {
    p_.keyboardMethod.MovePasteLetters(method);
}

void ProgramMenus::ShowSlotNumberLabels() {
    if (main_window::EditWindow* window = p_.mainWindow.window()) window->ShowSlotNumberLabels();
}

bool ProgramMenus::AnyFunctionButtonShown() {
    return core::AnyFunctionButtonShown(p_.app.Views.CurrentView);
}

void ProgramMenus::HideFunctionButtons() {
    core::FunctionButtonSwitch(p_.app.Views, p_.viewSaver, p_.messages).HideFunctionButtons();
}

bool ProgramMenus::RestoreFunctionButtons() {
    return core::FunctionButtonSwitch(p_.app.Views, p_.viewSaver, p_.messages).RestoreFunctionButtons();
}

void ProgramMenus::CloseTips() {
    if (main_window::EditWindow* window = p_.mainWindow.window()) window->UnloadTips();
}

void ProgramMenus::MovePreview() {
    p_.preview.MovePreview();
}

void ProgramMenus::SetMainTopMost(bool topMost) {
    p_.mainWindow.SetTopMost(topMost);
}

void ProgramMenus::SetTaskbarShown(bool shown) {
    if (main_window::EditWindow* window = p_.mainWindow.window()) core::setTaskbarPresence(*window, shown);
    p_.planner.SetTaskbarShown(shown);
}

void ProgramMenus::RefreshCaption() {
    if (main_window::EditWindow* window = p_.mainWindow.window()) window->SetCaption(window->MainCaptionText());
}

void ProgramMenus::SetViewToEditRequest(int request) {
    p_.viewSettings.setViewToEditRequest(request);
}

void ProgramMenus::ExitFromMenu() {
    timerExitFromMenu_->start(kExitFromMenuMs);
}

void ProgramMenus::ShowSheetOfLetter(int keyCode) {
    if (main_window::EditWindow* window = p_.mainWindow.window()) window->keys().Form_KeyUp(keyCode, kShiftOnly);
}

void ProgramMenus::SheetRenamed(const QString& name) {
    if (main_window::EditWindow* window = p_.mainWindow.window()) window->SetSheetName(name);
}

void ProgramMenus::SetBusyPointer(bool busy) {
    p_.mainWindow.SetBusyPointer(busy);
}

}  // namespace ovanta::app
