#pragma once

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

#include "platform/window_system.h"

namespace ovanta::core {
struct AppState;
}
namespace ovanta::platform {
class Clipboard;
class Clock;
class MessageBox;
class Sound;
}  // namespace ovanta::platform

namespace ovanta::capture_paste {

class ClipTextReader;
class KeyClipSender;
class KeystrokeSender;

// Self-splitting clips: a text whose body is followed by a ten-character "%SPLIT" header
// ("%SPLIT", the split type, "-" or "+", the separator's header character, "%"). Pasting one
// pastes its pieces one by one with keys between them.

inline constexpr QStringView kSplitMarkerStart = u"%SPLIT";

// The header of a self-splitting clip, found by the first "%SPLIT" of its text. Anything after
// the header is ignored. A text that ends inside the header lacks the parts that would follow.
struct SplitHeader {
    qsizetype position = 0;          // where "%SPLIT" starts: the body is the text before it
    QChar type;                      // "A", "D", "F", "P", "M", or another letter; null when missing
    bool stripQuotes = false;        // "-": each piece loses its surrounding quotation marks
    std::optional<QChar> separator;  // the header character
};
std::optional<SplitHeader> findSplitHeader(const QString& text);

// One leading straight or opening curly double quote and one trailing straight or closing
// curly double quote, each only where present.
QString StripQuotesBytes(const QString& text);

// SplitClipMaker's cut: the text (before a "%SPLIT", when it holds one) cut at the separator
// wherever it stands outside a quoted stretch ("..." or curly quotes); the text after the last
// separator is the last piece; a text without such a separator gives no pieces. A new line
// (index 1) cuts at CR LF only. With `strip`, each piece loses its blanks at both ends and then
// one pair of quotation marks.
QStringList splitClipPieces(const QString& text, int separatorIndex, bool strip);

// One step of playing a self-splitting clip.
struct SplitElement {
    enum class Kind { Piece, LineBreak };
    Kind kind = Kind::Piece;
    QString text;  // Piece

    bool operator==(const SplitElement&) const = default;
};

// What a self-splitting clip plays.
struct SplitClipPlan {
    SplitHeader header;
    QList<SplitElement> elements;
};

// PlaySplitClip's reading of the clip: the body cut at the header's separator outside quoted
// stretches and at every line break (CR, with an LF after it; inside quotes too), each line
// break followed by a LineBreak element. A "P" header separates at blank lines (CR LF CR LF)
// and an "N" header has no separator: its lines are its pieces. Nothing to play when the text
// has no header, or when a character separator does not occur outside quotes in the body.
std::optional<SplitClipPlan> planSplitClip(const QString& text);

// The keys typed between two pieces, by split type.
QString splitTypeKeys(QChar type);

// The paste engine's values a split clip reads and changes.
struct SplitPlayValues {
    platform::WindowId& TargetWindow;
    bool& InvertMinimize;
    int pasteDelayMs = 0;
    int pasteMethod = 0;  // SettingsRecord.PasteMethod: 0 Ctrl+V, 1 Shift+Insert
    bool soundOnPaste = false;
    int pasteSpecialMode = 0;   // the sticky paste variant
    bool autoMinimize = false;  // ViewRecord.AutoMinimize
};

struct SplitPlayerHooks {
    std::function<QString(const QString&)> properCase;
    std::function<void()> minimiseMainWindow;
    std::function<void()> putOwnClipboardMarker;
    std::function<void()> switchClipboardTimerOn;
    std::function<void(bool)> setBusyPointer;

    // Every member by name, for the check that none is left unset.
    template <class Visit>
    void forEach(Visit&& visit) const {
        visit("properCase", properCase);
        visit("minimiseMainWindow", minimiseMainWindow);
        visit("putOwnClipboardMarker", putOwnClipboardMarker);
        visit("switchClipboardTimerOn", switchClipboardTimerOn);
        visit("setBusyPointer", setBusyPointer);
    }
};

enum class SplitPlayResult {
    Played,
    NothingToPlay,  // no header, or no separator in the body
    NoTarget,       // the message was shown
    NotFocused,     // the target never took the keyboard focus: the message was shown
    ClipboardBusy,  // another program held the clipboard too long: stopped there
    StoppedByEsc,   // the user held Esc: stopped there
};

inline constexpr auto kNoTargetMessage =
    "There is no target application!\r\n\r\nDisplay the application to paste to and try again.";

// Pastes self-splitting clips into the target window. It reads the paste engine's values in the
// program state: TargetWindow (forgotten when it is gone), PasteSpecialMode, InvertMinimize
// (cleared), the paste delay, the paste key and sound of the settings, the view's minimising.
class SplitClipPlayer {
public:
    SplitClipPlayer(core::AppState& state, KeystrokeSender& sender, KeyClipSender& keyClips,
                    platform::Clipboard& clipboard, platform::WindowSystem& windows, platform::Clock& clock,
                    platform::MessageBox& messages, platform::Sound& sound, QString popSoundPath,
                    SplitPlayerHooks hooks);

    SplitPlayResult PlaySplitClip(const QString& text);

    const SplitPlayerHooks& hooks() const { return hooks_; }

private:
    bool placeOnClipboard(const QString& text);
    bool send(const QString& keys, bool splitPlaying = false);

    core::AppState& state_;
    KeystrokeSender& sender_;
    KeyClipSender& keyClips_;
    platform::Clipboard& clipboard_;
    platform::WindowSystem& windows_;
    platform::Clock& clock_;
    platform::MessageBox& messages_;
    platform::Sound& sound_;
    QString popSoundPath_;
    SplitPlayerHooks hooks_;
    bool stopped_ = false;
};

struct SplitClipHooks {
    // Shows the split options; false when cancelled. On OK the choice is saved in the settings.
    std::function<bool()> showSplitOptions;
    // The settings' SplitSeparator as it stands after the dialog.
    std::function<int()> splitSeparator;
    std::function<bool()> storedLatestFirst;
    std::function<void(bool)> setClipboardTimer;  // the clipboard watcher on or off
    std::function<void()> captureNow;             // one tick of the clipboard watcher
    std::function<void()> clearLastCapturedText;
    // Silences the capture sound for the run without changing the stored settings.
    std::function<void(bool)> muteCaptureSound;
    std::function<bool()> captureSoundOn;
    std::function<void()> playPing;
    std::function<void(bool)> setBusyPointer;
};

// Cuts a text clip into pieces and makes each piece a new clipboard-slot clip, by putting it
// on the clipboard and letting the watcher capture it.
class SplitClipMaker {
public:
    SplitClipMaker(ClipTextReader& reader, platform::Clipboard& clipboard, platform::Clock& clock,
                   SplitClipHooks hooks)
        : reader_(reader), clipboard_(clipboard), clock_(clock), hooks_(std::move(hooks)) {}

    // The number of pieces captured; 0 when cancelled or nothing was cut.
    int SplitClip(const QString& clipFile, const QString& thumbFile);

private:
    ClipTextReader& reader_;
    platform::Clipboard& clipboard_;
    platform::Clock& clock_;
    SplitClipHooks hooks_;
};

}  // namespace ovanta::capture_paste
