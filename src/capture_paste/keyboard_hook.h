#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "capture_paste/hook_decision.h"
#include "capture_paste/hot_key_tables.h"
#include "capture_paste/keyboard_hook_control.h"
#include "capture_paste/keystroke_sender.h"
#include "platform/clock.h"
#include "platform/file_system.h"
#include "platform/global_keys.h"
#include "platform/key_injector.h"
#include "platform/window_system.h"

namespace ovanta::core {
struct AppState;
}

namespace ovanta::capture_paste {

// Pastes the clip a hot key or macro chose: ClipActivation::UseClip with its two files,
// into the target window, its text loaded and deciphered first (PasteIntoTarget 1,
// request_code::kLoadClipText).
using HotKeyPasteFunction = std::function<void(const QString& dataFile, const QString& descriptionFile)>;

// What the watcher hands on; each may be left empty.
struct KeyboardHookCallbacks {
    HotKeyPasteFunction paste;
    std::function<void()> mainHotKeyReleased;  // see chooseMainHotKeyAction
    std::function<void()> printScreen;
    std::function<void()> enableClipboardWatcher;  // on again after a paste
    // A message for the user: combinations another program holds.
    std::function<void(const QString& message)> tellUser;

    // Every member by name, for the check that none is left unset.
    template <class Visit>
    void forEach(Visit&& visit) const {
        visit("paste", paste);
        visit("mainHotKeyReleased", mainHotKeyReleased);
        visit("printScreen", printScreen);
        visit("enableClipboardWatcher", enableClipboardWatcher);
        visit("tellUser", tellUser);
    }
};

// Windows of other subsystems that wait for keys the watcher answers.
struct HookWaits {
    bool MouseFormActive = false;
    bool ColorPickerOpen = false;
    bool ScriptHookBlock = false;
};

// The keyboard watcher: the main hot key, hot-key clips, typed macros, Print Screen
// and the answers for waiting windows. Installed, it takes the combinations of the main hot
// key and the hot-key clips from every program and observes what is typed; lifted, it does
// neither. Its own keys (the erase of an abbreviation) are sent while it is lifted.
class KeyboardHook : public KeyboardHookControl {
public:
    // files: the data files, through the file layer.
    KeyboardHook(core::AppState& state, platform::GlobalKeys& keys, platform::KeyInjector& injector,
                 platform::Clock& clock, platform::WindowSystem& windows, platform::FileSystem& files);
    ~KeyboardHook() override;
    KeyboardHook(const KeyboardHook&) = delete;
    KeyboardHook& operator=(const KeyboardHook&) = delete;

    KeyboardHookCallbacks& callbacks() { return callbacks_; }
    HookWaits& waits() { return waits_; }
    HotKeyTables& tables() { return tables_; }
    HookState& hookState() { return hookState_; }

    // On: the grabs and the observation are in place (at least one of them when the other is impossible).
    bool KeyboardHookOn() const override { return on_; }
    void HookKeyboard() override;
    void UnhookKeyboard() override;

    // Installed when something needs it, removed otherwise. A hook that is in place with
    // the combinations it needs is left as it is.
    void RefreshKeyboardHook();
    // Both tables loaded again, then the hook as they need it.
    void RearmHotKeys();
    // The two tables from the two sheets' folders. What was typed so far is forgotten, so
    // a new abbreviation cannot end it.
    void LoadHotKeyTable();
    void LoadMacroKeys(bool viewSwitch);
    QString HotKeyFolder() const;
    QString MacroFolder() const;

    // One key event, as the observation reports it.
    void onTypedKey(const platform::TypedKey& key);

    // Pastes the chosen clip once Shift, Ctrl and Alt are up (or after 3 seconds of waiting for
    // them, so a stuck key cannot block the paste for good).
    void pasteWhenKeysUp();
    bool hotKeyPastePending() const;

    QString HotKeyClipFile;
    QString HotKeyThumbFile;
    int MacroMatchLength = 0;

    static constexpr int kTimerHotKeysMs = 100;
    static constexpr int kModifierPollMs = 20;
    static constexpr int kModifierWaitLimitMs = 3000;

private:
    void handle(const HookKeyEvent& event);
    void onTakenCombination(const platform::KeyCombination& keys);
    bool needed() const;
    std::vector<platform::KeyCombination> wantedCombinations() const;
    bool modifiersHeld() const;
    void reportTaken(const std::vector<platform::KeyCombination>& taken);

    core::AppState& state_;
    platform::GlobalKeys& keys_;
    platform::Clock& clock_;
    platform::WindowSystem& windows_;
    platform::FileSystem& files_;
    KeystrokeSender sender_;

    KeyboardHookCallbacks callbacks_;
    HookWaits waits_;
    HotKeyTables tables_;
    HookState hookState_;

    bool on_ = false;
    bool observing_ = false;
    std::vector<int> grabIds_;
    std::vector<platform::KeyCombination> grabbed_;
    std::vector<platform::KeyCombination> reportedTaken_;

    std::unique_ptr<platform::Timer> timerHotKeys_;
    std::optional<qint64> modifierWaitStart_;
};

}  // namespace ovanta::capture_paste
