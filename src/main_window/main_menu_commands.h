#pragma once

#include <QString>
#include <QtGlobal>

#include "core/ports/main_menu_commands_port.h"
#include "core/ports/port_types.h"

namespace ovanta::core {
struct AppState;
class MainWindowFramePort;
class MenusOptionsPort;
class PictureBrowserPort;
class ProtectionPort;
class ScreenMarkerPort;
class YearPlannerPort;
}  // namespace ovanta::core

namespace ovanta::platform {
class Clipboard;
class Clock;
class MessageBox;
}  // namespace ovanta::platform

namespace ovanta::main_window {

class ViewChange;

// The two finger pointers of the grid.
enum class FingerPointer { LastUsed, Bookmark };

// What the View, Font and Tools commands ask of the main window and the program beyond the ports.
class MainMenuHost {
public:
    virtual ~MainMenuHost() = default;

    virtual void CloseTips() = 0;
    virtual void SetBusyPointer(bool busy) = 0;
    virtual void SaveSettings() = 0;

    // Shown beside the first sheet cell, or hidden.
    virtual void ShowFinger(FingerPointer finger, bool shown) = 0;
    // The main window and its companions made again with the changed font (FontChanged).
    virtual void RebuildForFont() = 0;

    // The idle clearing of the clipboard, on or off.
    virtual void SetIdleClearing(bool on) = 0;
    // The "Tools" caption flashing while pictures are saved automatically.
    virtual void SetPicturesMenuFlash(bool on) = 0;
    // The history (99) or deleted-clips (98) sheet's files deleted and its ring emptied.
    virtual void ClearRingSheet(int sheet) = 0;
    virtual void BlankSheetCells() = 0;

    // The "Refreshing from Onedrive" panel hidden.
    virtual void HideCloudNotice() = 0;
    virtual core::WindowState PlannerWindowState() = 0;

    // The preview-marked cell and the marked cells back to their colours.
    virtual void EndCellMarks() = 0;
    virtual QString SheetFolder() = 0;
};

// The windows the commands open whose ports are not elsewhere. Each is modal unless said, and
// shows itself again when it re-created itself on a monitor of another scale.
class MainMenuWindows {
public:
    virtual ~MainMenuWindows() = default;

    virtual void ShowFontNameForm() = 0;
    virtual void ShowFontsForm() = 0;
    // ColorPicker; ColorPickerOpen is set while it is shown.
    virtual void ShowColorPicker() = 0;
    virtual void ShowScreenShotsForm() = 0;
    // The screen marker (not modal).
    virtual bool MarkerOpen() = 0;
    virtual void ShowMarkerForm() = 0;
};

struct MainMenuParts {
    core::AppState& state;
    ViewChange& views;
    // The commands of the other menus: the capture mode, the options, the view positions.
    core::MenuCommandsPort& otherCommands;
    core::MainWindowFramePort& frame;
    MainMenuHost& host;
    MainMenuWindows& windows;
    core::MenusOptionsPort& menus;
    core::ProtectionPort& protection;
    core::YearPlannerPort& planner;
    core::PictureBrowserPort& pictures;
    core::ScreenMarkerPort& marker;
    platform::Clipboard& clipboard;
    platform::Clock& clock;
    platform::MessageBox& messages;
};

// The main window's View, Font and Tools commands: what each does once a menu, a key or the
// tray asks for it. Results travel through the settings and DialogResult.
class MainMenuCommands : public core::MainMenuCommandsPort {
public:
    explicit MainMenuCommands(MainMenuParts parts) : p_(parts) {}

    // DialogResult after a clearing that the user confirmed.
    static constexpr int kCleared = 6;

    void MenuCopyCopyWhat(int mode) override;
    void MenuViewChangeView(int view) override;
    void MenuOptionsOptionsGeneral() override;
    void MenuOptionsThisView() override;
    void MnuShowClick(int index) override;

    void MenuViewBookmark() override;
    void MenuViewLastUsed() override;
    void MenuViewBrowseGraphics() override;

    void MenuFontChangeFont() override;
    void MenuFontFontSize() override;
    void MenuFontBold() override;
    void MenuFontSML(int step) override;

    void MenuToolsBackup() override;
    void MenuToolsColorPick() override;
    void MenuToolsRemind() override;
    void MenuToolsPlaceMark() override;
    void MenuToolsSaveScreenShots() override;
    void MenuToolsImport() override;
    void MenuToolsBrowsePasteGraphics() override;
    void MenuToolsYPStartNow() override;
    void MenuToolsYPStart(int mode) override;
    void MenuToolsClearWinClipboard() override;
    void MenuToolsClearClipboardAuto(int minutes) override;
    void MenuToolsClearHist() override;
    void MenuToolsClearDel() override;

private:
    // The steps the dialog commands share.
    void swallow();
    void topMost(bool on);
    void toggleFinger(qint16& setting, FingerPointer finger);
    void clearRingSheet(const QString& question, int sheet);

    MainMenuParts p_;
};

}  // namespace ovanta::main_window
