#pragma once

#include <QChar>
#include <QString>

#include <functional>

namespace ovanta::platform {
class Clipboard;
class Clock;
}  // namespace ovanta::platform

namespace ovanta::core {

// The end of the road of text gathered from the user's copies: the finished gathering and
// the filled copy-into text go onto the clipboard as Unicode text without the program's own
// marker, so the clipboard watcher stores them as a new clip.

// The separator of a gathering, as the gathering keeps it (SplitHeader): one character, CR
// for a new line, "P" for a blank line, "N" for none.
struct GatherSeparator {
    enum class Kind { Character, NewLine, Paragraph, Nothing };
    Kind kind = Kind::Nothing;
    QChar character;  // Kind::Character only

    static GatherSeparator fromSplitHeader(const QString& splitHeader);
};

// Removes the separator that followed the last copy: looking back from the end over
// separators and line breaks, the first separator met is removed (line breaks after it
// stay). Any other character met first leaves the text as it is.
QString removeTrailingSeparator(const QString& text, QChar separator);

// The fill-in pattern of a gathered text: "%%" for every field, the separator between
// fields, CR LF for every line break, and one separator at the end. A field in double
// quotes (straight, or curly opening and closing) counts as one field even when it holds
// the separator. "" unless the pattern has an empty field (two separators in a row) and a
// field.
QString gatherPattern(const QString& text, QChar separator);

// Every "%%" of the copy-into text replaced by the copied text without its trailing line
// breaks; the text put in is not searched again.
QString fillCopyIntoText(const QString& copyIntoRemainder, const QString& copiedText);

// The process-wide values the end of a gathering reads and changes; their owners keep them.
struct GatherValues {
    QString& GatherBuffer;      // the gathered text; each copy followed by the separator
    QString& CopyIntoText;      // the gathering's fill-in pattern
    QString& LastCapturedText;  // the watcher's repeat filter
};

struct GatherOptions {
    QString SplitHeader;
    QString SplitMarker;         // "%SPLIT" ... "%", added when self-splitting is on
    bool selfSplitting = false;  // SettingsRecord.JoinSplitOptions.SelfSplitting is 1
    int pasteDelayMs = 0;
};

class GatheringEnd {
public:
    // switchClipboardTimerOn: turns the clipboard watcher's timer on again.
    GatheringEnd(platform::Clipboard& clipboard, platform::Clock& clock,
                 std::function<void()> switchClipboardTimerOn);

    // The gathered text, without its last separator and with the self-splitting marker when
    // that is on, goes onto the clipboard; CopyIntoText takes the pattern of its empty fields.
    // The clipboard timer is switched on again in every case. False when the clipboard stayed
    // busy for the whole bounded wait (the text is not there).
    bool FinishGather(GatherValues values, const GatherOptions& options);

    // Fills the copy-into text with the clipboard's text and puts the result on the
    // clipboard; copyIntoFinished is set so that the watcher stores it as an ordinary clip.
    // False (and copyIntoFinished untouched) when the clipboard could not be read or written.
    bool FillTemplateFromClipboard(const QString& copyIntoRemainder, bool& copyIntoFinished);

private:
    platform::Clipboard& clipboard_;
    platform::Clock& clock_;
    std::function<void()> switchClipboardTimerOn_;
};

}  // namespace ovanta::core
