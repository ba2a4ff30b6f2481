#include "main_window/menu_bar.h"

#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMetaObject>
#include <QMouseEvent>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <utility>

#include "core/look/look_environment.h"
#include "core/look/look_types.h"
#include "core/ports/drop_down_menus_port.h"
#include "core/store/app_state.h"
#include "platform/clock.h"

namespace ovanta::main_window {

namespace {
constexpr int kTimerMainmenuMs = 200;
constexpr int kFlashMs = 500;
constexpr std::array<int, 4> kFlashLabels{kViewLabel, kToolsLabel, kCopyLabel, kPasteLabel};
constexpr int kCtrlOnly = 2;

void paintLabel(QWidget* widget, core::ColorRef back, core::ColorRef text) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, core::colorFromRef(back));
    palette.setColor(QPalette::WindowText, core::colorFromRef(text));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}
}  // namespace

// DummyMenu: a borderless copy of the strip over it. It never takes the focus, so the main
// window's keys go on working while it is shown.
class StripCopy : public QWidget {
public:
    StripCopy(MenuBar& bar, QWidget& owner)
        : QWidget(&owner, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus), bar_(bar) {
        setObjectName(QStringLiteral("DummyMenu"));
        setAttribute(Qt::WA_ShowWithoutActivating);
        setFocusPolicy(Qt::NoFocus);
        setMouseTracking(true);
        for (int i = 0; i < kStripLabelCount; ++i) {
            auto* label = new QLabel(this);
            label->setObjectName(QStringLiteral("MainMenu%1").arg(i));
            label->setAlignment(Qt::AlignCenter);
            label->setAttribute(Qt::WA_TransparentForMouseEvents);
            labels[std::size_t(i)] = label;
        }
    }

    std::optional<int> labelAt(QPoint pos) const {
        for (int i = 0; i < kStripLabelCount; ++i) {
            const QLabel* label = labels[std::size_t(i)];
            if (label->isEnabled() && label->geometry().contains(pos)) return i;
        }
        return std::nullopt;
    }

    std::array<QLabel*, kStripLabelCount> labels{};

protected:
    void mouseMoveEvent(QMouseEvent* event) override {
        if (const std::optional<int> label = labelAt(event->position().toPoint())) bar_.CopyMouseMove(*label);
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() != Qt::LeftButton) return;
        if (const std::optional<int> label = labelAt(event->position().toPoint())) bar_.CopyClick(*label);
    }

private:
    MenuBar& bar_;
};

MenuBar::MenuBar(QWidget& window, QWidget& strip, const std::array<QLabel*, kStripLabelCount>& labels,
                 core::AppState& state, core::LookEnvironment& env, platform::Clock& clock,
                 core::DropDownMenusPort& dropDowns, StripWindow& stripWindow)
    : window_(window),
      strip_(strip),
      labels_(labels),
      state_(state),
      env_(env),
      clock_(clock),
      dropDowns_(dropDowns),
      stripWindow_(stripWindow) {
    timerMainmenu_ = clock_.makeTimer(platform::TimerMode::Repeating, [this] { TimerMainmenu_Timer(); });
    // The four flashing captions share one timer: however many flash, the program wakes once a flash.
    flashTimer_ = clock_.makeTimer(platform::TimerMode::Repeating, [this] { flashTick(); });
    strip_.installEventFilter(this);
    window_.installEventFilter(this);
    for (QLabel* label : labels_) {
        label->setMouseTracking(true);
        label->installEventFilter(this);
    }
}

MenuBar::~MenuBar() {
    delete copy_.data();
}

void MenuBar::MainMenu_MouseMove(int index, int shift) {
    Q_UNUSED(index);
    if (shift != kCtrlOnly) {
        stripWindow_.HideViewer();
        stripWindow_.ForgetShownCell();
    }
    stripWindow_.HideCellButtons();
    loadCopy();
    copy_->setWindowFlag(Qt::WindowStaysOnTopHint, state_.Views.CurrentView.OnTop == -1);
    copy_->show();
    copy_->raise();
}

