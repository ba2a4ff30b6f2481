#pragma once

#include "menus_options/menu_window.h"

namespace ovanta::core {
class MainMenuCommandsPort;
}

namespace ovanta::menus_options {

inline constexpr int kFontMenuItems = 6;

std::vector<MenuItem> fontMenuItems();

// NewMenuFont: the two font dialogs, bold, and the size step of the text within cells, ticked
// from the settings. Every item closes it; either button runs an item.
class FontMenu : public MenuWindow {
    Q_OBJECT
public:
    FontMenu(MenuWindowServices services, core::MainMenuCommandsPort& commands, QWidget* parent = nullptr);

    // The ticks, and the first item highlighted.
    void Setup();
    void Clicked(int index, int button) override;

protected:
    void menuKey(int keyCode, int shift) override;
    bool rightClickRuns() const override { return true; }

private:
    core::MainMenuCommandsPort& commands_;
};

}  // namespace ovanta::menus_options
