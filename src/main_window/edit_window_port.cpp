#include "main_window/edit_window_port.h"

#include <QTimer>
#include <QWindow>

#include "core/formats/display_scale.h"
#include "core/look/look_types.h"
#include "core/ports/floating_column_port.h"
#include "core/store/sheet_read_ahead.h"

namespace ovanta::main_window {

EditWindowPort::EditWindowPort(EditContext context, EditHooks hooks)
    : context_(std::move(context)),
      hooks_(std::move(hooks)),
      selection_(context_.state, {*this, context_.floatingColumn}) {}

EditWindowPort::~EditWindowPort() = default;

void EditWindowPort::FormLoad(const QString& firstCaption) {
    // Making the window takes long enough to read the sheet meanwhile.
    context_.readAhead.start(sheetLoadRequest(context_));
    if (!window_) window_ = std::make_unique<EditWindow>(context_, selection_, hooks_);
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

void EditWindowPort::setTimerSwitch(MainWindowTimer timer, std::function<void(bool)> onSwitch) {
    timers_.erase(timer);
    switches_[timer] = std::move(onSwitch);
    if (enabledTimers_.count(timer) != 0) switches_[timer](true);
}

void EditWindowPort::SetTimerEnabled(MainWindowTimer timer, bool enabled) {
    if (auto found = timers_.find(timer); found != timers_.end())
        enabled ? found->second->start() : found->second->stop();
    if (timer == MainWindowTimer::ClipboardWatch && window_) {
        enabled ? window_->ClipboardTimer->start() : window_->ClipboardTimer->stop();
        if (enabled && hooks_.clipboardWatchOn) hooks_.clipboardWatchOn();
        return;
    }
    if (enabled) {
        enabledTimers_.insert(timer);
    } else {
        enabledTimers_.erase(timer);
    }
    // Called last: the switch may turn its own timer off again.
    if (auto found = switches_.find(timer); found != switches_.end()) {
        const std::function<void(bool)> onSwitch = found->second;
        onSwitch(enabled);
    }
}

bool EditWindowPort::TimerEnabled(MainWindowTimer timer) {
    if (timer == MainWindowTimer::ClipboardWatch && window_) return window_->ClipboardTimer->isActive();
    if (auto found = timers_.find(timer); found != timers_.end()) return found->second->isActive();
    return enabledTimers_.count(timer) != 0;
}

WindowState EditWindowPort::State() {
    if (!window_) return WindowState::Normal;
    if (window_->windowState() & Qt::WindowMinimized) return WindowState::Minimized;
    return window_->MainMaximized() ? WindowState::Maximized : WindowState::Normal;
}

void EditWindowPort::SetState(WindowState state) {
    if (!window_) return;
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

bool EditWindowPort::IsVisible() {
    return window_ && window_->isVisible();
}

bool EditWindowPort::IsExposed() {
    return window_ && window_->isVisible() && window_->windowHandle() && window_->windowHandle()->isExposed();
}

void EditWindowPort::SetVisible(bool visible) {
    if (window_) window_->setVisible(visible);
}

void EditWindowPort::SetEnabled(bool enabled) {
    if (window_) window_->setEnabled(enabled);
}

core::TwipsBox EditWindowPort::Geometry() {
    return window_ ? core::pixelsToTwips(window_->geometry()) : core::TwipsBox{};
}

void EditWindowPort::SetGeometry(const core::TwipsBox& geometry) {
    if (window_) window_->setGeometry(core::twipsToPixels(geometry));
}

void EditWindowPort::SetTopMost(bool topMost) {
    if (window_) window_->setStaysOnTop(topMost);
}

void EditWindowPort::Activate() {
    if (!window_) return;
    window_->show();
    window_->raise();
    window_->activateWindow();
}

bool EditWindowPort::IsActive() {
    return window_ && window_->isActiveWindow();
}

void EditWindowPort::SetControlsEnabled(bool enabled) {
    if (window_) window_->setControlsEnabled(enabled);
}

void EditWindowPort::SetBusyPointer(bool busy) {
    if (!window_) return;
    if (busy) {
        window_->setCursor(Qt::WaitCursor);
    } else {
        window_->unsetCursor();
    }
}

void EditWindowPort::SetRedrawFrozen(bool frozen) {
    if (window_) window_->setUpdatesEnabled(!frozen);
}

void EditWindowPort::SetCaption(const QString& caption) {
    if (window_) window_->SetCaption(caption);
}

void EditWindowPort::SetCaptionBold(bool bold) {
    if (window_) window_->SetCaptionBold(bold);
}

void EditWindowPort::ShowScrolledNotice() {
    if (window_) window_->ShowScrolledNotice();
}

QString EditWindowPort::CellCaption(CellRef ref) {
    return window_ ? window_->CellCaption(ref) : QString();
}

void EditWindowPort::SetCellCaption(CellRef ref, const QString& caption) {
    if (window_) window_->SetCellCaption(ref, caption);
}

QString EditWindowPort::FitCellCaption(const QString& caption) {
    return window_ ? window_->FitCellCaption(caption) : caption;
}

ColorRef EditWindowPort::CellBackColor(CellRef ref) {
    if (ref.grid == core::CellGrid::FloatingColumn)
        return context_.floatingColumn.ColumnCellBackColor(ref.index);
    return window_ ? window_->CellBackColor(ref) : 0;
}

// The floating column's cells are painted in their own window.
void EditWindowPort::SetCellBackColor(CellRef ref, ColorRef color) {
    if (ref.grid == core::CellGrid::FloatingColumn)
        return context_.floatingColumn.SetColumnCellBackColor(ref.index, color);
    if (window_) window_->SetCellBackColor(ref, color);
}

void EditWindowPort::SetCellForeColor(CellRef ref, ColorRef color) {
    if (ref.grid == core::CellGrid::FloatingColumn)
        return context_.floatingColumn.SetColumnCellForeColor(ref.index, color);
    if (window_) window_->SetCellForeColor(ref, color);
}

core::TwipsBox EditWindowPort::CellRect(CellRef ref) {
    return window_ ? window_->CellRect(ref) : core::TwipsBox();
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

void EditWindowPort::CreateSlotNumberLabels(const QStringList& captions, ColorRef color, bool bold) {
    slotNumberCaptions_ = captions;
    slotNumberColor_ = color;
    slotNumberBold_ = bold;
    if (window_) window_->setSlotNumberCaptions(captions, color, bold);
}

}  // namespace ovanta::main_window
