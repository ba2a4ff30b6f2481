#pragma once

#include <QByteArray>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include "core/ports/port_types.h"

namespace ovanta::core {

// The two windows that hold clip grids.
enum class GridWindow { Main, FloatingColumn };

// The timers of the main window and of the floating column that the clip store,
// the watcher and the paste engine switch. Timer1 is the clipboard watcher,
// TimerReport the guard around opening the clipboard; TimerEdge, TimerEdgeOff and
// TimerHook drive the screen-edge tab and the hot key's window toggle.
enum class MainWindowTimer {
    Timer1,
    TimerReport,
    TimerEdge,
    TimerEdgeOff,
    TimerHook,
    TimerViewer,
    TimerViewMenu,
    TimerTips,
    TimerMarkerClear,
    TimerQBtn,
    TimerCopyMenu,
    ListTimerViewer,
    ListTimerMarkerClear,
};

// How a close of the main window was asked for.
enum class CloseRequest {
    ByUser,  // close box, tray menu, View menu: may be refused or asked about
    Forced,  // emergency exit, a duplicate instance: no question
};

// Mouse events on the tray icon that the main window answers.
enum class TrayMessage { LeftButtonUp, RightButtonUp };

// The monitor the preview window lays itself out for when it loads.
enum class PreviewMonitor { MainWindow, FloatingColumn };

// The edge of the monitor that the screen-edge tab stands on.
enum class EdgeSide { Left, Top, Right, Bottom };

// A grid's scroll bars: the left visible column and the top visible row.
struct GridScroll {
    int column = 0;
    int row = 0;

    friend bool operator==(const GridScroll&, const GridScroll&) = default;
};

// What the clip store, the shared services and the capture and paste engine use
// of the main window, the floating column, the preview window and the small clip
// dialogs. Positions and sizes are in twips.
class MainWindowPort {
public:
    virtual ~MainWindowPort() = default;

    // Life and events of the main window.

    // Builds the main window; firstCaption is the caption start-up composed.
    virtual void FormLoad(const QString& firstCaption) = 0;
    // Asks the main window to close; true when it closed.
    virtual bool FormQueryUnload(CloseRequest request) = 0;
    virtual void TrayIconEvent(TrayMessage message) = 0;
    // Switches the function buttons between large and small and stores the new size.
    virtual void SizeButtons() = 0;
    virtual void ShowMarker() = 0;
    // Refreshes the capture display and forgets the last captured text.
    virtual void SetCaptureChecks() = 0;
    // The paths of a captured file-drop block, one per line (CR LF between lines).
    virtual QString StripFormat15(const QByteArray& block) = 0;
    // Completes a picture copied from a word processor from the files its HTML links to.
    virtual void FixWordGraphic(const QString& dataFile, const QString& htmlText,
                                const QString& descriptionFile) = 0;
    // Appends the word processor's linked files to a captured clip's data file.
    virtual void Wordformat(const QString& dataFile, const QString& htmlText, bool hasPicture, int blockCount,
                            const QString& descriptionFile) = 0;
    // Makes the slot the only entry of the cell copy buffer.
    virtual void LoadMoves(int slot) = 0;

    // Timers.

    virtual void SetTimerEnabled(MainWindowTimer timer, bool enabled) = 0;
    virtual bool IsTimerEnabled(MainWindowTimer timer) = 0;

    // The main window and the floating column as windows.

