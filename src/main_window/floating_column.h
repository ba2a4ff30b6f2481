#pragma once

#include <QPoint>
#include <QString>
#include <QTimer>

#include <memory>
#include <optional>

#include "core/formats/floating_column_ini.h"
#include "core/ports/floating_column_port.h"
#include "core/store/floating_column_files.h"
#include "main_window/cell_hover.h"
#include "main_window/click_road.h"
#include "main_window/column_buttons.h"
#include "main_window/floating_column_cells.h"
#include "main_window/floating_column_drags.h"
#include "main_window/floating_column_drops.h"
#include "main_window/floating_column_keys.h"
#include "main_window/floating_column_window.h"

namespace ovanta::core {
struct AppState;
class LookEnvironment;
class PreviewPort;
}  // namespace ovanta::core

namespace ovanta::main_window {

class CellPaste;
class EditWindowPort;
class FunctionButtonProgram;
class MainWindowButtons;

// What the column asks of the program around it.
class FloatingColumnHost {
public:
    virtual ~FloatingColumnHost() = default;
    // The parts that keep the open column's folder (the clip moves, the column copy, ...) take
    // it when a column opens, and an empty folder when it closes.
    virtual void FloatingColumnFolderChanged(const QString& folder) = 0;
    // A master-password dialog is up: the column is not laid out again for another monitor
    // scale meanwhile.
    virtual bool PasswordDialogOpen() = 0;
};

// The clip menu of a column cell, which the program assembles after the column.
class ColumnCellMenu {
public:
    virtual ~ColumnCellMenu() = default;
    // The menu shown over the column and its verb carried out; true when the click goes on
    // as the paste road (a paste mode for this click).
    virtual bool OpenColumnMenu(int cell) = 0;
    // A verb of the column's keys ("cut", "copy", "paste", "select all") without the menu.
    virtual void RunColumnVerb(int cell, const QString& verb) = 0;
};

struct FloatingColumnContext {
    core::LookEnvironment& env;
    core::AppState& state;
    platform::FileSystem& files;
    CellPaste& paste;
    core::PreviewPort& preview;
    ClickShared shared;
    // The main window: its clipboard timer stops while a cell pastes, it minimises after a
    // paste as its view asks, and its selection is the program's one.
    EditWindowPort& mainWindow;
    // What the keys reach beyond the window: the column's buttons, the search, the pointer.
    ListKeyPort& keys;
    // The function buttons: the main window's, whose size and tips the column's follow, and what
    // both ask of the program.
    MainWindowButtons& mainButtons;
    FunctionButtonProgram& buttonProgram;
    platform::Shell& shell;
    platform::MessageBox& messages;
    // Where the column's drags are kept and where they land outside the column.
    ColumnDragHost& dragHost;
    FloatingColumnHost& host;
    ColumnCellMenu& menu;
};

// List, the floating column: one column of 62 clips of a sheet cell in its own small window on
// top of the other programs. It answers the floating-column port; the window draws and routes,
// the rules live here, and a cell's click goes down the main window's click road in the column's
// folder.
class FloatingColumn : public core::FloatingColumnPort,
                       private ColumnWindowEvents,
                       private ClickWindow,
                       private HoverWindow,
                       private ColumnButtonsHost,
                       private ColumnDragWindow,
                       private ColumnDropWindow {
public:
    explicit FloatingColumn(FloatingColumnContext context);
    ~FloatingColumn() override;

    // core::FloatingColumnPort
    bool IsFloatingColumnOpen() override;
    void OpenFloatingColumn(const QString& folder, const QString& iniName, const QString& title) override;
    void CloseFloatingColumn() override;
    core::WindowState FloatingColumnState() override;
    void SetFloatingColumnState(core::WindowState state) override;
    void SetFloatingColumnHeld(bool held) override;
    void ActivateFloatingColumn() override;
    bool IsFloatingColumnActive() override;
    void SetFloatingColumnRedrawFrozen(bool frozen) override;
    QString FloatingColumnFolder() override { return open() ? folder_ : QString(); }
    void MaskMoveList() override;
    void PlaceListMarker(int cell) override;
    core::ColorRef ColumnCellBackColor(int cell) override;
    void SetColumnCellBackColor(int cell, core::ColorRef color) override;
    void SetColumnCellForeColor(int cell, core::ColorRef color) override;

    // The Paste menu assigned a custom button's action: the column's tip follows.
    void SetFloatingColumnCustomTip(int button, const QString& line);
    // What the preview's placement asks of the column: its window in screen twips, its title
    // strip's height, and whether the window under the pointer (screen pixels) is part of it.
    std::optional<core::TwipsBox> windowBox() const;
    double chromeHeight() const;
    bool pointerOver(QPoint pointer) const;
    ColumnButtons& buttons() { return buttons_; }

    // Re-reads all 62 cells.
    void ReloadList() override;
    // The window while it is open; for tests and the program's screenshots.
    FloatingColumnWindow* window() const { return window_.get(); }
    const core::FloatingColumnIni& record() const { return record_; }
    ClickRoad& road() { return road_; }
    // The 62 cells as shown, and where the window and a cell stand (screen and window twips).
    QStringList cellCaptions() const;
    QList<core::ColorRef> cellColors() const;
    core::TwipsPoint windowTopLeftTwips() const;
    core::TwipsPoint cellTopLeftTwips(int cell) const;
    // The clip the hover or a click read last.
    const ShownClip& shownClip() const { return road_.shown(); }
    // The monitor and resize timers' work, one tick each.
    void TimerMonitor_Timer();
    void Timerresize_Timer();
    int listScrollPos() const { return ListScrollPos; }
    int listMarkerCell() const { return ListMarkerCell; }
    const QTimer& timerMarkerClear() const { return TimerMarkerClear; }
    // What a drop on the column's cells works with.
    ColumnDropWindow& dropWindow() { return *this; }
    // The column cell under a screen point; -1 when none is (or the column is closed).
    int cellAtScreen(QPoint screenPixels) const;
    // A drag begun in another window passes `screenPixels`: true when the column's window is
    // there. Over a cell the drag timer starts, which scrolls the list at the window's edges.
    bool dragPassesOver(QPoint screenPixels);
    const QTimer& timerDrag() const { return timerDrag_; }
    ColumnCellDrags& drags();
    void TimerDrag_Timer();

private:
    bool open() const { return window_ != nullptr; }
    void load(const QString& title);
    void unload();
    void SaveListIni();
    core::FloatingColumnFiles columnFiles() const;
    core::FloatingColumnIni windowRecord() const;
    bool leftButtonDown() const;
    // Method 1's marker goes to the pressed cell.

    // ColumnWindowEvents
    void cellPressed(int cell, int button, int shift, QPointF point) override;
    void cellReleased(int cell, int button, int shift) override;
    void cellMoved(int cell, int button, int shift, QPointF point) override;
    void cellDoubleClicked(int cell) override;
    void scrolled(int value) override;
    void resized() override;
    void closing() override;
    void keyPressed(int qtKey, Qt::KeyboardModifiers modifiers, bool keypad) override;
    void keyReleased(int qtKey, Qt::KeyboardModifiers modifiers, bool keypad) override;
    void dragMoved(QPoint screenPixels) override;
    void dragReleased(QPoint screenPixels, int button) override;
    void endColumnDrag();
    ListKeys keyState() const;
    void applyKeys(const ListKeys& keys);
    // The marker and the paste letters.
    void LoadMarker();
    void JumpListMarker();
    void FixListMarker();
    void LoadmaskList();
    void KeyButtonsList(QChar character, int shift);
    void keyUpAction(const ListKeyUp& up, const ListKeys& keys, int virtualKey, int shift);

    // ClickWindow: the column as the click road sees it.
    QString CellCaption(core::CellRef cell) override;
    int CellPosition(core::CellRef cell) override { return cell.index; }
    bool FileExists(const QString& path) override;
    bool BothMouseButtonsDown() override { return false; }
    void SelectCell(core::CellRef) override {}
    void HideMacroText() override {}
    void StopTips() override {}
    void ShowCellTip(core::CellRef, const QString&) override {}
    void PlaceMarker() override {}
    bool ContextMenu(core::CellRef cell, int button, int shift) override;
    int MarkedCount() override;
    bool IsMarked(core::CellRef cell) override;
    void EndSelection() override;
    void DeleteSlotsQuietly(int) override {}
    void SetWatcherEnabled(bool enabled) override;
    void Minimize() override;
    bool IsMinimized() override;
    void HideViewer() override;
    bool PreviewShowsPicture() override;
    QString OpenFloatingColumnFolder() override { return FloatingColumnFolder(); }
    void EnsureFolder(const QString& path) override;
    void Redraw() override;
    ShownClip ReadShownClip(core::CellRef cell, const QString& clipFile, const QString& thumbFile) override;

    // HoverWindow: the column as the main window's cell hover sees it (CellCaption and Redraw
    // are the click road's).
    void SetCellCaption(core::CellRef cell, const QString& caption) override;
    QString FitCellCaption(const QString& caption) override;
    core::ColorRef CellBackColor(core::CellRef cell) const override;
    void SetCellBackColor(core::CellRef cell, core::ColorRef color) override;
    void RequestCellTip(core::CellRef, const QString&) override {}
    QString HotKeyCaption(int) override { return {}; }
    bool IsKeyHeld(int) override { return false; }
    void BeginCellDrag(core::CellRef, bool) override {}
    std::array<int, 2> DragScrollValues() override { return {}; }
    void HideCellButtons() override { buttons_.HideCellButtons(); }
    void PlaceCellButtons(core::CellRef cell, bool textButtons) override;
    void ShowImageLibraryMissing() override;
    void ShowClip(const ShownClip& shown) override { road_.showClip(shown); }
    bool ShortcutListShown() override { return false; }
    void BringForward() override;

    // ColumnButtonsHost
    void ClickColumnCell(int cell) override;
    void HoverColumnCellAgain(int cell) override;
    void SetColumnBusyPointer(bool busy) override;

    // ColumnDragWindow
    QString CellCaption(int cell) override { return CellCaption({core::CellGrid::FloatingColumn, cell}); }
    core::ColorRef CellBackColor(int cell) override;
    void BeginCellDrag(bool selectionSweep) override;
    void SetDragPicture(DragPicture picture) override;
    void SetDragTimerEnabled(bool enabled) override;
    QString PickedClipFile() override { return c_.shared.PickedClipFile; }

    // ColumnDropWindow
    QString ColumnFolder() override { return folder_; }
    QStringList ColumnCaptions() override;
    OverwriteAnswer AskOverwrite(int cell) override;
    void ShowRefusal(const QString& text) override;
    void WarnTooFewCells(int count) override;
    void SetDropBusy(bool busy) override;
    void ShowMoveResult(const core::MoveResult& result) override { c_.dragHost.ShowMoveResult(result); }
    void RestoreMainScroll(std::array<int, 2> scroll) override;

    FloatingColumnContext c_;
    ClickRoad road_;
    ColumnButtons buttons_;
    std::unique_ptr<ColumnCellDrags> drags_;
    QTimer timerDrag_;
    std::unique_ptr<FloatingColumnWindow> window_;
    // How the column stood when it was held: shown, and whether minimised.
    std::optional<core::WindowState> heldState_;
    QPoint heldPlace_;  // where the held window stood
    QTimer timerMonitor_;
    QTimer timerResize_;
    // The scroll value is written once the list has rested.
    QTimer scrollRest_;
    // Hides a marker that a search showed.
    QTimer TimerMarkerClear;

    // FloatingColumnFolder and FloatingColumnIniName of the open column.
    QString folder_;
    QString iniName_;
    // The window's variables; they outlive the window.
    core::FloatingColumnIni record_;
    QString ListTitle;
    int ListMonitor = 0;
    qint32 HeightSurplus = 0;
    double ListScale = 1.0;
    bool CloseOnFirstTick = false;
    int ListMarkerCell = 0;
    int ListScrollPos = 0;
    ColumnCells cells_{};
};

}  // namespace ovanta::main_window
