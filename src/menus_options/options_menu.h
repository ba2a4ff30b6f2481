#pragma once

#include "menus_options/menu_window.h"

namespace ovanta::core {
class OptionsCopyCommandsPort;
}

namespace ovanta::menus_options {

// What the Options menu changes beyond its commands.
class OptionsMenuHost {
public:
    virtual ~OptionsMenuHost() = default;
    virtual void SaveSettings() = 0;  // Utils.SaveSettings
};

inline constexpr int kOptionsMenuItems = 9;
inline constexpr int kCloudOptionsItem = 3;

std::vector<MenuItem> optionsMenuItems();

// NewMenuOptions: the options dialogs, history recording, recycling, the two header colours and
// the pop-up of the clipboard slots at the mouse.
class OptionsMenu : public MenuWindow {
    Q_OBJECT
public:
    OptionsMenu(MenuWindowServices services, OptionsMenuHost& host, core::OptionsCopyCommandsPort& commands,
                QWidget* parent = nullptr);

    // The ticks of history, recycling and the pop-up from the settings.
    void Setup();
    void Clicked(int index, int button) override;
    void keyUp(int keyCode, int shift) override;
    // The help line: the menu and the strip's copy go.
    void HelpLabel_Click();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // The command runs with the menu hidden; the menu goes afterwards.
    template <class Command>
    void closingCommand(Command&& command);

    OptionsMenuHost& host_;
    core::OptionsCopyCommandsPort& commands_;
};

}  // namespace ovanta::menus_options
