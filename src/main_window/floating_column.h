#pragma once

#include <QString>
#include <QTimer>

#include <memory>

#include "core/formats/floating_column_ini.h"
#include "core/ports/floating_column_port.h"
#include "core/store/floating_column_files.h"
#include "main_window/click_road.h"
#include "main_window/floating_column_cells.h"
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
    ColumnCellMenu& menu;
};

// List, the floating column: one column of 62 clips of a sheet cell in its own small window on
// top of the other programs. It answers the floating-column port; the window draws and routes,
// the rules live here, and a cell's click goes down the main window's click road in the column's
// folder.
class FloatingColumn : public core::FloatingColumnPort, private ColumnWindowEvents, private ClickWindow {
public:
    explicit FloatingColumn(FloatingColumnContext context);
    ~FloatingColumn() override;

    // core::FloatingColumnPort
    bool IsFloatingColumnOpen() override;
    void OpenFloatingColumn(const QString& folder, const QString& iniName, const QString& title) override;
    void CloseFloatingColumn() override;
    core::WindowState FloatingColumnState() override;
    void SetFloatingColumnState(core::WindowState state) override;
    void ActivateFloatingColumn() override;
    bool IsFloatingColumnActive() override;
    void SetFloatingColumnRedrawFrozen(bool frozen) override;
    QString FloatingColumnFolder() override { return open() ? folder_ : QString(); }

    // Re-reads all 62 cells.
    void ReloadList();
    // The window while it is open; for tests and the program's screenshots.
    FloatingColumnWindow* window() const { return window_.get(); }
    const core::FloatingColumnIni& record() const { return record_; }
    ClickRoad& road() { return road_; }
    // The 62 cells as shown, and where the window and a cell stand (screen and window twips).
    QStringList cellCaptions() const;
    QList<core::ColorRef> cellColors() const;
    QPointF windowTopLeftTwips() const;
    QPointF cellTopLeftTwips(int cell) const;
    // The clip the hover or a click read last.
    const ShownClip& shownClip() const { return road_.shown(); }
    // The monitor and resize timers' work, one tick each.
    void TimerMonitor_Timer();
    void Timerresize_Timer();

private:
    bool open() const { return window_ != nullptr; }
    void load(const QString& title);
    void unload();
    void SaveListIni();
    core::FloatingColumnFiles columnFiles() const;
    core::FloatingColumnIni windowRecord() const;
    bool leftButtonDown() const;
    // Method 1's marker goes to the pressed cell.
    void moveListMarker(int cell);

    // ColumnWindowEvents
    void cellPressed(int cell, int button, int shift, QPointF point) override;
    void cellReleased(int cell, int button, int shift) override;
    void cellDoubleClicked(int cell) override;
    void scrolled(int value) override;
    void resized() override;
    void closing() override;
    void keyPressed(int qtKey, Qt::KeyboardModifiers modifiers, bool keypad) override;
    void keyReleased(int qtKey, Qt::KeyboardModifiers modifiers, bool keypad) override;
    ListKeys keyState() const;
    void applyKeys(const ListKeys& keys);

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

    FloatingColumnContext c_;
    ClickRoad road_;
    std::unique_ptr<FloatingColumnWindow> window_;
    QTimer timerMonitor_;
    QTimer timerResize_;
    // The scroll value is written once the list has rested.
    QTimer scrollRest_;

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
