#pragma once

#include <QPoint>
#include <QString>

#include <optional>

#include "platform/key_injector.h"
#include "platform/window_system.h"
#include "script/script_commands_port.h"

namespace ovanta::core {
struct AppState;
class ClipboardGuard;
class MainWindowFramePort;
class OwnClipboardMarker;
class Sounds;
}  // namespace ovanta::core

namespace ovanta::platform {
class Clock;
class FileSystem;
class Shell;
}  // namespace ovanta::platform

namespace ovanta::capture_paste {
class KeystrokeSender;
}

namespace ovanta::script {

struct ScriptState;
class ScriptClipPastePort;
class ScriptExpressions;
class ScriptWindowsPort;

// What the commands ask of the rest of the program.
class ScriptCommandsHost {
public:
    virtual ~ScriptCommandsHost() = default;
    // The clipboard watcher's tick, run at once.
    virtual void RunClipboardWatcher() = 0;
    // A keystroke clip ("[Key]" and its description) into the target window. DialogResult
    // carries dialog_result::kFromScriptType in and kNoCapture out.
    virtual void SendKeyClip(const QString& clipText) = 0;
    // Every clipboard slot deleted from the first, without a question.
    virtual void ClearClipboardSlots() = 0;
    // The capture mode as the Copy menu sets it: 0 off, 5 back on in the last mode.
    virtual void MenuCopyCopyWhat(int mode) = 0;
    // The history has been emptied: its ring position starts again, and its cells are emptied
    // when the history sheet is the one shown.
    virtual void HistoryCleared() = 0;
    // The clipboard slots' captions again, after the clipboard order changed.
    virtual void RefreshTopRowCells() = 0;
};

struct ScriptCommandServices {
    platform::Clock& clock;
    platform::WindowSystem& windows;
    platform::KeyInjector& keys;
    platform::Shell& shell;
    platform::FileSystem& files;  // the data files, through the file layer
    core::Sounds& sounds;
};

struct ScriptCommandParts {
    ScriptWindowsPort& windows;
    ScriptClipPastePort& clips;
    ScriptExpressions& expressions;
    core::MainWindowFramePort& mainWindow;
    capture_paste::KeystrokeSender& keystrokes;
    core::ClipboardGuard& guard;
    core::OwnClipboardMarker& marker;
    ScriptCommandsHost& host;
};

// The script commands that act on clips, the clipboard, other programs' windows, the mouse and
// the keyboard. Their waits let events run, so Terminate Script ends them.
class ScriptCommands : public ScriptCommandsPort {
public:
    ScriptCommands(ScriptState& state, core::AppState& app, ScriptCommandServices services,
                   ScriptCommandParts parts);

    void RunCommand(ScriptCommand command, const QString& line) override;
    void RefreshTopRowCells() override;

private:
    void makeClip(const QString& argument);
    void pasteClip(const QString& argument);
    void paste(const QString& argument);
    void clearHistory();
    void captureOnOff();
    void startMenu();
    void mouse(const QString& argument);
    void click(platform::MouseButton button);
    void type(QString line);
    void typeLiterally(const QString& text);
    void windowCommand(ScriptCommand command, const QString& argument);
    void open(const QString& target, bool waitForProgram);
    void waitForOpenedProgram();

    // Evaluates the argument; on a failure the abort window shows the command's message. False
    // when the user aborted there.
    bool evaluate(const QString& argument, const QString& prefix, const QString& emptyMessage);
    // The clipboard text, the program's own (not captured) when `own`; the abort window
    // reports a clipboard that stays locked. False when nothing was written.
    bool putOnClipboard(const QString& text, bool own);
    bool abortWindow(const QString& message);
    // The target focused within the paste pauses (inFrontMs for one already in front); when it
    // never takes the focus, the error window says so and nothing may be sent.
    bool focusTargetWindow(int inFrontMs);
    bool stopped() const;
    // A wait that lets events run and ends early when the script is stopped.
    void scriptWait(qint64 ms);
    double dpiScaleAt(QPoint point) const;

    ScriptState& state_;
    core::AppState& app_;
    ScriptCommandServices services_;
    ScriptCommandParts parts_;
};

// The keystroke text that types the text exactly as written: the keystroke syntax's own
// characters go in braces, and a line break (CR LF, CR or LF) is the Enter key.
QString LiteralKeystrokes(const QString& text);

// The digits and dialling characters of a phone number, or nothing when the target holds any
// other character (or no digit).
std::optional<QString> PhoneNumberDigits(const QString& target);

}  // namespace ovanta::script
