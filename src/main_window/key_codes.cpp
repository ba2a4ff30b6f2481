#include "main_window/key_codes.h"

#include <array>
#include <utility>

#include "platform/virtual_keys.h"

namespace ovanta::main_window {

namespace {

namespace vk = platform::vk;

constexpr int kOemSemicolon = 186;
constexpr int kOemPlus = 187;
constexpr int kOemComma = 188;
constexpr int kOemMinus = 189;
constexpr int kOemPeriod = 190;
constexpr int kOemSlash = 191;
constexpr int kOemTilde = 192;
constexpr int kOemOpenBracket = 219;
constexpr int kOemBackslash = 220;
constexpr int kOemCloseBracket = 221;
constexpr int kOemQuote = 222;

constexpr std::array<std::pair<int, int>, 64> kKeys{{
    {Qt::Key_Escape, vk::Escape},
    {Qt::Key_Tab, vk::Tab},
    {Qt::Key_Backtab, vk::Tab},
    {Qt::Key_Backspace, vk::Backspace},
    {Qt::Key_Return, vk::Enter},
    {Qt::Key_Enter, vk::Enter},
    {Qt::Key_Insert, vk::Insert},
    {Qt::Key_Delete, vk::Delete},
    {Qt::Key_Pause, vk::Pause},
    {Qt::Key_Print, vk::PrintScreen},
    {Qt::Key_SysReq, vk::PrintScreen},  // Print Screen with Alt held
    {Qt::Key_Home, vk::Home},
    {Qt::Key_End, vk::End},
    {Qt::Key_Left, vk::Left},
    {Qt::Key_Up, vk::Up},
    {Qt::Key_Right, vk::Right},
    {Qt::Key_Down, vk::Down},
    {Qt::Key_PageUp, vk::PageUp},
    {Qt::Key_PageDown, vk::PageDown},
    {Qt::Key_Shift, vk::Shift},
    {Qt::Key_Control, vk::Control},
    {Qt::Key_Alt, vk::Alt},
    {Qt::Key_AltGr, vk::Alt},
    {Qt::Key_Meta, vk::LeftWin},
    {Qt::Key_Super_L, vk::LeftWin},
    {Qt::Key_Super_R, vk::RightWin},
    {Qt::Key_Menu, vk::Apps},
    {Qt::Key_CapsLock, vk::CapsLock},
    {Qt::Key_NumLock, vk::NumLock},
    {Qt::Key_ScrollLock, vk::ScrollLock},
    {Qt::Key_Space, vk::Space},
    {Qt::Key_Equal, kOemPlus},
    {Qt::Key_Plus, kOemPlus},
    {Qt::Key_Minus, kOemMinus},
    {Qt::Key_Underscore, kOemMinus},
    {Qt::Key_Semicolon, kOemSemicolon},
    {Qt::Key_Colon, kOemSemicolon},
    {Qt::Key_Comma, kOemComma},
    {Qt::Key_Less, kOemComma},
    {Qt::Key_Period, kOemPeriod},
    {Qt::Key_Greater, kOemPeriod},
    {Qt::Key_Slash, kOemSlash},
    {Qt::Key_Question, kOemSlash},
    {Qt::Key_QuoteLeft, kOemTilde},
    {Qt::Key_AsciiTilde, kOemTilde},
    {Qt::Key_BracketLeft, kOemOpenBracket},
    {Qt::Key_BraceLeft, kOemOpenBracket},
    {Qt::Key_Backslash, kOemBackslash},
    {Qt::Key_Bar, kOemBackslash},
    {Qt::Key_BracketRight, kOemCloseBracket},
    {Qt::Key_BraceRight, kOemCloseBracket},
    {Qt::Key_Apostrophe, kOemQuote},
    {Qt::Key_QuoteDbl, kOemQuote},
    // The digit row with Shift held.
    {Qt::Key_Exclam, '1'},
    {Qt::Key_At, '2'},
    {Qt::Key_NumberSign, '3'},
    {Qt::Key_Dollar, '4'},
    {Qt::Key_Percent, '5'},
    {Qt::Key_AsciiCircum, '6'},
    {Qt::Key_Ampersand, '7'},
    {Qt::Key_Asterisk, '8'},
    {Qt::Key_ParenLeft, '9'},
    {Qt::Key_ParenRight, '0'},
    {Qt::Key_Clear, 12},
}};

// The keypad's keys other than its digits.
constexpr std::array<std::pair<int, int>, 6> kKeypadKeys{{
    {Qt::Key_Asterisk, vk::Multiply},
    {Qt::Key_Plus, vk::Add},
    {Qt::Key_Minus, vk::Subtract},
    {Qt::Key_Period, vk::Decimal},
    {Qt::Key_Comma, vk::Decimal},
    {Qt::Key_Slash, vk::Divide},
}};

}  // namespace

int virtualKeyOf(int qtKey, bool keypad) {
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return 'A' + (qtKey - Qt::Key_A);
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return keypad ? vk::Numpad0 + (qtKey - Qt::Key_0) : '0' + (qtKey - Qt::Key_0);
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return vk::F1 + (qtKey - Qt::Key_F1);
    if (keypad) {
        for (const auto& [key, code] : kKeypadKeys)
            if (key == qtKey) return code;
    }
    for (const auto& [key, code] : kKeys)
        if (key == qtKey) return code;
    return 0;
}

int keyShiftOf(int virtualKey, Qt::KeyboardModifiers modifiers, bool pressed) {
    int shift = (modifiers.testFlag(Qt::ShiftModifier) ? 1 : 0) |
                (modifiers.testFlag(Qt::ControlModifier) ? 2 : 0) | (modifiers.testFlag(Qt::AltModifier) ? 4 : 0);
    const int own = virtualKey == vk::Shift ? 1 : virtualKey == vk::Control ? 2 : virtualKey == vk::Alt ? 4 : 0;
    return pressed ? shift | own : shift & ~own;
}

}  // namespace ovanta::main_window
