#pragma once

#include <QString>

#include "core/formats/twips.h"
#include "core/ports/port_types.h"

namespace ovanta::core {

// The main window's timers that other code switches on and off, named for the work they run.
enum class MainWindowTimer {
    ClipboardWatch,  // the one-second tick of the clipboard watcher, the program's heartbeat
    EdgeWatch,       // looks for the pointer pushed against an enabled screen edge
    EdgeTabLeave,    // takes the screen-edge tab down once the pointer has left it
    HotKeyToggle,    // the main hot key's toggle of the program's windows
};

// How a close of the main window was asked for.
enum class CloseRequest {
    ByUser,  // close box, tray menu, View menu: may be refused or asked about
    Forced,  // emergency exit, a duplicate instance: no question
};

// The main window as a window: its life, its state and place on the screen, its caption, its
// pointer and its timers. Positions and sizes are in twips.
class MainWindowFramePort {
public:
    virtual ~MainWindowFramePort() = default;

    // Builds the main window; firstCaption is the caption start-up composed.
    virtual void FormLoad(const QString& firstCaption) = 0;
    // Asks the main window to close; true when it closed.
    virtual bool FormQueryUnload(CloseRequest request) = 0;

    virtual void SetTimerEnabled(MainWindowTimer timer, bool enabled) = 0;
    virtual bool TimerEnabled(MainWindowTimer timer) = 0;

    virtual WindowState State() = 0;
    virtual void SetState(WindowState state) = 0;
    virtual bool IsVisible() = 0;
    // Whether the window stands on the screen, drawn, since it was last shown.
    virtual bool IsExposed() = 0;
    virtual void SetVisible(bool visible) = 0;
    virtual void SetEnabled(bool enabled) = 0;
    virtual TwipsBox Geometry() = 0;
    virtual void SetGeometry(const TwipsBox& geometry) = 0;
    virtual void SetTopMost(bool topMost) = 0;
    // Brings the window to the front and gives it the focus.
    virtual void Activate() = 0;
    // True while the window is the foreground window.
    virtual bool IsActive() = 0;
    // Enables or disables every control of the window except its title strip and menu bar.
    virtual void SetControlsEnabled(bool enabled) = 0;
    virtual void SetBusyPointer(bool busy) = 0;
    // Freezes the window's drawing while many cells change.
    virtual void SetRedrawFrozen(bool frozen) = 0;

    virtual void SetCaption(const QString& caption) = 0;
    // Bold while one of the program's own windows is in front.
    virtual void SetCaptionBold(bool bold) = 0;
    // Shows "To see the latest clip, click here." over the grid.
    virtual void ShowScrolledNotice() = 0;
};

}  // namespace ovanta::core
