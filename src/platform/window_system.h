#pragma once

#include <QPoint>
#include <QRect>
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

    // Asks for the window to be brought forward with the focus and returns at once; false when
    // the window is gone. The window manager hands the focus over in its own time: a caller
    // that sends keys waits for hasKeyboardFocus (capture_paste's FocusPasteTarget).
    virtual bool requestActivation(WindowId window) = 0;
    // Whether the keyboard focus is in the window (on it or on a window inside it), as the X
    // server reports it now: where keys sent now go. The window in front may still be
    // another's while a window manager hands the focus over.
    virtual bool hasKeyboardFocus(WindowId window) = 0;
    virtual bool minimizeWindow(WindowId window) = 0;
    virtual bool restoreWindow(WindowId window) = 0;
    // Maximised or back to its normal size; false when the window is gone.
    virtual bool setWindowMaximized(WindowId window, bool maximized) = 0;
    // Kept above other windows, or not.
    virtual bool setWindowAbove(WindowId window, bool above) = 0;
    // Asks the window to close, as its close button would (never by keys); false when the
    // window is gone or takes no close request.
    virtual bool requestCloseWindow(WindowId window) = 0;
    virtual bool windowExists(WindowId window) = 0;
    // Its frame on the screen in pixels; empty when it cannot be told.
    virtual QRect windowGeometry(WindowId window) = 0;
    // Whether the window manager lets the window be minimised (without that word from it:
    // any normal window).
    virtual bool windowAllowsMinimize(WindowId window) = 0;
    // Minimised: iconic, or hidden by the window manager.
    virtual bool isWindowMinimized(WindowId window) = 0;
    // The uppermost top-level window of another program under a screen point (pixels); the
    // program's own windows are looked through. 0 where there is none or it cannot be told.
    virtual WindowId topLevelWindowAt(const QPoint& screenPos) = 0;

    // The mouse pointer in screen pixels.
    virtual QPoint cursorPosition() = 0;
    // True for the windows of this program.
    virtual bool isOwnWindow(WindowId window) = 0;
    // True for the desktop itself (the window that draws the background and its icons).
    virtual bool isDesktopWindow(WindowId window) = 0;
};

}  // namespace ovanta::platform
