#pragma once

#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTimer>

#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "core/look/tip_timer.h"
#include "core/look/tips_layout.h"
#include "core/look/tips_window.h"
#include "core/look/wheel.h"
#include "core/look/window_chrome.h"
#include "core/store/sheet_loader.h"
#include "main_window/blank_cells.h"
#include "main_window/cell_drags.h"
#include "main_window/cell_hover.h"
#include "main_window/cell_selection.h"
#include "main_window/character_advances.h"
#include "main_window/click_road.h"
#include "main_window/edit_frame.h"
#include "main_window/finger_pointers.h"
#include "main_window/finger_widget.h"
#include "main_window/follow_scroll.h"
#include "main_window/grid_layout.h"
#include "main_window/grid_view.h"
#include "main_window/key_dispatch.h"
#include "main_window/macro_view_file.h"
#include "main_window/menu_bar.h"

namespace ovanta::core {
struct AppState;
class CloudSync;
class DropDownMenusPort;
class FloatingColumnPort;
class FunctionButtonsPort;
class PreviewPort;
class SheetReadAhead;
class TipsWindow;
}  // namespace ovanta::core

namespace ovanta::platform {
class Clock;
class FileSystem;
class GlobalKeys;
class WindowSystem;
}  // namespace ovanta::platform

class QKeyEvent;

namespace ovanta::main_window {

class CellPaste;

// What the main window works with: the program's state, the data files (through the file
// layer), the paste engine and the shared values of the click.
struct EditContext {
    core::LookEnvironment& env;
    core::AppState& state;
    platform::FileSystem& files;
    platform::Clock& clock;
    CellPaste& paste;
    // The preview and the floating column that clicks on cells hide, open and close.
    core::PreviewPort& preview;
    core::FloatingColumnPort& floatingColumn;
    // The hover's H key (held while another program has the focus) and the cloud client it
    // holds while it reads a cell's trailer.
    platform::GlobalKeys& keys;
    core::CloudSync& cloud;
    // The function buttons that the hover hides and places over the shown cell.
    core::FunctionButtonsPort& buttons;
    ClickShared shared;
    // The current view's label for the caption ("View 1: Unnamed").
    std::function<QString()> currentViewName;
    // What the window's keys reach beyond it.
    KeyboardCompanions& keyboard;
    // The drop-down menu windows that the menu strip's copy opens.
    core::DropDownMenusPort& dropDowns;
    // The shown sheet read while the window is made; the first load takes it.
    core::SheetReadAhead& readAhead;
    // Keeps the window above the others without making it anew.
    platform::WindowSystem& windows;

    // Every member by name, for the check that none is left unset.
    template <class Visit>
    void forEach(Visit&& visit) const {
        visit("currentViewName", currentViewName);
    }
};

// The load of the view's sheet as the program's state asks for it now; no cloud reload, no ring
// memory, no caption fit.
core::SheetLoadRequest sheetLoadRequest(const EditContext& context);

// Duties of other windows and subsystems that the main window starts; each is skipped while
// empty.
struct EditHooks {
    std::function<void()> clipboardTick;               // the clipboard watcher's tick
    std::function<void()> clipboardWatchOn;            // the tick's timer switched on again
    std::function<void(int)> MenuCopyCopyWhat;         // capture on again ("Click for On")
    std::function<void(int slot)> DeleteSlotsQuietly;  // ClipMoves::DeleteSelectedClips on slots
    // ClipboardSlots::RefreshTopRowCells: the used slots' files and captions in reverse order.
    // False when the files could not be moved (they are then as they were).
    std::function<bool()> RefreshTopRowCells;
    // On minimising: the drop-down menus unloaded, and the foreground back to TargetWindow.
    std::function<void()> UnloadMenuForms;
    std::function<void()> ReturnToTarget;
    // After a cloud reload of the sheet: what the cloud client may have replaced besides it.
    std::function<void()> ReReadAfterCloudReload;
    // A folder or file of the sheet that is there but cannot serve (the file layer's refusal).
    std::function<void(const QString& path, platform::FileError error)> ReportDamaged;
    // A drag of clips began over a cell: ClipMoves::DragList takes the cells it carries.
    std::function<void(const QList<core::MoveEntry>&)> DragStarted;
    // Edit.LibFrame_DragDrop: the drag of clips begun with `dragButton` ends over a sheet cell.
    std::function<void(int cell, int dragButton)> DragDrop;
    // The drag of clips ends outside the sheet cells, or over another window lying on them:
    // true when a floating column's cell took it (its drop restores `startScroll`).
    std::function<bool(QPoint screenPixels, int dragButton, std::array<int, 2> startScroll)> DragDropOutside;
    // The drag of clips moves over another window lying on or beside the sheet cells: true when
    // a floating column's window is there and takes the drag over.
    std::function<bool(QPoint screenPixels)> DragOverOutside;
    // A right click on a cell-number label: the cell-number options at the label, kept within
    // the main window (screen twips).
    std::function<void(const core::TwipsBox& label, const core::TwipsBox& window)> ShowNumberFont;
    // A release of another button than the left one on a cell: the clip context menu and its
    // command; true when the click goes on as the paste road.
    std::function<bool(core::CellRef cell)> ContextMenu;

