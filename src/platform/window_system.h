#pragma once

#include <QPoint>
#include <QString>

namespace ovanta::platform {

// A top-level window of any program; 0 is no window.
using WindowId = quint64;

// Other programs' windows, as far as the program needs them: which one is in front
// (the paste target), what it is, and bringing it back.
class WindowSystem {
public:
    virtual ~WindowSystem() = default;

    virtual WindowId foregroundWindow() = 0;
    virtual QString windowTitle(WindowId window) = 0;
    // The window this one belongs to (a dialog's main window); 0 when it stands alone.
    virtual WindowId parentWindow(WindowId window) = 0;
    // 0 / "" when it cannot be told.
    virtual qint64 windowProcessId(WindowId window) = 0;
    virtual QString windowProcessName(WindowId window) = 0;

    virtual bool activateWindow(WindowId window) = 0;
    virtual bool minimizeWindow(WindowId window) = 0;
    virtual bool restoreWindow(WindowId window) = 0;

    // The mouse pointer in screen pixels.
    virtual QPoint cursorPosition() = 0;
    // True for the windows of this program.
    virtual bool isOwnWindow(WindowId window) = 0;
    // True for the desktop itself (the window that draws the background and its icons).
    virtual bool isDesktopWindow(WindowId window) = 0;
};

}  // namespace ovanta::platform
