#pragma once

#include <QString>

#include <optional>
#include <vector>

#include "capture_paste/hot_key_tables.h"
#include "core/look/key_chords.h"
#include "platform/global_keys.h"
#include "platform/window_system.h"

namespace ovanta::capture_paste {

// What the keyboard watcher makes of each key the user presses or releases anywhere. It
// only decides: the work that follows runs later, on timers.

inline constexpr int kTypedKeysLength = 20;

// One key event. A press of a mouse button comes as its virtual key (1, 2 or 4), down.
struct HookKeyEvent {
    int virtualKey = 0;
    bool keyUp = false;
    // KeyChar: the character the key gives without Shift; QChar(0) when it gives none, ""
    // for a dead key.
    QString keyChar;
    // Held when the event happened (the key itself aside).
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
    bool leftWin = false;
    // The window in front; 0 when not known.
    platform::WindowId foreground = 0;
};

// The settings and waiting windows that change what a key means.
struct HookConditions {
    int HotKeyCode = 0;            // SettingsRecord.HotKeyCode
    int HotKeyModifier = 0;        // SettingsRecord.HotKeyModifier
    bool MouseFormActive = false;  // the script's mouse recorder waits for Esc
    bool ColorPickerOpen = false;  // the colour picker waits for Esc
    bool ScriptHookBlock = false;  // a script message waits for Ctrl+F1 or Ctrl+F2
};

// What the watcher keeps between events.
struct HookState {
    QString TypedKeys;  // the last 20 characters typed, for the macros; never stored anywhere
    bool ScreenshotPending = false;
    platform::WindowId TypingWindow = 0;  // where TypedKeys were typed
    core::KeyChords HeldKeys;             // the modifiers of each key held, as at its press
};

// The clip a hot key or a macro chose.
struct ChosenClip {
    int Sheet = kHotKeySheet;  // kHotKeySheet or kMacroSheet
    int Cell = 0;
    int MacroMatchLength = 0;  // typed characters to erase first

    bool operator==(const ChosenClip&) const = default;
};

struct HookDecision {
    // The key must not reach the program in front (see combinationsToTake).
    bool swallow = false;
    // Paste this clip once the keys are let go (KeyboardHook::pasteWhenKeysUp).
    std::optional<ChosenClip> clip;
    // The main hot key was released: bring the program's windows forward or away.
    bool mainHotKeyReleased = false;
    std::optional<int> dialogResult;
    // Print Screen went down.
    bool printScreen = false;
};

// What one key event does. Beyond the original: a press of a mouse button or typing in
// another window than before empties TypedKeys, and an abbreviation counts only where
// TypedKeys ends with it, so the erase never reaches text that is not the abbreviation.
HookDecision OnHookKey(const HookKeyEvent& event, HookState& state, const HotKeyTables& tables,
                       const HookConditions& conditions);

// The virtual key of a main hot-key code (SettingsRecord.HotKeyCode); 0 for none.
int mainHotKeyVirtualKey(int hotKeyCode);

// Whether Ctrl and Alt fit a modifier setting: 0 neither, 1 Ctrl alone, 2 Alt alone, 3 both;
// any other value takes whatever is held.
bool modifiersMatch(int modifier, bool ctrl, bool alt);

// Every combination whose key events OnHookKey swallows: the main hot key and the hot-key
// clips, each with the modifiers it is matched with (Shift and the Windows key never).
std::vector<platform::KeyCombination> combinationsToTake(const HotKeyTables& tables, int hotKeyCode,
                                                         int hotKeyModifier);

// "Ctrl + Alt + V": a combination as the user reads it.
QString combinationName(const platform::KeyCombination& keys);

// The program windows that the main hot key serves before the main window.
enum class WaitingWindow { None, MultiCellCopyOptions, JoinOptions, JoinOptions2, MultiCellCopy, Gathering };

struct MainHotKeyWindows {
    bool logonOpen = false;
    bool logonInFront = false;
    WaitingWindow firstOpen = WaitingWindow::None;  // the first open one in the order above
    bool folderBrowserOpen = false;
    bool folderBrowserInFront = false;
};

enum class MainHotKeyAction {
    BringLogonForward,
    FocusWaitingWindow,  // with the exclamation sound
    BringFolderBrowserForward,
    ToggleWindows,  // WindowToggle::toggleWindows
};

// What the released main hot key does (the last step of OnHookKey).
MainHotKeyAction chooseMainHotKeyAction(const MainHotKeyWindows& windows);

}  // namespace ovanta::capture_paste
