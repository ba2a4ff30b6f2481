#pragma once

#include <QString>

#include <functional>

#include "core/formats/settings_record.h"
#include "platform/window_system.h"

namespace ovanta::core {
class GatheringEnd;
struct AppState;
}  // namespace ovanta::core
namespace ovanta::platform {
class Clipboard;
class Clock;
class Sound;
}  // namespace ovanta::platform

namespace ovanta::capture_paste {

// The gathering of texts copied one after another in other programs into one text.
struct GatherState {
    bool GatherRunning = false;
    // The gathered text; the gathering window's text box shows it and edits it.
    QString GatherBuffer;
    // The separator: one character (CR for a new line), "P" for a blank line, "N" for none.
    QString SplitHeader;
    // The "%SPLIT" header added to a self-splitting gathering.
    QString SplitMarker;
    // The recorded pattern of "%%" fields; empty when none.
    QString CopyIntoText;
};

// The header and the separator for a new gathering from the saved options; the gathered
// text starts empty. The separator is the join separator, which also knows the blank line
// and nothing.
void BuildSplitMarker(GatherState& state, const core::JoinSplitOptions& options);

// The text that follows each gathered copy: the separator character (CR LF for a new line),
// CR LF CR LF for "P", nothing for "N".
QString gatherSeparatorText(const QString& splitHeader);

// The settings a gathered copy reads.
struct GatherSettings {
    int includeClipSource = 0;  // 0 none, 1 before each text, 2 after it
    bool stripSpaces = false;
    bool soundOnCapture = false;
    bool selfSplitting = false;
    int pasteDelayMs = 0;
};
GatherSettings gatherSettingsOf(const core::SettingsRecord& record, int pasteDelayMs);

struct GatheringHooks {
    std::function<void()> putOwnClipboardMarker;
    std::function<void()> changed;  // the text or the pattern changed: the window shows it again
};

// The rules of the gathering window (Gather2Form) and of AddToGather. The program state holds
// what the watcher reads: GatherSkipNext (set by Save and Exit, so that the text they put on
// the clipboard becomes a clip instead of a new copy) and LastCapturedText.
class Gathering {
public:
    Gathering(GatherState& state, core::AppState& app, platform::Clipboard& clipboard, platform::Clock& clock,
              platform::WindowSystem& windows, platform::Sound& sound, core::GatheringEnd& end,
              QString popSoundPath, GatheringHooks hooks);

    GatherState& state() { return state_; }
    bool patternActive() const { return !state_.CopyIntoText.isEmpty(); }

    // Opening the window: gathering runs, the box shows the recorded pattern.
    void Open();
    // The window closed.
    void Close() { state_.GatherRunning = false; }

    // The clipboard's new text (it is read until it is not empty, for a bounded time) is added,
    // followed by the separator, with the source title before or after it when asked; with a
    // pattern, it fills the first "%%" instead, and the gathering is saved by itself when no
    // "%%" is left. False when no text came.
    bool AddToGather(const QString& sourceTitle, const GatherSettings& settings,
                     platform::WindowId targetWindow);

    // "Save" and "Exit": the gathered text goes onto the clipboard for the watcher to store, the
    // pattern of empty fields is recorded, and the box shows the pattern. False when the
    // clipboard could not be written.
    bool Save(const GatherSettings& settings);

    // "Clear Formatting": no text, no pattern.
    void ClearFormatting();

    // The text "Add Separator" inserts at the caret: the separator text, nothing for "N".
    QString separatorInsertText() const;

    // The box's change event (the user edited the text).
    void setBoxText(const QString& text) { state_.GatherBuffer = text; }

    // How long the clipboard's text is waited for.
    static constexpr int kReadTries = 50;
    static constexpr int kReadRetryMs = 100;

private:
    void changed();

    GatherState& state_;
    core::AppState& app_;
    platform::Clipboard& clipboard_;
    platform::Clock& clock_;
    platform::WindowSystem& windows_;
    platform::Sound& sound_;
    core::GatheringEnd& end_;
    QString popSoundPath_;
    GatheringHooks hooks_;
};

}  // namespace ovanta::capture_paste
