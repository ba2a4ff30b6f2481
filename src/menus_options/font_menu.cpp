#include "menus_options/font_menu.h"

#include <cstring>

#include "core/ports/main_menu_commands_port.h"
#include "core/store/app_state.h"
#include "platform/virtual_keys.h"

namespace ovanta::menus_options {

namespace vk = platform::vk;

namespace {
constexpr int kBoldItem = 2;
constexpr int kSmallItem = 3;
constexpr char kLetters[] = "CFUSML";
}  // namespace

std::vector<MenuItem> fontMenuItems() {
    return {menuRow(QStringLiteral("Change Font")),   menuRow(QStringLiteral("Change &Font and Cell Size")),
            menuRow(QStringLiteral("Use Bold Font")), menuRow(QStringLiteral("Small")),
            menuRow(QStringLiteral("Medium")),        menuRow(QStringLiteral("Large"))};
}

FontMenu::FontMenu(MenuWindowServices services, core::MainMenuCommandsPort& commands, QWidget* parent)
    : MenuWindow(3, fontMenuItems(), services, parent), commands_(commands) {
    setObjectName(QStringLiteral("NewMenuFont"));
    setHeading(kSmallItem, QStringLiteral("Text Size Within Cells"));
}

void FontMenu::Setup() {
    const core::SettingsRecord& settings = services().state.Settings.Record;
    setTicked(kBoldItem, settings.MainFontBold == -1);
    for (int step = 0; step < 3; ++step) setTicked(kSmallItem + step, settings.MainFontSizeStep == step);
    Highlight(0);
}

void FontMenu::Clicked(int index, int button) {
    if (!model().clickRuns(index, button, true)) return;
    hideForCommand(true);
    switch (index) {
        case 0:
            commands_.MenuFontChangeFont();
            break;
        case 1:
            commands_.MenuFontFontSize();
            break;
        case kBoldItem:
            commands_.MenuFontBold();
            break;
        default:
            commands_.MenuFontSML(index - kSmallItem);
            break;
    }
    unload();
}

void FontMenu::menuKey(int keyCode, int shift) {
    const char* letter = keyCode >= 'A' && keyCode <= 'Z' ? std::strchr(kLetters, keyCode) : nullptr;
    if (letter) {
        Clicked(int(letter - kLetters), 1);
        return;
    }
    MenuWindow::menuKey(keyCode, shift);
}

}  // namespace ovanta::menus_options
