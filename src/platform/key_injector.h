#pragma once

#include <QPoint>
#include <QString>

namespace ovanta::platform {

enum class MouseButton { Left, Right };

// Synthesized keyboard and mouse input for the window in front. Keys are Windows
// virtual-key numbers (as settings and scripts store them). Every call returns false
// when the input could not be sent.
class KeyInjector {
public:
    virtual ~KeyInjector() = default;

    virtual bool keyDown(int virtualKey) = 0;
    virtual bool keyUp(int virtualKey) = 0;
    // Types the characters as the keyboard would, whatever its layout.
    virtual bool typeText(const QString& text) = 0;
    virtual bool moveMouse(const QPoint& screenPos) = 0;
    // Press and release at the pointer's position.
    virtual bool clickMouse(MouseButton button) = 0;

    // Whether Caps Lock, Num Lock or Scroll Lock (by virtual key) is on; false when it
    // cannot be told. Pressing the lock key itself switches it.
    virtual bool isLockOn(int virtualKey) = 0;
};

}  // namespace ovanta::platform
