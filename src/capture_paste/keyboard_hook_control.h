#pragma once

namespace ovanta::capture_paste {

// Switches the program's own keyboard watcher (hot-key clips, typed macros) off and on,
// so that keys the program sends are never taken for the user's typing.
class KeyboardHookControl {
public:
    virtual ~KeyboardHookControl() = default;

    virtual bool KeyboardHookOn() const = 0;
    virtual void HookKeyboard() = 0;
    virtual void UnhookKeyboard() = 0;
};

// Lifts the watcher for its lifetime when it was on, and puts it back on every way out.
class KeyboardHookLift {
public:
    explicit KeyboardHookLift(KeyboardHookControl& hook) : hook_(hook), wasOn_(hook.KeyboardHookOn()) {
        if (wasOn_) hook_.UnhookKeyboard();
    }
    ~KeyboardHookLift() {
        if (wasOn_) hook_.HookKeyboard();
    }
    KeyboardHookLift(const KeyboardHookLift&) = delete;
    KeyboardHookLift& operator=(const KeyboardHookLift&) = delete;

private:
    KeyboardHookControl& hook_;
    bool wasOn_;
};

}  // namespace ovanta::capture_paste
