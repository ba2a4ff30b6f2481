/*
 * Builds the six rows of the Help menu and runs one command for each. A mouse click and a letter
 * key both end in Clicked, which hides the menu, calls the command port and then unloads the menu.
 * The row order, the letter table and the switch share the same indexes, so they must change
 * together.
 */
#include "menus_options/help_menu.h"

#include <cstring>

#include "core/ports/options_copy_commands_port.h"
#include "core/store/app_state.h"

namespace ovanta::menus_options {

namespace {
// The letters of items 0..5.
constexpr char kLetters[] = "VHQMWA";
}  // namespace

std::vector<MenuItem> helpMenuItems(const QString& programTitle) {
    return {menuRow(QStringLiteral("Video Tutorials")),
            menuRow(QStringLiteral("Help Forum")),
            menuRow(QStringLiteral("Quick Start Guide")),
            menuRow(QStringLiteral("Main Help Index")),
            menuRow(QStringLiteral("What's New - See Latest Updates")),
            menuRow(QStringLiteral("About ") + programTitle)};
}

HelpMenu::HelpMenu(MenuWindowServices services, core::OptionsCopyCommandsPort& commands, QWidget* parent)
    : MenuWindow(8, helpMenuItems(services.state.ProgramTitle), services, parent), commands_(commands) {
    setObjectName(QStringLiteral("NewMenuHelpReg"));
    setSeparatorAbove(kAboutItem);
}

void HelpMenu::Setup() {
    // A new model has its last item highlighted, so this call moves the highlight up to the first.
    Highlight(0);
}

void HelpMenu::Clicked(int index, int button) {
    // A greyed item or the right button leaves the menu open.
    if (!model().clickRuns(index, button)) return;
    // The About box comes up with the strip's copy gone.
    hideForCommand(index == kAboutItem);
    switch (index) {
        case 0:
            commands_.MnuVid_Click();
            break;
        case 1:
            commands_.MnuForum_Click();
            break;
        case 2:
            commands_.MNUQuickStart_Click();
            break;
        case 3:
            commands_.MnuHelpTopics_Click();
            break;
        case 4:
            commands_.MNUVersionHistory_Click();
            break;
        // Only item 5 gets here, because clickRuns has already refused indexes outside the rows.
        default:
            commands_.MnuAbout_Click();
            break;
    }
    unload();
}

void HelpMenu::menuKey(int keyCode, int shift) {
    // The range test also keeps 0 away from strchr, which would match the terminator. "Q" is found
    // at offset 2 and so clicks item 2.
    const char* letter = keyCode >= 'A' && keyCode <= 'Z' ? std::strchr(kLetters, keyCode) : nullptr;
    if (letter) {
        Clicked(int(letter - kLetters), 1);
        return;
    }
    MenuWindow::menuKey(keyCode, shift);
}

}  // namespace ovanta::menus_options
