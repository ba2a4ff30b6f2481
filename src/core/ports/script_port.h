#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <vector>

namespace ovanta::core {

// The running script's values as its debug window lists them. Texts hold their
// double quotes as character 2; a text value keeps its own surrounding quotes.
struct ScriptDebugData {
    struct TextVariable {
        QString name;
        QString value;
    };
    struct Counter {
        QString name;
        qint32 value = 0;
    };
    std::vector<TextVariable> texts;
    std::vector<Counter> counters;
    QString lastCopy;
    QString thisPaste;
    QString nextPaste;
    qint32 button = 0;
    QStringList namedWindows;
};

// What the clip store, the shared services and the capture and paste engine use
// of the script language.
class ScriptPort {
public:
    virtual ~ScriptPort() = default;

    // Running scripts.

    // Runs a script clip (a text that begins with "[[SCRIPT]]") and returns when it
    // ends; does nothing while another script runs.
    virtual void RunScript(const QString& script) = 0;
    virtual bool IsScriptRunning() = 0;
    virtual bool IsScriptStopRequested() = 0;
    // Asks the running script to stop.
    virtual void StopScript() = 0;
    // Shows the script's cancel window again after it closed itself for another monitor scale.
    virtual void ShowCancelScriptForm() = 0;
    virtual ScriptDebugData DebugData() = 0;

    // The hand-shake with the clipboard watcher.

    // True while a script waits for the capture of text it put on the clipboard.
    virtual bool IsAwaitingOwnCapture() = 0;
    // Tells the waiting script that its text has been captured.
    virtual void OwnCaptureDone() = 0;
    // True once when the script asked that the next new clipboard contents pass uncaptured.
    virtual bool TakeSkipNextCopy() = 0;
    // The clipboard text of the last clipboard change, the script's LastCopy value.
    virtual void SetLastCopy(const QString& text) = 0;

    // Text helpers.

    // Every double quote replaced by character 2.
    virtual QString HideQuotes(const QString& text) = 0;
    // Every character 2 replaced by a double quote.
    virtual QString RestoreQuotes(const QString& text) = 0;
    // Removes a surrounding pair of double quotes, in place; returns the text.
    virtual QString StripQuotes(QString& text) = 0;
    virtual QString ProperCase(const QString& text) = 0;
    // The clip's text, cut at its first NUL.
    virtual QString ReadClipText(const QString& dataFile, const QString& descriptionFile) = 0;

    // Paste variants: put the changed clip on the clipboard and paste it into the target.

    virtual void PasteUpperCase(const QString& dataFile, const QString& descriptionFile) = 0;
    virtual void PasteLowerCase(const QString& dataFile, const QString& descriptionFile) = 0;
    virtual void PasteProperCase(const QString& dataFile, const QString& descriptionFile) = 0;
    virtual void PasteToDosWindow(const QString& dataFile, const QString& descriptionFile) = 0;
    virtual void PasteForHtmlEditor(const QString& dataFile, const QString& descriptionFile) = 0;
};

}  // namespace ovanta::core
