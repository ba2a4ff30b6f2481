#include "capture_paste/hook_decision.h"

#include <algorithm>

#include "core/formats/shared_codes.h"
#include "platform/virtual_keys.h"

namespace ovanta::capture_paste {

namespace vk = platform::vk;

namespace {

constexpr int kShiftBit = 1;
constexpr int kCtrlBit = 2;
constexpr int kAltBit = 4;
constexpr int kWinBit = 8;

int modifierBits(const HookKeyEvent& event) {
    return (event.shift ? kShiftBit : 0) | (event.ctrl ? kCtrlBit : 0) | (event.alt ? kAltBit : 0) |
           (event.leftWin ? kWinBit : 0);
}

bool isMouseButton(int virtualKey) {
    return virtualKey == vk::LeftButton || virtualKey == vk::RightButton || virtualKey == vk::MiddleButton;
}

void appendTyped(HookState& state, const HookKeyEvent& event) {
    if (event.foreground != 0 && event.foreground != state.TypingWindow) {
        state.TypedKeys.clear();
        state.TypingWindow = event.foreground;
    }
    if (event.virtualKey == vk::Backspace) {
        if (!state.TypedKeys.isEmpty()) state.TypedKeys.chop(1);
    } else {
        state.TypedKeys += event.keyChar;
    }
    if (state.TypedKeys.size() > kTypedKeysLength) state.TypedKeys = state.TypedKeys.right(kTypedKeysLength);
}

// The modifier combinations a setting is matched with.
std::vector<platform::KeyCombination> withModifiers(int virtualKey, int modifier) {
    auto make = [virtualKey](bool ctrl, bool alt) {
        platform::KeyCombination keys;
        keys.virtualKey = virtualKey;
        keys.ctrl = ctrl;
        keys.alt = alt;
        return keys;
    };
    switch (modifier) {
        case kModifierNone:
            return {make(false, false)};
        case kModifierCtrl:
            return {make(true, false)};
        case kModifierAlt:
            return {make(false, true)};
        case kModifierCtrlAlt:
            return {make(true, true)};
        default:
            return {make(false, false), make(true, false), make(false, true), make(true, true)};
    }
}

}  // namespace

int mainHotKeyVirtualKey(int hotKeyCode) {
    if (hotKeyCode >= 301 && hotKeyCode <= 312) return vk::F1 + hotKeyCode - 301;
    if ((hotKeyCode >= '0' && hotKeyCode <= '9') || (hotKeyCode >= 'A' && hotKeyCode <= 'Z'))
        return hotKeyCode;
    switch (hotKeyCode) {
        case vk::Tab:
        case vk::CapsLock:
        case vk::Escape:
        case 186:
        case 188:
        case 190:
        case 191:
        case 192:
        case 219:
        case 220:
        case 221:
            return hotKeyCode;
        default:
            return 0;
    }
}

bool modifiersMatch(int modifier, bool ctrl, bool alt) {
    switch (modifier) {
        case kModifierNone:
            return !ctrl && !alt;
        case kModifierCtrl:
            return ctrl && !alt;
        case kModifierAlt:
            return alt && !ctrl;
        case kModifierCtrlAlt:
            return ctrl && alt;
        default:
            return true;
    }
}

HookDecision OnHookKey(const HookKeyEvent& typed, HookState& state, const HotKeyTables& tables,
                       const HookConditions& conditions) {
    HookDecision decision;
    HookKeyEvent event = typed;
    const int key = event.virtualKey;

    // A click may move the caret: what was typed before is no longer before it.
    if (isMouseButton(key)) {
        state.TypedKeys.clear();
        return decision;
    }
    if (key == vk::LeftControl || key == vk::LeftAlt || key == vk::LeftShift) return decision;
    // A key is read with the modifiers held at its press: Ctrl or Alt is often let go first.
    if (!event.keyUp) {
        state.HeldKeys.pressed(key, modifierBits(event), false);
    } else if (const std::optional<int> atPress = state.HeldKeys.released(key, false)) {
        event.shift = *atPress & kShiftBit;
        event.ctrl = *atPress & kCtrlBit;
        event.alt = *atPress & kAltBit;
        event.leftWin = *atPress & kWinBit;
    }

    if (key == vk::PrintScreen) {
        state.ScreenshotPending = true;
        decision.printScreen = !event.keyUp;
    }
    if (key == vk::Escape && event.keyUp && (conditions.MouseFormActive || conditions.ColorPickerOpen))
        decision.dialogResult = core::dialog_result::kEscapePressed;

    if (event.shift || event.leftWin) return decision;

    if (conditions.ScriptHookBlock && (key == vk::F1 || key == vk::F1 + 1) && event.keyUp && event.ctrl)
        decision.dialogResult =
            key == vk::F1 ? core::dialog_result::kCtrlF1Pressed : core::dialog_result::kCtrlF2Pressed;

    if (event.keyUp) appendTyped(state, event);

    for (const MacroEntry& macro : tables.MacroTable()) {
        if (macro.Abbreviation.isEmpty() || !state.TypedKeys.endsWith(macro.Abbreviation)) continue;
        decision.clip = ChosenClip{kMacroSheet, macro.Cell, int(macro.Abbreviation.size())};
        state.TypedKeys.clear();
        break;
    }

    const int mainKey = mainHotKeyVirtualKey(conditions.HotKeyCode);
    if (mainKey != 0 && key == mainKey && modifiersMatch(conditions.HotKeyModifier, event.ctrl, event.alt)) {
        decision.swallow = true;
        decision.mainHotKeyReleased = event.keyUp;
        return decision;
    }

    for (const HotKeyClip& hotKey : tables.HotKeyTable()) {
        if (virtualKeyOfHotKey(hotKey.Key) != key) continue;
        if (!modifiersMatch(hotKey.Modifiers, event.ctrl, event.alt)) continue;
        decision.swallow = true;
        if (!event.keyUp) decision.clip = ChosenClip{kHotKeySheet, hotKey.Cell, 0};
        return decision;
    }
    return decision;
}

std::vector<platform::KeyCombination> combinationsToTake(const HotKeyTables& tables, int hotKeyCode,
                                                         int hotKeyModifier) {
    std::vector<platform::KeyCombination> all;
    auto add = [&all](const std::vector<platform::KeyCombination>& more) {
        for (const platform::KeyCombination& keys : more)
            if (std::find(all.begin(), all.end(), keys) == all.end()) all.push_back(keys);
    };
    if (const int mainKey = mainHotKeyVirtualKey(hotKeyCode)) add(withModifiers(mainKey, hotKeyModifier));
    for (const HotKeyClip& hotKey : tables.HotKeyTable())
        if (hotKey.Key != 0) add(withModifiers(virtualKeyOfHotKey(hotKey.Key), hotKey.Modifiers));
    return all;
}

QString combinationName(const platform::KeyCombination& keys) {
    QString name;
    if (keys.ctrl) name += QStringLiteral("Ctrl + ");
    if (keys.alt) name += QStringLiteral("Alt + ");
    if (keys.shift) name += QStringLiteral("Shift + ");
    if (keys.win) name += QStringLiteral("Win + ");
    const int key = keys.virtualKey;
    if (key >= vk::F1 && key < vk::F1 + 24) return name + QStringLiteral("F%1").arg(key - vk::F1 + 1);
    if ((key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z')) return name + QChar(key);
    switch (key) {
        case vk::Tab:
            return name + QStringLiteral("Tab");
        case vk::CapsLock:
            return name + QStringLiteral("Caps Lock");
        case vk::Escape:
            return name + QStringLiteral("Esc");
        case 186:
            return name + QLatin1Char(';');
        case 188:
            return name + QLatin1Char(',');
        case 190:
            return name + QLatin1Char('.');
        case 191:
            return name + QLatin1Char('/');
        case 192:
            return name + QLatin1Char('`');
        case 219:
            return name + QLatin1Char('[');
        case 220:
            return name + QLatin1Char('\\');
        case 221:
            return name + QLatin1Char(']');
        default:
            return name + QStringLiteral("key %1").arg(key);
    }
}

MainHotKeyAction chooseMainHotKeyAction(const MainHotKeyWindows& windows) {
    if (windows.logonOpen && !windows.logonInFront) return MainHotKeyAction::BringLogonForward;
    if (windows.firstOpen != WaitingWindow::None) return MainHotKeyAction::FocusWaitingWindow;
    if (windows.folderBrowserOpen && !windows.folderBrowserInFront)
        return MainHotKeyAction::BringFolderBrowserForward;
    return MainHotKeyAction::ToggleWindows;
}

}  // namespace ovanta::capture_paste