void MenuBar::MainMenu_Click(int index) {
    pendingRequest_ = index;
    loadCopy();
    copy_->show();
    // The request is taken once the key's event has been handled, as the copy's activation does.
    QMetaObject::invokeMethod(
        this,
        [this] {
            const std::optional<int> request = std::exchange(pendingRequest_, std::nullopt);
            if (!request || !copyOpen()) return;
            CopyMouseMove(*request);
            if (highlighted_) CopyClick(*highlighted_);
        },
        Qt::QueuedConnection);
}

void MenuBar::OpenFromKeys(int index) {
    MainMenu_MouseMove(index, 0);
    MainMenu_Click(index);
}

void MenuBar::CopyMouseMove(int index, bool rightwards) {
    loadCopy();
    std::array<bool, kStripLabelCount> enabled{};
    for (int i = 0; i < kStripLabelCount; ++i)
        enabled[std::size_t(i)] = labels_[std::size_t(i)]->isEnabled() && !labels_[std::size_t(i)]->isHidden();
    const std::optional<int> label = settleOnLabel(index, rightwards, enabled);
    if (!label) return;
    if (highlighted_ != label) {
        highlighted_ = label;
        paintCopyLabels();
    }
    const int open = dropDowns_.OpenMenu();
    if (open > 0 && open != *label + 1) {
        dropDowns_.UnloadDropDown();
        dropDowns_.ShowDropDown(*label);
    }
}

void MenuBar::CopyClick(int index) {
    if (index < 0 || index >= kStripLabelCount || !labels_[std::size_t(index)]->isEnabled()) return;
    dropDowns_.ShowDropDown(index);
}

bool MenuBar::copyOpen() const {
    return !copy_.isNull();
}

void MenuBar::UnloadCopy() {
    timerMainmenu_->stop();
    highlighted_.reset();
    delete copy_.data();
}

QRect MenuBar::labelScreenRect(int index) const {
    if (index < 0 || index >= kStripLabelCount) return {};
    if (copy_) {
        const QLabel* label = copy_->labels[std::size_t(index)];
        return QRect(copy_->mapToGlobal(label->pos()), label->size());
    }
    const QLabel* label = labels_[std::size_t(index)];
    return QRect(label->mapToGlobal(QPoint(0, 0)), label->size());
}

QString MenuBar::copyCaption(int index) const {
    return copy_ && index >= 0 && index < kStripLabelCount ? copy_->labels[std::size_t(index)]->text() : QString();
}

void MenuBar::loadCopy() {
    if (copy_) return;
    copy_ = new StripCopy(*this, window_);
    const QPoint stripTopLeft = strip_.mapToGlobal(QPoint(0, 0));
    int width = 0;
    for (int i = 0; i < kStripLabelCount; ++i) {
        const QLabel* source = labels_[std::size_t(i)];
        QLabel* label = copy_->labels[std::size_t(i)];
        label->setText(QString::fromLatin1(kStripCaptions[std::size_t(i)]));
        label->setFont(source->font());
        label->setGeometry(source->x() + 1, 0, source->width(), strip_.height());
        label->setEnabled(source->isEnabled());
        label->setVisible(!source->isHidden());
        width = std::max(width, label->x() + label->width());
    }
    QRect monitor;
    if (const QScreen* screen = window_.screen()) monitor = screen->geometry();
    if (monitor.isEmpty()) monitor = QRect(stripTopLeft, QSize(width, strip_.height()));
    copy_->setGeometry(placeStripCopy(stripTopLeft + QPoint(0, 1), QSize(width, strip_.height()), monitor));
    highlighted_.reset();
    paintCopyLabels();
    timerMainmenu_->start(kTimerMainmenuMs);
}

void MenuBar::paintCopyLabels() {
    if (!copy_) return;
    const core::LookSettings look = env_.settings();
    paintLabel(copy_, look.CaptionBackColor, look.CaptionTextColor);
    for (int i = 0; i < kStripLabelCount; ++i) {
        QLabel* label = copy_->labels[std::size_t(i)];
        if (highlighted_ == i)
            paintLabel(label, 0xFFFFFF, 0x000000);
        else
            paintLabel(label, look.CaptionBackColor, look.CaptionTextColor);
    }
}

