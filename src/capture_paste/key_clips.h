#pragma once

#include <QString>
#include <QStringList>

#include <functional>

#include "capture_paste/keystroke_sender.h"
#include "core/ports/script_port.h"
#include "core/store/app_state.h"
#include "platform/clock.h"
#include "platform/sound.h"
#include "platform/window_system.h"

namespace ovanta::capture_paste {

// What a keystroke clip ("[KEY]" and a readable description such as
// "Ctrl + Shift + End * 5") comes to.
struct KeyClipKeys {
    // Keystroke texts to send in turn: one, or in text mode one per line (each but the
    // last ending in "{Enter}").
    QStringList keystrokes;
    bool textMode = false;
    // The keys copy or cut (a trailing "-"), and the caller should not capture the copy.
    bool noCapture = false;
    // A Windows-key combination, which needs no target window.
    bool windowsKey = false;
    // Looks like typed text rather than a key command (the paste sound is for those).
    bool typing = false;
};

// Reads the clip text (with its 5-character marker). fromScript: the text comes from the
// script's Type command, whose key and text are freed of their quotes by unquote.
KeyClipKeys translateKeyClip(const QString& clipText, bool fromScript = false,
                             const std::function<QString(const QString&)>& unquote = {});

// True when the keystroke text looks like typed text rather than a key command.
bool IsTypingKeys(const QString& keys);

// Sends keystroke clips into the target window.
class KeyClipSender {
public:
    KeyClipSender(KeystrokeSender& sender, platform::WindowSystem& windows, platform::Clock& clock,
                  platform::Sound& sound, core::ScriptPort& script, QString popSoundPath)
        : sender_(sender),
          windows_(windows),
          clock_(clock),
          sound_(sound),
          script_(script),
          popSoundPath_(std::move(popSoundPath)) {}

    // Brings TargetWindow forward, waits the paste delay and types the clip's keys into it once
    // the X server reports it focused. Does nothing while another paste runs (PasteBusy), or when
    // the target is gone or never takes the focus (except for Windows-key combinations). Leaves DialogResult
    // at dialog_result::kNoCapture for the copy and cut forms; reads dialog_result::kFromScriptType there as
    // a call from the script's Type command.
    void SendKeyClip(const QString& clipText, core::AppState& state);

private:
    KeystrokeSender& sender_;
    platform::WindowSystem& windows_;
    platform::Clock& clock_;
    platform::Sound& sound_;
    core::ScriptPort& script_;
    QString popSoundPath_;
};

}  // namespace ovanta::capture_paste
