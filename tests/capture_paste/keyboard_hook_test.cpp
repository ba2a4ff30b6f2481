#include <gtest/gtest.h>

#include "support/qt_printers.h"

#include "capture_paste/keyboard_hook.h"
#include "core/formats/record_writer.h"
#include "core/store/app_state.h"
#include "doubles/fake_platform.h"
#include "platform/virtual_keys.h"

namespace {

using namespace ovanta;
using namespace ovanta::capture_paste;
namespace vk = platform::vk;
using ovanta::testing::FakeKeyInjector;
using platform::KeyCombination;
using platform::TypedKey;

constexpr char kClipData[] = "/data/Clip_Data/";

QByteArray macroRecord(const QString& abbreviation, qint16 cell, qint16 label) {
    core::RecordWriter writer;
    writer.writeAnsi(abbreviation, 20);
    writer.writeInteger(cell);
    writer.writeInteger(label);
    return writer.data();
}

class KeyboardHookFixture : public ::testing::Test {
protected:
    KeyboardHookFixture() {
        state.ClipDataFolder = kClipData;
        state.Settings.Record.HotKeyCode = 'V';
        state.Settings.Record.HotKeyModifier = kModifierCtrlAlt;
        fake.files.addFile("/data/Clip_Data/Group20/Group.363", "q clip");
        fake.files.addFile("/data/Clip_Data/Group20/Thumb.363");
        fake.files.addFile("/data/Clip_Data/Group21/Macros.dat", macroRecord("teh", 140, 3));
        hook.callbacks().paste = [this](const QString& data, const QString& description) {
            pasted << data + " | " + description;
            hookOnDuringPaste = hook.KeyboardHookOn();
            sentBeforePaste = fake.keyInjector.sent();
        };
        hook.callbacks().enableClipboardWatcher = [this] { ++watcherEnabled; };
        hook.callbacks().tellUser = [this](const QString& message) { told << message; };
    }

    // The user presses (or lets go of) a key in another program.
    void userKey(int virtualKey, bool pressed, const QString& text = {}) {
        TypedKey key;
        key.virtualKey = virtualKey;
        key.pressed = pressed;
        key.text = text;
        key.shift = held.contains(vk::LeftShift);
        key.ctrl = held.contains(vk::LeftControl);
        key.alt = held.contains(vk::LeftAlt);
        fake.globalKeys.type(key);
        if (pressed)
            held.insert(virtualKey);
        else
            held.remove(virtualKey);
        // The generic modifier keys read as held with either side.
        fake.globalKeys.setKeyHeld(vk::Control, held.contains(vk::LeftControl));
        fake.globalKeys.setKeyHeld(vk::Alt, held.contains(vk::LeftAlt));
        fake.globalKeys.setKeyHeld(vk::Shift, held.contains(vk::LeftShift));
    }
    void userTypes(const QString& text) {
        for (const QChar c : text) {
            userKey(c.toUpper().unicode(), true, QString(c));
            userKey(c.toUpper().unicode(), false, QString(c));
        }
    }

