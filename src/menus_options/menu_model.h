#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <optional>
#include <vector>

namespace ovanta::menus_options {

// One row of a drop-down menu window.
struct MenuItem {
    QString text;      // Label1 (or ViewName): "View &1:", "Keep &On Top "
    QString name;      // the name beside it (views and sheets), else empty
    QString shortcut;  // ShortCut: "Ctrl+F1", "Shift+&A"
    bool enabled = true;
    bool ticked = false;
};

// A row of text with its shortcut, no name.
inline MenuItem menuRow(QString text, QString shortcut = {}) {
    MenuItem item;
    item.text = std::move(text);
    item.shortcut = std::move(shortcut);
    return item;
}

// The rules every drop-down menu window shares, without a window: the rows, the highlight, the
// arrows over the enabled items, greying, ticks and which clicks run.
class MenuModel {
public:
    explicit MenuModel(std::vector<MenuItem> items = {});

    int count() const { return int(items_.size()); }
    const MenuItem& item(int index) const { return items_[std::size_t(index)]; }
    MenuItem& item(int index) { return items_[std::size_t(index)]; }

    // HighlightItem and KeyItem. A new model highlights its last item, so that the first
    // highlight paints over nothing.
    int highlightItem() const { return highlight_; }
    int keyItem() const { return keyItem_; }
    // Highlight(index): false when nothing changes (the item already highlighted, or greyed).
    bool Highlight(int index);
    // No item highlighted (KeyItem stays), for a menu whose highlight can stand elsewhere.
    void ClearHighlight() { highlight_ = -1; }

    // Disable and Enable; the tick of an item.
    void Disable(int index) { setEnabled(index, false); }
    void Enable(int index) { setEnabled(index, true); }
    void setEnabled(int index, bool enabled);
    void setTicked(int index, bool ticked);

    // The arrows: the next enabled item below (item 0 when none lies below) or above (the last
    // item when none lies above). With `wrapToEnabled` the wrap goes on to the first or last
    // enabled item. KeyItem moves and the item is highlighted.
    void moveDown(bool wrapToEnabled = false);
    void moveUp(bool wrapToEnabled = false);

    // A click runs the item: the left button on an enabled item; the right button only where the
    // menu uses it (`rightRuns`).
    bool clickRuns(int index, int button, bool rightRuns = false) const;

private:
    bool valid(int index) const { return index >= 0 && index < count(); }

    std::vector<MenuItem> items_;
    int highlight_ = -1;
    int keyItem_ = 0;
};

// A menu window's place (screen pixels): its top-left under its label, moved up or left so that it
// ends at the monitor's bottom or right edge.
QRect placeMenuWindow(QPoint underLabel, QSize size, const QRect& monitor);

// Timer1: a button held with the pointer outside the window closes the menu.
bool closesOnPress(bool leftHeld, bool rightHeld, QPoint cursor, const QRect& window);

// A key code as the menus' key tables read it: letters "A".."Z", the main digits "0".."9", the
// keypad's digits "`" and "a".."i"; nothing for other keys.
std::optional<QChar> menuKeyChar(int keyCode);

// The digit a key gives on the main keyboard or the keypad (0..9), none for other keys.
std::optional<int> menuDigit(int keyCode);

}  // namespace ovanta::menus_options

namespace ovanta::menus_options {

// A name read from a file as a menu shows it: control characters as blanks.
QString shownName(QString name);

}  // namespace ovanta::menus_options
