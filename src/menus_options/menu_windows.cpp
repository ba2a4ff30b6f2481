#include "menus_options/menu_windows.h"

#include "menus_options/copy_menu.h"
#include "menus_options/edit_menu.h"
#include "menus_options/font_menu.h"
#include "menus_options/help_menu.h"
#include "menus_options/options_menu.h"
#include "menus_options/paste_menu.h"
#include "menus_options/sheet_menu.h"
#include "menus_options/tools_menu.h"
#include "menus_options/view_menu.h"

namespace ovanta::menus_options {

namespace {
constexpr int kViewLabel = 0;
constexpr int kSheetLabel = 1;
constexpr int kEditLabel = 2;
constexpr int kFontLabel = 3;
constexpr int kToolsLabel = 4;
constexpr int kOptionsLabel = 5;
constexpr int kCopyLabel = 6;
constexpr int kPasteLabel = 7;
constexpr int kHelpLabel = 8;

// A menu made, set up from the settings and shown under its label.
template <typename Menu>
void open(QPointer<MenuWindow>& window, Menu* menu) {
    window = menu;
    menu->Setup();
    menu->showUnderLabel();
}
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
    openMenu_ = label + 1;
    switch (label) {
        case kViewLabel: open(window_, new ViewMenu(services, p_.viewHost, p_.commands, p_.files)); return;
        case kSheetLabel: open(window_, new SheetMenu(services, p_.sheetHost, p_.files)); return;
        case kEditLabel: open(window_, new EditMenu(services, p_.editHost)); return;
        case kFontLabel: open(window_, new FontMenu(services, p_.commands)); return;
        case kToolsLabel: open(window_, new ToolsMenu(services, p_.toolsHost, p_.commands)); return;
        case kOptionsLabel: open(window_, new OptionsMenu(services, p_.optionsHost, p_.optionsCopy)); return;
        case kCopyLabel: open(window_, new CopyMenu(services, p_.copyHost, p_.optionsCopy, p_.files)); return;
        case kPasteLabel: open(window_, new PasteMenu(services, p_.optionsCopy)); return;
        case kHelpLabel: open(window_, new HelpMenu(services, p_.optionsCopy)); return;
        default: openMenu_ = 0; return;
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
