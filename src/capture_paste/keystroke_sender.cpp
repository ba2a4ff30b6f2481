#include "capture_paste/keystroke_sender.h"

#include <array>
#include <vector>

#include "capture_paste/keystroke_syntax.h"
#include "platform/virtual_keys.h"

namespace ovanta::capture_paste {

namespace vk = platform::vk;

namespace {

constexpr int finalPauseMs = 20;

// Plays the actions of one script, keeping count of what it left down and of how often
// each lock key was pressed.
class Player {
public:
    Player(platform::KeyInjector& keys, platform::GlobalKeys& keyboard) : keys_(keys), keyboard_(keyboard) {}

    static constexpr std::array<int, 3> lockKeys{vk::CapsLock, vk::NumLock, vk::ScrollLock};

    void pressLock(std::size_t lock) { press(lockKeys[lock]); }
    int lockPresses(std::size_t lock) const { return lockPresses_[lock]; }

    // False when the user stopped it with Esc.
    bool play(const std::vector<KeyAction>& actions) {
        for (const KeyAction& action : actions) {
            switch (action.kind) {
                case KeyAction::Kind::Down:
                    if (escHeld()) return false;
                    keys_.keyDown(action.virtualKey);
                    held_.push_back(action.virtualKey);
                    break;
                case KeyAction::Kind::Up:
                    release(action.virtualKey);
                    break;
                case KeyAction::Kind::Press:
                    for (int n = 0; n < action.repeat; ++n) {
                        if (escHeld()) return false;
                        press(action.virtualKey);
                    }
                    break;
                case KeyAction::Kind::Type:
                    for (int n = 0; n < action.repeat; ++n) {
                        if (!typeText(action.text)) return false;
                    }
                    break;
            }
        }
        return true;
    }

    // Lets go of whatever is still down, last pressed first.
    void releaseAll() {
        while (!held_.empty()) release(held_.back());
    }

private:
    bool escHeld() const { return keyboard_.isKeyHeld(vk::Escape); }

    void press(int virtualKey) {
        keys_.keyDown(virtualKey);
        keys_.keyUp(virtualKey);
        for (std::size_t lock = 0; lock < lockKeys.size(); ++lock)
            if (lockKeys[lock] == virtualKey) ++lockPresses_[lock];
    }

    void release(int virtualKey) {
        keys_.keyUp(virtualKey);
        for (auto it = held_.rbegin(); it != held_.rend(); ++it) {
            if (*it == virtualKey) {
                held_.erase(std::next(it).base());
                break;
            }
        }
    }

    // Line ends and tabs are their keys (CR LF one Enter); other control characters and
    // halves of surrogate pairs cannot be typed and are skipped.
    bool typeText(const QString& text) {
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text[i];
            qsizetype length = 1;
            if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) length = 2;
            if (escHeld()) return false;
            if (c == u'\r' || c == u'\n') {
                press(vk::Enter);
                if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
            } else if (c == u'\t') {
                press(vk::Tab);
            } else if (length == 2 || (!c.isSurrogate() && c.unicode() >= 0x20 && c.unicode() != 0x7F)) {
                keys_.typeText(text.mid(i, length));
            }
            i += length - 1;
        }
        return true;
    }

    platform::KeyInjector& keys_;
    platform::GlobalKeys& keyboard_;
    std::vector<int> held_;
    std::array<int, 3> lockPresses_{};
};

}  // namespace

SendResult KeystrokeSender::SendKeystrokes(const QString& keys, bool wait, bool splitPlaying) {
    const KeyboardHookLift lift(hook_);
    Player player(keys_, keyboard_);
    constexpr std::size_t caps = 0, num = 1, scroll = 2;
    std::array<bool, 3> wasOn{};
    for (std::size_t lock = 0; lock < wasOn.size(); ++lock)
        wasOn[lock] = keys_.isLockOn(Player::lockKeys[lock]);

    // Keypad digits at the start want Num Lock on; everything else wants the locks off.
    const bool keypadFirst = keys.startsWith(QLatin1String("{numpad"), Qt::CaseInsensitive);
    if (!splitPlaying) {
        if (wasOn[caps]) player.pressLock(caps);
        if (wasOn[num] && !keypadFirst) player.pressLock(num);
        if (wasOn[scroll]) player.pressLock(scroll);
    }
    if (keypadFirst && !wasOn[num]) player.pressLock(num);

    const KeystrokeScript script = parseKeystrokes(keys);
    const bool finished = player.play(script.actions);
    player.releaseAll();

    // A lock pressed an odd number of times is the other way round than before: once more.
    for (std::size_t lock = 0; lock < wasOn.size(); ++lock)
        if (player.lockPresses(lock) % 2 != 0) player.pressLock(lock);

    if (wait) clock_.pauseMs(finalPauseMs);
    if (!finished) return SendResult::StoppedByEsc;
    return script.complete ? SendResult::Sent : SendResult::EndedEarly;
}

void KeystrokeSender::ToggleNumLock() {
    keys_.keyDown(vk::NumLock);
    keys_.keyUp(vk::NumLock);
}

}  // namespace ovanta::capture_paste
