#include <gtest/gtest.h>

#include "support/qt_printers.h"

#include "capture_paste/key_clips.h"
#include "capture_paste/keystroke_sender.h"
#include "capture_paste/keystroke_syntax.h"
#include "doubles/fake_platform.h"
#include "doubles/recording_script_port.h"
#include "platform/virtual_keys.h"
#include "support/described_keys.h"
#include "support/late_focus.h"

namespace {

using namespace ovanta::capture_paste;
namespace vk = ovanta::platform::vk;
namespace dialog_result = ovanta::core::dialog_result;
using ovanta::testing::FakeKeyInjector;
using ovanta::testing::FakePlatform;
using ovanta::testing::FakeWindowSystem;
using Input = FakeKeyInjector::Input;

std::string describe(const QList<Input>& sent) {
    return ovanta::testing::describeKeys(sent);
}

// The keyboard watcher, noting how much input had been sent when it went off and on.
class RecordingHook : public KeyboardHookControl {
public:
    RecordingHook(const FakeKeyInjector& keys, const ovanta::testing::FakeClock& clock)
        : keys_(keys), clock_(clock) {}
    bool on = false;
    std::vector<std::string> log;

    bool KeyboardHookOn() const override { return on; }
    void HookKeyboard() override {
        on = true;
        log.push_back("on after " + std::to_string(keys_.sent().size()) + " inputs, " +
                      std::to_string(clock_.pauses().size()) + " pauses");
    }
    void UnhookKeyboard() override {
        on = false;
        log.push_back("off after " + std::to_string(keys_.sent().size()) + " inputs");
    }

private:
    const FakeKeyInjector& keys_;
    const ovanta::testing::FakeClock& clock_;
};

enum class Via {
    Keys,        // SendKeystrokes
    PasteKeys,   // SendKeystrokes while the paste keystroke is sent: the locks stay
    Clip,        // SendKeyClip
    ScriptType,  // a script's Type line, as the script hands it to SendKeyClip
};

enum Locks { None = 0, Caps = 1, Num = 2, Scroll = 4 };

struct Case {
    const char* input;  // UTF-8
    Via via;
    const char* expected;
    SendResult result = SendResult::Sent;  // Keys and PasteKeys
    int dialogResult = 0;                  // Clip and ScriptType
    int locks = None;                      // on before the send
};

class Keystrokes : public ::testing::Test {
protected:
    static constexpr ovanta::platform::WindowId target = 42;

    void SetUp() override {
        fake.windows.addWindow(
            target, FakeWindowSystem::Window{.title = "Editor", .processId = 100, .processName = "editor"});
        fake.windows.setForeground(target);
        state.TargetWindow = target;
        script.textHelper = [](std::string_view helper, const QString& text) {
            QString result = text;
            if (helper == "StripQuotes" && text.size() >= 2 && text.startsWith(u'"') && text.endsWith(u'"'))
                result = text.mid(1, text.size() - 2);
            if (helper == "RestoreQuotes") result.replace(QChar(2), u'"');
            return result;
        };
    }

    void setLocks(int locks) {
        fake.keyInjector.setLockOn(vk::CapsLock, locks & Caps);
        fake.keyInjector.setLockOn(vk::NumLock, locks & Num);
        fake.keyInjector.setLockOn(vk::ScrollLock, locks & Scroll);
    }
    int locks() {
        return (fake.keyInjector.isLockOn(vk::CapsLock) ? Caps : 0) |
               (fake.keyInjector.isLockOn(vk::NumLock) ? Num : 0) |
               (fake.keyInjector.isLockOn(vk::ScrollLock) ? Scroll : 0);
    }

    FakePlatform fake;
    RecordingHook hook{fake.keyInjector, fake.clock};
    ovanta::testing::RecordingScriptPort script;
    KeystrokeSender sender{fake.keyInjector, fake.globalKeys, fake.clock, hook};
    KeyClipSender clips{sender,     fake.windows, fake.clock,
                        fake.sound, script,       QStringLiteral("/opt/ovanta/pop.wav")};
    ovanta::core::AppState state;