void MenuBar::TimerMainmenu_Timer() {
    if (!copy_) {
        timerMainmenu_->stop();
        return;
    }
    if (stripCopyStays(QCursor::pos(), copy_->frameGeometry().adjusted(0, 0, -1, -1), dropDowns_.OpenMenu())) return;
    UnloadCopy();
}

bool MenuBar::mainMenuTimerActive() const {
    return timerMainmenu_->isActive();
}

int MenuBar::flashSlot(int label) const {
    for (std::size_t i = 0; i < kFlashLabels.size(); ++i)
        if (kFlashLabels[i] == label) return int(i);
    return -1;
}

void MenuBar::setCaptionFlashing(int label, bool on) {
    const int slot = flashSlot(label);
    if (slot < 0) return;
    flashOn_[std::size_t(slot)] = on;
    applyFlashTimer();
}

void MenuBar::applyFlashTimer() {
    const bool seen = window_.isVisible() && !window_.isMinimized();
    bool flashing = false;
    for (std::size_t slot = 0; slot < kFlashLabels.size(); ++slot) {
        if (flashOn_[slot] && seen)
            flashing = true;
        else
            showCaptionWord(kFlashLabels[slot]);
    }
    if (!flashing)
        flashTimer_->stop();
    else if (!flashTimer_->isActive())
        flashTimer_->start(kFlashMs);
}

void MenuBar::showCaptionWord(int label) {
    if (label < 0 || label >= kStripLabelCount) return;
    const QString word = QString::fromLatin1(kStripCaptions[std::size_t(label)]);
    labels_[std::size_t(label)]->setText(word);
    if (copy_) copy_->labels[std::size_t(label)]->setText(word);
}

bool MenuBar::captionFlashing(int label) const {
    const int slot = flashSlot(label);
    return slot >= 0 && flashOn_[std::size_t(slot)];
}

void MenuBar::flashTick() {
    for (std::size_t slot = 0; slot < kFlashLabels.size(); ++slot) {
        if (!flashOn_[slot]) continue;
        const std::size_t label = std::size_t(kFlashLabels[slot]);
        const QString word = QString::fromLatin1(kStripCaptions[label]);
        QLabel* main = labels_[label];
        main->setText(nextFlashCaption(word, main->text()));
        if (copy_) copy_->labels[label]->setText(nextFlashCaption(word, copy_->labels[label]->text()));
    }
}

bool MenuBar::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_) {
        if (event->type() == QEvent::Show || event->type() == QEvent::Hide ||
            event->type() == QEvent::WindowStateChange)
            applyFlashTimer();
        return false;
    }
    const auto* label = std::find(labels_.begin(), labels_.end(), watched);
    if (label != labels_.end() && (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove)) {
        if ((*label)->isEnabled()) {
            const Qt::KeyboardModifiers mods = QGuiApplication::queryKeyboardModifiers();
            const int shift = (mods & Qt::ShiftModifier ? 1 : 0) | (mods & Qt::ControlModifier ? 2 : 0) |
                              (mods & Qt::AltModifier ? 4 : 0);
            MainMenu_MouseMove(int(label - labels_.begin()), shift);
        }
        return false;
    }
    if (watched == &strip_) {
        if (event->type() == QEvent::MouseButtonPress) {
            dragLast_ = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
        } else if (event->type() == QEvent::MouseMove) {
            auto* move = static_cast<QMouseEvent*>(event);
            if (move->modifiers() == Qt::NoModifier) {
                stripWindow_.HideViewer();
                stripWindow_.ForgetShownCell();
            }
            if (move->buttons() != Qt::NoButton) {
                const QPoint cursor = move->globalPosition().toPoint();
                window_.move(window_.pos() + cursor - dragLast_);
                dragLast_ = cursor;
            }
        }
    }
    return false;
}

}  // namespace ovanta::main_window
