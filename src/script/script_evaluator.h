#pragma once

#include <QString>
#include <QStringView>

#include "script/script_runner.h"

namespace ovanta::core {
struct AppState;
}

namespace ovanta::script {

struct ScriptState;
class ScriptClipPastePort;

// DialogResult after a failed evaluation; its message, or nothing, is in ResultText.
inline constexpr int kEvaluationFailed = 19;
// The value of a failed evaluation (an empty one after a failed GetText$).
inline constexpr char16_t kErrorValue[] = u"1";

// The clip counts that the values CountOfClips and CountOfHistory give.
class ScriptClipCounts {
public:
    virtual ~ScriptClipCounts() = default;
    // The highest used clipboard slot, -1 when none is used.
    virtual int LastSlotIndex() = 0;
    // The last written position of the clipboard-history ring, -1 when it is empty.
    virtual int HistoryIndex() = 0;
};

// Evaluates script expressions by rewriting their text: the text stage replaces the values,
// counters and text variables and evaluates the functions, innermost first; the numeric stage
// resolves parentheses and the twelve operator levels. Values are texts: a number, a text
// literal in double quotes, or a truth value "-1" / "0".
//
// A failed evaluation leaves kEvaluationFailed in AppState::DialogResult and its message (or
// nothing) in AppState::ResultText; the caller reports it and sets DialogResult back to 0.
// Every rewriting step makes progress or fails, so any text ends with a value or with 19.
class ScriptEvaluator : public ScriptExpressions {
public:
    // 64 MiB of text: an expression that would make a longer one fails and ends the script,
    // so a text doubled in a loop cannot take all the memory.
    static constexpr qsizetype kMaxTextChars = qsizetype(32) * 1024 * 1024;

    ScriptEvaluator(ScriptState& state, core::AppState& app, ScriptClipPastePort& clips,
                    ScriptClipCounts& counts);

    // The text stage and the numeric stage on its result; ScriptValueText holds the result
    // without its enclosing quotes.
    QString EvaluateExpression(const QString& expression) override;
    int LastSlotIndex() override;
    int HistoryIndex() override;
    // A leading "=" is dropped. Returns the text with its values, variables and functions
    // replaced and its operators still standing; "1" (or "" after a GetText$ failure) when a
    // function failed.
    QString EvaluateText(const QString& expression);
    // Returns the value; sets ScriptValueText on success, "1" on failure.
    QString EvaluateNumeric(const QString& text);

private:
    // The numeric stage on a part of a text; an unchanged part is its own value.
    struct NumericValue {
        bool failed = false;
        bool unchanged = false;
        QString text;
    };
    // Also sets ScriptValueText to the value without its enclosing quotes, when it succeeds.
    NumericValue numeric(QStringView text);
    // The same without touching ScriptValueText.
    NumericValue numericValue(QStringView text);
    // A text of `chars` characters is past the bound: the script is stopped.
    bool tooLong(qsizetype chars);

    ScriptState& state_;
    core::AppState& app_;
    ScriptClipPastePort& clips_;
    ScriptClipCounts& counts_;
};

}  // namespace ovanta::script
