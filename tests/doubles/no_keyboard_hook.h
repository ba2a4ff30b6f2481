#pragma once

#include "capture_paste/keyboard_hook_control.h"

namespace ovanta::testing {

// A keyboard watcher that is never on: nothing to lift around the keys a test sends.
class NoKeyboardHook : public capture_paste::KeyboardHookControl {
public:
    bool KeyboardHookOn() const override { return false; }
    void HookKeyboard() override {}
    void UnhookKeyboard() override {}
};

}  // namespace ovanta::testing
