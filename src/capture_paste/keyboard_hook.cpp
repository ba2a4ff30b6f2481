/*
 * Watches the keyboard through grabbed combinations and an observation of typed keys, and turns
 * what it sees into pastes and callbacks. Both sources feed handle, which asks OnHookKey for a
 * decision and, for a chosen clip, stores its files and starts a timer. When the timer fires,
 * pasteWhenKeysUp waits for the modifiers to go up, lifts the hook, erases the abbreviation,
 * pastes and installs the hook again. The tables must be loaded before the hook is refreshed,
 * since they determine which combinations are grabbed.
 */
#include "capture_paste/keyboard_hook.h"

#include <QStringList>

#include <algorithm>

#include "core/store/app_state.h"
#include "core/store/clip_store_paths.h"
#include "platform/virtual_keys.h"

namespace ovanta::capture_paste {

namespace vk = platform::vk;

KeyboardHook::KeyboardHook(core::AppState& state, platform::GlobalKeys& keys, platform::KeyInjector& injector,
                           platform::Clock& clock, platform::WindowSystem& windows,
                           platform::FileSystem& files)
    : state_(state),
      keys_(keys),
      clock_(clock),
      windows_(windows),
      files_(files),
      sender_(injector, keys, clock, *this),
      timerHotKeys_(clock.makeTimer(platform::TimerMode::SingleShot, [this] { pasteWhenKeysUp(); })) {}

// The grab and observation callbacks hold this object's address, so they must be gone before it
// is.
KeyboardHook::~KeyboardHook() {
    UnhookKeyboard();
}

QString KeyboardHook::HotKeyFolder() const {
    return core::joinPath(state_.ClipDataFolder, QStringLiteral("Group%1").arg(kHotKeySheet));
}

QString KeyboardHook::MacroFolder() const {
    return core::joinPath(state_.ClipDataFolder, QStringLiteral("Group%1").arg(kMacroSheet));
}

std::vector<platform::KeyCombination> KeyboardHook::wantedCombinations() const {
    const core::SettingsRecord& settings = state_.Settings.Record;
    return combinationsToTake(tables_, settings.HotKeyCode, settings.HotKeyModifier);
}

// Partial success counts as on: one grab or the observation is enough. If neither works, on_ stays
// false and a later call tries again. A grab that fails for a reason other than TakenElsewhere is
// not reported.
void KeyboardHook::HookKeyboard() {
    if (on_) return;
    std::vector<platform::KeyCombination> taken;
    for (const platform::KeyCombination& keys : wantedCombinations()) {
        // The combination is captured by copy, since the list it comes from is gone when the key
        // is pressed.
        const platform::GrabResult grab = keys_.grab(keys, [this, keys] { onTakenCombination(keys); });
        if (grab.ok()) {
            grabIds_.push_back(grab.value);
            grabbed_.push_back(keys);
        } else if (grab.error == platform::GrabError::TakenElsewhere) {
            taken.push_back(keys);
        }
    }
    observing_ = keys_.observeTyping([this](const platform::TypedKey& key) { onTypedKey(key); });
    on_ = observing_ || !grabIds_.empty();
    reportTaken(taken);
}

void KeyboardHook::UnhookKeyboard() {
    for (const int id : grabIds_) keys_.release(id);
    grabIds_.clear();
    grabbed_.clear();
    if (observing_) keys_.observeTyping({});
    observing_ = false;
    on_ = false;
}

// Tells the user once about each combination that another program holds; a combination
// that becomes free again may be reported again when it is lost later.
void KeyboardHook::reportTaken(const std::vector<platform::KeyCombination>& taken) {
    QStringList names;
    for (const platform::KeyCombination& keys : taken)
        if (std::find(reportedTaken_.begin(), reportedTaken_.end(), keys) == reportedTaken_.end())
            names << combinationName(keys);
    // Remembered even when nobody can be told. The hook is installed again after each hot-key
    // paste, and without this list the same message would come back every time.
    reportedTaken_ = taken;
    if (names.isEmpty() || !callbacks_.tellUser) return;
    callbacks_.tellUser(QStringLiteral("Another program is using %1, so %2 cannot take %3 as a hot key.")
                            .arg(names.join(QStringLiteral(", ")), state_.ProgramTitle,
                                 names.size() == 1 ? QStringLiteral("it") : QStringLiteral("them")));
}

bool KeyboardHook::needed() const {
    const int autoSave = state_.Settings.Record.AutoSavePictures;
    return mainHotKeyVirtualKey(state_.Settings.Record.HotKeyCode) != 0 || !tables_.empty() ||
           autoSave == 1 || autoSave == 3 || autoSave == 4;
}

// While a mouse form or a script block is active the hook stays as it is, even if it is no longer
// needed; changes wait for a later refresh.
void KeyboardHook::RefreshKeyboardHook() {
    if (waits_.MouseFormActive || waits_.ScriptHookBlock) return;
    if (!needed()) {
        UnhookKeyboard();
        return;
    }
    // X keeps grabs and the observation for as long as the program lives: unlike a hook
    // that the system may drop, nothing needs renewing while nothing changed.
    if (on_ && grabbed_ == wantedCombinations()) return;
    UnhookKeyboard();
    HookKeyboard();
}

void KeyboardHook::LoadHotKeyTable() {
    tables_.LoadHotKeyTable(files_, HotKeyFolder(), state_.Settings.Record.CurrentView);
    hookState_.TypedKeys.clear();
}

void KeyboardHook::LoadMacroKeys(bool viewSwitch) {
    tables_.LoadMacroKeys(files_, MacroFolder(), viewSwitch, state_.Settings.Record.CurrentView);
    hookState_.TypedKeys.clear();
}

// The tables come first, because the refresh reads them to decide whether the hook is needed and
// what to grab.
void KeyboardHook::RearmHotKeys() {
    LoadHotKeyTable();
    LoadMacroKeys(false);
    RefreshKeyboardHook();
}

void KeyboardHook::onTypedKey(const platform::TypedKey& key) {
    HookKeyEvent event;
    event.virtualKey = key.virtualKey;
    event.keyUp = !key.pressed;
    // Three cases stay apart: a dead key gives an empty string, a key without text gives one null
    // character, and other keys give their text.
    event.keyChar = key.deadKey ? QString() : key.text.isEmpty() ? QString(QChar(0)) : key.text;
    event.shift = key.shift;
    event.ctrl = key.ctrl;
    event.alt = key.alt;
    event.leftWin = key.leftWin;
    // Only a typed character needs to know where it went.
    if (event.keyUp && !tables_.MacroTable().empty()) event.foreground = windows_.foregroundWindow();
    handle(event);
}

// Without the observation only the taken combinations are seen: each press stands for the
// key going down and up.
void KeyboardHook::onTakenCombination(const platform::KeyCombination& keys) {
    // While typing is observed, onTypedKey handles the key events, and handling the grab as well
    // would count one press twice.
    if (observing_) return;
    HookKeyEvent event;
    event.virtualKey = keys.virtualKey;
    event.keyChar = QString(QChar(0));
    event.ctrl = keys.ctrl;
    event.alt = keys.alt;
    handle(event);
    event.keyUp = true;
    handle(event);
}

// Shared end of both key sources. Settings and waits are read anew for each event, so a change
// applies from the next key on.
void KeyboardHook::handle(const HookKeyEvent& event) {
    HookConditions conditions;
    conditions.HotKeyCode = state_.Settings.Record.HotKeyCode;
    conditions.HotKeyModifier = state_.Settings.Record.HotKeyModifier;
    conditions.MouseFormActive = waits_.MouseFormActive;
    conditions.ColorPickerOpen = waits_.ColorPickerOpen;
    conditions.ScriptHookBlock = waits_.ScriptHookBlock;
    const HookDecision decision = OnHookKey(event, hookState_, tables_, conditions);
    // The capture reads and clears the mark.
    if (hookState_.ScreenshotPending) {
        state_.ScreenshotPending = true;
        hookState_.ScreenshotPending = false;
    }

    if (decision.dialogResult) state_.DialogResult = *decision.dialogResult;
    if (decision.clip) {
        const QString folder = decision.clip->Sheet == kMacroSheet ? MacroFolder() : HotKeyFolder();
        const core::ClipFileSet files = core::cellFiles(folder, decision.clip->Cell);
        HotKeyClipFile = files.data;
        HotKeyThumbFile = files.description;
        MacroMatchLength = decision.clip->MacroMatchLength;
        // A new choice replaces one still waiting and gets the full modifier wait for itself. The
        // paste is left to the timer because this code runs inside a grab or observation callback,
        // which the paste takes down.
        modifierWaitStart_.reset();
        timerHotKeys_->start(kTimerHotKeysMs);
    }
    if (decision.printScreen && callbacks_.printScreen) callbacks_.printScreen();
    if (decision.mainHotKeyReleased && callbacks_.mainHotKeyReleased) callbacks_.mainHotKeyReleased();
}

// The Windows key is not looked at, so holding it does not delay a paste.
bool KeyboardHook::modifiersHeld() const {
    return keys_.isKeyHeld(vk::Shift) || keys_.isKeyHeld(vk::Control) || keys_.isKeyHeld(vk::Alt);
}

bool KeyboardHook::hotKeyPastePending() const {
    return timerHotKeys_->isActive();
}

void KeyboardHook::pasteWhenKeysUp() {
    // Stops a pending run when this is called directly, so the clip is not pasted a second time.
    timerHotKeys_->stop();
    if (modifiersHeld()) {
        if (!modifierWaitStart_) modifierWaitStart_ = clock_.monotonicMs();
        // The limit counts from the first check that found a key held. If that is at 100 ms, the
        // timer polls every 20 ms, and from 3100 ms on the paste goes ahead with the key still
        // down.
        if (clock_.monotonicMs() - *modifierWaitStart_ < kModifierWaitLimitMs) {
            timerHotKeys_->start(kModifierPollMs);
            return;
        }
    }
    modifierWaitStart_.reset();

    // Lifted so that the erasing and pasting keys do not come back as typed input or hot keys.
    UnhookKeyboard();
    // A match length of 4 sends "{BS}" four times. This must precede the paste, or it would erase
    // the end of the pasted text instead of the abbreviation.
    if (MacroMatchLength > 0) sender_.SendKeystrokes(QStringLiteral("{BS}").repeated(MacroMatchLength), true);
    if (callbacks_.paste) callbacks_.paste(HotKeyClipFile, HotKeyThumbFile);
    // Installs the hook without asking needed(); a later refresh removes it if nothing uses it.
    HookKeyboard();
    if (callbacks_.enableClipboardWatcher) callbacks_.enableClipboardWatcher();
}

}  // namespace ovanta::capture_paste
