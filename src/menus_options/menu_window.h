#pragma once

#include <QLineEdit>
#include <QWidget>

#include <map>
#include <memory>
#include <set>

#include "menus_options/menu_model.h"

namespace ovanta::core {
struct AppState;
}

namespace ovanta::platform {
class Clock;
class GlobalKeys;
class Timer;
class WindowSystem;
}  // namespace ovanta::platform

namespace ovanta::menus_options {

// What a menu window asks of the menu strip and the main window.
class MenuStripAccess {
public:
    virtual ~MenuStripAccess() = default;
    // DummyMenu.MainMenu_MouseMove after Right or Left: the strip searches on from `label` in
    // that direction and opens that label's menu in place of this one.
    virtual void MoveToNeighbour(int label, bool rightwards) = 0;
    // The strip's copy unloaded.
    virtual void UnloadStripCopy() = 0;
    // The label on the screen (the copy's when it is shown), pixels.
    virtual QRect labelScreenRect(int label) = 0;
    // The main window's monitor, whole, pixels.
    virtual QRect monitorRect() = 0;
    // TimerViewMenu: "View" flashes on the strip, or stands.
    virtual void SetViewCaptionFlashing(bool on) = 0;
};

// What the menu windows open and close through: the one that owns them.
class MenuWindowOwner {
public:
    virtual ~MenuWindowOwner() = default;
    // The menu unloads itself (OpenMenu becomes 0); it is deleted once its event is handled.
    virtual void UnloadMenu() = 0;
};

struct MenuWindowServices {
    core::AppState& state;
    platform::Clock& clock;
    platform::GlobalKeys& keys;       // the mouse buttons held anywhere
    platform::WindowSystem& windows;  // the pointer
    MenuStripAccess& strip;
    MenuWindowOwner& owner;
};

// A drop-down menu window: borderless, shown under its label without grabbing the pointer (so
// the strip's other labels still answer the mouse), taking the keyboard. It draws its rows from
// a MenuModel and routes the mouse and keys to the rules every menu shares; each menu adds its
// items' actions and its key table.
class MenuWindow : public QWidget {
    Q_OBJECT
public:
    MenuWindow(int label, std::vector<MenuItem> items, MenuWindowServices services, QWidget* parent = nullptr);
    ~MenuWindow() override;

    int label() const { return label_; }
    MenuModel& model() { return model_; }
    const MenuModel& model() const { return model_; }

    // The item's action (left button 1, right button 2).
    virtual void Clicked(int index, int button) = 0;
    // Moves the highlight; nothing while a rename box or item menu is shown.
    virtual void Highlight(int index);
    void Disable(int index);
    void Enable(int index);
    void setTicked(int index, bool ticked);
    bool tickShown(int index) const;

    // Placed under its label and shown, with the keyboard.
    void showUnderLabel();
    // Timer1's tick: a press outside the window closes it.
    void Timer1_Timer();
    void setTimer1Enabled(bool enabled);
    bool timer1Active() const;

    // TimerFlash: the ticks of `items` blink every 500 ms; the timer runs only while one does.
    void setFlashing(int index, bool on);
    bool flashTimerActive() const;

    // The keys as the window receives them (virtual keys, shift 1 Shift, 2 Ctrl, 4 Alt). Key-up
    // handles Esc, Right, Left and Enter in the rename box, and hands every other key to menuKey.
    virtual void keyDown(int keyCode, int shift);
    virtual void keyUp(int keyCode, int shift);

    // The rename box (at most 20 characters) over an item's name.
    bool renameShown() const;
    void showRename(int index, const QString& name);
    void hideRename();
    QString renameText() const;
    QLineEdit* renameBox() const { return rename_; }
    // The row of an item, pixels within the window.
    QRect rowRect(int index) const;
    // The help line, pixels within the window (empty for none).
    QRect helpRect() const;
    // The name's column in a row, pixels.
    int nameLeft() const { return nameLeft_; }

protected:
    MenuWindowServices& services() { return s_; }
    // Every menu's Esc: the key is swallowed, this menu and the strip's copy unloaded.
    void closeByEscape();
    // Right and Left: the neighbouring label's menu.
    void moveToNeighbour(bool right);
    // The menu unloads itself.
    void unload();
    // Hides and unloads, with the copy, before a command runs (the command runs meanwhile).
    void hideForCommand(bool unloadCopy);
    // A rename box or an item menu is shown: the highlight stays put.
    virtual bool overlayShown() const { return renameShown(); }
    // Enter in the rename box.
    virtual void commitRename() {}
    // A released key of the menu's own table; Enter clicks the key item by default. Not called
    // while the rename box is shown.
    virtual void menuKey(int keyCode, int shift);
    // The right button runs items too (renaming, or menus that act on either button).
    virtual bool rightClickRuns() const { return false; }
    // Accepts a typed text for the rename box; every text by default.
    virtual bool renameAccepts(const QString&) const { return true; }
    // The help line under the items, empty for none. A wrapped help keeps to the items' width,
    // less `rightMargin` pixels left free at its right.
    void setHelpLine(const QString& text, bool wrapped = false, int rightMargin = 0) {
        help_ = text;
        helpWrapped_ = wrapped;
        helpMargin_ = rightMargin;
    }
    // A heading row above an item (its group's title), and a separator line above an item.
    void setHeading(int item, const QString& text) { headings_[item] = text; }
    void setSeparatorAbove(int item) { separators_.insert(item); }
    virtual void layOut();

    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int rowAt(QPoint pos) const;
    void flashTick();

    int label_;
    MenuModel model_;
    MenuWindowServices s_;
    QLineEdit* rename_ = nullptr;
    QString help_;
    bool helpWrapped_ = false;
    int helpMargin_ = 0;
    int helpHeight_ = 0;
    std::map<int, QString> headings_;
    std::set<int> separators_;
    std::vector<bool> tickHidden_;
    std::vector<bool> flashing_;
    std::unique_ptr<platform::Timer> timer1_;
    std::unique_ptr<platform::Timer> timerFlash_;
    int rowHeight_ = 20;
    int nameLeft_ = 0;
    int shortcutLeft_ = 0;
    bool unloading_ = false;
};

}  // namespace ovanta::menus_options
