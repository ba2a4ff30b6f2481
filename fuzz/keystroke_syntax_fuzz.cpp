// Keystroke texts and keystroke clips come from clips, scripts and copied text: read them
// all without crashing, and keep every modifier that goes down paired with its release.
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "capture_paste/key_clips.h"
#include "capture_paste/keyboard_hook_control.h"
#include "capture_paste/keystroke_sender.h"
#include "capture_paste/keystroke_syntax.h"

namespace {

using namespace ovanta;
using capture_paste::KeyAction;

void check(bool condition) {
    if (!condition) std::abort();
}

// Counts what a send would inject and checks that every key goes up again.
class CountingKeys : public platform::KeyInjector {
public:
    bool keyDown(int key) override {
        down_.push_back(key);
        ++events;
        return true;
    }
    bool keyUp(int key) override {
        for (auto it = down_.rbegin(); it != down_.rend(); ++it) {
            if (*it == key) {
                down_.erase(std::next(it).base());
                break;
            }
        }
        ++events;
        return true;
    }
    bool typeText(const QString& text) override {
        check(!text.isEmpty());
        ++events;
        return true;
    }
    bool moveMouse(const QPoint&) override { return true; }
    bool clickMouse(platform::MouseButton) override { return true; }
    bool isLockOn(int) override { return false; }
    bool allUp() const { return down_.empty(); }
    long events = 0;

private:
    std::vector<int> down_;
};

class NoKeysHeld : public platform::GlobalKeys {
public:
    platform::GrabResult grab(const platform::KeyCombination&, std::function<void()>) override {
        return {0, platform::GrabError::Unavailable};
    }
    void release(int) override {}
    bool observeTyping(std::function<void(const platform::TypedKey&)>) override { return false; }
    bool isKeyHeld(int) const override { return false; }
};

class NoKeyboardHook : public capture_paste::KeyboardHookControl {
public:
    bool KeyboardHookOn() const override { return false; }
    void HookKeyboard() override {}
    void UnhookKeyboard() override {}
};

class NoWaits : public platform::Clock {
public:
    QDateTime now() const override { return {}; }
    qint64 monotonicMs() const override { return 0; }
    void pauseMs(int) override {}
    void sleepMs(int) override {}
    std::unique_ptr<platform::Timer> makeTimer(platform::TimerMode, std::function<void()>) override {
        return nullptr;
    }
};

// How many single keys the script types; stops counting past the limit.
long expandedSize(const capture_paste::KeystrokeScript& script, long limit) {
    long size = 0;
    for (const KeyAction& action : script.actions) {
        size += long(action.repeat) * std::max<long>(1, action.text.size());
        if (size > limit) break;
    }
    return size;
}

void checkScript(const QString& keys) {
    const capture_paste::KeystrokeScript script = capture_paste::parseKeystrokes(keys);
    std::vector<int> held;
    check(script.actions.size() <= std::size_t(keys.size()) * 2 + 2);
    for (const KeyAction& action : script.actions) {
        check(action.repeat >= 1 && action.repeat <= capture_paste::maxKeyRepeat);
        switch (action.kind) {
            case KeyAction::Kind::Down:
                held.push_back(action.virtualKey);
                break;
            case KeyAction::Kind::Up:
                check(!held.empty() && held.back() == action.virtualKey);
                held.pop_back();
                break;
            case KeyAction::Kind::Press:
                check(action.virtualKey > 0);
                break;
            case KeyAction::Kind::Type:
                check(!action.text.isEmpty());
                break;
        }
    }
    check(held.empty());

    if (expandedSize(script, 20000) > 20000) return;
    CountingKeys injector;
    NoKeysHeld keyboard;
    NoWaits clock;
    NoKeyboardHook hook;
    capture_paste::KeystrokeSender sender(injector, keyboard, clock, hook);
    sender.SendKeystrokes(keys, true);
    check(injector.allUp());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    // The first byte picks how the rest is read: UTF-8, or raw UTF-16 (lone surrogates too).
    const char* bytes = reinterpret_cast<const char*>(data + 1);
    const qsizetype length = qsizetype(size - 1);
    QString text;
    if (data[0] & 1) {
        text.resize(length / 2);
        std::memcpy(text.data(), bytes, std::size_t(length / 2) * 2);
    } else {
        text = QString::fromUtf8(bytes, length);
    }
    checkScript(text);

    const bool fromScript = data[0] & 2;
    const capture_paste::KeyClipKeys clip =
        capture_paste::translateKeyClip(QStringLiteral("[KEY]") + text, fromScript, [](const QString& t) {
            return t.size() >= 2 && t.startsWith(u'"') && t.endsWith(u'"') ? t.mid(1, t.size() - 2) : t;
        });
    for (const QString& keys : clip.keystrokes) checkScript(keys);
    capture_paste::IsTypingKeys(text);
    return 0;
}