    ovanta::testing::FakePlatform fake;
    core::AppState state;
    KeyboardHook hook{state, fake.globalKeys, fake.keyInjector, fake.clock, fake.windows, fake.files};
    QSet<int> held;
    QStringList pasted;
    bool hookOnDuringPaste = true;
    QList<FakeKeyInjector::Input> sentBeforePaste;
    int watcherEnabled = 0;
    QStringList told;
};

TEST_F(KeyboardHookFixture, RearmLoadsTheTablesAndTakesTheirCombinations) {
    hook.RearmHotKeys();
    EXPECT_TRUE(hook.KeyboardHookOn());
    EXPECT_TRUE(fake.globalKeys.isObserving());
    const QList<KeyCombination> expected{{'V', true, true}, {'Q', true, true}};
    EXPECT_EQ(fake.globalKeys.grabbed(), expected);
    EXPECT_EQ(hook.tables().MacroTable().size(), 1u);

    // The hot-key view shows the clips instead of acting on them.
    state.Settings.Record.CurrentView = kHotKeyView;
    hook.RearmHotKeys();
    EXPECT_EQ(fake.globalKeys.grabbed(), (QList<KeyCombination>{KeyCombination{'V', true, true}}));
}

TEST_F(KeyboardHookFixture, HotKeyClipPastesOnceTheModifiersAreLetGo) {
    hook.RearmHotKeys();
    userKey(vk::LeftControl, true);
    userKey(vk::LeftAlt, true);
    userKey('Q', true, "q");
    userKey('Q', false, "q");
    EXPECT_TRUE(hook.hotKeyPastePending());
    fake.clock.advance(500);
    EXPECT_TRUE(pasted.isEmpty()) << "pasted while Ctrl and Alt are held";
    userKey(vk::LeftAlt, false);
    userKey(vk::LeftControl, false);
    fake.clock.advance(KeyboardHook::kModifierPollMs);
    EXPECT_EQ(pasted, QStringList{"/data/Clip_Data/Group20/Group.363 | /data/Clip_Data/Group20/Thumb.363"});
    EXPECT_FALSE(hookOnDuringPaste);
    EXPECT_TRUE(sentBeforePaste.isEmpty());  // nothing typed to erase
    EXPECT_TRUE(hook.KeyboardHookOn());
    EXPECT_EQ(watcherEnabled, 1);
    // No busy wait: only timers ran, the clock was never held.
    EXPECT_TRUE(fake.clock.sleeps().isEmpty());
}

TEST_F(KeyboardHookFixture, StuckModifierDelaysThePasteByThreeSecondsAtMost) {
    hook.RearmHotKeys();
    userKey(vk::LeftControl, true);
    userKey(vk::LeftAlt, true);
    userKey('Q', true, "q");
    fake.clock.advance(KeyboardHook::kTimerHotKeysMs + KeyboardHook::kModifierWaitLimitMs - 100);
    EXPECT_TRUE(pasted.isEmpty());
    fake.clock.advance(200);
    EXPECT_EQ(pasted.size(), 1);
}

TEST_F(KeyboardHookFixture, MacroErasesTheAbbreviationThenPastes) {
    hook.RearmHotKeys();
    userTypes("teh");
    fake.clock.advance(KeyboardHook::kTimerHotKeysMs);
    ASSERT_EQ(pasted, QStringList{"/data/Clip_Data/Group21/Group.140 | /data/Clip_Data/Group21/Thumb.140"});
    int backspaces = 0;
    for (const FakeKeyInjector::Input& input : sentBeforePaste)
        if (input.kind == FakeKeyInjector::Kind::KeyDown && input.virtualKey == vk::Backspace) ++backspaces;
    EXPECT_EQ(backspaces, 3);
    EXPECT_TRUE(hook.KeyboardHookOn());
}

TEST_F(KeyboardHookFixture, MainHotKeyAndPrintScreenGoToTheirCallbacks) {
    int released = 0, screenshots = 0;
    hook.callbacks().mainHotKeyReleased = [&] { ++released; };
    hook.callbacks().printScreen = [&] { ++screenshots; };
    hook.RearmHotKeys();
    userKey(vk::LeftControl, true);
    userKey(vk::LeftAlt, true);
    userKey('V', true, "v");
    EXPECT_EQ(released, 0);
    userKey('V', false, "v");
    EXPECT_EQ(released, 1);
    userKey(vk::LeftAlt, false);
    userKey(vk::LeftControl, false);
    userKey(vk::PrintScreen, true);
    userKey(vk::PrintScreen, false);
    EXPECT_EQ(screenshots, 1);
    EXPECT_TRUE(state.ScreenshotPending);
}

TEST_F(KeyboardHookFixture, AnswersGoToDialogResult) {
    hook.RearmHotKeys();
    hook.waits().ColorPickerOpen = true;
    userKey(vk::Escape, true);
    userKey(vk::Escape, false);
    EXPECT_EQ(state.DialogResult, core::dialog_result::kEscapePressed);
}

TEST_F(KeyboardHookFixture, CombinationHeldElsewhereIsReportedOnce) {
    fake.globalKeys.takenElsewhere({'Q', true, true});
    hook.RearmHotKeys();
    EXPECT_TRUE(hook.KeyboardHookOn());
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].contains("Ctrl + Alt + Q")) << told[0].toStdString();
    EXPECT_FALSE(told[0].contains("Ctrl + Alt + V")) << told[0].toStdString();

    // The hook is put back around every paste and renewed by the watcher: no second message.
    hook.UnhookKeyboard();
    hook.HookKeyboard();
    hook.RefreshKeyboardHook();
    EXPECT_EQ(told.size(), 1);
}

TEST_F(KeyboardHookFixture, RefreshInstallsOnlyWhatIsNeeded) {
    state.Settings.Record.HotKeyCode = 0;
    fake.files.removeFile("/data/Clip_Data/Group20/Group.363");
    fake.files.removeFile("/data/Clip_Data/Group21/Macros.dat");
    hook.RearmHotKeys();
    EXPECT_FALSE(hook.KeyboardHookOn());
    EXPECT_FALSE(fake.globalKeys.isObserving());

    // Screenshots to save: Print Screen must be seen, nothing is taken.
    for (const int autoSave : {1, 3, 4}) {
        state.Settings.Record.AutoSavePictures = autoSave;
        hook.RefreshKeyboardHook();
        EXPECT_TRUE(hook.KeyboardHookOn()) << autoSave;
        EXPECT_TRUE(fake.globalKeys.isObserving()) << autoSave;
        EXPECT_TRUE(fake.globalKeys.grabbed().isEmpty());
    }
    state.Settings.Record.AutoSavePictures = 2;
    hook.RefreshKeyboardHook();
    EXPECT_FALSE(hook.KeyboardHookOn());

    // A new main hot key is taken at the next refresh.
    state.Settings.Record.HotKeyCode = 305;
    state.Settings.Record.HotKeyModifier = 0;
    hook.RefreshKeyboardHook();
    EXPECT_EQ(fake.globalKeys.grabbed(), (QList<KeyCombination>{KeyCombination{vk::F1 + 4}}));

    // Left alone while the script's mouse recorder waits.
    hook.waits().MouseFormActive = true;
    state.Settings.Record.HotKeyCode = 0;
    hook.RefreshKeyboardHook();
    EXPECT_TRUE(hook.KeyboardHookOn());
}

TEST_F(KeyboardHookFixture, WithoutObservationTheTakenCombinationsStillWork) {
    fake.globalKeys.setObservable(false);
    hook.RearmHotKeys();
    EXPECT_TRUE(hook.KeyboardHookOn());
    EXPECT_TRUE(fake.globalKeys.press({'Q', true, true}));
    fake.clock.advance(KeyboardHook::kTimerHotKeysMs);
    EXPECT_EQ(pasted.size(), 1);
}

TEST_F(KeyboardHookFixture, TableReloadForgetsWhatWasTyped) {
    hook.RearmHotKeys();
    userTypes("te");
    hook.LoadMacroKeys(false);
    userTypes("h");
    fake.clock.advance(1000);
    EXPECT_TRUE(pasted.isEmpty());
}

}  // namespace