    // Every member by name, for the check that none is left unset.
    template <class Visit>
    void forEach(Visit&& visit) const {
        visit("clipboardTick", clipboardTick);
        visit("clipboardWatchOn", clipboardWatchOn);
        visit("MenuCopyCopyWhat", MenuCopyCopyWhat);
        visit("DeleteSlotsQuietly", DeleteSlotsQuietly);
        visit("RefreshTopRowCells", RefreshTopRowCells);
        visit("UnloadMenuForms", UnloadMenuForms);
        visit("ReturnToTarget", ReturnToTarget);
        visit("ReReadAfterCloudReload", ReReadAfterCloudReload);
        visit("ReportDamaged", ReportDamaged);
        visit("DragStarted", DragStarted);
        visit("DragDrop", DragDrop);
        visit("DragDropOutside", DragDropOutside);
        visit("DragOverOutside", DragOverOutside);
        visit("ShowNumberFont", ShowNumberFont);
        visit("ContextMenu", ContextMenu);
    }
};

// The main window Edit: the drawn frame with its title strip, caption boxes and menu-bar strip,
// the grid of the 25 clipboard slots and 533 sheet cells drawn by one widget, the scroll bars
// and the resize grip, and the status notices. The rules live in GridLayout, layOutFrame and
// ClickRoad; this class places widgets and routes events to them.
class EditWindow : public core::FramedWindow,
                   private ClickWindow,
                   private HoverWindow,
                   private KeyWindow,
                   private StripWindow,
                   private core::TipTimer::Display {
    Q_OBJECT
public:
    // selection: the marks of the cells, which outlive the window.
    EditWindow(EditContext context, CellSelection& selection, EditHooks hooks = {},
               QWidget* parent = nullptr);
    ~EditWindow() override;

    // The window's load, with the caption start-up composed.
    void FormLoad(const QString& firstCaption);

    // Where a close of the window comes from.
    enum class CloseSource {
        CloseBox,  // the caption button, or the window system's close (Alt+F4, the task list)
        Program,   // the program itself (the application quitting)
    };
    // Once set, a close of the window goes to the handler, which decides; the window stays
    // until unload().
    void setCloseHandler(std::function<void(CloseSource)> handler) { closeHandler_ = std::move(handler); }
    // The caption button's click.
    void closeBoxClicked();
    // Closes the window for good: the close road has decided.
    void unload();

    // The grid's layouts.
    void LayoutClipboardBlock();
    void LayoutClipboardVertical();
    // The hot-key or macro arrangement of the current view; the macro view shows the macros of
    // "Macros.dat" on its labels.
    void LayoutHotKeyMacroViews();
    // The macro view is shown, its labels laid out from "Macros.dat".
    bool MacroViewShown() const;
    // The macro view's labels laid out again from "Macros.dat", which may have changed.
    void RefreshMacroLabels();
    // What lies behind the macro view's labels; its save is SaveMacroKeys.
    MacroViewFile& macroFile() { return macroFile_; }
    void ShowSlotNumberLabels();
    void HideSlotNumberLabels();
    // The back colour of the note over the hot-key and macro views.
    void SetNoteColor(core::ColorRef color);
    void setSlotNumberCaptions(const QStringList& captions, core::ColorRef color, bool bold);
    // The arrangement, the key views, the cell numbers, the scroll values and the topmost
    // state of the current view.
    void ShowCurrentView();
    // Above the other windows or not, the native window kept.
    void setStaysOnTop(bool onTop);
    QString FitCellCaption(const QString& caption) override;

    // Reads the view's sheet and shows it, with the caption.
    void LoadSheet();
    // Shows a loaded sheet as it stands.
    void applySheet(const core::SheetModel& model);
    // Another sheet of the current view: the view's sheet changes and is loaded.
    void ChangeSheet(int sheet);
    const core::SheetModel& sheet() const { return sheet_; }
    // The main caption for the shown view and sheet, now.
    QString MainCaptionText() const;
    // The shown sheet was renamed: its name in the caption.
    void SetSheetName(const QString& name);

    // The caption NewCaption.
    void SetCaption(const QString& caption);
    QString caption() const;
    void SetCaptionBold(bool bold);
    void SetMenuBarLabelEnabled(int index, bool enabled);
    // The menu strip with its copy and flashing captions.
    MenuBar& menuBar() { return *menuBar_; }
    QLabel* menuBarLabel(int index) const { return MainMenu[std::size_t(index)]; }
    // Edit.SetCaptureChecks: the repeat filter starts afresh and "Copy" flashes while a capture
    // setting is not the usual one; `extras` are what the watcher and the names know.
    void SetCaptureChecks(const CaptureFlashFacts& extras);
    bool menuBarLabelEnabled(int index) const;
    void SetMinimiseBoxEnabled(bool enabled);
    // The "Off" notices, in front of the cells when shown.
    void SetCaptureOffLabelVisible(bool visible);
    void SetHistoryOffLabelVisible(bool visible);
    bool historyOffLabelVisible() const;
    bool captureOffLabelVisible() const;
    void ShowCloudRefreshNotice(const QString& text, const QPoint& topLeft);
    void HideCloudRefreshNotice();
    // Repaints the chrome in the caption colours.
    void PaintCap();

    // Cells.
    QString CellCaption(core::CellRef cell) override;
    void SetCellCaption(core::CellRef cell, const QString& caption) override;
    core::ColorRef CellBackColor(core::CellRef cell) const override;
    void SetCellBackColor(core::CellRef cell, core::ColorRef color) override;
    core::ColorRef CellForeColor(core::CellRef cell) const;
    void SetCellForeColor(core::CellRef cell, core::ColorRef color);
    void SetCellEnabled(core::CellRef cell, bool enabled);
    bool cellRightToLeft(core::CellRef cell) const;
    // A label of the hot-key and macro views: its caption and the cell it names.
    void SetHotKeyLabel(int index, const QString& caption, int cell);
    core::TwipsBox CellRect(core::CellRef cell) const;  // within the background
    int CellPosition(core::CellRef cell) override;

    // Scrolling.
    GridScroll ScrollValues() const;
    bool SetScrollValues(GridScroll scroll);
    // The cell shown under a screen point, as a drop from another window finds it.
    std::optional<core::CellRef> cellAtScreen(QPoint screenPixels) const;
    core::TwipsPoint BackgroundOffset() const;  // within the window
    void MouseWheelRolledE(int delta);
    void ShowScrolledNotice();
    // The scrolled-away notice's click: the notice goes and the grid scrolls back to its start.
    void scrollHome();
    bool scrolledNoticeVisible() const;
    // RelayoutPending: taken (and cleared) by the clipboard watcher's next tick.
    bool TakeRelayoutPending();
    // The paste letters or the keyboard marker brought back into sight after a scroll.
    // The wheel goes back to the window's own handling (at shutdown).
    void UnhookEditWheel() { wheel_.unhook(); }
    // The tip window closed (a rebuild, the shutdown).
    void UnloadTips() { StopTips(); }
    main_window::FollowScrollResult FollowScroll();
    const PasteLetterBlocks& pasteLetters() const { return letters_; }
    PasteLetterBlocks& pasteLetters() { return letters_; }
    // The paste letters on the grid: their captions, one label at the cell of a grid position
    // (the cell narrowed by MaskChar(0)'s width), and all of them taken off.
    void setPasteLetterCaptions(const QStringList& captions);
    void ShowPasteLetter(int label, int position);
    void HidePasteLetterLabels();
    double pasteLetterWidth() const;
    // The window lays itself out again on the watcher's next tick.
    void SetRelayoutPending() { relayoutPending_ = true; }
    // The grid is scrolled so that the newest slot is out of sight.
    bool NewestSlotOutOfSight() const;

    // A blank cell inserted or removed on the shown sheet; the insert's answer says which cell
    // took up the shift. A file that cannot move is reported here, and the cells stay as the
    // files are.
    BlankResult InsertBlank(int index);
    void RemoveBlank(int index);

    // Timers: ClipboardTimer the clipboard watcher; TimerResize the snap to whole cells. The
    // clipboard guard times its own waits and reports a locked clipboard.
    QTimer* ClipboardTimer = nullptr;
    QTimer* TimerResize = nullptr;
    // Once the mouse is up, the window snaps to whole cells.
    void snapToWholeCells();
    // The size without the excess over whole cells; clears the excess and stops TimerResize.
    QSize takeSnappedSize();

    // "+": over the monitor's whole rectangle, or back to the view's place.
    void toggleMaximised();
    bool MainMaximized() const { return mainMaximized_; }
    // A resize is waiting to be snapped to whole cells.
    bool Resizing() const { return TimerResize->isActive(); }

    ClickRoad& road() { return road_; }
    // The cell made current with the marker on it, as a click does (the function buttons).
    void selectCell(core::CellRef cell) { SelectCell(cell); }
    CellHover& hover() { return *hover_; }
    core::TipTimer& tipTimer() { return *tipTimer_; }
    // A tip asked by a control beside the grid (the preview's boxes) through the same timer.
    void RequestControlTip(const core::TipAsk& ask);
    // Ends a drag that a move over a cell began: the mouse is let go.
    void endCellDrag();
    // Edit.TimerDrag: the automatic scrolling while a button is held.
    void TimerDrag_Timer();
    bool dragTimerActive() const { return TimerDrag->isActive(); }
    // A cell's rectangle on the screen, twips.
    core::TwipsBox cellScreenBox(core::CellRef cell) const;
    const GridLayout& gridLayout() const { return layout_; }
    const EditFrame& frame() const { return frame_; }
    const EditFrameParts& parts() const { return parts_; }
    GridView* gridView() const { return grid_; }
    double EditScale() const { return editScale_; }
    EditHooks& hooks() { return hooks_; }

    // The grid widget's place in the window, twips: where the background shows.
    QRect gridViewport() const;

    // Pixels of a point of the background, in this window (for tests and tools).
    QPoint cellCentre(core::CellRef cell) const;

    // The two fingers on the grid; places are the picture's top-left in twips within the
    // grid's background, so they scroll with the cells.
    enum class Finger { LastUsed, Bookmark };
    QSizeF PointerSize() const;
    void ShowPointerAt(Finger finger, QPointF topLeft);
    void HidePointer(Finger finger);
    bool pointerShown(Finger finger) const;
    QPointF pointerPlace(Finger finger) const { return fingerPlaces_[std::size_t(finger)]; }
    FingerWidget* fingerWidget(Finger finger) const { return fingerWidgets_[std::size_t(finger)]; }
    // The fingers as the settings want them: the last-used one hidden when switched off, the
    // bookmark beside sheet cell 0 when switched on.
    void applyFingerSettings();

    // The keys: the handlers every key of the window goes to first, the keyboard marker, the
    // cell jump's box and the macro abbreviation's text box.
    KeyDispatch& keys() { return *keys_; }
    // Edit.ShowMarker: scrolled into view and placed, the pointer moved onto it.
    void ShowMarker() { keys_->ShowMarker(); }
    // StartUp.PlaceMarker.
    void PlaceMarker(bool moveMouse) override;
    void SetMarkerVisible(bool visible);
    bool markerVisible() const;
    // The marker's place, pixels in the grid widget.
    QRect markerRect() const;
    // The marker shown on the cell a search found; outside method 1 TimerMarkerClear hides it
    // again.
    void ShowSearchMarker(int position);
    QTimer* TimerMarkerClear = nullptr;
    QLabel* jumpFrame() const { return JumpFrame; }
    // The macro text box, once a macro label was clicked.
    QLineEdit* macroText() const { return MakroText; }
    // Edit.HotKeyFrame_Click: the macro abbreviation's text box over a label of the macro view.
    void HotKeyFrame_Click(int label);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    std::function<void(CloseSource)> closeHandler_;
    bool unloading_ = false;
    bool snappingBeforeShow_ = false;
    // A place within the grid's background on the screen, as the window's place and the
    // background's offset in it say, or as the grid view stands on the screen.
    core::TwipsBox screenBox(const core::TwipsBox& inBackground) const;
    core::TwipsPoint gridScreenTwips() const;

    // ClickWindow
    bool FileExists(const QString& path) override;
    bool BothMouseButtonsDown() override;
    void SelectCell(core::CellRef cell) override;
    void HideMacroText() override;
    void StopTips() override;
    void ShowCellTip(core::CellRef cell, const QString& text) override;
    void PlaceMarker() override;
    bool ContextMenu(core::CellRef cell, int button, int shift) override;
    int MarkedCount() override;
    bool IsMarked(core::CellRef cell) override;
    void EndSelection() override;
    void DeleteSlotsQuietly(int slot) override;
    void SetWatcherEnabled(bool enabled) override;
    void Minimize() override;
    bool IsMinimized() override;
    void HideViewer() override;
    bool PreviewShowsPicture() override;
    bool IsFloatingColumnOpen() override;
    QString OpenFloatingColumnFolder() override;
    void EnsureFolder(const QString& path) override;
    void CloseFloatingColumn() override;
    void OpenFloatingColumn(const QString& folder, const QString& iniName, const QString& title) override;
    void Redraw() override;
    // HoverWindow
    void RequestCellTip(core::CellRef cell, const QString& text) override;
    QString HotKeyCaption(int cell) override;
    bool IsKeyHeld(int virtualKey) override;
    void BeginCellDrag(core::CellRef cell, bool selectionSweep) override;
    void SetDragTimerEnabled(bool enabled) override;
    std::array<int, 2> DragScrollValues() override;
    void HideCellButtons() override;
    void PlaceCellButtons(core::CellRef cell, bool textButtons) override;
    void ShowImageLibraryMissing() override;
    void ShowClip(const ShownClip& shown) override;
    QString PickedClipFile() override;
    bool ShortcutListShown() override;
    // StripWindow
    void ForgetShownCell() override;
    // TipTimer::Display
    core::TwipsPoint PointerTwips() override;
    void ShowTip() override;
    void CloseTip() override;
    void cellMoved(core::CellRef cell, int button, int shift, QPointF point);
    // The drag's mouse: over a cell (Edit.LibFrame_DragOver, Edit.ClipFrame_DragOver) and its
    // release (the drop).
    void dragMoved(core::CellRef cell, bool onCell);
    void dragReleased(core::CellRef cell, bool onCell);
    void numberMoved(int position, int shift);
    void hotKeyLabelMoved(int label, int shift);
    ShownClip ReadShownClip(core::CellRef cell, const QString& clipFile, const QString& thumbFile) override;
    // KeyWindow
    void CloseWindow() override;
    GridScroll GridScrollValues() override;
    GridScroll GridScrollMaxima() override;
    void SetGridScroll(GridScroll scroll) override;
    int VisibleRows() override;
    int VisibleColumns() override;
    void ClearRelayoutPending() override;
    bool MacroTextActive() override;
    std::optional<core::CellRef> CellAt(int position) override;
    core::ColorRef CellColor(core::CellRef cell) override;
    void ReleaseCell(core::CellRef cell, int button, int shift) override;
    void ShowInPreview(core::CellRef cell) override;
    void ToggleMark(core::CellRef cell) override;
    int MarkedGrid() override;
    void RestoreHighlightedCells() override;
    int LastSlotIndex() override;
    bool PickingClip() override;
    void ShowJumpFrame(const QString& digits) override;
    void HideJumpFrame() override;
    bool ButtonShown(FunctionButton button) override;
    void ReleaseButton(FunctionButton button) override;
    void SizeButtons() override;
    void ShowSlotNumberOptions() override;
    void SwitchToSheet() override;

    friend class KeyPreviewFilter;
    void buildKeyControls();
    // The key preview: true when the key goes no further.
    bool previewKey(QObject* watched, QKeyEvent* event);
    // The marker on its cell, shown or not; false when no cell stands at its position.
    bool placeMarkerWidget();
    QLineEdit* makroText();
    void hotKeyLabelClicked(int label, bool bothButtons);

    void buildControls();
    void layOutMenuBar();
    void layOutForSize();
    void placeFrame();
    void placeNotices();
    std::vector<core::CellView> sheetCells() const;
    void showBlankResult(const BlankResult& result, const std::vector<core::CellView>& cells);
    void applyScroll();
    void relayoutCells();
    void cellPressed(core::CellRef cell, int button, int shift, QPointF point);
    void cellReleased(core::CellRef cell, int button, int shift, QPointF point);
    void numberClicked(int position, int button);
    void turnHistoryOn();
    void turnCaptureOn();
    void endCloudRefreshMode();
    void saveSettings();
    void setViewGeometry();
    void minimised();
    void captionHovered();
    QRect monitorRect() const;

    EditContext c_;
    CellSelection& selection_;
    EditHooks hooks_;
    GridLayout layout_;
    GridCells cells_;
    core::SheetModel sheet_;
    core::RingPositionMemory ringMemory_;
    EditFrameParts parts_;
    EditFrame frame_;
    ClickRoad road_;
    ClipPlaces places_;
    core::WheelHook wheel_;
    MacroViewFile macroFile_;
    PasteLetterBlocks letters_;

    GridView* grid_ = nullptr;
    QLabel* ClipFrameTemplate = nullptr;  // ClipFrame(0): the cells' size and font
    QLabel* SlotNoTemplate = nullptr;     // SlotNo(0)
    QWidget* NewMenu = nullptr;
    std::array<QLabel*, core::kMenuBarLabelCount> MainMenu{};
    QScrollBar* VScroll = nullptr;
    QScrollBar* HScroll = nullptr;
    QWidget* Sizer = nullptr;
    QLabel* CaptureOffLabel = nullptr;
    QLabel* HistoryOffLabel = nullptr;
    QLabel* ODLabel = nullptr;
    QLabel* ScrolledFrame = nullptr;
    QFrame* Marker = nullptr;
    QLabel* JumpFrame = nullptr;
    QLineEdit* MakroText = nullptr;  // made by makroText()
    int makroTextTag_ = -1;  // MakroText.Tag: the label it edits
    std::unique_ptr<KeyDispatch> keys_;
    std::unique_ptr<MenuBar> menuBar_;

    double editScale_ = 1.0;
    bool editLoading_ = false;
    bool mainMaximized_ = false;
    bool relayoutPending_ = false;
    bool resizing_ = false;
    QPointF sizerStart_;
    bool sizerDragging_ = false;
    std::optional<QFont> measuredFont_;
    // What fitting captions to the cells needs, found once for a whole sheet.
    struct CaptionFit {
        QFontMetricsF metrics;
        double cellWidth;
    };
    CaptionFit prepareCaptionFit();
    QString fitCaption(const CaptionFit& fit, QString caption);

    CharacterAdvances advances_;  // of the cells' font
    std::vector<double> widths_;  // of a caption's leading parts, kept for its buffer
    core::TipRequest tip_;
    std::unique_ptr<core::TipsWindow> tipsWindow_;
    core::TipContext tipContext_;
    std::unique_ptr<core::TipTimer> tipTimer_;
    std::unique_ptr<CellHover> hover_;
    std::unique_ptr<CellDrags> drags_;
    QTimer* TimerDrag = nullptr;

    // Pointer and PointerFree.
    std::array<FingerWidget*, 2> fingerWidgets_{};
    std::array<QPointF, 2> fingerPlaces_{};
    std::unique_ptr<FingerPointers> fingers_;
    core::CellRef pointerCell_;  // PointerCell and PointerGrid
    void buildFingers();
    void placeFingers();
    core::TwipsBox fingerScreenBox(Finger finger) const;
    void updateHoverSettings();
};

}  // namespace ovanta::main_window
