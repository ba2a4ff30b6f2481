/*
 * Gives names to key numbers as compile-time constants, so that code can compare and build key
 * values without bare numbers. Runs of keys are named by their first member and reached by adding
 * to it.
 */
#pragma once

namespace ovanta::platform::vk {

// Windows virtual-key numbers, as settings, scripts and keystroke texts store them.
// Letters are 'A'..'Z' and digits '0'..'9' (their upper-case character codes).
inline constexpr int LeftButton = 1;  // mouse buttons
inline constexpr int RightButton = 2;
inline constexpr int Cancel = 3;  // the Break key
inline constexpr int MiddleButton = 4;
inline constexpr int Backspace = 8;
inline constexpr int Tab = 9;
inline constexpr int Enter = 13;
// Shift, Control and Alt have one number for the key of either side and, from 160 to 165, one for
// each side. Comparing with Shift (16) therefore does not match LeftShift (160).
inline constexpr int Shift = 16;
inline constexpr int Control = 17;
inline constexpr int Alt = 18;
inline constexpr int Pause = 19;
inline constexpr int CapsLock = 20;
inline constexpr int Escape = 27;
inline constexpr int Space = 32;
inline constexpr int PageUp = 33;
inline constexpr int PageDown = 34;
inline constexpr int End = 35;
inline constexpr int Home = 36;
inline constexpr int Left = 37;
inline constexpr int Up = 38;
inline constexpr int Right = 39;
inline constexpr int Down = 40;
inline constexpr int Print = 42;
inline constexpr int PrintScreen = 44;
inline constexpr int Insert = 45;
inline constexpr int Delete = 46;
inline constexpr int Help = 47;
inline constexpr int LeftWin = 91;
inline constexpr int RightWin = 92;
inline constexpr int Apps = 93;
// Numpad7 is Numpad0 + 7 = 103, while '7' in the main row is 55.
inline constexpr int Numpad0 = 96;  // to Numpad9 = 105
inline constexpr int Multiply = 106;
inline constexpr int Add = 107;
inline constexpr int Separator = 108;
inline constexpr int Subtract = 109;
inline constexpr int Decimal = 110;
inline constexpr int Divide = 111;
// F5 is F1 + 4 = 116.
inline constexpr int F1 = 112;  // to F24 = 135
inline constexpr int NumLock = 144;
inline constexpr int ScrollLock = 145;
inline constexpr int LeftShift = 160;
inline constexpr int RightShift = 161;
inline constexpr int LeftControl = 162;
inline constexpr int RightControl = 163;
inline constexpr int LeftAlt = 164;
inline constexpr int RightAlt = 165;

}  // namespace ovanta::platform::vk
