#pragma once

#include "core/ports/captured_clip_port.h"
#include "core/ports/cell_captions_port.h"
#include "core/ports/main_window_frame_port.h"
#include "core/ports/menu_commands_port.h"
#include "core/ports/preview_port.h"

namespace ovanta::bench {

// A main window that is not there: every request does nothing and every question gets the
// empty answer. The benchmarks run the store, the watcher and the capture without a window.
class NullMainWindow : public core::MainWindowFramePort,
                       public core::CellCaptionsPort,
                       public core::PreviewPort,
                       public core::CapturedClipPort,
                       public core::MenuCommandsPort {
public:
    void FormLoad(const QString&) override {}
    bool FormQueryUnload(core::CloseRequest) override { return false; }
    void SetTimerEnabled(core::MainWindowTimer, bool) override {}
    bool TimerEnabled(core::MainWindowTimer) override { return false; }
    core::WindowState State() override { return core::WindowState::Normal; }
    void SetState(core::WindowState) override {}
    bool IsVisible() override { return false; }
    bool IsExposed() override { return false; }
    void SetVisible(bool) override {}
    void SetEnabled(bool) override {}
    core::TwipsBox Geometry() override { return {}; }
    void SetGeometry(const core::TwipsBox&) override {}
    void SetTopMost(bool) override {}
    void Activate() override {}
    bool IsActive() override { return false; }
    void SetControlsEnabled(bool) override {}
    void SetBusyPointer(bool) override {}
    void SetRedrawFrozen(bool) override {}
    void SetCaption(const QString&) override {}
    void SetCaptionBold(bool) override {}
    void ShowScrolledNotice() override {}

    QString CellCaption(core::CellRef) override { return {}; }
    void SetCellCaption(core::CellRef, const QString&) override {}
    QString FitCellCaption(const QString& caption) override { return caption; }
    core::ColorRef CellBackColor(core::CellRef) override { return 0; }
    void SetCellBackColor(core::CellRef, core::ColorRef) override {}
    void SetCellForeColor(core::CellRef, core::ColorRef) override {}
    core::TwipsBox CellRect(core::CellRef) override { return {}; }
    QString HotKeyLabelCaption(int) override { return {}; }
    int HotKeyLabelCell(int) override { return -1; }
    void SetHotKeyLabel(int, const QString&, int) override {}
    void CreateSlotNumberLabels(const QStringList&, core::ColorRef, bool) override {}

    void LoadPreview() override {}
    void UnloadPreview() override {}
    void HidePreview() override {}
    void SetHoverTimerEnabled(core::GridWindow, bool) override {}
    QSize ThumbnailBoxSize() override { return {}; }
    void ClearPreview() override {}
    void SetClipNumberCaption(const QString&) override {}
    void SetPreviewText(const QString&) override {}
    void SetPreviewSource(const QString&) override {}
    void SetPreviewPicture(const QImage&) override {}
    bool PreviewShowsPicture() override { return false; }
    void SetPreviewHeld(bool) override {}
    void MovePreview() override {}
    void ArmMonitorCheck() override {}
    void SelectPreviewText(core::PreviewTextBox, int, int) override {}
    void ShowCellAsKeyboard(int) override {}

    bool FixWordGraphic(const QString&, const QString&, const QString&) override { return false; }
    void Wordformat(const QString&, const QString&, bool, int, const QString&) override {}
    void LoadMoves(int) override {}
    void DeleteSlotsQuietly(int) override {}

    void MenuCopyCopyWhat(int) override {}
    void MenuViewChangeView(int) override {}
    void MenuOptionsOptionsGeneral() override {}
    void MenuOptionsThisView() override {}
    void MnuShowClick(int) override {}
};

}  // namespace ovanta::bench
