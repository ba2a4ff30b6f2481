#pragma once

#include <QString>

#include "core/look/notice_rules.h"
#include "core/ports/script_port.h"

namespace ovanta::script {

struct ScriptState;

// How the pause window was left.
enum class PauseAnswer {
    Continue,   // Continue, or Repeat in a pause loop
    ExitLoop,   // Exit Loop
    EndScript,  // End Script
};

// The menu window's answer: the chosen item from 1, or 0 when Exit Script or Esc ended the menu.
struct MenuAnswer {
    int Item = 0;
};

// The input windows' answer: the typed text with its double quotes hidden as character 2.
struct InputAnswer {
    bool Cancelled = false;
    QString Text;
};

// The mouse-position window's answer: "x,y W" (from the active window's top-left corner, in
// unscaled units) or "x,y S" (screen pixels). The window has put Text on the clipboard with the
// own marker; ClipboardLocked says that the clipboard refused it even after a retry.
struct MouseAnswer {
    bool Cancelled = true;
    bool ClipboardLocked = false;
    QString Text;
};

// What the script message window shows. Empty captions keep the buttons' own ("Continue",
// "Abort Script").
struct ScriptMessage {
    QString Text;
    QString LeftCaption;
    QString RightCaption;
    bool AbortVisible = false;  // Message2 and Message4
    bool Quiet = false;         // Message3 and Message4: the focus stays with the target window
};

// The windows that serve a running script. Each modal window returns when it is answered,
// however often it reopened itself for another monitor scale meanwhile.
class ScriptWindowsPort {
public:
    virtual ~ScriptWindowsPort() = default;

    // "Script Running" with Terminate Script, modeless for the whole run.
    virtual void ShowCancelScriptForm() = 0;
    virtual void HideCancelScriptForm() = 0;
    // Closes it for good at the end of a run, with its deferred re-show.
    virtual void UnloadCancelScriptForm() = 0;
    // Its Label2 ("Working...   ") and Label3 (the loop passes, empty for none).
    virtual void SetCancelScriptStatus(const QString& status, const QString& passes) = 0;

    // The error window; true when the user chose Abort Script.
    virtual bool AbortForm(const QString& message) = 0;
    // The pause window; its layout follows the state's current line (a pause or an EndLoop).
    virtual PauseAnswer PauseForm(const ScriptState& state) = 0;
    // mode: 0 Menu1 (on top, focused), 2, 3, 4 Menu2..Menu4; items: the quoted list of items
    // separated by ";" as the script wrote it.
    virtual MenuAnswer MenuForm(int mode, const QString& items) = 0;
    // InputForm (one line) and InputForm2 (several lines); an empty prompt keeps the window's
    // own caption. A number input accepts digits only.
    virtual InputAnswer InputForm(const QString& prompt, bool textInput) = 0;
    virtual InputAnswer InputForm2(const QString& prompt) = 0;
    // "Capture Mouse Position": waits, without spinning, for Esc (seen through the keyboard hook
    // while another program has the focus) or Cancel.
    virtual MouseAnswer MouseForm() = 0;
    virtual core::ScriptMessageAnswer MessageForm(const ScriptMessage& message) = 0;
    // True when the user chose Abort Script.
    virtual bool DebugForm(const core::ScriptDebugData& data) = 0;
};

}  // namespace ovanta::script
