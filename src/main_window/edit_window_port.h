#pragma once

#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <set>

#include "core/ports/cell_captions_port.h"
#include "core/ports/main_window_frame_port.h"
#include "main_window/edit_window.h"

class QTimer;

namespace ovanta::main_window {

using core::CellRef;
using core::CloseRequest;
using core::ColorRef;
using core::MainWindowTimer;
using core::WindowState;

// The main window as start-up, the clip store, the watcher and the paste engine reach it: its
// frame and its cells. It makes the window at FormLoad and hands each request to it; before
// that, requests change nothing and questions get the empty answer.
class EditWindowPort : public core::MainWindowFramePort, public core::CellCaptionsPort {
public:
    EditWindowPort(EditContext context, EditHooks hooks = {});
    ~EditWindowPort() override;

    // The window once FormLoad made it.
    EditWindow* window() const { return window_.get(); }
    // Runs `action` every `intervalMs` while the timer is enabled; SetTimerEnabled starts and
    // stops it. For the timers whose work lives outside the window (the hot key, the screen edge).
    void setTimerAction(MainWindowTimer timer, int intervalMs, std::function<void()> action);
    // For a timer whose work keeps its own time (the screen edge's watch): SetTimerEnabled
    // hands it the switch instead of running a timer.
    void setTimerSwitch(MainWindowTimer timer, std::function<void(bool enabled)> onSwitch);
    // The close question of the shutdown road; true when the close goes on.
    void setQueryUnload(std::function<bool(CloseRequest)> queryUnload) {
        queryUnload_ = std::move(queryUnload);
    }
    EditHooks& hooks() { return hooks_; }
    // The marked cells of the window's grids and of the floating column.
    CellSelection& selection() { return selection_; }

    // The frame.
    void FormLoad(const QString& firstCaption) override;
    bool FormQueryUnload(CloseRequest request) override;
    void SetTimerEnabled(MainWindowTimer timer, bool enabled) override;
    bool TimerEnabled(MainWindowTimer timer) override;
    WindowState State() override;
    void SetState(WindowState state) override;
    bool IsVisible() override;
    bool IsExposed() override;
    void SetVisible(bool visible) override;
    void SetEnabled(bool enabled) override;
    core::TwipsBox Geometry() override;
    void SetGeometry(const core::TwipsBox& geometry) override;
    void SetTopMost(bool topMost) override;
    void Activate() override;
    bool IsActive() override;
    void SetControlsEnabled(bool enabled) override;
    void SetBusyPointer(bool busy) override;
    void SetRedrawFrozen(bool frozen) override;
    void SetCaption(const QString& caption) override;
    void SetCaptionBold(bool bold) override;
    void ShowScrolledNotice() override;

    // The cells.
    QString CellCaption(CellRef ref) override;
    void SetCellCaption(CellRef ref, const QString& caption) override;
    QString FitCellCaption(const QString& caption) override;
    ColorRef CellBackColor(CellRef ref) override;
    void SetCellBackColor(CellRef ref, ColorRef color) override;
    void SetCellForeColor(CellRef ref, ColorRef color) override;
    core::TwipsBox CellRect(CellRef ref) override;
    QString HotKeyLabelCaption(int index) override;
    int HotKeyLabelCell(int index) override;
    void SetHotKeyLabel(int index, const QString& caption, int cellIndex) override;
    void CreateSlotNumberLabels(const QStringList& captions, ColorRef color, bool bold) override;

private:
    std::map<MainWindowTimer, std::unique_ptr<QTimer>> timers_;
    std::map<MainWindowTimer, std::function<void(bool)>> switches_;
    std::function<bool(CloseRequest)> queryUnload_;
    EditContext context_;
    EditHooks hooks_;
    CellSelection selection_;
    std::unique_ptr<EditWindow> window_;
    std::set<MainWindowTimer> enabledTimers_;
    QStringList slotNumberCaptions_;
    ColorRef slotNumberColor_ = 0;
    bool slotNumberBold_ = false;
};

}  // namespace ovanta::main_window
