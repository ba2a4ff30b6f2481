#include "protection/logon_navigation.h"

namespace ovanta::protection {

void LogonNavigation::setItems(const std::array<QString, kLogonItemCount>& captions) {
    for (int i = 0; i < kLogonItemCount; ++i) filled_[i] = !captions[i].isEmpty();
    current_ = firstFilled(0, 1).value_or(-1);
}

bool LogonNavigation::isBlank(int item) const {
    return item < 0 || item >= kLogonItemCount || !filled_[item];
}

bool LogonNavigation::setCurrent(int item) {
    if (isBlank(item)) return false;
    current_ = item;
    return true;
}

std::optional<int> LogonNavigation::firstFilled(int start, int step) const {
    int item = ((start % kLogonItemCount) + kLogonItemCount) % kLogonItemCount;
    for (int looked = 0; looked < kLogonItemCount; ++looked) {
        if (filled_[item]) return item;
        item = (item + step + kLogonItemCount) % kLogonItemCount;
    }
    return std::nullopt;
}

void LogonNavigation::down() {
    if (const std::optional<int> next = firstFilled(current_ + 1, 1)) current_ = *next;
}

void LogonNavigation::up() {
    if (const std::optional<int> previous = firstFilled(current_ - 1, -1)) current_ = *previous;
}

void LogonNavigation::right() {
    if (current_ < 0 || current_ >= kLogonColumnLength) return;
    if (const std::optional<int> next = firstFilled(current_ + kLogonColumnLength, 1)) current_ = *next;
}

void LogonNavigation::left() {
    if (current_ < kLogonColumnLength) return;
    if (const std::optional<int> next = firstFilled(current_ - kLogonColumnLength, 1)) current_ = *next;
}

QString logonHelpText(LogonHelpKey key, bool fillOnRight, int word) {
    const QString field = word == 0 ? QStringLiteral("Word/PIN 1") : QStringLiteral("Word/PIN 2");
    switch (key) {
        case LogonHelpKey::None:
            return {};
        case LogonHelpKey::Keys:
            return QStringLiteral(
                "Check this option to simulate the typing of items into the keyboard instead of sending "
                "them via the clipboard.\n\nSome forms do not allow you to paste into them!");
        case LogonHelpKey::Help:
            return QStringLiteral(
                "Help Panel.\n\nIf the text is too small to read, your desktop's magnifier can enlarge "
                "it.\n\nYou can also click here to cancel.");
        case LogonHelpKey::FillButton:
            return QStringLiteral("You have...\n\n") +
                   (fillOnRight ? QStringLiteral("Form filling on the right mouse button.\n"
                                                 "Plain paste on the left mouse button.")
                                : QStringLiteral("Form filling on the left mouse button.\n"
                                                 "Plain paste on the right mouse button.")) +
                   QStringLiteral("\n\nClick to switch.");
        case LogonHelpKey::Positions:
            return QStringLiteral(
                "As well as 1 to 9 you can use L for last and P for penultimate. Type the character "
                "numbers you require here.");
        case LogonHelpKey::One:
            return QStringLiteral(
                       "Pastes the required characters to a single input field.\n\nClick in the "
                       "field for ") +
                   field + QStringLiteral(" on the web page first, then click this button.");
        case LogonHelpKey::Separate:
            return QStringLiteral(
                       "Pastes the required characters to separate single character fields.\n\nClick in "
                       "the first of the fields for ") +
                   field + QStringLiteral(" on the web page first, then click this button.");
        case LogonHelpKey::DropDown:
            return QStringLiteral(
                "Selects the required characters in standard drop down boxes.\n\nDouble-click the first "
                "drop down box before clicking D.");
        case LogonHelpKey::See:
            return QStringLiteral("Displays the required characters in the input field for three seconds.");
        case LogonHelpKey::Item:
            return QStringLiteral(
                "Keyboard Users: Select using D for down and U for up. Use the Space bar to paste.");
    }
    return {};
}

QString fillButtonCaption(bool fillOnRight) {
    return fillOnRight ? QStringLiteral("FF on Right") : QStringLiteral("FF on Left");
}

QString helpButtonCaption(bool helpShown) {
    return helpShown ? QStringLiteral("Hide Help") : QStringLiteral("Show Help");
}

int logonWindowHeight(bool helpShown, int helpPanelBottom, int helpButtonBottom, int marginPx) {
    return helpShown ? helpPanelBottom + 2 : helpButtonBottom + marginPx - 1;
}

std::optional<core::TwipsPoint> logonLastPlace(const LogonPlaceInput& input) {
    if (!input.lastPlace || input.lastMainMonitor != input.mainMonitor || !input.lastRectOnMonitor)
        return std::nullopt;
    return input.lastPlace;
}

bool LogonMoveWatch::tick(core::TwipsPoint place, bool leftButtonDown) {
    if (leftButtonDown || place == known_) return false;
    known_ = place;
    return true;
}

}  // namespace ovanta::protection
