#include "main_window/screen_marker.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>

#include <algorithm>
#include <cmath>

#include "core/formats/monitors.h"
#include "core/formats/shared_codes.h"
#include "core/formats/twips.h"
#include "core/look/look_environment.h"
#include "core/store/app_state.h"
#include "platform/clock.h"
#include "platform/key_injector.h"

namespace ovanta::main_window {

namespace {

constexpr qint32 kBlockTipSource = 7200;
constexpr quint32 kRed = 0x0000FF;    // QBColor 12, as &HBBGGRR
constexpr quint32 kBlue = 0xFF0000;   // QBColor 9
constexpr quint32 kGreen = 0x00FF00;  // QBColor 10
constexpr quint32 kMenuBack = 0xFEECDD;

// The menu's design, twips at scale 1.
constexpr int kMenuWidth = 1500;
constexpr int kMenuItemHeight = 270;
constexpr int kHideMarker = 7;
// Held down, these grow or shrink the marker at every tick of the menu's timer.
constexpr int kLengthStep = 100;
constexpr int kThicknessStep = 10;

QColor qColor(quint32 bgr) {
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

// A held item's resize, or none.
std::optional<MarkerResize> heldResize(int item) {
    switch (item) {
        case 3:
            return MarkerResize::Longer;
        case 4:
            return MarkerResize::Shorter;
        case 5:
            return MarkerResize::Thicker;
        case 6:
            return MarkerResize::Thinner;
        default:
            return std::nullopt;
    }
}

}  // namespace

MarkerSize resizeMarker(MarkerSize size, MarkerResize step, int twips) {
    switch (step) {
        case MarkerResize::Longer:
            if (size.width < kMarkerMaxWidth) size.width = std::min(size.width + twips, kMarkerMaxWidth);
            break;
        case MarkerResize::Shorter:
            if (size.width > kMarkerMinWidth) size.width = std::max(size.width - twips, kMarkerMinWidth);
            break;
        case MarkerResize::Thicker:
            if (size.height < kMarkerMaxHeight) size.height = std::min(size.height + twips, kMarkerMaxHeight);
            break;
        case MarkerResize::Thinner:
            if (size.height > kMarkerMinHeight) size.height = std::max(size.height - twips, kMarkerMinHeight);
            break;
    }
    return size;
}

quint32 markerColor(int setting) {
    switch (setting) {
        case 1:
            return kRed;
        case 2:
            return kBlue;
        case 3:
            return kGreen;
        default:
            return 0;
    }
}

MarkerFollow::MarkerFollow(platform::WindowSystem& windows, const core::MonitorTable& monitors)
    : windows_(windows), monitors_(monitors) {}

void MarkerFollow::Reset(QPoint topLeft) {
    attached_ = 0;
    attachedRect_ = {};
    lastTopLeft_ = topLeft;
    topMost_ = true;
}

platform::WindowId MarkerFollow::topLevelOf(platform::WindowId window) {
    // A bounded walk: another program decides what its windows name as their owners.
    for (int depth = 0; depth < 16; ++depth) {
        const platform::WindowId parent = windows_.parentWindow(window);
        if (parent == 0 || parent == window) break;
        window = parent;
    }
    return window;
}

void MarkerFollow::Tick(MarkerSurface& marker) {
    const double twipsX = monitors_.TwipsPerPixelX();
    const double twipsY = monitors_.TwipsPerPixelY();
    QRect rect = marker.Rect();

    // The user moved the marker: it belongs to no window until it lies on one again.
    if (rect.topLeft() != lastTopLeft_) attached_ = 0;
    lastTopLeft_ = rect.topLeft();

    if (attached_ == 0) {
        // Rounded, not cut: the twips were rounded from whole pixels, and a cut loses one
        // wherever the factor is not a whole number.
        const int y = core::twipsToPixel(rect.top(), twipsY) + 1;
        const int x1 = core::twipsToPixel(rect.left(), twipsX) - 1;
        const int x2 = core::twipsToPixel(rect.left() + rect.width(), twipsX) + 1;
        const platform::WindowId under = windows_.topLevelWindowAt({x1, y});
        if (under != 0 && windows_.topLevelWindowAt({x2, y}) == under) {
            attached_ = under;
            attachedRect_ = windows_.windowGeometry(under);
        }
    }

    platform::WindowId topLevel = 0;
    if (attached_ != 0) {
        if (!windows_.windowExists(attached_)) {
            marker.SetHidden(false);
            attached_ = 0;
            return;
        }
        topLevel = topLevelOf(attached_);
        const bool minimized = windows_.isWindowMinimized(topLevel) || windows_.isWindowMinimized(attached_);
        if (minimized) {
            marker.SetHidden(true);
        } else {
            if (marker.Hidden()) {
                marker.SetHidden(false);
                windows_.requestActivation(topLevel);
            }
            const QRect now = windows_.windowGeometry(attached_);
            if (!now.isEmpty()) {
                // The surface holds whole twips.
                const core::TwipsPoint shift =
                    core::pixelsToTwips(now.topLeft() - attachedRect_.topLeft(), twipsX, twipsY);
                const QPoint moved = rect.topLeft() + QPoint(int(std::lround(shift.X)), int(std::lround(shift.Y)));
                if (moved != rect.topLeft()) {
                    marker.MoveTo(moved);
                    rect.moveTopLeft(moved);
                    lastTopLeft_ = moved;
                }
                attachedRect_ = now;
            }
        }
    }

    // Above other windows while its window is in front (or while it belongs to none, so that
    // it can be laid on one); the program's own windows in front change nothing.
    const platform::WindowId front = windows_.foregroundWindow();
    bool above = topMost_;
    if (attached_ == 0 || front == attached_ || front == topLevel)
        above = true;
    else if (!windows_.isOwnWindow(front))
        above = false;
    if (above != topMost_) {
        topMost_ = above;
        marker.SetTopMost(above);
    }

    const QPoint pointer = windows_.cursorPosition();
    const QPointF pointerTwips(pointer.x() * twipsX, pointer.y() * twipsY);
    const bool inside = pointerTwips.x() >= rect.left() && pointerTwips.x() <= rect.left() + rect.width() &&
                        pointerTwips.y() >= rect.top() && pointerTwips.y() <= rect.top() + rect.height();
    marker.SetBlockVisible(inside);
}

MarkerMenuPlace placeMarkerMenu(QPoint pointerPixels, QSize menuTwips, int markerHeightTwips,
                                QRect monitorTwips, double twipsX, double twipsY) {
    const int pointerX = int(std::lround(pointerPixels.x() * twipsX));
    const int pointerY = int(std::lround(pointerPixels.y() * twipsY));
    MarkerMenuPlace place;
    place.menuTopLeft = {pointerX - 100, pointerY + int(std::lround(30 * twipsY)) - 100};
    place.pointerTarget = pointerPixels + QPoint(30, 40);
    if (place.menuTopLeft.y() + menuTwips.height() > monitorTwips.top() + monitorTwips.height()) {
        const int up = menuTwips.height() + markerHeightTwips;
        place.menuTopLeft.ry() -= up;
        place.pointerTarget.ry() -= int(std::lround(up / twipsY));
    }
    if (place.menuTopLeft.x() + menuTwips.width() > monitorTwips.left() + monitorTwips.width()) {
        place.menuTopLeft.rx() -= menuTwips.width() - 200;
        place.pointerTarget.rx() -= int(std::lround((menuTwips.width() + 200) / twipsX));
    }
    return place;
}

// MarkerForm.

MarkerForm::MarkerForm(ScreenMarker& owner)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), owner_(&owner) {
    setObjectName(QStringLiteral("MarkerForm"));
    setWindowTitle(QStringLiteral("Marker"));
    setAttribute(Qt::WA_TranslucentBackground, false);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
}

void MarkerForm::setBarColor(quint32 rgb) {
    color_ = rgb;
    update();
}

void MarkerForm::setMarkerSize(MarkerSize pixels) {
    barHeight_ = std::max(1, pixels.height);
    resize(std::max(1, pixels.width), std::max(barHeight_, blockRect().height()));
    reshape();
}

QRect MarkerForm::blockRect() const {
    return {0, 0, core::twipsToPixel(kBlockWidth), core::twipsToPixel(kBlockHeight)};
}

void MarkerForm::setBlockVisible(bool visible) {
    if (visible == blockVisible_) return;
    blockVisible_ = visible;
    reshape();
    update();
}

// Only the bar and, while the pointer is over the marker, the handle are seen; the rest of the
// window lets the pointer through, with no compositor needed.
void MarkerForm::reshape() {
    QRegion shape(0, 0, width(), barHeight_);
    if (blockVisible_) shape += blockRect();
    setMask(shape);
}

void MarkerForm::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(QRect(0, 0, width(), barHeight_), qColor(color_));
    if (blockVisible_) painter.fillRect(blockRect(), qColor(kRed));
}

