#pragma once

namespace ovanta::platform {

// Windows virtual-key numbers and the X keyboard. Keysyms and keycodes are passed as plain
// integers so that this header needs no X11 header.

// The keysym a virtual key stands for; 0 when the keyboard has no such key. The generic
// Shift, Ctrl and Alt give the left-hand key; the punctuation keys are those a US keyboard
// labels them with.
unsigned long keysymOfVirtualKey(int virtualKey);

// Where a letter or digit sits on the usual keyboard (an evdev keycode), for layouts that
// have no key for its keysym, such as Cyrillic or Greek ones; 0 for other keys.
unsigned char positionOfVirtualKey(int virtualKey);

// The virtual key of a keysym: letters in either case, the left and right modifiers as
// their own keys, keypad keys by what they give; 0 when there is none.
int virtualKeyOfKeysym(unsigned long keysym);

// The letter or digit at an evdev keycode of the usual keyboard; 0 for other keycodes.
int virtualKeyOfPosition(unsigned char keycode);

}  // namespace ovanta::platform
