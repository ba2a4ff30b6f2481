#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

namespace ovanta::script {

// The script checker works on the editor's text as it is stored (lines end in CR LF) and on
// the caret the editor saved (EditSelStart); the editor shows the result once, at the end.
struct CheckBuffer {
    QString text;
    int caret = 0;  // EditSelStart: kept on the same character through every rewrite
};

// What the checker reports: the text so far (to be shown before the window opens), the
// faulty line and the message.
struct ScriptCheckReport {
    QString Message;
    QString Text;
    int LineStart = 0;  // the faulty line as written, leading blanks included
    int LineEnd = 0;
    bool EditorChecking = false;
};

// What the checker asks of the editor and the desktop.
class ScriptCheckHost {
public:
    virtual ~ScriptCheckHost() = default;
    // Shows the text and the faulty line, then AbortForm beside the editor: "Edit Script" and
    // "Save Anyway", or "OK" alone while a changed line is checked. True when the user goes
    // back to the script (DialogResult 99).
    virtual bool ShowCheckReport(const ScriptCheckReport& report) = 0;
    // The short pause after an argument got its double quotes.
    virtual void PauseMs(int ms) = 0;
    // The value of an environment variable; "" when it is not set.
    virtual QString EnvironmentValue(const QString& name) = 0;
    // Whether a file or folder exists at an absolute path.
    virtual bool PathExists(const QString& path) = 0;
};

// The checker's working state; its name lists are its own, so a check never touches the
// variables of a running script.
struct ScriptCheckState {
    QStringList Lines;
    QStringList Labels;       // upper-cased, without the colon
    QStringList WindowNames;  // with their double quotes; "Closed" for a closed window
    QStringList CounterNames;  // 0..9 are Counter0..Counter9, then the declared ones
    QStringList TextNames;
    int OpenLoops = 0;
    int LineStart = 0;
    int LineEnd = 0;
    QString Message;
    bool Recheck = false;
    bool LoopExitFound = false;
    bool LineFault = false;
    int ScriptIfDepth = 0;
    int ScriptElseCount = 0;
    bool EditorChecking = false;
};

// How a check ended.
struct CheckOutcome {
    bool Reported = false;
    bool BackToScript = false;  // DialogResult 99: the save stops, the caret goes to SelectionEnd
    int SelectionStart = 0;
    int SelectionEnd = 0;
};

// The fixed messages that tests and callers name.
namespace check_messages {
QString scriptError();  // "Script error!"
QString missingQuote();
QString noOptions();
QString ifExamples();
QString counterText();
QString mouseExamples();
QString loopText();
QString typeExamples();
QString openText();
QString quotesWithinQuotes();
QString textVariables();
}  // namespace check_messages

class ScriptChecker {
public:
    explicit ScriptChecker(ScriptCheckHost& host);

    // V17.CheckScript: `editorChecking` is true when the caret left a changed line, false at
    // save. The buffer holds the result; a text that does not begin with "[[SCRIPT]]" (after
    // blanks, any case) is left alone.
    CheckOutcome CheckScript(CheckBuffer& buffer, bool editorChecking);

    const ScriptCheckState& state() const { return s_; }

private:
    void CheckWholeScript();
    void CheckScriptLine(QString line, int index);
    bool ReplaceLineText(const QString& oldText, const QString& newText);
    void JoinUserInput();
    void SpaceUserInputCaption();
    void report();
    void resetNames();

    // The rows of the line check; each returns true when the check of the line stops.
    bool checkDeclaration(const QString& argument, bool text);
    bool checkKnownWindow(const QString& command, const QString& argument);
    bool quoteArgument(const QString& argument);
    bool checkPasteClipsFrom(const QString& argument, int index);
    bool checkOpen(const QString& argument);
    void fault(const QString& message);

    ScriptCheckHost& host_;
    ScriptCheckState s_;
    CheckBuffer* buffer_ = nullptr;
    CheckOutcome outcome_;
    int lastLineStart_ = 0;
    int lastLineEnd_ = 0;
};

// ---- Keyword casing ----

// Command words at the start of a line (after blanks only) get their written form and a blank
// after them; label lines and the inner lines of a quoted text are left alone.
void CaseCommandWords(CheckBuffer& buffer);
// "left(" becomes "left$(" and so on, outside quotes and remarks; the caret moves by the count.
void CompleteFunctionNames(CheckBuffer& buffer);
// The final pass: variables, labels, a trailing P option, function names, logic words and
// values in their written form, outside quotes, remarks and the arguments of Open, Open2,
// Type and [Key]. Only the case of letters changes.
QString CaseScriptWords(const QString& text, const QStringList& counterNames, const QStringList& textNames);
// True when an apostrophe stands at or before the position on the same line (0-based).
bool IsInRemark(QStringView text, qsizetype position);

// ---- Line checks ----

enum class NameVerdict { Good, Duplicate, Bad, And };
// A name to declare, against the names declared so far (entries 1 up of both lists).
NameVerdict ClassifyVariableName(const QString& name, const QStringList& counterNames, const QStringList& textNames);
// The position (from 1) of the first apostrophe outside double quotes; 0 when none.
qsizetype FindRemarkStart(QStringView text);
void RemoveBlanksOutsideQuotes(QString& text);
void EnsureQuoted(QString& text);

// ---- Argument checks ----

struct ArgumentCheck {
    bool Ok = true;
    QString Text;     // the argument in its written form
    QString Message;  // the fault; empty on success
};
// `command` is the upper-cased command word.
ArgumentCheck CheckArguments(const QString& argument, const QString& command, const ScriptCheckState& names);
QString SpaceArguments(const QString& text);
void SqueezeArgumentBlanks(QString& text);

}  // namespace ovanta::script
