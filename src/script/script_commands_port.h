#pragma once

#include <QString>

namespace ovanta::script {

// The script commands that act outside the script: on clips, the clipboard, windows, the
// mouse and the keyboard.
enum class ScriptCommand {
    MakeClip,
    GetClip,
    Mouse,
    LeftClick,
    RightClick,
    StartMenu,
    PasteClip,
    ClearHistory,
    CaptureOnOff,
    ClearClips,
    PutOffTop,
    PutOnTop,
    Restore,
    Minimize,
    Maximize,
    Close,
    Activate,
    NameWindow,
    Type,  // a Type line, and a line that begins with "[Key]"
    Open2,
    Open,
    Paste,
};

// Carries out those commands for the running script. Each takes the whole prepared line (blanks
// outside quotes removed, argument commas as character 1), reports its own errors through the
// script's error window and sets the state's ScriptStop when the user aborts there.
class ScriptCommandsPort {
public:
    virtual ~ScriptCommandsPort() = default;
    virtual void RunCommand(ScriptCommand command, const QString& line) = 0;
    // The clipboard slots' captions again, after the clipboard order changed.
    virtual void RefreshTopRowCells() = 0;
};

}  // namespace ovanta::script