void MarkerForm::mousePressEvent(QMouseEvent* event) {
    if (!owner_) return;
    dragStart_ = event->globalPosition().toPoint();
    owner_->DragStarted(blockVisible_ && blockRect().contains(event->position().toPoint()));
}

void MarkerForm::mouseMoveEvent(QMouseEvent* event) {
    if (!owner_) return;
    if (event->buttons() & Qt::LeftButton) {
        const QPoint now = event->globalPosition().toPoint();
        owner_->DragMoved(now - dragStart_);
        dragStart_ = now;
        return;
    }
    if (blockVisible_ && blockRect().contains(event->position().toPoint())) owner_->BlockHovered();
}

void MarkerForm::mouseReleaseEvent(QMouseEvent* event) {
    if (!owner_) return;
    owner_->DragEnded(event->button() == Qt::RightButton);
}

void MarkerForm::keyPressEvent(QKeyEvent* event) {
    if (!owner_) return;
    const Qt::KeyboardModifiers held = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
    switch (event->key()) {
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
            owner_->KeyStep(event->key(), (event->modifiers() & held) != 0);
            return;
        default:
            QWidget::keyPressEvent(event);
    }
}

void MarkerForm::keyReleaseEvent(QKeyEvent* event) {
    if (!owner_) return;
    if (event->key() == Qt::Key_Escape && !event->isAutoRepeat()) {
        owner_->UnloadMarkerForm();
        return;
    }
    QWidget::keyReleaseEvent(event);
}

