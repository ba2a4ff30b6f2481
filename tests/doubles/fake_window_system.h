#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>

#include <map>

#include "platform/window_system.h"

namespace ovanta::testing {

// A desktop of made-up windows. The test opens windows and brings them to the front;
// the program's activations and state changes are recorded.
class FakeWindowSystem : public platform::WindowSystem {
public:
    enum class State { Normal, Minimized, Maximized };
    struct Window {
        QString title = {};
        qint64 processId = 0;
        QString processName = {};
        bool own = false;
        State state = State::Normal;
        platform::WindowId parent = 0;
        bool desktop = false;
        QRect geometry = {};
        bool allowsMinimize = true;
        bool above = false;
        bool takesCloseRequest = true;
        int stack = 0;  // the higher, the nearer the top
    };

    // Adds a window (replacing one with that id).
    void addWindow(platform::WindowId id, const Window& window) { windows_[id] = window; }
    void closeWindow(platform::WindowId id);
    // In front with the keyboard focus.
    void setForeground(platform::WindowId id) { foreground_ = focus_ = id; }
    // The keyboard focus alone, as the X server reports it while the window manager's
    // reading of the window in front lags.
    void setFocus(platform::WindowId id) { focus_ = id; }
    // Activations bring the window forward but leave the focus where it is until the test
    // hands it over (setFocus), as a window manager does late on a busy machine.
    void holdBackFocus() { focusHeldBack_ = true; }
    void setCursorPosition(const QPoint& position) { cursor_ = position; }
    State stateOf(platform::WindowId id) const;
    bool isAbove(platform::WindowId id) const;
    bool exists(platform::WindowId id) const { return find(id) != nullptr; }
    // Windows asked to close, in order; a window that takes the request is gone.
    const QList<platform::WindowId>& closeRequests() const { return closeRequests_; }
    // Windows the program brought to the front, in order.
    const QList<platform::WindowId>& activations() const { return activations_; }

    platform::WindowId foregroundWindow() override { return foreground_; }
    QString windowTitle(platform::WindowId window) override;
    platform::WindowId parentWindow(platform::WindowId window) override;
    qint64 windowProcessId(platform::WindowId window) override;
    QString windowProcessName(platform::WindowId window) override;
    bool requestActivation(platform::WindowId window) override;
    bool hasKeyboardFocus(platform::WindowId window) override { return window != 0 && focus_ == window; }
    bool minimizeWindow(platform::WindowId window) override;
    bool restoreWindow(platform::WindowId window) override;
    bool setWindowMaximized(platform::WindowId window, bool maximized) override;
    bool setWindowAbove(platform::WindowId window, bool above) override;
    bool requestCloseWindow(platform::WindowId window) override;
    bool windowExists(platform::WindowId window) override { return exists(window); }
    QRect windowGeometry(platform::WindowId window) override;
    bool windowAllowsMinimize(platform::WindowId window) override;
    bool isWindowMinimized(platform::WindowId window) override;
    platform::WindowId topLevelWindowAt(const QPoint& screenPos) override;
    // Moves a window by its frame.
    void setGeometry(platform::WindowId id, const QRect& geometry);
    QPoint cursorPosition() override { return cursor_; }
    bool isOwnWindow(platform::WindowId window) override;
    bool isDesktopWindow(platform::WindowId window) override;

private:
    const Window* find(platform::WindowId id) const;
    Window* find(platform::WindowId id);

    std::map<platform::WindowId, Window> windows_;
    platform::WindowId foreground_ = 0;
    platform::WindowId focus_ = 0;
    bool focusHeldBack_ = false;
    QPoint cursor_;
    QList<platform::WindowId> activations_;
    QList<platform::WindowId> closeRequests_;
};

}  // namespace ovanta::testing
