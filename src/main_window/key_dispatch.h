#pragma once

#include <QPoint>
#include <QString>

#include <optional>

#include "core/ports/port_types.h"
#include "main_window/edit_frame.h"
#include "main_window/function_button_placement.h"
#include "main_window/paste_letters.h"

namespace ovanta::core {
struct AppState;
}

namespace ovanta::main_window {

// The keyboard pasting methods of a view (ViewRecord.Keyboard).
namespace keyboard_method {
inline constexpr int None = 0;
inline constexpr int Marker = 1;      // arrow keys and Enter
inline constexpr int Vertical = 2;    // paste letters down one column
inline constexpr int Horizontal = 3;  // paste letters in short runs
}  // namespace keyboard_method

// The main window's commands that keys start: its menus and the commands behind their
// shortcuts.
class KeyCommands {
public:
    virtual ~KeyCommands() = default;

    // Drop-down menu 0..8 (View, Sheet, Edit, Font, Tools, Options, Copy, Paste, Help), opened
    // as a click on its menu-bar label opens it.
    virtual void OpenMenu(int index) = 0;
    virtual void MenuEditCut() = 0;
    virtual void MenuEditCopy() = 0;
    virtual void MenuEditPaste() = 0;
    virtual void MenuEditDelete() = 0;
    virtual void MenuEditSelectAll() = 0;
    virtual void MenuEditFind() = 0;
    virtual void MenuEditFindNext() = 0;
    virtual void MenuEditClearYellow() = 0;
    virtual void MenuEditBulk2() = 0;
    virtual void MenuToolsBackup() = 0;
    virtual void MenuToolsYPStartNow() = 0;
    virtual void MenuViewChangeView(int view) = 0;
    virtual void MenuOptionsOptionsGeneral() = 0;
    virtual void MenuOptionsThisView() = 0;
    virtual void MenuOptionsEncrypt() = 0;
    virtual void MenuOptionsOneDrive() = 0;

    // FindState.Active: a search goes on (Find Next can continue it); StopSearch clears it.
    virtual bool SearchActive() = 0;
    virtual void StopSearch() = 0;
    // The cell copy buffer holds a cell and the clip last shown is not a slot's.
    virtual bool CellsToPaste() = 0;
    // The clip data folder lies in a cloud folder.
    virtual bool IsCloudDataFolder() = 0;
};

// What the keys ask of the main window: its grid, cells, marker, buttons and paste letters.
class KeyWindow {
public:
    virtual ~KeyWindow() = default;

    virtual bool IsMinimized() = 0;
    virtual void Minimize() = 0;
    // The close road, as the close box starts it.
    virtual void CloseWindow() = 0;
    // The tip timer stopped, the tip and the preview closed.
    virtual void StopTips() = 0;
    virtual void HideViewer() = 0;

    virtual GridScroll GridScrollValues() = 0;
    virtual GridScroll GridScrollMaxima() = 0;
    virtual void SetGridScroll(GridScroll scroll) = 0;
    virtual int VisibleRows() = 0;
    virtual int VisibleColumns() = 0;
    virtual void ClearRelayoutPending() = 0;
    // MakroText is the active control (MacroTextFocused).
    virtual bool MacroTextActive() = 0;

    // The cell at a grid position, none outside the layout.
    virtual std::optional<core::CellRef> CellAt(int position) = 0;
    virtual QString CellCaption(core::CellRef cell) = 0;
    virtual core::ColorRef CellColor(core::CellRef cell) = 0;
    // The cell's mouse-up handler (LibFrame_MouseUp, ClipFrame_MouseUp).
    virtual void ReleaseCell(core::CellRef cell, int button, int shift) = 0;
    // The cell's clip in the preview (LibShow, ClipShow).
    virtual void ShowInPreview(core::CellRef cell) = 0;
    // Shift marking: the preview colour off the cell, and its mark toggled.
    virtual void ToggleMark(core::CellRef cell) = 0;
    virtual int MarkedCount() = 0;
    virtual int MarkedGrid() = 0;
    virtual void RestoreHighlightedCells() = 0;
    // LastSlotIndex: the last used slot, -1 when none is.
    virtual int LastSlotIndex() = 0;
    // The graphics editor waits for a picked clip (PickedClipFile is not empty).
    virtual bool PickingClip() = 0;