    void resetState() {
        state.PasteBusy = false;
        state.PasteIntoTarget = 1;
        state.DialogResult = 0;
        state.TargetWindow = target;
        state.Settings.Record.SoundOnPaste = 0;
    }
};

TEST_F(Keystrokes, TypesWhatTheTextSays) {
    const Case cases[] = {
        // Modifiers and groups.
        {"^(v)", Via::Keys, "+Ctrl 'v' -Ctrl"},
        {"+{INSERT}", Via::Keys, "+Shift Insert -Shift"},
        {"+(abc)", Via::Keys, "+Shift 'abc' -Shift"},
        {"+abc", Via::Keys, "+Shift 'a' -Shift 'bc'"},
        {"^+{End 5}", Via::Keys, "+Ctrl +Shift End*5 -Shift -Ctrl"},
        {"%{F4}", Via::Keys, "+Alt F4 -Alt"},
        {"#r", Via::Keys, "+Win 'r' -Win"},
        {"++a", Via::Keys, "+Shift +Shift 'a' -Shift -Shift"},
        {"+", Via::Keys, "Shift"},
        {"(a)b)c", Via::Keys, "'abc'"},
        {"~", Via::Keys, "Enter"},
        {"+~a", Via::Keys, "+Shift Enter -Shift 'a'"},
        {"+(~a)b", Via::Keys, "+Shift Enter 'a' -Shift 'b'"},
        // Braces: names in any case, repeats, literal characters.
        {"{tab}{Enter}{pgdn}{PgUp}", Via::Keys, "Tab Enter PgDn PgUp"},
        {"{TAB 3}", Via::Keys, "Tab*3"},
        {"{TAB 3x}", Via::Keys, "Tab*3"},
        {"{TAB 99999999}", Via::Keys, "Tab*1000"},
        {"{ab 2}", Via::Keys, "'abab'"},
        {"{}}", Via::Keys, "'}'"},
        {"{{}", Via::Keys, "'{'"},
        {"{+}{^}{%}{#}{(}{)}{~}", Via::Keys, "'+^%#()~'"},
        {"{a}b}", Via::Keys, "'a}b'"},
        {"{}{ 2}", Via::Keys, ""},
        {"{WIN}", Via::Keys, "Win"},
        {"{F16}{F17}", Via::Keys, "F16 'F17'"},
        {"{BS}{BKSP}{BACKSPACE}", Via::Keys, "Bksp*3"},
        {"{PRTSC}{PRTSCR}{BREAK}{DEL}{ESC}", Via::Keys, "Print PrtScr Break Del Esc"},
        // Forms that end the send where they stand; held modifiers still come up.
        {"a{TAB 0}b", Via::Keys, "'a'", SendResult::EndedEarly},
        {"a{TAB x}b", Via::Keys, "'a'", SendResult::EndedEarly},
        {"{TAB -2}", Via::Keys, "", SendResult::EndedEarly},
        {"{TAB }", Via::Keys, "", SendResult::EndedEarly},
        {"+a{TABb", Via::Keys, "+Shift 'a' -Shift", SendResult::EndedEarly},
        {"^{TAB", Via::Keys, "Ctrl", SendResult::EndedEarly},
        // Characters: line ends and tabs are keys; the rest is typed as it is.
        {"a\r\nb\tc\nd", Via::Keys, "'a' Enter 'b' Tab 'c' Enter 'd'"},
        {"Hello ÄŽ€", Via::Keys, "'Hello ÄŽ€'"},
        {"+😀x", Via::Keys, "+Shift '😀' -Shift 'x'"},
        // Lock keys: off while sending, as they were afterwards.
        {"abc", Via::Keys, "CapsLock 'abc' CapsLock", SendResult::Sent, 0, Caps},
        {"x", Via::Keys, "ScrollLock 'x' ScrollLock", SendResult::Sent, 0, Scroll},
        {"x", Via::Keys, "CapsLock NumLock ScrollLock 'x' CapsLock NumLock ScrollLock", SendResult::Sent, 0,
         Caps | Num | Scroll},
        {"a{CAPSLOCK}b", Via::Keys, "'a' CapsLock 'b' CapsLock"},
        {"{CAPSLOCK}", Via::Keys, "CapsLock*2", SendResult::Sent, 0, Caps},
        {"{NUMLOCK}", Via::Keys, "NumLock*2"},
        {"{NUMPAD5}", Via::Keys, "NumLock Num5 NumLock"},
        {"{numpad5}{NUMPAD0}", Via::Keys, "Num5 Num0", SendResult::Sent, 0, Num},
        {"x{NUMPAD5}", Via::Keys, "NumLock 'x' Num5 NumLock", SendResult::Sent, 0, Num},
        {"^(v)", Via::PasteKeys, "+Ctrl 'v' -Ctrl", SendResult::Sent, 0, Caps | Num | Scroll},
        {"{CAPSLOCK}", Via::PasteKeys, "CapsLock*2", SendResult::Sent, 0, Caps},
        {"{numpad1}", Via::PasteKeys, "NumLock Num1 NumLock"},

        // Keystroke clips.
        {"[KEY]Ctrl + Shift + End * 5", Via::Clip, "+Ctrl +Shift End*5 -Shift -Ctrl"},
        {"[KEY]Ctrl + Shift + End * 5", Via::Clip, "CapsLock +Ctrl +Shift End*5 -Shift -Ctrl CapsLock",
         SendResult::Sent, 0, Caps},
        {"[KEY]down * 5", Via::Clip, "Down*5"},
        {"[KEY]tab * 99999", Via::Clip, "Tab*1000"},
        {"[KEY]down * x", Via::Clip, ""},
        {"[KEY]SPACE * 3", Via::Clip, "'   '"},
        {"[KEY]space", Via::Clip, "' '"},
        {"[KEY]Ctrl + Space", Via::Clip, "+Ctrl ' ' -Ctrl"},
        {"[KEY]ctrl + c-", Via::Clip, "+Ctrl 'c' -Ctrl", SendResult::Sent, dialog_result::kNoCapture},
        {"[KEY]Ctrl + X-", Via::Clip, "+Ctrl 'x' -Ctrl", SendResult::Sent, dialog_result::kNoCapture},
        {"[KEY]Ctrl + C", Via::Clip, "+Ctrl 'c' -Ctrl"},
        {"[KEY]Shift + Ctrl + C", Via::Clip, "+Shift +Ctrl 'C' -Ctrl -Shift"},
        {"[KEY]PRTSCR-", Via::Clip, "PrtScr", SendResult::Sent, dialog_result::kNoCapture},
        {"[KEY]PrtScr", Via::Clip, "PrtScr"},
        {"[KEY]Enter", Via::Clip, "Enter"},
        {"[KEY] Enter", Via::Clip, "' Enter'"},
        {"[KEY]  Hello  ", Via::Clip, "'  Hello  '"},
        {"[KEY] a\r\nb ", Via::Clip, "' a' Enter 'b '"},
        {"[KEY]Alt + F4", Via::Clip, "+Alt F4 -Alt"},
        {"[key]Win + r", Via::Clip, "+Win 'r' -Win"},
        {"[KEY]Foo + Tab", Via::Clip, "Tab"},
        {"[KEY]hello world", Via::Clip, "'hello world'"},
        {"[KEY]Ctrl+Shift+Alt+Del", Via::Clip, "+Ctrl +Shift 'Alt+Del' -Shift -Ctrl"},
        {"[KEY]", Via::Clip, ""},
        {"[KEY]+", Via::Clip, ""},

        // A script's Type lines.
        {"Type Shift + Ctrl + p", Via::ScriptType, "+Shift +Ctrl 'p' -Ctrl -Shift"},
        {"Type down * 5", Via::ScriptType, "Down*5"},
        {"Type Alt + e", Via::ScriptType, "+Alt 'e' -Alt"},
        {"Type Shift + End", Via::ScriptType, "+Shift End -Shift"},
        {"Type Hello", Via::ScriptType, "'Hello'"},
        {"Type Enter", Via::ScriptType, "Enter"},
        {"Type \"Hello\"", Via::ScriptType, "'Hello'"},
        {"Type \"Some sample text.\"", Via::ScriptType, "'Some sample text.'"},
        {"Type \"say \x02hi\x02\"", Via::ScriptType, "'say \"hi\"'"},
        {"Type Ctrl + c-", Via::ScriptType, "+Ctrl 'c' -Ctrl", SendResult::Sent, dialog_result::kNoCapture},
    };
    for (const Case& c : cases) {
        const QString input = QString::fromUtf8(c.input);
        SCOPED_TRACE(testing::Message() << "input: " << c.input);
        fake.keyInjector.clear();
        setLocks(c.locks);
        resetState();
        switch (c.via) {
            case Via::Keys:
            case Via::PasteKeys:
                EXPECT_EQ(sender.SendKeystrokes(input, true, c.via == Via::PasteKeys), c.result);
                break;
            case Via::Clip:
                clips.SendKeyClip(input, state);
                break;
            case Via::ScriptType:
                // The script turns "Type ..." into "[Key] ..." and marks the call as its own.
                state.DialogResult = dialog_result::kFromScriptType;
                clips.SendKeyClip(QStringLiteral("[Key]") + input.mid(4), state);
                break;
        }
        EXPECT_EQ(describe(fake.keyInjector.sent()), c.expected);
        EXPECT_EQ(locks(), c.locks) << "the lock keys are as they were";
        if (c.via == Via::Clip || c.via == Via::ScriptType) {
            EXPECT_EQ(state.DialogResult, c.dialogResult);
            EXPECT_FALSE(state.PasteBusy);
        }
    }
}

TEST_F(Keystrokes, LiftsTheKeyboardWatcherWhileSendingAndPutsItBackAfterThePause) {
    hook.on = true;
    sender.SendKeystrokes(QStringLiteral("ab{TAB"), true);
    EXPECT_EQ(hook.log, (std::vector<std::string>{"off after 0 inputs", "on after 2 inputs, 1 pauses"}));
    EXPECT_EQ(fake.clock.pauses(), QList<int>{20});

    hook.log.clear();
    hook.on = false;
    sender.SendKeystrokes(QStringLiteral("a"), false);
    EXPECT_TRUE(hook.log.empty()) << "a watcher that was off stays off";
    EXPECT_EQ(fake.clock.pauses(), QList<int>{20}) << "no pause without wait";
}

// The user presses Esc after the third Tab.
class EscAfterTabs : public FakeKeyInjector {
public:
    explicit EscAfterTabs(ovanta::testing::FakeGlobalKeys& keyboard) : keyboard_(keyboard) {}
    bool keyUp(int virtualKey) override {
        if (virtualKey == vk::Tab && ++tabs_ == 3) keyboard_.setKeyHeld(vk::Escape, true);
        return FakeKeyInjector::keyUp(virtualKey);
    }

private:
    ovanta::testing::FakeGlobalKeys& keyboard_;
    int tabs_ = 0;
};

TEST_F(Keystrokes, EscStopsALongSendAndEverythingIsPutBack) {
    EscAfterTabs keys(fake.globalKeys);
    keys.setLockOn(vk::CapsLock, true);
    KeystrokeSender escSender(keys, fake.globalKeys, fake.clock, hook);
    hook.on = true;
    EXPECT_EQ(escSender.SendKeystrokes(QStringLiteral("+({TAB 1000}abc)"), true), SendResult::StoppedByEsc);
    EXPECT_EQ(describe(keys.sent()), "CapsLock +Shift Tab*3 -Shift CapsLock");
    EXPECT_TRUE(keys.isLockOn(vk::CapsLock));
    EXPECT_TRUE(hook.on);

    keys.clear();
    EXPECT_EQ(escSender.SendKeystrokes(QStringLiteral("Hello"), false), SendResult::StoppedByEsc);
    EXPECT_EQ(describe(keys.sent()), "CapsLock*2") << "Esc still held: nothing typed";
}

TEST_F(Keystrokes, SkipsCharactersThatCannotBeTyped) {
    const QString text = QStringLiteral("a") + QChar(0xD800) + QStringLiteral("b") + QChar(0xDC00) +
                         QChar(1) + QChar(0x7F) + QStringLiteral("c");
    EXPECT_EQ(sender.SendKeystrokes(text, false), SendResult::Sent);
    EXPECT_EQ(describe(fake.keyInjector.sent()), "'abc'");
}

TEST_F(Keystrokes, KeyClipBringsTheTargetForwardAndWaitsThePasteDelay) {
    constexpr ovanta::platform::WindowId other = 7;
    fake.windows.addWindow(other, {});
    fake.windows.setForeground(other);
    state.Settings.PasteDelay = 150;
    clips.SendKeyClip(QStringLiteral("[KEY]Tab"), state);
    EXPECT_EQ(fake.windows.activations(), QList<ovanta::platform::WindowId>{target});
    EXPECT_EQ(fake.clock.pauses(), (QList<int>{150, 20}));
    EXPECT_EQ(describe(fake.keyInjector.sent()), "Tab");
}

TEST_F(Keystrokes, KeyClipWithoutItsTargetSendsOnlyWindowsKeyCombinations) {
    fake.windows.closeWindow(target);
    clips.SendKeyClip(QStringLiteral("[KEY]ctrl + c-"), state);
    EXPECT_EQ(describe(fake.keyInjector.sent()), "");
    EXPECT_FALSE(state.PasteBusy);
    EXPECT_EQ(state.DialogResult, 0) << "no copy was made";

    clips.SendKeyClip(QStringLiteral("[KEY]Win + e"), state);
    EXPECT_EQ(describe(fake.keyInjector.sent()), "+Win 'e' -Win");
    clips.SendKeyClip(QStringLiteral("[KEY]win"), state);
    EXPECT_EQ(describe(fake.keyInjector.sent()), "+Win 'e' -Win Win");
}

TEST_F(Keystrokes, KeyClipWaitsForTheTargetsFocus) {
    struct FocusCase {
        const char* clip;
        int focusAfterMs;  // after the target was brought forward; -1: never
        const char* expected;
    };
    const FocusCase cases[] = {
        {"[KEY]Tab", 120, "Tab"},
        {"[KEY]Tab", -1, ""},
        {"[KEY]Win + e", -1, "+Win 'e' -Win"},
    };
    constexpr ovanta::platform::WindowId other = 7;
    fake.windows.addWindow(other, {});
    state.Settings.PasteDelay = 100;
    for (const FocusCase& c : cases) {
        SCOPED_TRACE(std::string(c.clip) + " focus after " + std::to_string(c.focusAfterMs));
        fake.windows.setForeground(other);
        fake.keyInjector.clear();
        const qint64 start = fake.clock.monotonicMs();
        ovanta::testing::LateFocus manager(fake.windows, fake.clock, target, c.focusAfterMs,
                                           [this] { return fake.keyInjector.sent().size(); });
        resetState();
        clips.SendKeyClip(QString::fromUtf8(c.clip), state);
        EXPECT_EQ(describe(fake.keyInjector.sent()), c.expected);
        if (c.focusAfterMs >= 0) EXPECT_EQ(manager.keysBeforeFocus(), 0) << "no key before the focus";
        EXPECT_LE(fake.clock.monotonicMs() - start, 2 * state.Settings.PasteDelay + 50) << "bounded";
    }
}

TEST_F(Keystrokes, KeyClipIsDroppedWhileAPasteRuns) {
    state.PasteBusy = true;
    clips.SendKeyClip(QStringLiteral("[KEY]Tab"), state);
    EXPECT_TRUE(fake.keyInjector.sent().isEmpty());
    EXPECT_TRUE(state.PasteBusy) << "the running paste keeps its flag";
}

TEST_F(Keystrokes, PasteSoundOnlyForTypedText) {
    struct SoundCase {
        const char* clip;
        bool soundOnPaste;
        bool pasteIntoTarget;
        bool heard;
    };
    const SoundCase cases[] = {
        {"[KEY]Hello", true, true, true},     {"[KEY] Hello", true, true, true},
        {"[KEY]down * 5", true, true, false}, {"[KEY]Alt + F4", true, true, false},
        {"[KEY]ctrl + c", true, true, false}, {"[KEY]F12", true, true, false},
        {"[KEY]Hello", false, true, false},   {"[KEY]Hello", true, false, false},
    };
    for (const SoundCase& c : cases) {
        SCOPED_TRACE(c.clip);
        fake.sound.clear();
        resetState();
        state.PasteIntoTarget = c.pasteIntoTarget ? 1 : 0;
        state.Settings.Record.SoundOnPaste = c.soundOnPaste ? -1 : 0;
        clips.SendKeyClip(QString::fromUtf8(c.clip), state);
        EXPECT_EQ(fake.sound.played(), c.heard ? QStringList{"/opt/ovanta/pop.wav"} : QStringList{});
    }
}

TEST(KeystrokeSyntax, IsTypingKeys) {
    struct TypingCase {
        const char* keys;
        bool typing;
    };
    const TypingCase cases[] = {
        {"Hello", true},     {"{a}", false},      {"^{c}", false},  {"%{F4}", false},
        {"{DOWN 5}", false}, {"{f9}", false},     {"{F13}", false}, {"{PgDn}", false},
        {"abcd", true},      {"x{Enter}", false}, {"#{r}", false},  {"{INSERT}x", true},
    };
    for (const TypingCase& c : cases) EXPECT_EQ(IsTypingKeys(QString::fromUtf8(c.keys)), c.typing) << c.keys;
}

TEST(KeystrokeSyntax, KeyCodeOfName) {
    EXPECT_EQ(KeyCodeOfName("pgdn"), 34);
    EXPECT_EQ(KeyCodeOfName("PRTSC"), 42);
    EXPECT_EQ(KeyCodeOfName("PRTSCR"), 44);
    EXPECT_EQ(KeyCodeOfName("F16"), 127);
    EXPECT_EQ(KeyCodeOfName("F17"), 0);
    EXPECT_EQ(KeyCodeOfName("Numpad9"), 105);
    EXPECT_EQ(KeyCodeOfName("SHIFT"), 0);
    EXPECT_EQ(KeyCodeOfName(""), 0);
}

TEST(KeystrokeSyntax, RepeatsStayCompactWhateverTheCount) {
    const KeystrokeScript script = parseKeystrokes(QStringLiteral("{abc 99999999999999999999}"));
    ASSERT_EQ(script.actions.size(), 1u);
    EXPECT_EQ(script.actions[0], (KeyAction{KeyAction::Kind::Type, 0, QStringLiteral("abc"), maxKeyRepeat}));
}

}  // namespace
