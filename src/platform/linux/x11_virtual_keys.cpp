#include "platform/linux/x11_virtual_keys.h"

#include <map>

#include "platform/virtual_keys.h"

// X11 last: its macros (None, Status, Bool) must not reach our own headers.
#include <X11/keysym.h>

namespace ovanta::platform {

namespace {

constexpr unsigned char kLetterPositions[26] = {38, 56, 54, 40, 26, 41, 42, 43, 31, 44, 45, 46, 58,
                                                57, 32, 33, 24, 27, 39, 28, 30, 55, 25, 53, 29, 52};
constexpr unsigned char kDigitPositions[10] = {19, 10, 11, 12, 13, 14, 15, 16, 17, 18};

// Keysyms whose virtual key is not the one keysymOfVirtualKey gives them back from.
int extraVirtualKeyOfKeysym(unsigned long keysym) {
    switch (keysym) {
        case XK_Meta_L:
            return vk::LeftAlt;
        case XK_Meta_R:
        case XK_ISO_Level3_Shift:
            return vk::RightAlt;
        case XK_ISO_Left_Tab:
            return vk::Tab;
        case XK_KP_Enter:
            return vk::Enter;
        case XK_KP_Home:
            return vk::Home;
        case XK_KP_Left:
            return vk::Left;
        case XK_KP_Up:
            return vk::Up;
        case XK_KP_Right:
            return vk::Right;
        case XK_KP_Down:
            return vk::Down;
        case XK_KP_Prior:
            return vk::PageUp;
        case XK_KP_Next:
            return vk::PageDown;
        case XK_KP_End:
            return vk::End;
        case XK_KP_Insert:
            return vk::Insert;
        case XK_KP_Delete:
            return vk::Delete;
        case XK_KP_Begin:
            return 12;  // the Clear key
        case XK_Sys_Req:
            return vk::PrintScreen;
        default:
            return 0;
    }
}

}  // namespace

unsigned long keysymOfVirtualKey(int virtualKey) {
    if (virtualKey >= 'A' && virtualKey <= 'Z') return XK_a + (virtualKey - 'A');
    if (virtualKey >= '0' && virtualKey <= '9') return XK_0 + (virtualKey - '0');
    if (virtualKey >= vk::Numpad0 && virtualKey <= vk::Numpad0 + 9)
        return XK_KP_0 + (virtualKey - vk::Numpad0);
    if (virtualKey >= vk::F1 && virtualKey < vk::F1 + 24) return XK_F1 + (virtualKey - vk::F1);
    switch (virtualKey) {
        case vk::Cancel:
            return XK_Break;
        case vk::Backspace:
            return XK_BackSpace;
        case vk::Tab:
            return XK_Tab;
        case 12:
            return XK_Clear;
        case vk::Enter:
            return XK_Return;
        case vk::Shift:
            return XK_Shift_L;
        case vk::Control:
            return XK_Control_L;
        case vk::Alt:
            return XK_Alt_L;
        case vk::Pause:
            return XK_Pause;
        case vk::CapsLock:
            return XK_Caps_Lock;
        case vk::Escape:
            return XK_Escape;
        case vk::Space:
            return XK_space;
        case vk::PageUp:
            return XK_Prior;
        case vk::PageDown:
            return XK_Next;
        case vk::End:
            return XK_End;
        case vk::Home:
            return XK_Home;
        case vk::Left:
            return XK_Left;
        case vk::Up:
            return XK_Up;
        case vk::Right:
            return XK_Right;
        case vk::Down:
            return XK_Down;
        case 41:
            return XK_Select;
        case 43:
            return XK_Execute;
        case vk::PrintScreen:
            return XK_Print;
        case vk::Insert:
            return XK_Insert;
        case vk::Delete:
            return XK_Delete;
        case vk::Help:
            return XK_Help;
        case vk::LeftWin:
            return XK_Super_L;
        case vk::RightWin:
            return XK_Super_R;
        case vk::Apps:
            return XK_Menu;
        case vk::Multiply:
            return XK_KP_Multiply;
        case vk::Add:
            return XK_KP_Add;
        case vk::Separator:
            return XK_KP_Separator;
        case vk::Subtract:
            return XK_KP_Subtract;
        case vk::Decimal:
            return XK_KP_Decimal;
        case vk::Divide:
            return XK_KP_Divide;
        case vk::NumLock:
            return XK_Num_Lock;
        case vk::ScrollLock:
            return XK_Scroll_Lock;
        case vk::LeftShift:
            return XK_Shift_L;
        case vk::RightShift:
            return XK_Shift_R;
        case vk::LeftControl:
            return XK_Control_L;
        case vk::RightControl:
            return XK_Control_R;
        case vk::LeftAlt:
            return XK_Alt_L;
        case vk::RightAlt:
            return XK_Alt_R;
        // The punctuation keys as a US keyboard labels them.
        case 186:
            return XK_semicolon;
        case 187:
            return XK_equal;
        case 188:
            return XK_comma;
        case 189:
            return XK_minus;
        case 190:
            return XK_period;
        case 191:
            return XK_slash;
        case 192:
            return XK_grave;
        case 219:
            return XK_bracketleft;
        case 220:
            return XK_backslash;
        case 221:
            return XK_bracketright;
        case 222:
            return XK_apostrophe;
        case 226:
            return XK_less;
        default:
            return 0;  // no such key here (the old Print key 42, among others)
    }
}

unsigned char positionOfVirtualKey(int virtualKey) {
    if (virtualKey >= 'A' && virtualKey <= 'Z') return kLetterPositions[virtualKey - 'A'];
    if (virtualKey >= '0' && virtualKey <= '9') return kDigitPositions[virtualKey - '0'];
    return 0;
}

int virtualKeyOfKeysym(unsigned long keysym) {
    if (keysym >= XK_a && keysym <= XK_z) return int('A' + (keysym - XK_a));
    if (keysym >= XK_A && keysym <= XK_Z) return int('A' + (keysym - XK_A));
    if (const int extra = extraVirtualKeyOfKeysym(keysym)) return extra;
    static const std::map<unsigned long, int> byKeysym = [] {
        std::map<unsigned long, int> table;
        // Later keys win: the left and right modifiers (160..165) over the generic ones.
        for (int virtualKey = 1; virtualKey < 256; ++virtualKey)
            if (const unsigned long sym = keysymOfVirtualKey(virtualKey)) table[sym] = virtualKey;
        return table;
    }();
    const auto found = byKeysym.find(keysym);
    return found == byKeysym.end() ? 0 : found->second;
}

int virtualKeyOfPosition(unsigned char keycode) {
    for (int i = 0; i < 26; ++i)
        if (kLetterPositions[i] == keycode) return 'A' + i;
    for (int i = 0; i < 10; ++i)
        if (kDigitPositions[i] == keycode) return '0' + i;
    return 0;
}

}  // namespace ovanta::platform
