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

class EditMenuHost;
class SheetMenuHost;
class ToolsMenuHost;
class ViewMenuHost;

// The drop-down menus not built yet; the program's stand-in answers them.
class MenusToCome {
public:
    virtual ~MenusToCome() = default;
    // The menu window of label 5..7 (Options, Copy, Paste).
    virtual void ShowDropDown(int label) = 0;
};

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
    MenusToCome& toCome;
    EditMenuHost& editHost;
    ToolsMenuHost& toolsHost;
    // The Help commands.
    core::OptionsCopyCommandsPort& optionsCopy;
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
    // The open menu window, none when none is open (or the open one is still to come).
    MenuWindow* openWindow() const { return window_.data(); }

private:
    void UnloadMenu() override;

    MenuWindowsParts p_;
    QPointer<MenuWindow> window_;
    int openMenu_ = 0;
};

}  // namespace ovanta::menus_options
