#pragma once

#include <memory>

#include "platform/window_system.h"

namespace ovanta::platform {

// Other programs' windows through the window manager's EWMH properties, over a connection
// of its own (made on first use): the active window, its title and process, activation
// by request to the window manager. Without an X server it answers "no window".
class LinuxWindowSystem : public WindowSystem {
public:
    LinuxWindowSystem();
    ~LinuxWindowSystem() override;
    LinuxWindowSystem(const LinuxWindowSystem&) = delete;
    LinuxWindowSystem& operator=(const LinuxWindowSystem&) = delete;

    WindowId foregroundWindow() override;
    QString windowTitle(WindowId window) override;
    WindowId parentWindow(WindowId window) override;
    // Read from the window's own _NET_WM_PID, so 0 for a window of another machine.
    qint64 windowProcessId(WindowId window) override;
    // The file name of the process's program.
    QString windowProcessName(WindowId window) override;

    // Asks the window manager to activate the window and waits (shortly) until it is.
    // _NET_ACTIVE_WINDOW, else the focus set directly where no window manager takes it.
    bool requestActivation(WindowId window) override;
    // XGetInputFocus, walked up to the top-level window.
    bool hasKeyboardFocus(WindowId window) override;
    bool minimizeWindow(WindowId window) override;
    bool restoreWindow(WindowId window) override;
    // The EWMH requests: _NET_WM_STATE, _NET_CLOSE_WINDOW (else WM_DELETE_WINDOW),
    // _NET_WM_ALLOWED_ACTIONS and _NET_FRAME_EXTENTS.
    bool setWindowMaximized(WindowId window, bool maximized) override;
    bool setWindowAbove(WindowId window, bool above) override;
    bool requestCloseWindow(WindowId window) override;
    bool windowExists(WindowId window) override;
    QRect windowGeometry(WindowId window) override;
    bool windowAllowsMinimize(WindowId window) override;
    // WM_STATE iconic or _NET_WM_STATE_HIDDEN.
    bool isWindowMinimized(WindowId window) override;
    // The window manager's stacking list (_NET_CLIENT_LIST_STACKING), else the root's children
    // from the top, down to the window that holds WM_STATE.
    WindowId topLevelWindowAt(const QPoint& screenPos) override;

    QPoint cursorPosition() override;
    bool isOwnWindow(WindowId window) override;
    bool isDesktopWindow(WindowId window) override;

    struct Connection;

private:
    Connection* connection();

    std::unique_ptr<Connection> connection_;
    bool tried_ = false;
};

}  // namespace ovanta::platform
