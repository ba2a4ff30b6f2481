#include "main_window/edit_window_port.h"

#include <QFontMetricsF>
#include <QTimer>

#include "core/display_scale.h"
#include "core/look/look_types.h"

namespace ovanta::main_window {

EditWindowPort::EditWindowPort(EditContext context, EditHooks hooks)
    : context_(std::move(context)), hooks_(std::move(hooks)) {}

EditWindowPort::~EditWindowPort() = default;

void EditWindowPort::FormLoad(const QString& firstCaption) {
    if (!window_) window_ = std::make_unique<EditWindow>(context_, hooks_);
    window_->setSlotNumberCaptions(slotNumberCaptions_, slotNumberColor_, slotNumberBold_);
    window_->FormLoad(firstCaption);
}

bool EditWindowPort::FormQueryUnload(CloseRequest request) {
    if (queryUnload_) return queryUnload_(request);
    return window_ && window_->close();
}

void EditWindowPort::setTimerAction(MainWindowTimer timer, int intervalMs, std::function<void()> action) {
    auto qtimer = std::make_unique<QTimer>();
    qtimer->setInterval(intervalMs);
    QObject::connect(qtimer.get(), &QTimer::timeout, std::move(action));
    if (enabledTimers_.count(timer) != 0) qtimer->start();
    timers_[timer] = std::move(qtimer);
}

void EditWindowPort::SetTimerEnabled(MainWindowTimer timer, bool enabled) {
    if (auto found = timers_.find(timer); found != timers_.end())
        enabled ? found->second->start() : found->second->stop();
    if (timer == MainWindowTimer::Timer1 && window_) {
        enabled ? window_->ClipboardTimer->start() : window_->ClipboardTimer->stop();
        return;
    }
    if (timer == MainWindowTimer::TimerReport && window_) {
        enabled ? window_->TimerReport->start() : window_->TimerReport->stop();
        return;
    }
    if (enabled) {
        enabledTimers_.insert(timer);
    } else {
        enabledTimers_.erase(timer);
    }
}

bool EditWindowPort::IsTimerEnabled(MainWindowTimer timer) {
    if (timer == MainWindowTimer::Timer1) return window_ && window_->ClipboardTimer->isActive();
    if (timer == MainWindowTimer::TimerReport) return window_ && window_->TimerReport->isActive();
    return enabledTimers_.count(timer) != 0;
}

WindowState EditWindowPort::State(GridWindow which) {
    if (which != GridWindow::Main || !window_) return WindowState::Normal;
    if (window_->windowState() & Qt::WindowMinimized) return WindowState::Minimized;
    return window_->MainMaximized() ? WindowState::Maximized : WindowState::Normal;
}

void EditWindowPort::SetState(GridWindow which, WindowState state) {
    if (which != GridWindow::Main || !window_) return;
    switch (state) {
        case WindowState::Minimized:
            window_->showMinimized();
            break;
        case WindowState::Maximized:
            if (!window_->MainMaximized()) window_->toggleMaximised();
            break;
        case WindowState::Normal:
            if (window_->windowState() & Qt::WindowMinimized) window_->showNormal();
            break;
    }
}

bool EditWindowPort::IsVisible(GridWindow which) {
    return which == GridWindow::Main && window_ && window_->isVisible();
}

void EditWindowPort::SetVisible(GridWindow which, bool visible) {
    if (which == GridWindow::Main && window_) window_->setVisible(visible);
}

void EditWindowPort::SetEnabled(GridWindow which, bool enabled) {
    if (which == GridWindow::Main && window_) window_->setEnabled(enabled);
}

QRect EditWindowPort::Geometry(GridWindow which) {
    if (which != GridWindow::Main || !window_) return {};
    const core::TwipsBox box = core::pixelsToTwips(window_->geometry());
    return QRect(int(box.Left), int(box.Top), int(box.Width), int(box.Height));
}

void EditWindowPort::SetGeometry(GridWindow which, const QRect& geometry) {
    if (which == GridWindow::Main && window_)
        window_->setGeometry(core::twipsToPixels({double(geometry.x()), double(geometry.y()),
                                                  double(geometry.width()), double(geometry.height())}));
}

QSize EditWindowPort::InnerSize(GridWindow which) {
    if (which != GridWindow::Main || !window_) return {};
    return window_->size() * core::kTwipsPerPixel;
}

void EditWindowPort::SetBusyPointer(GridWindow which, bool busy) {
    if (which != GridWindow::Main || !window_) return;
    if (busy) {
        window_->setCursor(Qt::WaitCursor);
    } else {
        window_->unsetCursor();
    }
}

void EditWindowPort::SetRedrawFrozen(GridWindow which, bool frozen) {
    if (which == GridWindow::Main && window_) window_->setUpdatesEnabled(!frozen);
}

void EditWindowPort::SetTopMost(GridWindow which, bool topMost) {
    if (which != GridWindow::Main || !window_) return;
    if (window_->windowFlags().testFlag(Qt::WindowStaysOnTopHint) == topMost) return;
    const bool shown = window_->isVisible();
    window_->setWindowFlag(Qt::WindowStaysOnTopHint, topMost);
    if (shown) window_->show();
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

void EditWindowPort::SetControlsEnabled(bool enabled) {
    if (window_) window_->setControlsEnabled(enabled);
}

void EditWindowPort::SetCaption(const QString& caption) {
    if (window_) window_->SetCaption(caption);
}

void EditWindowPort::SetCaptionBold(bool bold) {
    if (window_) window_->SetCaptionBold(bold);
}

void EditWindowPort::SetMenuBarLabelEnabled(int index, bool enabled) {
    if (window_) window_->SetMenuBarLabelEnabled(index, enabled);
}

void EditWindowPort::SetMinimiseBoxEnabled(bool enabled) {
    if (window_) window_->SetMinimiseBoxEnabled(enabled);
}

void EditWindowPort::SetHistoryOffLabelVisible(bool visible) {
    if (window_) window_->SetHistoryOffLabelVisible(visible);
}

int EditWindowPort::TextWidth(const QString& text) {
    if (!window_) return 0;
    return int(QFontMetricsF(window_->gridView()->cellFont()).horizontalAdvance(text) * core::kTwipsPerPixel);
}

void EditWindowPort::CreateSlotNumberLabels(const QStringList& captions, ColorRef color, bool bold) {
    slotNumberCaptions_ = captions;
    slotNumberColor_ = color;
    slotNumberBold_ = bold;
    if (window_) window_->setSlotNumberCaptions(captions, color, bold);
}

QString EditWindowPort::CellCaption(CellRef ref) {
    return window_ ? window_->CellCaption(ref) : QString();
}

void EditWindowPort::SetCellCaption(CellRef ref, const QString& caption) {
    if (window_) window_->SetCellCaption(ref, caption);
}

ColorRef EditWindowPort::CellBackColor(CellRef ref) {
    return window_ ? window_->CellBackColor(ref) : 0;
}

void EditWindowPort::SetCellBackColor(CellRef ref, ColorRef color) {
    if (window_) window_->SetCellBackColor(ref, color);
}

ColorRef EditWindowPort::CellForeColor(CellRef ref) {
    return window_ ? window_->CellForeColor(ref) : 0;
}

void EditWindowPort::SetCellForeColor(CellRef ref, ColorRef color) {
    if (window_) window_->SetCellForeColor(ref, color);
}

void EditWindowPort::SetCellEnabled(CellRef ref, bool enabled) {
    if (window_) window_->SetCellEnabled(ref, enabled);
}

int EditWindowPort::CellGridPosition(CellRef ref) {
    return window_ ? window_->CellPosition(ref) : 0;
}

QRect EditWindowPort::CellRect(CellRef ref) {
    return window_ ? window_->CellRect(ref) : QRect();
}

QString EditWindowPort::HotKeyLabelCaption(int index) {
    if (!window_ || index < 0 || index >= 144) return {};
    return window_->gridLayout().hotKeyLabels()[std::size_t(index)].caption;
}

int EditWindowPort::HotKeyLabelCell(int index) {
    if (!window_ || index < 0 || index >= 144) return -1;
    return window_->gridLayout().hotKeyLabels()[std::size_t(index)].tag;
}

void EditWindowPort::SetHotKeyLabel(int index, const QString& caption, int cellIndex) {
    if (window_) window_->SetHotKeyLabel(index, caption, cellIndex);
}

GridScroll EditWindowPort::ScrollValues(GridWindow which) {
    return which == GridWindow::Main && window_ ? window_->ScrollValues() : GridScroll{};
}

bool EditWindowPort::SetScrollValues(GridWindow which, GridScroll scroll) {
    return which == GridWindow::Main && window_ && window_->SetScrollValues(scroll);
}

QPoint EditWindowPort::BackgroundOffset(GridWindow which) {
    return which == GridWindow::Main && window_ ? window_->BackgroundOffset() : QPoint();
}

void EditWindowPort::ShowScrolledNotice() {
    if (window_) window_->ShowScrolledNotice();
}

void EditWindowPort::ShowCloudRefreshNotice(const QString& text, const QPoint& topLeft) {
    if (window_) window_->ShowCloudRefreshNotice(text, topLeft);
}

void EditWindowPort::HideCloudRefreshNotice() {
    if (window_) window_->HideCloudRefreshNotice();
}

void EditWindowPort::MenuCopyCopyWhat(int mode) {
    if (hooks_.MenuCopyCopyWhat) hooks_.MenuCopyCopyWhat(mode);
}

void EditWindowPort::DeleteSlotsQuietly(int slot) {
    if (hooks_.DeleteSlotsQuietly) hooks_.DeleteSlotsQuietly(slot);
}

QString EditWindowPort::FitCellCaption(const QString& caption) {
    return window_ ? window_->FitCellCaption(caption) : caption;
}

void EditWindowPort::LayoutClipboardVertical() {
    if (window_) window_->LayoutClipboardVertical();
}

void EditWindowPort::LayoutClipboardBlock() {
    if (window_) window_->LayoutClipboardBlock();
}

void EditWindowPort::LayoutHotKeyMacroViews() {
    if (window_) window_->LayoutHotKeyMacroViews();
}

void EditWindowPort::ShowSlotNumberLabels() {
    if (window_) window_->ShowSlotNumberLabels();
}

// Served by windows of their own that are not part of the program yet.

void EditWindowPort::TrayIconEvent(TrayMessage) {}
void EditWindowPort::SizeButtons() {}
void EditWindowPort::ShowMarker() {}
void EditWindowPort::SetCaptureChecks() {}
QString EditWindowPort::StripFormat15(const QByteArray&) {
    return {};
}
void EditWindowPort::FixWordGraphic(const QString&, const QString&, const QString&) {}
void EditWindowPort::Wordformat(const QString&, const QString&, bool, int, const QString&) {}
void EditWindowPort::LoadMoves(int) {}
void EditWindowPort::CreatePasteLetterLabels(const QStringList&) {}
QPoint EditWindowPort::MarkerPosition(GridWindow) {
    return {};
}
void EditWindowPort::PlaceListMarker(int) {}
QSize EditWindowPort::PointerSize() {
    return {};
}
void EditWindowPort::ShowPointerAt(const QPoint&) {}
void EditWindowPort::HidePointer() {}
bool EditWindowPort::LargeButtonsShown() {
    return false;
}
void EditWindowPort::SetDialButtonCaption(const QString&) {}
void EditWindowPort::MenuCopyExcludeDups() {}
void EditWindowPort::MenuViewChangeView(int) {}
void EditWindowPort::MenuOptionsOptionsGeneral() {}
void EditWindowPort::MenuOptionsThisView() {}
void EditWindowPort::MenuToolsClearHist() {}
void EditWindowPort::MenuToolsClearDel() {}
void EditWindowPort::MenuEditFind() {}
void EditWindowPort::MenuEditFindNext() {}
void EditWindowPort::MenuEditBulk1() {}
void EditWindowPort::MenuEditBulk2() {}
void EditWindowPort::MenuCopyCopyInto(int) {}
void EditWindowPort::ClearCopyInto() {}
void EditWindowPort::MenuCopyCopyIntoSetup() {}
void EditWindowPort::MenuCopyMultiCells() {}
void EditWindowPort::MnuShowClick(int) {}
void EditWindowPort::HidePasteLetters() {}
bool EditWindowPort::RedrawPasteLettersVertically() {
    return false;
}
bool EditWindowPort::RedrawPasteLettersHorizontally() {
    return false;
}
void EditWindowPort::PlaceMarker(bool) {}
void EditWindowPort::RebuildWindows() {}
void EditWindowPort::OpenFloatingColumn(const QString&, const QString&, const QString&) {}
void EditWindowPort::CloseFloatingColumn() {}
bool EditWindowPort::IsFloatingColumnOpen() {
    return false;
}
void EditWindowPort::ReloadList() {}
void EditWindowPort::MaskMoveList() {}
void EditWindowPort::LoadPreview(PreviewMonitor) {}
void EditWindowPort::UnloadPreview() {}
void EditWindowPort::HidePreview() {}
QRect EditWindowPort::PreviewGeometry() {
    return {};
}
void EditWindowPort::MovePreview(const QPoint&) {}
void EditWindowPort::SetPreviewText(const QString&) {}
void EditWindowPort::SetPreviewPicture(const QImage&) {}
QSize EditWindowPort::ThumbnailBoxSize() {
    return {};
}
bool EditWindowPort::ShowSaveChanges() {
    return false;
}
bool EditWindowPort::ShowConfDelForm(const QString&, const QPoint&) {
    return false;
}
QSize EditWindowPort::EdgeFormSize(bool) {
    return {};
}
void EditWindowPort::ShowEdgeForm(const QPoint&, EdgeSide, bool, bool) {}
QRect EditWindowPort::EdgeFormRect() {
    return {};
}
void EditWindowPort::UnloadEdgeForm() {}
void EditWindowPort::UnloadMarkerForm() {}

}  // namespace ovanta::main_window
