#pragma once

#include <QChar>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

#include "capture_paste/marked_cells.h"
#include "core/formats/settings_record.h"

namespace ovanta::core {
class ClipFiles;
}
namespace ovanta::platform {
class Clipboard;
class Clock;
}  // namespace ovanta::platform

namespace ovanta::capture_paste {

class ClipTextReader;

// The join options as the settings record keeps them.
struct JoinSettings {
    int joinSeparator = 0;  // 0..15
    bool selfSplitting = false;
    QChar splitType = u'A';
    bool stripQuotesOnPaste = false;
    bool stripSpaces = false;
    int includeClipSource = 0;  // 0 none, 1 before each clip, 2 after it
};
JoinSettings joinSettingsOf(const core::SettingsRecord& record);

// One clip's part of a join: its text and its source (the window title and capture time).
struct JoinPart {
    QString text;
    QString source;
};

// The joined text: each text without its trailing line breaks (and its blanks at both ends
// when asked), with its source before or after it, the separator between texts, and the
// self-splitting header at the end when asked. Nothing when there are no parts.
std::optional<QString> buildJoinedText(const QList<JoinPart>& parts, const JoinSettings& settings);

// The text editor's self-splitting clip: the edited text with the header of the saved options.
QString withSelfSplittingMarker(const QString& text, const JoinSettings& settings);

enum class JoinResult {
    Joined,         // the text is on the clipboard for the watcher to store
    Cancelled,      // the options dialog was cancelled
    NothingToJoin,  // no marked clip holds text: the clipboard is left as it is
    ClipboardBusy,  // another program held the clipboard too long
};

struct JoinHooks {
    // Shows the join options for the grid; false when cancelled. On OK the options are saved.
    std::function<bool(int grid)> showJoinOptions;
    std::function<JoinSettings()> settings;
    std::function<void()> restoreMainWindow;
    std::function<void()> clearLastCapturedText;
    std::function<void(bool)> setClipboardTimer;  // the clipboard watcher on or off
    std::function<void(bool)> setBusyPointer;
};

// The marked clips' texts, read from their own files (never through the clipboard, and
// never activated), joined and handed to the watcher as a new clip.
class ClipJoiner {
public:
    ClipJoiner(ClipTextReader& reader, core::ClipFiles& clipFiles, platform::Clipboard& clipboard,
               platform::Clock& clock, JoinHooks hooks)
        : reader_(reader),
          clipFiles_(clipFiles),
          clipboard_(clipboard),
          clock_(clock),
          hooks_(std::move(hooks)) {}

    JoinResult JoinClips(int grid, const CellMarks& marks, const GridFolders& folders);

    // The joined text of the marked clips, without showing anything or touching the clipboard.
    std::optional<QString> joinedText(int grid, const CellMarks& marks, const GridFolders& folders,
                                      const JoinSettings& settings);

private:
    ClipTextReader& reader_;
    core::ClipFiles& clipFiles_;
    platform::Clipboard& clipboard_;
    platform::Clock& clock_;
    JoinHooks hooks_;
};

struct JoinAndGatherHooks {
    // Shows the join options; false when cancelled.
    std::function<bool()> showJoinOptions;
    std::function<int()> joinSeparator;
    std::function<void()> showMainWindow;  // normal state, visible
    std::function<void()> clearLastCapturedText;
    // Opens the gathering window (not modal, on top); it builds its header from the options.
    std::function<void()> openGatheringWindow;
};

// The join options, then the gathering window. Another separator than last time drops the
// recorded pattern. False when cancelled.
bool JoinAndGather(QString& copyIntoText, bool& gatherSkipNext, const JoinAndGatherHooks& hooks);

}  // namespace ovanta::capture_paste
