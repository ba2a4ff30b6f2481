#pragma once

#include <QObject>

#include "platform/window_system.h"

class QWidget;
class QWindow;

namespace ovanta::core {

// Keeps a top-level window above the others, or lets it go, without making its native window
// anew: Qt's own change of the flag re-creates the window, which the window manager then
// places again. A shown window is told through the window manager; the widget keeps the flag
// for its next showing. A kept-on-top window that gives way (OpenedWindowsOnTop) only keeps the
// flag until it is above again.
void setStaysOnTop(QWidget& window, bool onTop, platform::WindowSystem& windows);

// After the window was hidden: its native window takes the flag the widget keeps, so that the
// next showing asks the window manager for it.
void keepStaysOnTopForNextShow(QWidget& window);

// The window's native window as the X server knows it now. Qt makes a hidden window's native
// window anew when its stay-on-top flag changed, and the widget's own winId() still names the
// old one.
platform::WindowId nativeWindow(const QWidget& window);

// Marks one of the program's windows that stand above all others while their flag says so (the
// main window while its view keeps it on top, the floating column): they give way to the
// program's other windows (OpenedWindowsOnTop).
void markKeptOnTop(QWidget& window);

// The program's kept-on-top windows never cover a window the user opens from the program: while
// the user works in any other window of the program (a dialog, a menu, the year planner, a
// picture browser, an editor), from the moment it is shown, they stand in the window manager's
// ordinary layer under it; once the user is back in one of them or in another program, each is
// above again as its flag says. One per program; it watches every window of the application.
class OpenedWindowsOnTop : public QObject {
public:
    explicit OpenedWindowsOnTop(platform::WindowSystem& windows);
    ~OpenedWindowsOnTop() override;
    OpenedWindowsOnTop(const OpenedWindowsOnTop&) = delete;
    OpenedWindowsOnTop& operator=(const OpenedWindowsOnTop&) = delete;

    // Whether the kept-on-top windows give way now.
    bool givingWay() const { return givingWay_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void focusChanged(QWindow* focus);
    void giveWay(bool giveWay);
    void apply(QWidget& kept);

    platform::WindowSystem& windows_;
    bool givingWay_ = false;
};

}  // namespace ovanta::core
