/*
 * Builds the Options menu and turns clicks and letter keys into commands. Both end in Clicked,
 * where a row either closes the menu around its command or leaves it open and refreshes the ticks.
 * The ticks are read from the shared settings record by Setup, which the constructor does not
 * call, so Setup has to run before they show the settings. The pop-up row is the one that changes
 * the record here; the other rows leave their work to the commands port.
 */
#include "menus_options/options_menu.h"

#include <QMouseEvent>
#include <QPainter>

#include "core/look/look_types.h"
#include "core/ports/options_copy_commands_port.h"
#include "core/store/app_state.h"
#include "core/store/cloud_sync.h"
#include "platform/virtual_keys.h"

namespace ovanta::menus_options {

namespace vk = platform::vk;

namespace {
constexpr int kHistoryItem = 4;
constexpr int kRecycleItem = 5;
constexpr int kWindowColorsItem = 6;
constexpr int kDialogColorsItem = 7;
constexpr int kPopupItem = 8;
// The first item of each group after the first.
constexpr int kGroupStarts[] = {kHistoryItem, kWindowColorsItem, kPopupItem};
}  // namespace

std::vector<MenuItem> optionsMenuItems() {
    return {
        {QStringLiteral("Options (&General)"), {}, QStringLiteral("Ctrl+G")},
        {QStringLiteral("Options (&This View)"), {}, QStringLiteral("Ctrl+T")},
        {QStringLiteral("Options (&Encryption)"), {}, QStringLiteral("Ctrl+E")},
        {QStringLiteral("Options (&Onedrive)"), {}, QStringLiteral("Ctrl+O")},
        {QStringLiteral("Turn Off &History Recording")},
        {QStringLiteral("Turn Off &Recycling")},
        {QStringLiteral("Window Header Color")},
        {QStringLiteral("Dialog Header Color")},
        {QStringLiteral("Pop-up at Mouse Position"), {}, QStringLiteral("Ctrl+Alt+LMB")},
    };
}

OptionsMenu::OptionsMenu(MenuWindowServices services, OptionsMenuHost& host,
                         core::OptionsCopyCommandsPort& commands, QWidget* parent)
    : MenuWindow(5, optionsMenuItems(), services, parent), host_(host), commands_(commands) {
    setObjectName(QStringLiteral("NewMenuOptions"));
    setHelpLine(
        QStringLiteral("With pop-up selected, you can make the yellow section appear at the mouse position "
                       "by holding down the Ctrl key, the Alt key and the left mouse button together for "
                       "two seconds."),
        true);
    Highlight(0);
    // The cloud row is greyed once, at construction; Setup does not look at the folder again.
    if (!core::IsCloudDataFolder(services.state.ClipDataFolder)) Disable(kCloudOptionsItem);
}

void OptionsMenu::Setup() {
    const core::SettingsRecord& settings = services().state.Settings.Record;
    // History and recycling count as switched off at -1, while the pop-up counts as on at 1. Any
    // other value leaves the row without a tick.
    setTicked(kHistoryItem, settings.HistoryOff == -1);
    setTicked(kRecycleItem, settings.NoRecycle == -1);
    setTicked(kPopupItem, settings.PopupAtMouse == 1);
}

template <class Command>
void OptionsMenu::closingCommand(Command&& command) {
    // The timer stops first so that it cannot act on the menu while the command runs. The command
    // reaches its port through the captured menu, so unload has to come last.
    setTimer1Enabled(false);
    hideForCommand(false);
    command();
    unload();
}

void OptionsMenu::Clicked(int index, int button) {
    // Letter keys arrive here with 1 as the button, so they pass the same test as other clicks.
    if (!model().clickRuns(index, button)) return;
    switch (index) {
        case 0:
            closingCommand([this] { commands_.MenuOptionsOptionsGeneral(); });
            return;
        case 1:
            closingCommand([this] { commands_.MenuOptionsThisView(); });
            return;
        case 2:
            closingCommand([this] { commands_.MenuOptionsEncrypt(); });
            return;
        case kCloudOptionsItem:
            closingCommand([this] { commands_.MenuOptionsOneDrive(); });
            return;
        case kHistoryItem:
            // The menu stays open, and Setup reads the record again so that the tick follows
            // whatever the command left there.
            commands_.MenuOptionsTurnHistOff();
            Setup();
            return;
        case kRecycleItem:
            commands_.MenuOptionsNoTrash();
            Setup();
            return;
        case kWindowColorsItem:
            // The menu and the strip's copy wait behind the dialog; a press in the dialog must
            // not close them.
            setTimer1Enabled(false);
            commands_.MenuOptionsHeaderColors(core::HeaderColorTarget::WindowCaptions);
            Setup();
            setTimer1Enabled(true);
            return;
        case kDialogColorsItem:
            setCursor(Qt::WaitCursor);
            closingCommand(
                [this] { commands_.MenuOptionsHeaderColors(core::HeaderColorTarget::DialogHeaders); });
            return;
        case kPopupItem: {
            // This is a reference into the shared record, so the flip is already in the state when
            // the host saves it. 1 becomes 0 and every other value becomes 1.
            quint8& popup = services().state.Settings.Record.PopupAtMouse;
            popup = popup == 1 ? 0 : 1;
            host_.SaveSettings();
            Setup();
            return;
        }
        default:
            return;
    }
}

void OptionsMenu::HelpLabel_Click() {
    services().strip.UnloadStripCopy();
    unload();
}

void OptionsMenu::keyUp(int keyCode, int shift) {
    if (keyCode == vk::Escape || keyCode == vk::Right || keyCode == vk::Left || keyCode == vk::Enter) {
        MenuWindow::keyUp(keyCode, shift);
        return;
    }
    switch (keyCode) {
        case 'G':
            Clicked(0, 1);
            return;
        case 'T':
        case 'P':
            Clicked(1, 1);
            return;
        case 'E':
            Clicked(2, 1);
            return;
        case 'O':
            Clicked(kCloudOptionsItem, 1);  // nothing while greyed
            return;
        case 'H':
        case 'R':
        case 'W':
        case 'D': {
            // The letter's place in the string is its distance from the history row: H gives 4, R
            // 5, W 6 and D 7. The string must therefore keep the order of the rows.
            const int item = kHistoryItem + int(QStringLiteral("HRWD").indexOf(QChar(keyCode)));
            Highlight(item);
            Clicked(item, 1);
            return;
        }
        default:
            return;
    }
}

void OptionsMenu::paintEvent(QPaintEvent* event) {
    MenuWindow::paintEvent(event);
    QPainter painter(this);
    painter.setPen(core::colorFromRef(0xA6A6A6));
    // The lines are drawn after the base class has painted, so the rows do not cover them. They
    // run along the top edge of rows 4, 6 and 8, four pixels short of each side.
    for (const int item : kGroupStarts) {
        const QRect row = rowRect(item);
        painter.drawLine(row.left() + 4, row.top(), row.right() - 4, row.top());
    }
}

void OptionsMenu::mouseReleaseEvent(QMouseEvent* event) {
    // The help line is tested before the base class sees the release, so a click on it is not also
    // handled as a row click.
    if (helpRect().contains(event->position().toPoint())) {
        HelpLabel_Click();
        return;
    }
    MenuWindow::mouseReleaseEvent(event);
}

}  // namespace ovanta::menus_options
