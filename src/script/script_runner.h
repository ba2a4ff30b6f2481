#pragma once

#include <QString>

#include "core/ports/script_port.h"

namespace ovanta::core {
struct AppState;
class MainWindowFramePort;
class ViewSaverPort;
}  // namespace ovanta::core

namespace ovanta::platform {
class Clock;
class EndRequests;
class FileSystem;
class MessageBox;
class Sound;
class WindowSystem;
}  // namespace ovanta::platform

namespace ovanta::capture_paste {
class KeyboardHookControl;
struct HookWaits;
}  // namespace ovanta::capture_paste

namespace ovanta::script {

struct ScriptState;
class ScriptClipPastePort;
class ScriptCommandsPort;
class ScriptWindowsPort;

// Evaluates a script expression to its value text. A failure leaves DialogResult 19 and its
// message (or nothing) in ResultText; ScriptValueText holds the value without its quotes.
class ScriptExpressions {
public:
    virtual ~ScriptExpressions() = default;
    virtual QString EvaluateExpression(const QString& expression) = 0;
    // The highest used clipboard slot (-1 when none) and the history ring's last written
    // position (-1 when empty): CountOfClips and CountOfHistory are one more.
    virtual int LastSlotIndex() = 0;
    virtual int HistoryIndex() = 0;
};

// The desktop services a run uses.
struct ScriptRunnerServices {
    platform::Clock& clock;
    platform::WindowSystem& windows;
    platform::MessageBox& messageBox;
    platform::Sound& sound;
    platform::FileSystem& files;  // the data files, for the settings saves
    const platform::EndRequests& endRequests;  // a signal to end the program stops the run
};

// The parts of the program a run talks to.
struct ScriptRunnerPorts {
    ScriptWindowsPort& windows;
    ScriptCommandsPort& commands;
    ScriptClipPastePort& clips;
    ScriptExpressions& expressions;
    core::MainWindowFramePort& mainWindow;
    core::ViewSaverPort& viewSaver;
    capture_paste::KeyboardHookControl& hook;
    capture_paste::HookWaits& hookWaits;
};

// Runs script clips: prepares the text, checks its If/Else/EndIf structure and carries it out
// line by line. Its waits let events run, so it returns only when the script has ended.
class ScriptRunner {
public:
    ScriptRunner(ScriptState& state, core::AppState& app, ScriptRunnerServices services, ScriptRunnerPorts ports);

    // Takes the whole clip text, header included; does nothing while a script runs. Leaves
    // DialogResult 1 when the run was stopped.
    void RunScript(const QString& clipText);
    // Carries out one prepared line; `lineIndex` may change (GoTo, loops): the run goes on at
    // the changed index + 1.
    void ExecuteScriptLine(QString line, qint32& lineIndex);

    bool IsScriptRunning() const;
    bool IsScriptStopRequested() const;
    // The user's Terminate Script: takes effect after the current line; waits end at once.
    void StopScript();
    core::ScriptDebugData DebugData() const;
    // True once after a Type line's copy key asked that the next clipboard text only becomes
    // LastCopy.
    bool TakeAwaitsCopy();

private:
    void runLines();
    // ScriptStop, set first when the program is asked to end.
    bool stopRequested();
    void endRun(bool endedMinimized);

    // Rules of the line dispatch.
    void declare(const QString& names, bool text);
    bool assign(const QString& line);
    void assignText(qsizetype entry, const QString& rest);
    void assignCounter(qsizetype entry, const QString& rest);
    void goTo(const QString& label, qint32& lineIndex);
    void menu(const QString& line);
    void message(const QString& line);
    void debug();
    void pause(const QString& line);
    void loop(const QString& line, qint32 lineIndex);
    void endLoop(qint32& lineIndex);
    void exitLoop(qint32& lineIndex);
    void pasteClipsFrom();
    void wait(const QString& line);
    void graphicOption(const QString& argument);
    void soundOff();
    void clipboardOrder(const QString& line, bool latestFirst);

    // The frames every script window is shown in.
    bool abortWindow(const QString& message);
    template <class Show>
    auto scriptWindow(Show&& show);
    void hideMainWindowIfNormal();
    void bringTargetToFront();
    void setClipboardTimer(bool on);
    // A wait that lets events run and ends early when the script is stopped.
    void scriptWait(qint64 ms);
    void reportClipAnswer(int code);
    void setLoopStatus();

    ScriptState& state_;
    core::AppState& app_;
    ScriptRunnerServices services_;
    ScriptRunnerPorts ports_;
    bool timerWasOn_ = false;
};


}  // namespace ovanta::script
