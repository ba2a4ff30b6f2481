#pragma once

#include <QString>
#include <QStringView>

namespace ovanta::core {

// Running numbers in proposed file names and automatic clip names: a blank and three digits,
// " 001" to " 999".

// The next ('+') or previous (any other direction) number text. 999 steps up to 1 and 1
// down to 999; the number is read from the text's leading digits.
QString StepNumberSuffix(QStringView numberText, QChar direction);

// What the save dialogs propose (SettingsRecord.SaveAsSuggestion).
enum class SaveAsSuggestion {
    LastName = 0,    // the last file name
    NextNumber = 1,  // the last file name with the next number
    ClipName = 2,    // the clip's name
    Nothing = 3,
};

// The clip's name made safe as a bare file name: no path separators or control characters, no
// leading dots or blanks, so that it names a file inside the folder the dialog opens in and
// never "." or "..". At most 200 characters.
QString fileNameFromClipName(QStringView clipName);

// The proposal state of the save dialogs. Paths use "/".
//
// A save dialog keeps a copy of state(), calls NextNumberedFileName and proposes
// NumberedFileName(); on cancel it puts the copy back with restore(); when a file was chosen it
// calls setNumberedFileName(path) and LearnNumberedName().
class NumberedNames {
public:
    struct State {
        QString fileName;  // NumberedFileName: the proposal, a full path once a file was saved
        QString fileBase;  // NumberedFileBase: the name before its number
        QString counter;   // NumberedFileCounter: the number text to use next

        friend bool operator==(const State&, const State&) = default;
    };

    const State& state() const { return state_; }
    void restore(const State& state) { state_ = state; }

    const QString& NumberedFileName() const { return state_.fileName; }
    void setNumberedFileName(const QString& path) { state_.fileName = path; }

    // The proposal for a file of this extension (three lower-case letters, as "jpg") by the setting.
    void NextNumberedFileName(QStringView extension, QStringView clipName, SaveAsSuggestion suggestion);

    // The next numbered name whatever the setting, with the extension.
    void NewNumberedName(QStringView extension);

    // The base and the next number from the name just saved.
    void LearnNumberedName();

private:
    // The numbered step of NextNumberedFileName, without its extension test.
    void stepNumberedName();
    // Base and counter from a stem in which no known base was found.
    void learnFromStem(const QString& stem);

    State state_;
};

// Automatic names of captured clips: the typed name (`NextClipName`) and a running number.
struct AutoClipNames {
    QString NextClipName;
    int AutoNameCounter = 0;

    // Steps the counter (999, or any value out of 0..998, goes to 1) and gives the name, a
    // blank and the counter as three digits.
    QString NextAutoClipName();
};

}  // namespace ovanta::core
