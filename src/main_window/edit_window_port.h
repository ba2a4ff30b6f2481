#pragma once

#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <set>

#include "core/ports/main_window_port.h"
#include "main_window/edit_window.h"

class QTimer;

namespace ovanta::main_window {

using core::CellRef;
using core::CloseRequest;
using core::ColorRef;
using core::EdgeSide;
using core::GridScroll;
using core::GridWindow;
using core::MainWindowTimer;
using core::PreviewMonitor;
using core::TrayMessage;
using core::WindowState;

// The main window as start-up, the clip store, the watcher and the paste engine reach it. It
// makes the window at FormLoad and hands each request to it; the floating column, the preview
// window, the menus and the small dialogs belong to windows of their own and are not served
// here yet (their requests do nothing).
class EditWindowPort : public core::MainWindowPort {
public:
    EditWindowPort(EditContext context, EditHooks hooks = {});
    ~EditWindowPort() override;

    // The window once FormLoad made it.
    EditWindow* window() const { return window_.get(); }
    // Runs `action` every `intervalMs` while the timer is enabled; SetTimerEnabled starts and
    // stops it. For the timers whose work lives outside the window (the hot key, the screen edge).
    void setTimerAction(MainWindowTimer timer, int intervalMs, std::function<void()> action);
    // The close question of the shutdown road; true when the close goes on.
    void setQueryUnload(std::function<bool(CloseRequest)> queryUnload) {
        queryUnload_ = std::move(queryUnload);
    }
    EditHooks& hooks() { return hooks_; }

    void FormLoad(const QString& firstCaption) override;
    bool FormQueryUnload(CloseRequest request) override;
    void TrayIconEvent(TrayMessage message) override;
    void SizeButtons() override;
    void ShowMarker() override;
    void SetCaptureChecks() override;
    QString StripFormat15(const QByteArray& block) override;
    void FixWordGraphic(const QString& dataFile, const QString& htmlText,
                        const QString& descriptionFile) override;
    void Wordformat(const QString& dataFile, const QString& htmlText, bool hasPicture, int blockCount,
                    const QString& descriptionFile) override;
    void LoadMoves(int slot) override;
    void SetTimerEnabled(MainWindowTimer timer, bool enabled) override;
    bool IsTimerEnabled(MainWindowTimer timer) override;
    WindowState State(GridWindow which) override;
    void SetState(GridWindow which, WindowState state) override;
    bool IsVisible(GridWindow which) override;
    void SetVisible(GridWindow which, bool visible) override;
    void SetEnabled(GridWindow which, bool enabled) override;
    QRect Geometry(GridWindow which) override;
    void SetGeometry(GridWindow which, const QRect& geometry) override;
    QSize InnerSize(GridWindow which) override;
    void SetBusyPointer(GridWindow which, bool busy) override;
    void SetRedrawFrozen(GridWindow which, bool frozen) override;
    void SetTopMost(GridWindow which, bool topMost) override;
    void Activate(GridWindow which) override;
    bool IsActive(GridWindow which) override;
    void SetControlsEnabled(bool enabled) override;
    void SetCaption(const QString& caption) override;
    void SetCaptionBold(bool bold) override;
    void SetMenuBarLabelEnabled(int index, bool enabled) override;
    void SetMinimiseBoxEnabled(bool enabled) override;
    void SetHistoryOffLabelVisible(bool visible) override;
    int TextWidth(const QString& text) override;
    void CreatePasteLetterLabels(const QStringList& captions) override;
    void CreateSlotNumberLabels(const QStringList& captions, ColorRef color, bool bold) override;
    QString CellCaption(CellRef ref) override;
    void SetCellCaption(CellRef ref, const QString& caption) override;
    ColorRef CellBackColor(CellRef ref) override;
    void SetCellBackColor(CellRef ref, ColorRef color) override;
    ColorRef CellForeColor(CellRef ref) override;
    void SetCellForeColor(CellRef ref, ColorRef color) override;
    void SetCellEnabled(CellRef ref, bool enabled) override;
    int CellGridPosition(CellRef ref) override;
    QRect CellRect(CellRef ref) override;
    QString HotKeyLabelCaption(int index) override;
    int HotKeyLabelCell(int index) override;
    void SetHotKeyLabel(int index, const QString& caption, int cellIndex) override;
    GridScroll ScrollValues(GridWindow which) override;
    bool SetScrollValues(GridWindow which, GridScroll scroll) override;
    QPoint BackgroundOffset(GridWindow which) override;
    QPoint MarkerPosition(GridWindow which) override;
    void PlaceListMarker(int cell) override;
    QSize PointerSize() override;
    void ShowPointerAt(const QPoint& topLeft) override;
    void HidePointer() override;
    bool LargeButtonsShown() override;
    void SetDialButtonCaption(const QString& caption) override;
    void ShowScrolledNotice() override;
    void ShowCloudRefreshNotice(const QString& text, const QPoint& topLeft) override;
    void HideCloudRefreshNotice() override;
    void MenuCopyCopyWhat(int mode) override;
    void MenuCopyExcludeDups() override;
    void MenuViewChangeView(int view) override;
    void MenuOptionsOptionsGeneral() override;
    void MenuOptionsThisView() override;
    void MenuToolsClearHist() override;
    void MenuToolsClearDel() override;
    void MenuEditFind() override;
    void MenuEditFindNext() override;
    void MenuEditBulk1() override;
    void MenuEditBulk2() override;
    void MenuCopyCopyInto(int index) override;
    void ClearCopyInto() override;
    void MenuCopyCopyIntoSetup() override;
    void MenuCopyMultiCells() override;
    void MnuShowClick(int index) override;
    void DeleteSlotsQuietly(int slot) override;
    QString FitCellCaption(const QString& caption) override;
    void HidePasteLetters() override;
    bool RedrawPasteLettersVertically() override;
    bool RedrawPasteLettersHorizontally() override;
    void PlaceMarker(bool moveMouse) override;
    void LayoutClipboardVertical() override;
    void LayoutClipboardBlock() override;
    void LayoutHotKeyMacroViews() override;
    void ShowSlotNumberLabels() override;
    void RebuildWindows() override;
    void OpenFloatingColumn(const QString& folder, const QString& iniName, const QString& title) override;
    void CloseFloatingColumn() override;
    bool IsFloatingColumnOpen() override;
    void ReloadList() override;
    void MaskMoveList() override;
    void LoadPreview(PreviewMonitor monitor) override;
    void UnloadPreview() override;
    void HidePreview() override;
    QRect PreviewGeometry() override;
    void MovePreview(const QPoint& topLeft) override;
    void SetPreviewText(const QString& text) override;
    void SetPreviewPicture(const QImage& picture) override;
    QSize ThumbnailBoxSize() override;
    bool ShowSaveChanges() override;
    bool ShowConfDelForm(const QString& question, const QPoint& topLeft) override;
    QSize EdgeFormSize(bool picturesButton) override;
    void ShowEdgeForm(const QPoint& topLeft, EdgeSide side, bool picturesButton, bool optionButtons) override;
    QRect EdgeFormRect() override;
    void UnloadEdgeForm() override;
    void UnloadMarkerForm() override;

private:
    std::map<MainWindowTimer, std::unique_ptr<QTimer>> timers_;
    std::function<bool(CloseRequest)> queryUnload_;
    EditContext context_;
    EditHooks hooks_;
    std::unique_ptr<EditWindow> window_;
    std::set<MainWindowTimer> enabledTimers_;
    QStringList slotNumberCaptions_;
    ColorRef slotNumberColor_ = 0;
    bool slotNumberBold_ = false;
};

}  // namespace ovanta::main_window
