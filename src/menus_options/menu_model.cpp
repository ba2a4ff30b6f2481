/*
 * Keeps the state of a menu's rows and decides what arrows, clicks and keys mean, without touching
 * a window. The highlight is what is painted, while the key item is where the arrows start; they
 * usually move together but part when an arrow lands on a greyed row. The free functions work out
 * placement, presses outside the menu and key codes from their arguments alone.
 */
#include "menus_options/menu_model.h"

#include "platform/virtual_keys.h"

namespace ovanta::menus_options {

namespace vk = platform::vk;

// With no items the highlight is -1 and the key item 0, which is then no valid index.
MenuModel::MenuModel(std::vector<MenuItem> items) : items_(std::move(items)) {
    highlight_ = count() - 1;
    keyItem_ = std::max(0, highlight_);
}

bool MenuModel::Highlight(int index) {
    if (!valid(index) || index == highlight_ || !items_[std::size_t(index)].enabled) return false;
    highlight_ = index;
    keyItem_ = index;
    return true;
}

void MenuModel::setEnabled(int index, bool enabled) {
    if (valid(index)) items_[std::size_t(index)].enabled = enabled;
}

void MenuModel::setTicked(int index, bool ticked) {
    if (valid(index)) items_[std::size_t(index)].ticked = ticked;
}

// With item 0 greyed and the key item on the last row, a plain wrap moves the key item to 0 and
// leaves the highlight behind; with wrapToEnabled both go to the first enabled row.
void MenuModel::moveDown(bool wrapToEnabled) {
    if (count() == 0) return;
    int next = -1;
    for (int i = keyItem_ + 1; i < count(); ++i) {
        if (items_[std::size_t(i)].enabled) {
            next = i;
            break;
        }
    }
    if (next < 0) {
        next = 0;
        if (wrapToEnabled)
            while (next < count() - 1 && !items_[std::size_t(next)].enabled) ++next;
    }
    keyItem_ = next;
    if (items_[std::size_t(next)].enabled) highlight_ = next;
}

void MenuModel::moveUp(bool wrapToEnabled) {
    if (count() == 0) return;
    int next = -1;
    for (int i = keyItem_ - 1; i >= 0; --i) {
        if (items_[std::size_t(i)].enabled) {
            next = i;
            break;
        }
    }
    // If every row is greyed, the wrap search stops at item 0 and only the key item moves.
    if (next < 0) {
        next = count() - 1;
        if (wrapToEnabled)
            while (next > 0 && !items_[std::size_t(next)].enabled) --next;
    }
    keyItem_ = next;
    if (items_[std::size_t(next)].enabled) highlight_ = next;
}

bool MenuModel::clickRuns(int index, int button, bool rightRuns) const {
    if (!valid(index) || !items_[std::size_t(index)].enabled) return false;
    return button == 1 || (button == 2 && rightRuns);
}

QRect placeMenuWindow(QPoint underLabel, QSize size, const QRect& monitor) {
    QRect place(underLabel, size);
    // Computed from the size because QRect::bottom() is one pixel less. A 200 pixel high menu at y
    // 1000 on a 1080 pixel monitor moves to 880.
    const int bottom = monitor.y() + monitor.height();
    const int right = monitor.x() + monitor.width();
    if (place.y() + place.height() > bottom) place.moveTop(bottom - place.height());
    if (place.x() + place.width() > right) place.moveLeft(right - place.width());
    return place;
}

bool closesOnPress(bool leftHeld, bool rightHeld, QPoint cursor, const QRect& window) {
    if (!leftHeld && !rightHeld) return false;
    // Both far edges count as inside, one pixel beyond what a QRect covers.
    const bool inside = cursor.x() >= window.x() && cursor.x() <= window.x() + window.width() &&
                        cursor.y() >= window.y() && cursor.y() <= window.y() + window.height();
    return !inside;
}

std::optional<QChar> menuKeyChar(int keyCode) {
    if ((keyCode >= 'A' && keyCode <= 'Z') || (keyCode >= '0' && keyCode <= '9')) return QChar(keyCode);
    if (keyCode >= vk::Numpad0 && keyCode <= vk::Numpad0 + 9) return QChar(keyCode);  // "`", "a".."i"
    return std::nullopt;
}

// Both sets of digit keys give the same number here, whereas menuKeyChar keeps them apart.
std::optional<int> menuDigit(int keyCode) {
    if (keyCode >= '0' && keyCode <= '9') return keyCode - '0';
    if (keyCode >= vk::Numpad0 && keyCode <= vk::Numpad0 + 9) return keyCode - vk::Numpad0;
    return std::nullopt;
}

}  // namespace ovanta::menus_options

namespace ovanta::menus_options {

QString shownName(QString name) {
    // Replaced one for one, so the length stays the same.
    for (QChar& c : name)
        if (c.category() == QChar::Other_Control) c = QLatin1Char(' ');
    return name;
}

}  // namespace ovanta::menus_options
