#pragma once

#include "core/ports/menu_commands_port.h"

namespace ovanta::core {

// The main window's View, Font and Tools commands, which its drop-down menus call after closing
// or hiding themselves. Results travel through the shared state (DialogResult, the settings).
class MainMenuCommandsPort : public MenuCommandsPort {
public:
    // View: the two finger pointers, and the picture browser on this sheet's picture clips.
    virtual void MenuViewBookmark() = 0;
    virtual void MenuViewLastUsed() = 0;
    virtual void MenuViewBrowseGraphics() = 0;

    // Font: the font dialogs, bold, and the size step 0 small, 1 medium, 2 large.
    virtual void MenuFontChangeFont() = 0;
    virtual void MenuFontFontSize() = 0;
    virtual void MenuFontBold() = 0;
    virtual void MenuFontSML(int step) = 0;

    // Tools.
    virtual void MenuToolsBackup() = 0;
    virtual void MenuToolsColorPick() = 0;
    virtual void MenuToolsRemind() = 0;
    virtual void MenuToolsPlaceMark() = 0;
    virtual void MenuToolsSaveScreenShots() = 0;
    virtual void MenuToolsImport() = 0;
    virtual void MenuToolsBrowsePasteGraphics() = 0;
    virtual void MenuToolsYPStartNow() = 0;
    // 0 start minimised, 1 start on screen, 2 start by hand.
    virtual void MenuToolsYPStart(int mode) = 0;
    virtual void MenuToolsClearWinClipboard() = 0;
    // Clear the clipboard after 1..5 idle minutes; the same number again turns it off.
    virtual void MenuToolsClearClipboardAuto(int minutes) = 0;
    virtual void MenuToolsClearHist() = 0;
    virtual void MenuToolsClearDel() = 0;
};

}  // namespace ovanta::core
