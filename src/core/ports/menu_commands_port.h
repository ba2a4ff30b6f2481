#pragma once

namespace ovanta::core {

// The main window's menu commands that run from elsewhere: the tray menu and the clipboard
// watcher's tick.
class MenuCommandsPort {
public:
    virtual ~MenuCommandsPort() = default;

    // Sets the capture mode: 0 off, 1 every clip, 2 text only, 3 pictures only, 5 on again in
    // the last mode.
    virtual void MenuCopyCopyWhat(int mode) = 0;
    // Switches to view 0..9.
    virtual void MenuViewChangeView(int view) = 0;
    // The general options dialog, and the current view's options dialog.
    virtual void MenuOptionsOptionsGeneral() = 0;
    virtual void MenuOptionsThisView() = 0;
    // "Reset Current View Position" (0) and "Reset All View Positions" (1).
    virtual void MnuShowClick(int index) = 0;
};

}  // namespace ovanta::core