    virtual WindowState State(GridWindow window) = 0;
    virtual void SetState(GridWindow window, WindowState state) = 0;
    virtual bool IsVisible(GridWindow window) = 0;
    virtual void SetVisible(GridWindow window, bool visible) = 0;
    virtual void SetEnabled(GridWindow window, bool enabled) = 0;
    virtual QRect Geometry(GridWindow window) = 0;
    virtual void SetGeometry(GridWindow window, const QRect& geometry) = 0;
    // The inner size: the window without its borders.
    virtual QSize InnerSize(GridWindow window) = 0;
    virtual void SetBusyPointer(GridWindow window, bool busy) = 0;
    // Freezes the window's drawing while many cells change.
    virtual void SetRedrawFrozen(GridWindow window, bool frozen) = 0;
    virtual void SetTopMost(GridWindow window, bool topMost) = 0;
    // Brings the window to the front and gives it the focus.
    virtual void Activate(GridWindow window) = 0;
    // True while the window is the foreground window.
    virtual bool IsActive(GridWindow window) = 0;
    // Enables or disables every control of the main window except its title strip and menu bar.
    virtual void SetControlsEnabled(bool enabled) = 0;

    // Captions and labels of the main window.

    virtual void SetCaption(const QString& caption) = 0;
    virtual void SetCaptionBold(bool bold) = 0;
    // Menu-bar labels 0..8: "View", "Sheet", "Edit", "Font", "Tools", "Options", "Copy", "Paste", "Help".
    virtual void SetMenuBarLabelEnabled(int index, bool enabled) = 0;
    virtual void SetMinimiseBoxEnabled(bool enabled) = 0;
    virtual void SetHistoryOffLabelVisible(bool visible) = 0;
    // The width of a text in the main window's font.
    virtual int TextWidth(const QString& text) = 0;
    // Creates the paste-letter labels with these captions (" A" .. " 9").
    virtual void CreatePasteLetterLabels(const QStringList& captions) = 0;
    // Creates the cell-number labels ("001" .. "558") in this colour.
    virtual void CreateSlotNumberLabels(const QStringList& captions, ColorRef color, bool bold) = 0;

    // Cells.

    virtual QString CellCaption(CellRef cell) = 0;
    virtual void SetCellCaption(CellRef cell, const QString& caption) = 0;
    virtual ColorRef CellBackColor(CellRef cell) = 0;
    virtual void SetCellBackColor(CellRef cell, ColorRef color) = 0;
    virtual ColorRef CellForeColor(CellRef cell) = 0;
    virtual void SetCellForeColor(CellRef cell, ColorRef color) = 0;
    virtual void SetCellEnabled(CellRef cell, bool enabled) = 0;
    // The cell's position 1..558 in the grid's position map.
    virtual int CellGridPosition(CellRef cell) = 0;
    // The cell's rectangle within its grid's background.
    virtual QRect CellRect(CellRef cell) = 0;
    // The labels 0..143 beside the cells of the hot-key and macro sheets; cell -1: none.
    virtual QString HotKeyLabelCaption(int index) = 0;
    virtual int HotKeyLabelCell(int index) = 0;
    virtual void SetHotKeyLabel(int index, const QString& caption, int cell) = 0;

    // Scrolling, marker and pointer.

    virtual GridScroll ScrollValues(GridWindow window) = 0;
    // False when the values do not fit the scroll bars.
    virtual bool SetScrollValues(GridWindow window, GridScroll scroll) = 0;
    // The place of the grid's background within its window: the negative scroll offsets.
    virtual QPoint BackgroundOffset(GridWindow window) = 0;
    // The keyboard selection marker's place within the grid's background.
    virtual QPoint MarkerPosition(GridWindow window) = 0;
    // Shows the floating column's marker on this cell.
    virtual void PlaceListMarker(int cell) = 0;
    // The size of the pointer picture that points at the last used cell.
    virtual QSize PointerSize() = 0;
    virtual void ShowPointerAt(const QPoint& topLeft) = 0;
    virtual void HidePointer() = 0;

    // Function buttons and notices.

    // True while the function buttons show their large captions.
    virtual bool LargeButtonsShown() = 0;
    virtual void SetDialButtonCaption(const QString& caption) = 0;
    // Shows "To see the latest clip, click here."
    virtual void ShowScrolledNotice() = 0;
    virtual void ShowCloudRefreshNotice(const QString& text, const QPoint& topLeft) = 0;
    virtual void HideCloudRefreshNotice() = 0;

    // Commands of the menus.