    // StartUp.PlaceMarker: the marker on ViewRecord.MarkerCell, the pointer on it when asked.
    virtual void PlaceMarker(bool moveMouse) = 0;
    // JumpFrame at the grid's top-left corner showing the digits, or hidden.
    virtual void ShowJumpFrame(const QString& digits) = 0;
    virtual void HideJumpFrame() = 0;

    // The function buttons over the marker's cell.
    virtual bool ButtonShown(FunctionButton button) = 0;
    // The button's release handler: button 1, no modifiers, inside.
    virtual void ReleaseButton(FunctionButton button) = 0;
    virtual void HideCellButtons() = 0;
    virtual void SizeButtons() = 0;
    // SlotNosColorForm, centred on the main window (modal, around the topmost level).
    virtual void ShowSlotNumberOptions() = 0;

    // The sheet switch: pointers busy, the last-used finger hidden, drawing frozen; the settings
    // and the view saved, the sheet of ViewRecord.Sheet loaded, the paste letters redrawn in
    // methods 2 and 3; drawing and pointers back.
    virtual void SwitchToSheet() = 0;

};

// What the main window's keys reach beyond the window: the commands, the paste letters, the
// function buttons' releases, the view file and the pointer.
class KeyboardCompanions {
public:
    virtual ~KeyboardCompanions() = default;
    virtual KeyCommands& Commands() = 0;
    virtual PasteLetterKeys& Letters() = 0;
    virtual bool ButtonShown(FunctionButton button) = 0;
    virtual void ReleaseButton(FunctionButton button) = 0;
    // Utils.SaveView.
    virtual void SaveView() = 0;
    // The mouse pointer to a point of the screen, pixels.
    virtual void MoveMouse(const QPoint& screenPixels) = 0;
};

// A new marker position for an arrow or paging key of method 1 (Edit.KeyboardOne); the same
// position when the key cannot move it.
int markerMove(int keyCode, int position, int visibleRows);
// The scroll values that bring a grid position into view (Edit.ShowMarker), within `maxima`.
GridScroll markerScroll(int position, GridScroll scroll, int visibleRows, int visibleColumns, GridScroll maxima);
// The sheet that Ctrl+Plus (up) or Ctrl+Minus goes to from `sheet`.
int neighbourSheet(int sheet, bool up);
// The sheet of Shift + a letter: A..T sheets 0..19, U the deleted clips, V the history.
std::optional<int> sheetOfLetter(int keyCode);

// The main window's keys (Edit.Form_KeyDown, Edit.Form_KeyUp, Edit.Form_KeyPress) with the
// keyboard method's handlers, the marker, the cell jump and the function-button letters. Key
// codes are Windows virtual keys and `shift` the bit set 1 Shift, 2 Ctrl, 4 Alt; a handler
// sets the key code to 0 to drop the key.
class KeyDispatch {
public:
    KeyDispatch(core::AppState& state, KeyWindow& window, KeyCommands& commands, PasteLetterKeys& letters);

    void Form_KeyDown(int& keyCode, int shift);
    void Form_KeyUp(int& keyCode, int shift);
    // keyAscii: the typed character's code; shift: the modifiers held.
    void Form_KeyPress(int& keyAscii, int shift);

    void KeyButtons(const QString& letter, int shift);
    void KeyboardZero(int keyCode);
    void KeyboardOne(int keyCode, int shift);
    void KeyboardSelect();
    void ShowMarker();
    void MarkerJump(int keyCode);

    const QString& jumpDigits() const { return jumpDigits_; }
    bool jumpFrameShown() const { return !jumpDigits_.isEmpty(); }

private:
    int method() const;
    void switchSheet(int sheet);
    bool commandStages(int& keyCode, int shift);
    void escapeChain();
    void scrollPage(int keyCode);
    void otherKeys(int& keyCode, int shift);

    core::AppState& state_;
    KeyWindow& window_;
    KeyCommands& commands_;
    PasteLetterKeys& letters_;

    bool altAlonePressed_ = false;
    bool altPrintScreenSeen_ = false;
    int shiftMarkPos_ = -1;
    QString jumpDigits_;
    bool jumpViewerSaved_ = false;
    int jumpSavedViewer_ = 0;
};

}  // namespace ovanta::main_window
