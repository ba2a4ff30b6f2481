/*
 * Plays a window system on a map from id to window, beside which the foreground window and the
 * focused window are kept as two separate ids, 0 meaning none. The methods look a window up with
 * find, and an unknown id gives false, 0 or an empty value instead of an error. Closing or
 * minimising a window clears the two ids where they name it.
 */
#include "doubles/fake_window_system.h"

namespace ovanta::testing {

const FakeWindowSystem::Window* FakeWindowSystem::find(platform::WindowId id) const {
    auto it = windows_.find(id);
    return it == windows_.end() ? nullptr : &it->second;
}

// The pointer leads into the map and is dead once closeWindow erases that id.
FakeWindowSystem::Window* FakeWindowSystem::find(platform::WindowId id) {
    auto it = windows_.find(id);
    return it == windows_.end() ? nullptr : &it->second;
}

void FakeWindowSystem::closeWindow(platform::WindowId id) {
    windows_.erase(id);
    // No other window moves up: the foreground and focus stay 0 until the test or an activation
    // sets them.
    if (foreground_ == id) foreground_ = 0;
    if (focus_ == id) focus_ = 0;
}

// An unknown id also reads as Normal; exists tells the two apart.
FakeWindowSystem::State FakeWindowSystem::stateOf(platform::WindowId id) const {
    const Window* window = find(id);
    return window ? window->state : State::Normal;
}

QString FakeWindowSystem::windowTitle(platform::WindowId id) {
    const Window* window = find(id);
    return window ? window->title : QString();
}

platform::WindowId FakeWindowSystem::parentWindow(platform::WindowId id) {
    const Window* window = find(id);
    return window ? window->parent : 0;
}

qint64 FakeWindowSystem::windowProcessId(platform::WindowId id) {
    const Window* window = find(id);
    return window ? window->processId : 0;
}

QString FakeWindowSystem::windowProcessName(platform::WindowId id) {
    const Window* window = find(id);
    return window ? window->processName : QString();
}

bool FakeWindowSystem::requestActivation(platform::WindowId id) {
    Window* window = find(id);
    if (!window) return false;
    // Only a minimised window changes state here; a maximised one comes forward still maximised.
    if (window->state == State::Minimized) window->state = State::Normal;
    foreground_ = id;
    // With focus held back the two ids part: activating 2 while 1 has the focus gives foreground 2
    // and focus 1 until setFocus(2). The stack value is not raised either, so topLevelWindowAt
    // answers as before.
    if (!focusHeldBack_) focus_ = id;
    activations_.append(id);
    return true;
}

bool FakeWindowSystem::minimizeWindow(platform::WindowId id) {
    Window* window = find(id);
    if (!window) return false;
    window->state = State::Minimized;
    if (foreground_ == id) foreground_ = 0;
    if (focus_ == id) focus_ = 0;
    return true;
}

// Returns a minimised or maximised window to Normal without giving it the foreground or the focus.
bool FakeWindowSystem::restoreWindow(platform::WindowId id) {
    Window* window = find(id);
    if (!window) return false;
    window->state = State::Normal;
    return true;
}

bool FakeWindowSystem::isAbove(platform::WindowId id) const {
    const Window* window = find(id);
    return window && window->above;
}

bool FakeWindowSystem::setWindowMaximized(platform::WindowId id, bool maximized) {
    Window* window = find(id);
    if (!window) return false;
    window->state = maximized ? State::Maximized : State::Normal;
    return true;
}

bool FakeWindowSystem::setWindowAbove(platform::WindowId id, bool above) {
    Window* window = find(id);
    if (!window) return false;
    window->above = above;
    return true;
}

bool FakeWindowSystem::requestCloseWindow(platform::WindowId id) {
    Window* window = find(id);
    if (!window) return false;
    // Logged before the window can refuse, so a refused request is in closeRequests as well.
    closeRequests_.append(id);
    if (!window->takesCloseRequest) return false;
    closeWindow(id);
    return true;
}

QRect FakeWindowSystem::windowGeometry(platform::WindowId id) {
    const Window* window = find(id);
    return window ? window->geometry : QRect();
}

bool FakeWindowSystem::windowAllowsMinimize(platform::WindowId id) {
    const Window* window = find(id);
    return window && window->allowsMinimize;
}

bool FakeWindowSystem::isOwnWindow(platform::WindowId id) {
    const Window* window = find(id);
    return window && window->own;
}

bool FakeWindowSystem::isDesktopWindow(platform::WindowId id) {
    const Window* window = find(id);
    return window && window->desktop;
}

bool FakeWindowSystem::isWindowMinimized(platform::WindowId id) {
    const Window* window = find(id);
    return window && window->state == State::Minimized;
}

// Skips the program's own windows and minimised ones, then takes the highest stack value. The map
// runs in ascending id and the comparison is strict, so the lower id wins a tie: 3 and 7, both at
// stack 0, give 3, and with 7 at stack 1 the answer is 7.
platform::WindowId FakeWindowSystem::topLevelWindowAt(const QPoint& screenPos) {
    platform::WindowId found = 0;
    int top = 0;
    for (const auto& [id, window] : windows_) {
        if (window.own || window.state == State::Minimized || !window.geometry.contains(screenPos)) continue;
        // The test for 0 lets the first hit in even when its stack is 0 or negative.
        if (found == 0 || window.stack > top) {
            found = id;
            top = window.stack;
        }
    }
    return found;
}

void FakeWindowSystem::setGeometry(platform::WindowId id, const QRect& geometry) {
    if (Window* window = find(id)) window->geometry = geometry;
}

}  // namespace ovanta::testing
