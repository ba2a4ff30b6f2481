#pragma once

#include "menus_options/menu_window.h"

namespace ovanta::core {
class OptionsCopyCommandsPort;
}

namespace ovanta::menus_options {

inline constexpr int kHelpMenuItems = 6;
inline constexpr int kAboutItem = 5;

// The items of the Help menu; the last is "About " and the program's name.
std::vector<MenuItem> helpMenuItems(const QString& programTitle);

// NewMenuHelpReg: the help pages and the About box. Every item closes it.
class HelpMenu : public MenuWindow {
    Q_OBJECT
public:
    HelpMenu(MenuWindowServices services, core::OptionsCopyCommandsPort& commands, QWidget* parent = nullptr);

    // The first item highlighted.
    void Setup();
    void Clicked(int index, int button) override;

protected:
    void menuKey(int keyCode, int shift) override;

private:
    core::OptionsCopyCommandsPort& commands_;
};

}  // namespace ovanta::menus_options
