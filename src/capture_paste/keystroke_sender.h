#pragma once

#include <QString>

#include "capture_paste/keyboard_hook_control.h"
#include "platform/clock.h"
#include "platform/global_keys.h"
#include "platform/key_injector.h"

namespace ovanta::capture_paste {

enum class SendResult {
    Sent,
    EndedEarly,    // an unclosed "{" or a bad braced count: sent up to there
    StoppedByEsc,  // the user held Esc: sent up to there
};

// Types keystroke texts (see parseKeystrokes) into the window that has the keyboard
// focus. While it sends, the keyboard watcher is lifted, and Caps Lock, Num Lock and
// Scroll Lock are off so that characters come out as written; all are put back after.
class KeystrokeSender {
public:
    KeystrokeSender(platform::KeyInjector& keys, platform::GlobalKeys& keyboard, platform::Clock& clock,
                    KeyboardHookControl& hook)
        : keys_(keys), keyboard_(keyboard), clock_(clock), hook_(hook) {}

    // wait: end with a short pause in which pending events run, so the target takes the
    // keys before the caller goes on. splitPlaying: the lock keys are left as they are
    // (set while the paste keystroke "^(v)" is sent). Esc held by the user stops the send.
    SendResult SendKeystrokes(const QString& keys, bool wait, bool splitPlaying = false);

    // Presses and releases Num Lock.
    void ToggleNumLock();

private:
    platform::KeyInjector& keys_;
    platform::GlobalKeys& keyboard_;
    platform::Clock& clock_;
    KeyboardHookControl& hook_;
};

}  // namespace ovanta::capture_paste