// MenuMarker.

const std::array<QString, MenuMarker::kItemCount>& MenuMarker::captions() {
    static const std::array<QString, kItemCount> items = {
        QStringLiteral("    Red"),     QStringLiteral("    Blue"),       QStringLiteral("    Green"),
        QStringLiteral("    Longer"),  QStringLiteral("    Shorter"),    QStringLiteral("    Thicker"),
        QStringLiteral("    Thinner"), QStringLiteral("    Hide Marker")};
    return items;
}

MenuMarker::MenuMarker(core::LookEnvironment& env, ScreenMarker& owner)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), owner_(&owner) {
    setObjectName(QStringLiteral("MenuMarker"));
    setWindowTitle(QStringLiteral("MenuMarker"));
    setAutoFillBackground(true);
    const double scale = env.monitor(0).Scale > 0 ? env.monitor(0).Scale : 1.0;
    const int itemWidth = core::twipsToPixel(kMenuWidth * scale);
    const int itemHeight = core::twipsToPixel(kMenuItemHeight * scale);
    for (int i = 0; i < kItemCount; ++i) {
        auto* label = new QLabel(captions()[std::size_t(i)], this);
        label->setObjectName(QStringLiteral("Menu%1").arg(i));
        label->setAutoFillBackground(true);
        label->setMouseTracking(true);
        label->installEventFilter(this);
        label->setGeometry(0, i * itemHeight, itemWidth, itemHeight);
        items_[std::size_t(i)] = label;
    }
    resize(itemWidth, kItemCount * itemHeight);
    highlight(-1);
}

void MenuMarker::highlight(int lit) {
    const QPalette system;
    for (int i = 0; i < kItemCount; ++i) {
        QPalette palette = items_[std::size_t(i)]->palette();
        palette.setColor(QPalette::Window, i == lit ? system.color(QPalette::Highlight) : qColor(kMenuBack));
        palette.setColor(QPalette::WindowText,
                         i == lit ? system.color(QPalette::HighlightedText) : QColor(Qt::black));
        items_[std::size_t(i)]->setPalette(palette);
    }
}

