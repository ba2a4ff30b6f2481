#pragma once

#include <QByteArray>
#include <QChar>
#include <QString>
#include <QStringList>

#include <functional>

#include "platform/file_system.h"
#include "platform/window_system.h"

namespace ovanta::platform {
class Clipboard;
class Clock;
}  // namespace ovanta::platform

namespace ovanta::capture_paste {

class KeystrokeSender;

// The multi-cell copy: a sequence of one-letter codes ("c" copy, ">" "<" "+" "-" move right,
// left, down, up) copies cells of another program into one text clip.

inline constexpr auto kSequenceFileName = "Sequence.dat";
inline constexpr int kSequenceRecordBytes = 500;
inline constexpr int kMaxSequences = 7;
// The longest sequence a "Sequence.dat" record holds; the sequence box takes no more.
inline constexpr int kMaxSequenceLength = kSequenceRecordBytes;

// The previous sequences in "Sequence.dat": one 500-byte ANSI record each, blank-padded, newest
// first; at most the first seven records are read, and a torn last record is ignored.
QStringList readSequences(const QByteArray& file);
// The file with `sequence` as its newest record and at most six older ones after it.
QByteArray withNewSequence(const QByteArray& file, const QString& sequence);

// Reads and writes "Sequence.dat" in the data folder through the file layer.
class SequenceStore {
public:
    SequenceStore(platform::FileSystem& files, QString dataFolder);

    QStringList Load();
    // Adds the sequence unless one of `shown` (the previous sequences the dialog lists) equals it.
    platform::FileError Save(const QString& sequence, const QStringList& shown);
    // The "Clear" button: no previous sequences.
    platform::FileError Clear();

    QString path() const { return path_; }

private:
    platform::FileSystem& files_;
    QString path_;
};

// Whether a character may be typed into the sequence box.
bool isSequenceCharacter(QChar c);

// The options a copy run reads.
struct MultiCopySettings {
    int separatorIndex = 0;  // 0..13
    bool selfSplitting = false;
    QChar splitType = u'A';
    bool stripQuotesOnPaste = false;
    int pasteDelay = 0;
};

struct MultiCopyHooks {
    // MultiCopy2Form: true for "Go", false for "Cancel".
    std::function<bool()> showGoWindow;
    std::function<void(bool)> setClipboardTimer;  // the clipboard watcher on or off
    std::function<void()> clearLastCapturedText;
    std::function<void()> showMainWindow;  // normal state, visible
};

// Runs a multi-cell copy sequence.
class MultiCopyRunner {
public:
    MultiCopyRunner(KeystrokeSender& sender, platform::Clipboard& clipboard, platform::WindowSystem& windows,
                    platform::Clock& clock, MultiCopyHooks hooks)
        : sender_(sender),
          clipboard_(clipboard),
          windows_(windows),
          clock_(clock),
          hooks_(std::move(hooks)) {}

    // Shows the "Go" window and runs the sequence for each "Go" until "Cancel". The number of runs.
    int RunMultiCopy(const QString& sequence, const MultiCopySettings& settings,
                     platform::WindowId targetWindow);

    // One run from the selected cell: copies, moves and joins as the sequence says and hands
    // the result to the watcher. The text put on the clipboard; empty, with no key sent, when
    // the target window never takes the keyboard focus.
    QString runOnce(const QString& sequence, const MultiCopySettings& settings,
                    platform::WindowId targetWindow);

    static constexpr int kCopyReads = 5;

private:
    bool setClipboard(const QString& text);

    KeystrokeSender& sender_;
    platform::Clipboard& clipboard_;
    platform::WindowSystem& windows_;
    platform::Clock& clock_;
    MultiCopyHooks hooks_;
};

}  // namespace ovanta::capture_paste
