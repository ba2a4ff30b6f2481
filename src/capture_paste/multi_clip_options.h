#pragma once

#include <QChar>
#include <QString>

#include "core/formats/settings_record.h"

namespace ovanta::capture_paste {

// The rules of the option dialogs of joins, gatherings, splits and multi-cell copies, apart
// from their widgets.

// The split types in the order of the dialogs' options: cells across, cells down, form fields,
// paragraphs, the user's [Key] clips.
inline constexpr char kSplitTypeLetters[] = "ADFPM";
// The option index of a split type letter; -1 for another letter.
int splitTypeIndex(char letter);

// Whether a self-splitting clip can be made with this separator: not with a new line, a
// space, a blank line or nothing.
bool selfSplittingOffered(int separator);

// What JoinOptions (or, for the text editor, JoinOptions2) shows and returns.
struct JoinOptionsChoice {
    int separator = 0;  // 0..15 (0..13 for the text editor)
    bool selfSplitting = false;
    int splitType = 0;  // 0..4, -1 none
    bool stripQuotesOnPaste = false;
    bool stripSpaces = false;
    bool stripQuotesOnCopy = false;
    int source = 0;  // 0 no, 1 before, 2 after

    bool operator==(const JoinOptionsChoice&) const = default;
};
JoinOptionsChoice joinOptionsChoiceOf(const core::SettingsRecord& record, bool textEditor);
// Keeps the dialog consistent: no self-splitting where it is not offered.
void normalise(JoinOptionsChoice& choice);

// The join options dialogs' choice into the settings. The split separator follows the join
// separator for 0..13; a blank line or nothing leaves it as it was (it knows no such values).
void SaveJoinOptions(core::SettingsRecord& record, const JoinOptionsChoice& choice, bool textEditor);

// What a typed character does in the join dialogs.
struct JoinKey {
    enum class Action {
        None,
        Source,
        Separator,
        SplitType,
        ToggleStripQuotes,
        ToggleStripSpaces,
        ToggleSelfSplitting
    };
    Action action = Action::None;
    int value = 0;
};
JoinKey joinOptionsKey(QChar key, bool textEditor);

// The help texts of the join dialogs by topic: "help", "src", "delimit", "space", "split",
// "type", "strip2"; "" for any other.
QString joinOptionsHelp(const QString& topic, bool textEditor);

// SplitOptions: the separator index a typed character chooses (-1 none); "q" toggles the box.
int splitOptionsKey(QChar key);

// What MultiCopyOptions shows and returns.
struct MultiCopyChoice {
    int separator = 0;       // 0..13
    bool stripFlag = false;  // SplitSeparator held the +100 when the dialog opened
    bool selfSplitting = false;
    int splitType = 0;  // 0..3, -1 none
    bool stripQuotesOnPaste = false;
};
MultiCopyChoice multiCopyChoiceOf(const core::SettingsRecord& record);
// The multi-cell copy dialog's choice into the settings (the sequences are saved apart).
void SaveMultiCopyOptions(core::SettingsRecord& record, const MultiCopyChoice& choice);

struct MultiCopyKey {
    enum class Action { None, Separator, Previous, SplitType, ToggleStripQuotes, ToggleSelfSplitting };
    Action action = Action::None;
    int value = 0;
};
MultiCopyKey multiCopyKey(QChar key);
// The help texts of MultiCopyOptions by topic; "" for any other.
QString multiCopyHelp(const QString& topic);

// The copy-into setup's help texts: "help", "name", "txt"; "" for any other.
QString copyIntoHelp(const QString& topic);

// The gathering window's help texts by key ("clr", "sep", "wrap", "hbtn", "save", "exit",
// "text", "t2", "help"); "" for any other.
QString gatherHelp(const QString& key, bool wordWrapOn);

// The DateStamp window's quick help: title and text by key.
struct QuickHelp {
    QString title;
    QString text;
};
QuickHelp dateStampHelp(const QString& key);

}  // namespace ovanta::capture_paste
