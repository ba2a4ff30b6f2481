#pragma once

#include <QPointer>

#include "core/ports/drop_down_menus_port.h"
#include "core/ports/menus_options_port.h"
#include "menus_options/menu_window.h"
#include "menus_options/menus_options.h"

namespace ovanta::core {
class MainMenuCommandsPort;
class OptionsCopyCommandsPort;
}  // namespace ovanta::core

namespace ovanta::menus_options {

class CopyMenuHost;
class EditMenuHost;
class OptionsMenuHost;
class SheetMenuHost;
class ToolsMenuHost;
class ViewMenuHost;

struct MenuWindowsParts {
    core::AppState& state;
    platform::Clock& clock;
    platform::GlobalKeys& keys;
    platform::WindowSystem& windows;
    platform::FileSystem& files;
    MenuStripAccess& strip;
    ViewMenuHost& viewHost;
    SheetMenuHost& sheetHost;
    core::MainMenuCommandsPort& commands;
    EditMenuHost& editHost;
    ToolsMenuHost& toolsHost;
    // The Options, Copy, Paste and Help commands.
    core::OptionsCopyCommandsPort& optionsCopy;
    OptionsMenuHost& optionsHost;
    CopyMenuHost& copyHost;
};

// The drop-down menu windows: at most one open, each made when its menu opens and gone when it
// closes (OpenMenu).
class MenuWindows : public core::DropDownMenusPort, public LoadedMenuWindows, private MenuWindowOwner {
public:
    explicit MenuWindows(MenuWindowsParts parts);
    ~MenuWindows() override;

    void ShowDropDown(int label) override;
    void UnloadDropDown() override;
    int OpenMenu() override { return openMenu_; }

    // The menus port's UnloadMenuWindow: the copy of the strip, or an open menu window.
    void UnloadMenuWindow(core::MenuWindow window) override;
    // The open menu window, none when none is open.
    MenuWindow* openWindow() const { return window_.data(); }

private:
    void UnloadMenu() override;

    MenuWindowsParts p_;
    QPointer<MenuWindow> window_;
    int openMenu_ = 0;
};

}  // namespace ovanta::menus_options