    virtual void MenuCopyCopyWhat(int mode) = 0;
    virtual void MenuCopyExcludeDups() = 0;
    virtual void MenuViewChangeView(int view) = 0;
    virtual void MenuOptionsOptionsGeneral() = 0;
    virtual void MenuOptionsThisView() = 0;
    virtual void MenuToolsClearHist() = 0;
    virtual void MenuToolsClearDel() = 0;
    virtual void MenuEditFind() = 0;
    virtual void MenuEditFindNext() = 0;
    virtual void MenuEditBulk1() = 0;
    virtual void MenuEditBulk2() = 0;
    // Chooses pre-defined text 0..4 to copy into, or ends it when it is the active one.
    virtual void MenuCopyCopyInto(int index) = 0;
    virtual void ClearCopyInto() = 0;
    virtual void MenuCopyCopyIntoSetup() = 0;
    virtual void MenuCopyMultiCells() = 0;
    // The tray menu's "Reset Current View Position" (0) and "Reset All View Positions" (1).
    virtual void MnuShowClick(int index) = 0;

    // Cells: the paste road.

    // Deletes the marked slots, or this slot when none is marked, without asking.
    virtual void DeleteSlotsQuietly(int slot) = 0;

    // Grid layout.

    // The caption shortened from its end until it fits a cell.
    virtual QString FitCellCaption(const QString& caption) = 0;
    virtual void HidePasteLetters() = 0;
    // False when the letters do not fit the grid as it is laid out.
    virtual bool RedrawPasteLettersVertically() = 0;
    virtual bool RedrawPasteLettersHorizontally() = 0;
    // Moves the marker onto the view's marker cell, and the mouse pointer onto it when asked.
    virtual void PlaceMarker(bool moveMouse) = 0;
    virtual void LayoutClipboardVertical() = 0;
    virtual void LayoutClipboardBlock() = 0;
    virtual void LayoutHotKeyMacroViews() = 0;
    virtual void ShowSlotNumberLabels() = 0;
    // Re-creates the main window and its companions after a scale or font change.
    virtual void RebuildWindows() = 0;

    // The floating column.

    virtual void OpenFloatingColumn(const QString& folder, const QString& iniName, const QString& title) = 0;
    virtual void CloseFloatingColumn() = 0;
    virtual bool IsFloatingColumnOpen() = 0;
    // Re-reads the 62 cells of the floating column from its folder.
    virtual void ReloadList() = 0;
    // Lays the floating column's paste letters beside its visible cells again.
    virtual void MaskMoveList() = 0;

    // The preview window.

    virtual void LoadPreview(PreviewMonitor monitor) = 0;
    virtual void UnloadPreview() = 0;
    virtual void HidePreview() = 0;
    // The preview window's place and size; loads it when it is not loaded.
    virtual QRect PreviewGeometry() = 0;
    virtual void MovePreview(const QPoint& topLeft) = 0;
    virtual void SetPreviewText(const QString& text) = 0;
    virtual void SetPreviewPicture(const QImage& picture) = 0;
    // The largest size of a thumbnail: the preview's picture box.
    virtual QSize ThumbnailBoxSize() = 0;

    // Small windows.

    // The save-changes question about a date-stamp clip; true: save.
    virtual bool ShowSaveChanges() = 0;
    // The delete confirmation with this question at this place; true: "Delete".
    virtual bool ShowConfDelForm(const QString& question, const QPoint& topLeft) = 0;
    // Loads the screen-edge tab on the current monitor and gives its size.
    virtual QSize EdgeFormSize(bool picturesButton) = 0;
    // Shows the tab without activating the program, topmost.
    virtual void ShowEdgeForm(const QPoint& topLeft, EdgeSide side, bool picturesButton,
                              bool optionButtons) = 0;
    virtual QRect EdgeFormRect() = 0;
    virtual void UnloadEdgeForm() = 0;
    virtual void UnloadMarkerForm() = 0;
};

}  // namespace ovanta::core
