#include "menus_options/menu_windows.h"

#include "menus_options/copy_menu.h"
#include "menus_options/options_menu.h"
#include "menus_options/paste_menu.h"
#include "menus_options/sheet_menu.h"
#include "menus_options/view_menu.h"

namespace ovanta::menus_options {

namespace {
constexpr int kViewLabel = 0;
constexpr int kSheetLabel = 1;
constexpr int kOptionsLabel = 5;
constexpr int kCopyLabel = 6;
constexpr int kPasteLabel = 7;
}  // namespace

MenuWindows::MenuWindows(MenuWindowsParts parts) : p_(parts) {}

MenuWindows::~MenuWindows() {
    delete window_.data();
}

void MenuWindows::ShowDropDown(int label) {
    if (openMenu_ == label + 1 && window_) {
        window_->activateWindow();
        return;
    }
    if (openMenu_ > 0) UnloadDropDown();
    const MenuWindowServices services{p_.state, p_.clock, p_.keys, p_.windows, p_.strip, *this};
    if (label == kViewLabel) {
        auto* menu = new ViewMenu(services, p_.viewHost, p_.commands, p_.files);
        window_ = menu;
        openMenu_ = label + 1;
        menu->Setup();
        menu->showUnderLabel();
    } else if (label == kSheetLabel) {
        auto* menu = new SheetMenu(services, p_.sheetHost, p_.files);
        window_ = menu;
        openMenu_ = label + 1;
        menu->Setup();
        menu->showUnderLabel();
    } else if (label == kOptionsLabel) {
        auto* menu = new OptionsMenu(services, p_.optionsHost, p_.optionsCopyCommands);
        window_ = menu;
        openMenu_ = label + 1;
        menu->Setup();
        menu->showUnderLabel();
    } else if (label == kCopyLabel) {
        auto* menu = new CopyMenu(services, p_.copyHost, p_.optionsCopyCommands, p_.files);
        window_ = menu;
        openMenu_ = label + 1;
        menu->Setup();
        menu->showUnderLabel();
    } else if (label == kPasteLabel) {
        auto* menu = new PasteMenu(services, p_.optionsCopyCommands);
        window_ = menu;
        openMenu_ = label + 1;
        menu->Setup();
        menu->showUnderLabel();
    } else {
        p_.toCome.ShowDropDown(label);
    }
}

void MenuWindows::UnloadDropDown() {
    openMenu_ = 0;
    if (!window_) return;
    MenuWindow* window = window_.data();
    window_.clear();
    window->hide();
    window->deleteLater();
}

void MenuWindows::UnloadMenu() {
    UnloadDropDown();
}

void MenuWindows::UnloadMenuWindow(core::MenuWindow window) {
    using core::MenuWindow;
    if (window == MenuWindow::DummyMenu) {
        p_.strip.UnloadStripCopy();
        return;
    }
    const int label = window == MenuWindow::NewMenuHelpSW ? 8 : int(window) - int(MenuWindow::NewMenuView);
    if (openMenu_ == label + 1) UnloadDropDown();
}

}  // namespace ovanta::menus_options
