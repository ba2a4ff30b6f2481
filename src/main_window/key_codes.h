#pragma once

#include <Qt>

namespace ovanta::main_window {

// The Windows virtual key of a Qt key (platform::vk numbers: letters and digits are their
// upper-case characters, the keypad has its own digits and signs, "=+" and "-_" are the OEM keys
// 187 and 189); 0 for a key without one. `keypad` says the key came from the numeric keypad.
// The shifted characters of the main rows name their key as a US keyboard places them.
int virtualKeyOf(int qtKey, bool keypad);

// The modifiers of a key event as the key handlers take them: 1 Shift, 2 Ctrl, 4 Alt. A modifier
// key counts itself while pressed and no longer once released, whatever the window system says.
int keyShiftOf(int virtualKey, Qt::KeyboardModifiers modifiers, bool pressed);

}  // namespace ovanta::main_window
