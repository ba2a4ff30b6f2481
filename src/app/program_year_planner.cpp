/*
 * Connects the year planner to the program through three hosts: one for the entry editor's
 * spelling check and save question, one for the drop-downs and dialogs, and one for the preview,
 * the alarm and the settings. Opening a drop-down records the planner that asked, and the menu's
 * commands and position queries then go back to that planner. At most one drop-down is open at a
 * time, and a closed one moves to a retired list instead of being deleted on the spot.
 */
#include "app/program_year_planner.h"

#include <QDate>

#include "platform/clock.h"

#include "core/look/dialog_steps.h"
#include "core/look/stay_on_top.h"
#include "core/ports/main_window_frame_port.h"
#include "core/session/icons.h"
#include "core/session/sounds.h"
#include "core/store/app_state.h"
#include "core/store/settings_store.h"
#include "main_window/edit_window.h"
#include "main_window/edit_window_port.h"
#include "menus_options/popup_menu.h"
#include "year_planner/recolor_yp.h"

#include "core/look/look_environment.h"

namespace ovanta::app {

ProgramPlannerEditorHost::ProgramPlannerEditorHost(PlannerEditorHostParts parts)
    : p_(parts),
      spell_({parts.app, parts.files, parts.look.messages(), parts.dictionaries, parts.spellDialog}) {}

bool ProgramPlannerEditorHost::SpellCheckBox(main_window::SpellBox& box, QWidget* owner, bool lastBox) {
    return spell_.SpellCheckBox(box, owner, lastBox);
}

year_planner::SaveYPAnswer ProgramPlannerEditorHost::askSaveYPChanges(QWidget* editor) {
    return year_planner::showSaveYPChanges(p_.look, editor);
}

}  // namespace ovanta::app

namespace ovanta::app {

// One drop-down and the object it reports to. UnloadMenu passes its own address, which lets
// unloadMenu tell the menu now open from one already retired.
struct ProgramPlannerWindows::Open : menus_options::MenuWindowOwner {
    ProgramPlannerWindows* owner = nullptr;
    std::unique_ptr<menus_options::MenuWindow> menu;
    void UnloadMenu() override { owner->unloadMenu(this); }
};

ProgramPlannerWindows::ProgramPlannerWindows(PlannerWindowsParts parts)
    : p_(parts), finder_(parts.look, parts.app) {}

// Defined here, where Open is complete, because the unique_ptr members need the full type to
// delete it.
ProgramPlannerWindows::~ProgramPlannerWindows() = default;

menus_options::MenuWindow* ProgramPlannerWindows::openMenu() const {
    return open_ ? open_->menu.get() : nullptr;
}

void ProgramPlannerWindows::OpenDropDown(year_planner::PlannerMenu menu,
                                         year_planner::PlannerMenuCommands& planner, bool) {
    // Set before the menu is built and shown, so that any question about the strip reaches the
    // planner that is opening it.
    planner_ = &planner;
    if (open_) {
        // The old menu goes away without menuClosed being called, since the same planner call goes
        // on to the next menu. With PlannerMenu::None nothing replaces it.
        open_->menu->hide();
        retired_.push_back(std::move(open_));
    }
    auto open = std::make_unique<Open>();
    open->owner = this;
    // The menu is linked to *open before open is moved into open_. The move hands over only the
    // pointer, so the object keeps its address and the link holds.
    const menus_options::MenuWindowServices services{p_.app, p_.clock, p_.keys, p_.windows, *this, *open};
    switch (menu) {
        case year_planner::PlannerMenu::Year: {
            // The menu is given the clock's year here and the planner's shown year in Setup; the
            // two differ when, say, the clock is in 2024 and the planner shows 2025.
            auto year =
                std::make_unique<menus_options::YPMenuYear>(services, host(), p_.clock.now().date().year());
            year->Setup(planner.ShownYear());
            open->menu = std::move(year);
            break;
        }
        case year_planner::PlannerMenu::Edit:
            open->menu = std::make_unique<menus_options::YPMenuEdit>(services, host());
            break;
        case year_planner::PlannerMenu::Options: {
            auto options = std::make_unique<menus_options::YPMenuOptions>(services, host());
            options->Setup(planner.AlignIndex(), planner.DeletePreYear());
            open->menu = std::move(options);
            break;
        }
        case year_planner::PlannerMenu::None:
            return;
    }
    // Stored before the menu is shown, so that an UnloadMenu from then on matches open_ in
    // unloadMenu.
    open_ = std::move(open);
    open_->menu->showUnderLabel();
    open_->menu->Highlight(0);
    open_->menu->setTimer1Enabled(true);
}

// The planner's own way to close the menu: unlike unloadMenu, it does not report back through
// menuClosed.
void ProgramPlannerWindows::CloseDropDown() {
    if (!open_) return;
    open_->menu->hide();
    retired_.push_back(std::move(open_));
}

// The menu's way to close itself. The request can come from inside the menu's own event, so the
// object is retired and not deleted under the running handler. A request from a menu that is no
// longer open_ is ignored, or it would close its successor.
void ProgramPlannerWindows::unloadMenu(Open* which) {
    if (!open_ || open_.get() != which) return;
    open_->menu->hide();
    retired_.push_back(std::move(open_));
    // open_ is already null here, so the planner may open another drop-down from menuClosed.
    if (planner_) planner_->menuClosed();
}

void ProgramPlannerWindows::MoveToNeighbour(int, bool rightwards) {
    if (planner_) planner_->Arrows(rightwards);
}

QRect ProgramPlannerWindows::labelScreenRect(int label) {
    // Strip labels run one below the PlannerMenu values: label 0 asks for PlannerMenu(1), label 2
    // for PlannerMenu(3).
    return planner_ ? planner_->menuLabelScreenRect(year_planner::PlannerMenu(label + 1)) : QRect();
}

QRect ProgramPlannerWindows::monitorRect() {
    return planner_ ? planner_->plannerMonitorRect() : QRect();
}

void ProgramPlannerWindows::MenuYearChange(int year) {
    // planner_ is not cleared when a menu closes, so a command that follows the unloading still
    // reaches the planner.
    if (planner_) planner_->MenuYearChange(year);
}
void ProgramPlannerWindows::MenuYearExit() {
    if (planner_) planner_->MenuYearExit();
}
void ProgramPlannerWindows::MenuEditFind() {
    if (planner_) planner_->MenuEditFind();
}
void ProgramPlannerWindows::MenuEditFindNext() {
    if (planner_) planner_->MenuEditFindNext();
}
void ProgramPlannerWindows::MenuOptionsAlign(int index) {
    if (planner_) planner_->MenuOptionsAlign(index);
}
void ProgramPlannerWindows::MenuOptionsDelete() {
    if (planner_) planner_->MenuOptionsDelete();
}
void ProgramPlannerWindows::MenuOptionsReset() {
    if (planner_) planner_->MenuOptionsReset();
}

QString ProgramPlannerWindows::ShowDayMenu(bool editEnabled, QWidget& planner) {
    const core::MonitorInfo monitor = core::dialogOpenerMonitor(p_.look, planner.geometry());
    // The planner and its menu on top while it is open.
    const bool wasOnTop = planner.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    core::setStaysOnTop(planner, true, p_.windows);
    const QString answer = menus_options::PopupMenu(menus_options::menuYPDesign(),
                                                    menus_options::menuYPEnabled(editEnabled ? 0 : 2),
                                                    p_.clock, p_.windows, monitor)
                               .showModal();
    // Runs after the modal menu has returned. A planner that was on top before stays there;
    // otherwise the flag is taken off again.
    core::setStaysOnTop(planner, wasOnTop, p_.windows);
    p_.app.ResultText = answer;
    return answer;
}

std::optional<QString> ProgramPlannerWindows::ShowFinderForm3(QWidget& planner) {
    return finder_.ShowFinderForm3(planner);
}

year_planner::EntryPatch ProgramPlannerWindows::ShowRecolorYP(const QString& caption, core::ColorRef color,
                                                              QWidget& planner, QPoint at) {
    year_planner::RecolorYP dialog(p_.look, *p_.colours, caption, color, &planner);
    // Placed before showing so that it does not appear elsewhere and jump.
    dialog.move(year_planner::placeRecolorYP(at, dialog.size(), planner.frameGeometry()));
    dialog.show();
    dialog.raise();
    dialog.activateWindow();
    // Blocks until the dialog ends; the answer is then read from the dialog, which lives until
    // this function returns.
    dialog.exec();
    return dialog.answer();
}

void ProgramPlannerWindows::StopTip() {
    if (main_window::EditWindow* window = p_.mainWindow.window()) window->UnloadTips();
}

void ProgramPlannerWindows::RequestTip(const core::TipAsk& ask) {
    if (main_window::EditWindow* window = p_.mainWindow.window()) window->RequestControlTip(ask);
}

}  // namespace ovanta::app