bool MenuMarker::eventFilter(QObject* watched, QEvent* event) {
    if (!owner_) return QWidget::eventFilter(watched, event);
    for (int i = 0; i < kItemCount; ++i) {
        if (watched != items_[std::size_t(i)]) continue;
        switch (event->type()) {
            case QEvent::MouseMove:
            case QEvent::Enter:
                highlight(i);
                return false;
            case QEvent::MouseButtonPress:
                owner_->MenuItemPressed(i);
                return true;
            case QEvent::MouseButtonRelease:
                owner_->MenuItemReleased(i);
                return true;
            default:
                return false;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void MenuMarker::keyReleaseEvent(QKeyEvent* event) {
    if (owner_ && event->key() == Qt::Key_Escape) {
        owner_->UnloadMenu();
        return;
    }
    QWidget::keyReleaseEvent(event);
}

// ScreenMarker.

class ScreenMarker::Surface : public MarkerSurface {
public:
    explicit Surface(ScreenMarker& owner) : owner_(owner) {}

    QRect Rect() override {
        MarkerForm* form = owner_.form();
        if (!form) return {};
        return {int(std::lround(form->x() * owner_.twipsX())), int(std::lround(form->y() * owner_.twipsY())),
                int(std::lround(form->width() * owner_.twipsX())),
                int(std::lround(form->height() * owner_.twipsY()))};
    }
    void MoveTo(QPoint topLeft) override {
        if (MarkerForm* form = owner_.form())
            form->move(int(std::lround(topLeft.x() / owner_.twipsX())),
                       int(std::lround(topLeft.y() / owner_.twipsY())));
    }
    bool Hidden() override { return owner_.form() && owner_.form()->isHidden(); }
    void SetHidden(bool hidden) override {
        if (MarkerForm* form = owner_.form()) form->setVisible(!hidden);
    }
    void SetTopMost(bool topMost) override {
        if (MarkerForm* form = owner_.form(); form && form->isVisible())
            owner_.windows_.setWindowAbove(platform::WindowId(form->winId()), topMost);
    }
    void SetBlockVisible(bool visible) override {
        if (MarkerForm* form = owner_.form()) form->setBlockVisible(visible);
    }

private:
    ScreenMarker& owner_;
};

ScreenMarker::ScreenMarker(core::LookEnvironment& env, core::AppState& state, platform::WindowSystem& windows,
                           platform::KeyInjector& keys, platform::Clock& clock, MarkerHost& host)
    : env_(env),
      state_(state),
      windows_(windows),
      keys_(keys),
      host_(host),
      follow_(windows, state.Monitors),
      surface_(std::make_unique<Surface>(*this)),
      followTimer_(clock.makeTimer(platform::TimerMode::Repeating, [this] { FollowTick(); })),
      menuTimer_(clock.makeTimer(platform::TimerMode::Repeating, [this] { MenuTick(); })) {}

ScreenMarker::~ScreenMarker() {
    delete menu_.data();
    delete form_.data();
}

double ScreenMarker::twipsX() const {
    return state_.Monitors.TwipsPerPixelX();
}

double ScreenMarker::twipsY() const {
    return state_.Monitors.TwipsPerPixelY();
}

bool ScreenMarker::MarkerOpen() {
    return !form_.isNull();
}

void ScreenMarker::applySize() {
    if (!form_) return;
    form_->setMarkerSize(
        {int(std::lround(size_.width / twipsX())), int(std::lround(size_.height / twipsY()))});
}

void ScreenMarker::ShowMarkerForm() {
    UnloadMarkerForm();
    const core::SettingsRecord& settings = state_.Settings.Record;
    // The settings loader has repaired the stored size; the range is kept here all the same, as
    // the size becomes the window's.
    size_ = {std::clamp<int>(settings.MarkerWidth, kMarkerStoredMinWidth, kMarkerMaxWidth),
             std::clamp<int>(settings.MarkerHeight, kMarkerMinHeight, kMarkerMaxHeight)};
    form_ = new MarkerForm(*this);
    if (const quint32 color = markerColor(settings.MarkerColor)) form_->setBarColor(color);
    applySize();
    // The handle, at the window's top left, is centred on the pointer.
    const QPoint pointer = windows_.cursorPosition();
    const QRect block = form_->blockRect();
    form_->move(pointer - QPoint(block.width() / 2, block.height() / 2));
    form_->show();
    form_->activateWindow();
    windows_.setWindowAbove(platform::WindowId(form_->winId()), true);
    follow_.Reset(surface_->Rect().topLeft());
    followTimer_->start(MarkerFollow::kIntervalMs);
}

void ScreenMarker::UnloadMarkerForm() {
    UnloadMenu();
    followTimer_->stop();
    if (!form_) return;
    MarkerForm* form = form_.data();
    form_.clear();
    form->detach();
    form->hide();
    // A key or mouse event of the window may be running.
    form->deleteLater();
    if (state_.DialogResult == core::dialog_result::kFinalShutdown) state_.DialogResult = 0;
}

void ScreenMarker::FollowTick() {
    if (form_) follow_.Tick(*surface_);
}

void ScreenMarker::DragStarted(bool onBlock) {
    followTimer_->stop();
    if (onBlock) host_.StopTips();
}

void ScreenMarker::DragMoved(QPoint delta) {
    if (form_) form_->move(form_->pos() + delta);
}

void ScreenMarker::DragEnded(bool rightButton) {
    if (!form_) return;
    followTimer_->start(MarkerFollow::kIntervalMs);
    if (!rightButton) return;
    state_.ResultText.clear();
    UnloadMenu();
    menu_ = new MenuMarker(env_, *this);
    const int monitorIndex = env_.monitorIndexOfPoint(QPointF(form_->x() * twipsX(), form_->y() * twipsY()));
    const core::MonitorInfo monitor = env_.monitor(monitorIndex);
    const QSize menuTwips(int(std::lround(menu_->width() * twipsX())),
                          int(std::lround(menu_->height() * twipsY())));
    const MarkerMenuPlace place =
        placeMarkerMenu(windows_.cursorPosition(), menuTwips, int(std::lround(form_->height() * twipsY())),
                        QRect(monitor.Left, monitor.Top, monitor.Width, monitor.Height), twipsX(), twipsY());
    menu_->move(int(std::lround(place.menuTopLeft.x() / twipsX())),
                int(std::lround(place.menuTopLeft.y() / twipsY())));
    menu_->show();
    menu_->activateWindow();
    keys_.moveMouse(place.pointerTarget);
    menuTimer_->start(kMenuIntervalMs);
}

void ScreenMarker::KeyStep(int key, bool modified) {
    if (!form_) return;
    const int pixelTwips = int(std::lround(twipsX()));
    if (!modified) {
        const QPoint step = key == Qt::Key_Right  ? QPoint(1, 0)
                            : key == Qt::Key_Left ? QPoint(-1, 0)
                            : key == Qt::Key_Down ? QPoint(0, 1)
                                                  : QPoint(0, -1);
        form_->move(form_->pos() + step);
        return;
    }
    // Held with a modifier the arrows resize, for this opening only.
    const MarkerResize step = key == Qt::Key_Right  ? MarkerResize::Longer
                              : key == Qt::Key_Left ? MarkerResize::Shorter
                              : key == Qt::Key_Down ? MarkerResize::Thicker
                                                    : MarkerResize::Thinner;
    size_ = resizeMarker(size_, step, pixelTwips);
    applySize();
}

void ScreenMarker::BlockHovered() {
    if (!form_) return;
    const QRect block = form_->blockRect();
    core::TipAsk ask;
    ask.TabIndex = kBlockTipSource;
    ask.Top = 0;
    ask.Text = QStringLiteral(" Drag to move marker \r\n   Right click for options ");
    ask.Rect = {form_->x() * twipsX(), form_->y() * twipsY(), block.width() * twipsX(),
                block.height() * twipsY()};
    ask.AltColor = 0;
    host_.RequestTip(ask);
}

void ScreenMarker::MenuItemPressed(int i) {
    heldItem_ = i;
}

void ScreenMarker::MenuItemReleased(int i) {
    heldItem_ = -1;
    if (i >= 0 && i < 3) {
        state_.Settings.Record.MarkerColor = quint8(i + 1);
        if (form_) form_->setBarColor(markerColor(i + 1));
    } else if (i == kHideMarker) {
        UnloadMarkerForm();
    }
}

void ScreenMarker::MenuTick() {
    if (!menu_) {
        menuTimer_->stop();
        return;
    }
    if (const std::optional<MarkerResize> step = heldResize(heldItem_)) {
        const bool length = *step == MarkerResize::Longer || *step == MarkerResize::Shorter;
        size_ = resizeMarker(size_, *step, length ? kLengthStep : kThicknessStep);
        core::SettingsRecord& settings = state_.Settings.Record;
        if (length)
            settings.MarkerWidth = size_.width;
        else
            settings.MarkerHeight = size_.height;
        applySize();
    }
    const QPoint pointer = windows_.cursorPosition();
    if (!menu_->frameGeometry().contains(pointer)) UnloadMenu();
}

void ScreenMarker::UnloadMenu() {
    menuTimer_->stop();
    heldItem_ = -1;
    if (!menu_) return;
    MenuMarker* menu = menu_.data();
    menu_.clear();
    menu->detach();
    menu->hide();
    menu->deleteLater();
    host_.SaveSettings();
}

}  // namespace ovanta::main_window
