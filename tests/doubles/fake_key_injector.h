#pragma once

#include <QList>
#include <QPoint>
#include <QSet>
#include <QString>

#include "platform/key_injector.h"
#include "platform/virtual_keys.h"

namespace ovanta::testing {

// Records the input the program sends, in order; can be told to refuse it. The lock
// keys behave as on a keyboard: pressing Caps Lock, Num Lock or Scroll Lock switches it.
class FakeKeyInjector : public platform::KeyInjector {
public:
    enum class Kind { KeyDown, KeyUp, Text, MouseMove, MouseClick };
    struct Input {
        Kind kind = Kind::KeyDown;
        int virtualKey = 0;
        QString text;
        QPoint position;
        platform::MouseButton button = platform::MouseButton::Left;

        bool operator==(const Input&) const = default;
    };

    void setFailing(bool failing) { failing_ = failing; }
    const QList<Input>& sent() const { return sent_; }
    void clear() { sent_.clear(); }
    void setLockOn(int virtualKey, bool on) {
        if (on)
            locksOn_.insert(virtualKey);
        else
            locksOn_.remove(virtualKey);
    }

    bool keyDown(int virtualKey) override {
        Input input;
        input.kind = Kind::KeyDown;
        input.virtualKey = virtualKey;
        if (!send(input)) return false;
        if (virtualKey == platform::vk::CapsLock || virtualKey == platform::vk::NumLock ||
            virtualKey == platform::vk::ScrollLock)
            setLockOn(virtualKey, !locksOn_.contains(virtualKey));
        return true;
    }
    bool keyUp(int virtualKey) override {
        Input input;
        input.kind = Kind::KeyUp;
        input.virtualKey = virtualKey;
        return send(input);
    }
    bool typeText(const QString& text) override {
        Input input;
        input.kind = Kind::Text;
        input.text = text;
        return send(input);
    }
    bool moveMouse(const QPoint& screenPos) override {
        Input input;
        input.kind = Kind::MouseMove;
        input.position = screenPos;
        return send(input);
    }
    bool clickMouse(platform::MouseButton button) override {
        Input input;
        input.kind = Kind::MouseClick;
        input.button = button;
        return send(input);
    }
    bool isLockOn(int virtualKey) override { return locksOn_.contains(virtualKey); }

private:
    bool send(const Input& input) {
        if (failing_) return false;
        sent_.append(input);
        return true;
    }

    bool failing_ = false;
    QList<Input> sent_;
    QSet<int> locksOn_;
};

}  // namespace ovanta::testing
