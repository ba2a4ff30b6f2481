#include "app/edit_window_port.h"

#include <QTimer>

#include "main_window/edit_window.h"

namespace ovanta::app {

EditWindowPort::EditWindowPort() = default;

EditWindowPort::~EditWindowPort() = default;

void EditWindowPort::FormLoad(const QString& firstCaption) {
    caption_ = firstCaption;
    if (!window_) window_ = std::make_unique<main_window::EditWindow>();
}

void EditWindowPort::SetCaption(const QString& caption) {
    caption_ = caption;
}

void EditWindowPort::setTimerAction(MainWindowTimer timer, int intervalMs, std::function<void()> action) {
    auto qtimer = std::make_unique<QTimer>();
    qtimer->setInterval(intervalMs);
    QObject::connect(qtimer.get(), &QTimer::timeout, std::move(action));
    if (enabledTimers_.count(timer) != 0) qtimer->start();
    timers_[timer] = std::move(qtimer);
}

void EditWindowPort::SetTimerEnabled(MainWindowTimer timer, bool enabled) {
    if (enabled) {
        enabledTimers_.insert(timer);
    } else {
        enabledTimers_.erase(timer);
    }
    const auto found = timers_.find(timer);
    if (found == timers_.end()) return;
    if (enabled) {
        found->second->start();
    } else {
        found->second->stop();
    }
}

bool EditWindowPort::IsTimerEnabled(MainWindowTimer timer) {
    return enabledTimers_.count(timer) != 0;
}

WindowState EditWindowPort::State(GridWindow which) {
    if (which != GridWindow::Main || !window_) return WindowState::Normal;
    if (window_->isMinimized()) return WindowState::Minimized;
    return window_->isMaximized() ? WindowState::Maximized : WindowState::Normal;
}

void EditWindowPort::SetState(GridWindow which, WindowState state) {
    if (which != GridWindow::Main || !window_) return;
    switch (state) {
        case WindowState::Minimized:
            window_->setWindowState(Qt::WindowMinimized);
            break;
        case WindowState::Maximized:
            window_->setWindowState(Qt::WindowMaximized);
            break;
        case WindowState::Normal:
            window_->setWindowState(Qt::WindowNoState);
            break;
    }
}

bool EditWindowPort::IsVisible(GridWindow which) {
    return which == GridWindow::Main && window_ && window_->isVisible();
}

void EditWindowPort::SetVisible(GridWindow which, bool visible) {
    if (which == GridWindow::Main && window_) window_->setVisible(visible);
}

QRect EditWindowPort::Geometry(GridWindow which) {
    return which == GridWindow::Main && window_ ? window_->geometry() : QRect();
}

void EditWindowPort::Activate(GridWindow which) {
    if (which != GridWindow::Main || !window_) return;
    window_->show();
    window_->raise();
    window_->activateWindow();
}

bool EditWindowPort::IsActive(GridWindow which) {
    return which == GridWindow::Main && window_ && window_->isActiveWindow();
}

// Not served yet.

bool EditWindowPort::FormQueryUnload(CloseRequest request) {
    return false;
}
void EditWindowPort::TrayIconEvent(TrayMessage message) {}
void EditWindowPort::SizeButtons() {}
void EditWindowPort::ShowMarker() {}
void EditWindowPort::SetCaptureChecks() {}
QString EditWindowPort::StripFormat15(const QByteArray& block) {
    return {};
}
void EditWindowPort::FixWordGraphic(const QString& dataFile, const QString& htmlText,
                                    const QString& descriptionFile) {}
void EditWindowPort::Wordformat(const QString& dataFile, const QString& htmlText, bool hasPicture,
                                int blockCount, const QString& descriptionFile) {}
void EditWindowPort::LoadMoves(int slot) {}
void EditWindowPort::SetEnabled(GridWindow which, bool enabled) {}
void EditWindowPort::SetGeometry(GridWindow which, const QRect& geometry) {}
QSize EditWindowPort::InnerSize(GridWindow which) {
    return {};
}
void EditWindowPort::SetBusyPointer(GridWindow which, bool busy) {}
void EditWindowPort::SetRedrawFrozen(GridWindow which, bool frozen) {}
void EditWindowPort::SetTopMost(GridWindow which, bool topMost) {}
void EditWindowPort::SetControlsEnabled(bool enabled) {}
void EditWindowPort::SetCaptionBold(bool bold) {}
void EditWindowPort::SetMenuBarLabelEnabled(int index, bool enabled) {}
void EditWindowPort::SetMinimiseBoxEnabled(bool enabled) {}
void EditWindowPort::SetHistoryOffLabelVisible(bool visible) {}
int EditWindowPort::TextWidth(const QString& text) {
    return 0;
}
void EditWindowPort::CreatePasteLetterLabels(const QStringList& captions) {}
void EditWindowPort::CreateSlotNumberLabels(const QStringList& captions, ColorRef color, bool bold) {}
QString EditWindowPort::CellCaption(CellRef ref) {
    return {};
}
void EditWindowPort::SetCellCaption(CellRef ref, const QString& caption) {}
ColorRef EditWindowPort::CellBackColor(CellRef ref) {
    return 0;
}
void EditWindowPort::SetCellBackColor(CellRef ref, ColorRef color) {}
ColorRef EditWindowPort::CellForeColor(CellRef ref) {
    return 0;
}
void EditWindowPort::SetCellForeColor(CellRef ref, ColorRef color) {}
void EditWindowPort::SetCellEnabled(CellRef ref, bool enabled) {}
int EditWindowPort::CellGridPosition(CellRef ref) {
    return 0;
}
QRect EditWindowPort::CellRect(CellRef ref) {
    return {};
}
QString EditWindowPort::HotKeyLabelCaption(int index) {
    return {};
}
int EditWindowPort::HotKeyLabelCell(int index) {
    return 0;
}
void EditWindowPort::SetHotKeyLabel(int index, const QString& caption, int cellIndex) {}
GridScroll EditWindowPort::ScrollValues(GridWindow which) {
    return {};
}
bool EditWindowPort::SetScrollValues(GridWindow which, GridScroll scroll) {
    return false;
}
QPoint EditWindowPort::BackgroundOffset(GridWindow which) {
    return {};
}
QPoint EditWindowPort::MarkerPosition(GridWindow which) {
    return {};
}
void EditWindowPort::PlaceListMarker(int cellIndex) {}
QSize EditWindowPort::PointerSize() {
    return {};
}
void EditWindowPort::ShowPointerAt(const QPoint& topLeft) {}
void EditWindowPort::HidePointer() {}
bool EditWindowPort::LargeButtonsShown() {
    return false;
}
void EditWindowPort::SetDialButtonCaption(const QString& caption) {}
void EditWindowPort::ShowScrolledNotice() {}
void EditWindowPort::ShowCloudRefreshNotice(const QString& text, const QPoint& topLeft) {}
void EditWindowPort::HideCloudRefreshNotice() {}
void EditWindowPort::MenuCopyCopyWhat(int mode) {}
void EditWindowPort::MenuCopyExcludeDups() {}
void EditWindowPort::MenuViewChangeView(int view) {}
void EditWindowPort::MenuOptionsOptionsGeneral() {}
void EditWindowPort::MenuOptionsThisView() {}
void EditWindowPort::MenuToolsClearHist() {}
void EditWindowPort::MenuToolsClearDel() {}
void EditWindowPort::MenuEditFind() {}
void EditWindowPort::MenuEditFindNext() {}
void EditWindowPort::MenuEditBulk1() {}
void EditWindowPort::MenuEditBulk2() {}
void EditWindowPort::MenuCopyCopyInto(int index) {}
void EditWindowPort::ClearCopyInto() {}
void EditWindowPort::MenuCopyCopyIntoSetup() {}
void EditWindowPort::MenuCopyMultiCells() {}
void EditWindowPort::MnuShowClick(int index) {}
void EditWindowPort::DeleteSlotsQuietly(int slot) {}
QString EditWindowPort::FitCellCaption(const QString& caption) {
    return caption;
}
void EditWindowPort::HidePasteLetters() {}
bool EditWindowPort::RedrawPasteLettersVertically() {
    return false;
}
bool EditWindowPort::RedrawPasteLettersHorizontally() {
    return false;
}
void EditWindowPort::PlaceMarker(bool moveMouse) {}
void EditWindowPort::LayoutClipboardVertical() {}
void EditWindowPort::LayoutClipboardBlock() {}
void EditWindowPort::LayoutHotKeyMacroViews() {}
void EditWindowPort::ShowSlotNumberLabels() {}
void EditWindowPort::RebuildWindows() {}
void EditWindowPort::OpenFloatingColumn(const QString& folder, const QString& iniName, const QString& title) {
}
void EditWindowPort::CloseFloatingColumn() {}
bool EditWindowPort::IsFloatingColumnOpen() {
    return false;
}
void EditWindowPort::ReloadList() {}
void EditWindowPort::MaskMoveList() {}
void EditWindowPort::LoadPreview(PreviewMonitor monitor) {}
void EditWindowPort::UnloadPreview() {}
void EditWindowPort::HidePreview() {}
QRect EditWindowPort::PreviewGeometry() {
    return {};
}
void EditWindowPort::MovePreview(const QPoint& topLeft) {}
void EditWindowPort::SetPreviewText(const QString& text) {}
void EditWindowPort::SetPreviewPicture(const QImage& picture) {}
QSize EditWindowPort::ThumbnailBoxSize() {
    return {};
}
bool EditWindowPort::ShowSaveChanges() {
    return false;
}
bool EditWindowPort::ShowConfDelForm(const QString& question, const QPoint& topLeft) {
    return false;
}
QSize EditWindowPort::EdgeFormSize(bool picturesButton) {
    return {};
}
void EditWindowPort::ShowEdgeForm(const QPoint& topLeft, EdgeSide side, bool picturesButton,
                                  bool optionButtons) {}
QRect EditWindowPort::EdgeFormRect() {
    return {};
}
void EditWindowPort::UnloadEdgeForm() {}
void EditWindowPort::UnloadMarkerForm() {}

}  // namespace ovanta::app