namespace ovanta::app {

// The preview and the notices each get this object as their host and call back through its private
// overrides, for the pointer's day frame, the alarm, the sounds or the settings.
ProgramPlannerCompanions::ProgramPlannerCompanions(PlannerCompanionParts parts)
    : p_(parts),
      preview_({parts.app, parts.look, parts.files, parts.clock, parts.pickedClipFile, *this}),
      notices_(parts.look, parts.app, parts.clock, *this) {}

std::optional<year_planner::PlannerPreviewFrame> ProgramPlannerCompanions::previewFrame(QPoint pointer) {
    return p_.planner.previewFrame(pointer);
}

void ProgramPlannerCompanions::SetAlarm(std::optional<core::DailyAlarm> alarm) {
    p_.icons.SetAlarm(alarm);
}

void ProgramPlannerCompanions::SaveSettings() {
    const platform::FileError error =
        core::SaveSettings(p_.files, p_.app.DataFolder, p_.app.ClipDataFolder, p_.app.Settings);
    // A failed save goes to the log only, so the caller carries on as after a good one.
    if (error != platform::FileError::None)
        qWarning("The settings cannot be saved: %s", platform::fileErrorName(error));
}

void ProgramPlannerCompanions::PlayPing() {
    p_.sounds.PlayPing();
}

void ProgramPlannerCompanions::PlayExclamation() {
    p_.sounds.PlayExclamation();
}

void ProgramPlannerCompanions::GoToClipboard() {
    // Brought back from a minimized or maximized state and made visible first, so that activation
    // acts on a window that is on screen.
    p_.mainWindow.SetState(core::WindowState::Normal);
    p_.mainWindow.SetVisible(true);
    p_.mainWindow.Activate();
}

}  // namespace ovanta::app
