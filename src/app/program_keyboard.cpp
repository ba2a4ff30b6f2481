#include "app/program_keyboard.h"

#include "app/edit_commands_window.h"
#include "app/program_menus.h"
#include "core/ports/main_menu_commands_port.h"
#include "core/ports/options_copy_commands_port.h"
#include "core/ports/view_saver_port.h"
#include "core/store/app_state.h"
#include "core/store/clip_moves.h"
#include "core/store/cloud_sync.h"
#include "main_window/edit_commands.h"
#include "main_window/function_buttons.h"
#include "platform/key_injector.h"

namespace ovanta::app {

namespace {
// CurrentClipKind of a clipboard slot.
constexpr int kSlotClip = 1;
}  // namespace

bool ProgramKeyboard::ButtonShown(main_window::FunctionButton button) {
    const main_window::FunctionButtonSet* set = p_.buttons.buttons();
    return set && set->isShown(button);
}

void ProgramKeyboard::ReleaseButton(main_window::FunctionButton button) {
    p_.buttons.actions().Released(button, 1, 0, true);
}

void ProgramKeyboard::HideListButtons() {
    p_.buttons.HideCellButtons();
}

bool ProgramKeyboard::MoveListHoldsClips() {
    return p_.moves && !p_.moves->MoveList().isEmpty();
}

void ProgramKeyboard::SaveView() {
    p_.viewSaver.SaveView();
}

void ProgramKeyboard::MoveMouse(const QPoint& screenPixels) {
    p_.injector.moveMouse(screenPixels);
}

void ProgramKeyboard::OpenMenu(int index) {
    p_.menuBar.OpenMenuFromKeys(index);
}

void ProgramKeyboard::MenuEditCut() {
    if (p_.edit) p_.edit->MenuEditCut();
}

void ProgramKeyboard::MenuEditCopy() {
    if (p_.edit) p_.edit->MenuEditCopy();
}

void ProgramKeyboard::MenuEditPaste() {
    if (p_.edit) p_.edit->MenuEditPaste();
}

void ProgramKeyboard::MenuEditDelete() {
    if (p_.edit) p_.edit->MenuEditDelete();
}

void ProgramKeyboard::MenuEditSelectAll() {
    if (p_.edit) p_.edit->MenuEditSelectAll();
}

void ProgramKeyboard::MenuEditFind() {
    if (p_.edit) p_.edit->MenuEditFind();
}

void ProgramKeyboard::MenuEditFindNext() {
    if (p_.edit) p_.edit->MenuEditFindNext();
}

void ProgramKeyboard::MenuEditClearYellow() {
    if (p_.edit) p_.edit->MenuEditClearYellow();
}

void ProgramKeyboard::MenuEditBulk2() {
    if (p_.edit) p_.edit->MenuEditBulk2();
}

void ProgramKeyboard::MenuToolsBackup() {
    p_.views.MenuToolsBackup();
}

void ProgramKeyboard::MenuToolsYPStartNow() {
    p_.views.MenuToolsYPStartNow();
}

void ProgramKeyboard::MenuViewChangeView(int view) {
    p_.views.MenuViewChangeView(view);
}

void ProgramKeyboard::MenuOptionsOptionsGeneral() {
    p_.views.MenuOptionsOptionsGeneral();
}

void ProgramKeyboard::MenuOptionsThisView() {
    p_.views.MenuOptionsThisView();
}

void ProgramKeyboard::MenuOptionsEncrypt() {
    p_.optionsCopy.MenuOptionsEncrypt();
}

void ProgramKeyboard::MenuOptionsOneDrive() {
    p_.optionsCopy.MenuOptionsOneDrive();
}

bool ProgramKeyboard::SearchActive() {
    return p_.edit && p_.edit->findState().Active;
}

void ProgramKeyboard::StopSearch() {
    if (p_.edit) p_.edit->findState().Active = false;
}

bool ProgramKeyboard::CellsToPaste() {
    return p_.moves && !p_.moves->MoveList().isEmpty() && p_.editWindow &&
           p_.editWindow->CurrentClipKind() != kSlotClip;
}

bool ProgramKeyboard::IsCloudDataFolder() {
    return core::IsCloudDataFolder(p_.app.ClipDataFolder);
}

}  // namespace ovanta::app
