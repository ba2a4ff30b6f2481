#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringView>

#include "protection/logon_clip.h"

namespace ovanta::core {
struct AppState;
class ClipboardGuard;
class MainWindowFramePort;
class OwnClipboardMarker;
}  // namespace ovanta::core

namespace ovanta::platform {
class Clock;
class MessageBox;
class Sound;
class WindowSystem;
}  // namespace ovanta::platform

namespace ovanta::capture_paste {
class KeyClipSender;
class KeystrokeSender;
class LinkLauncher;
class SecretPaste;
class SplitClipPlayer;
}  // namespace ovanta::capture_paste

namespace ovanta::protection {

// The keystroke text that types the characters exactly as written: the keystroke syntax's
// own characters ("+", "^", "%", "#", "~", "(", ")", "{", "}") go in braces.
QString literalKeystrokes(QStringView text);

// The mouse button of the last press on an item.
enum class LogonButton { Left = 1, Right = 2 };

// Form filling (empty the field first, Tab after) is on the left button with "FF on Left"
// (LogonFillOnRight 0) and on the right with "FF on Right" (-1); the other button pastes plainly.
bool isFormFilling(LogonButton button, qint16 logonFillOnRight);

// The memorable-word buttons: "I", "II", "D", "See", for word 1 MemBtn(0..3), word 2 MemBtn(4..7).
enum class WordAction { OneField = 0, SeparateFields = 1, DropDowns = 2, See = 3 };

// The step count of "D" for a picked character: from the top of a drop-down that lists a first
// entry, then the letters A..Z, then the digits 0..9.
int dropDownSteps(QChar c);

// What a memorable-word button came to.
struct WordActionResult {
    enum class Kind {
        Sent,           // I, II, D: the keys went to the target
        Shown,          // See: `shown` goes into MemText(k) for three seconds
        NoWord,         // the message "There is no Word/PIN n in this set." was shown
        BadPosition,    // the exclamation sound; nothing sent
        NothingPicked,  // "I" with no positions: the exclamation sound; nothing sent
        NoTarget,       // no target window, or the desktop: nothing happens
    };
    Kind kind = Kind::Sent;
    QString shown;  // See
};

// How the log-on clip's "URL=" value is treated.
struct LogonUrlDecision {
    enum class Kind { Nothing, Open, Refuse };
    Kind kind = Kind::Nothing;
    QString address;  // Open: the address to open, "http://" put in front of a scheme-less one
};

// An empty value opens nothing, and nothing opens after a Ctrl click on the clip's cell; an
// http or https address, or a web address written without a scheme, opens; anything else is
// refused.
LogonUrlDecision decideLogonUrl(const QString& url, bool ctrlClickInverted);

inline constexpr auto kLogonUrlRefused = "Only web addresses (http or https) are opened from a logon clip.";

// What an item paste and the memorable-word picker work with.
struct LogonPasteServices {
    core::AppState& state;  // the settings, PasteDelay, TargetWindow, CtrlClickInverted
    platform::WindowSystem& windows;
    platform::Clock& clock;
    platform::Sound& sound;
    platform::MessageBox& messages;
    capture_paste::KeystrokeSender& keys;
    capture_paste::KeyClipSender& keyClips;
    capture_paste::SplitClipPlayer& split;
    core::ClipboardGuard& guard;
    core::OwnClipboardMarker& marker;
    capture_paste::SecretPaste& secret;  // the paste engine's: one secret on the clipboard at a time
    capture_paste::LinkLauncher& links;
    core::MainWindowFramePort& mainWindow;  // its clipboard watch, off while a value is pasted
};

// The log-on clip window's pastes: its items, its memorable-word picker and its web address.
// Values are secrets: on the clipboard they carry the secret hint and come off a while after
// their paste, and typed they arrive exactly as written.
class LogonPaste {
public:
    explicit LogonPaste(LogonPasteServices services);

    // Pastes an item's value into TargetWindow, by the button of the last press on it.
    void PasteItem(const QString& value, LogonButton button);

    // A memorable-word button: word k (0 or 1) of the set, the positions typed in MemText(k).
    // The window switches its own key handling off while this runs and enables MemBtn after.
    WordActionResult MemorableWord(const LogonSet& set, int k, const QString& positions, WordAction action);

    // Opening the window: reads and clears CtrlClickInverted, then opens the address or says
    // why it is refused. What it decided.
    LogonUrlDecision OpenLogonUrl(const QString& url);

private:
    // TargetWindow in front and the paste delay waited; false when there is none to bring or it
    // never takes the keyboard focus.
    bool bringTarget();
    void sendWaiting(const QString& keys);
    // {HOME}, +{END} and then lastKey ({BACKSPACE} or {DEL}), each waited for.
    void emptyField(const char* lastKey);
    void sendPasteKeystroke();
    // The text on the clipboard as a secret with the own marker; block is its text block.
    bool putSecret(const QString& text, QByteArray& block);
    void playPop();

    LogonPasteServices s_;
};

}  // namespace ovanta::protection
