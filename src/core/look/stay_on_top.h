#pragma once

class QWidget;

namespace ovanta::platform {
class WindowSystem;
}

namespace ovanta::core {

// Keeps a top-level window above the others, or lets it go, without making its native window
// anew: Qt's own change of the flag re-creates the window, which the window manager then
// places again. A shown window is told through the window manager; the widget keeps the flag
// for its next showing.
void setStaysOnTop(QWidget& window, bool onTop, platform::WindowSystem& windows);

// After the window was hidden: its native window takes the flag the widget keeps, so that the
// next showing asks the window manager for it.
void keepStaysOnTopForNextShow(QWidget& window);

}  // namespace ovanta::core
