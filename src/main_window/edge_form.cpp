#include "main_window/edge_form.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPushButton>

#include <cmath>

#include "core/formats/twips.h"
#include "core/look/look_environment.h"
#include "core/ports/main_window_frame_port.h"
#include "core/ports/picture_browser_port.h"
#include "core/store/app_state.h"
#include "platform/clock.h"
#include "platform/key_injector.h"
#include "platform/window_system.h"

namespace ovanta::main_window {

namespace {

// Tip sources of the two small buttons, apart from every other window's.
constexpr qint32 kTipSourceBase = 7100;

constexpr std::array<const char*, 4> kButtonNames = {"Winbtn0", "Winbtn1", "OptBtn0", "OptBtn1"};

}  // namespace

QString edgeButtonTip(EdgeButton button) {
    switch (button) {
        case EdgeButton::General:
            return QStringLiteral("Go straight to Options(General) ");
        case EdgeButton::View:
            return QStringLiteral("Go straight to Options(Display) ");
        default:
            return {};
    }
}

std::optional<QPoint> pointerIntoTab(QPoint pointer, core::EdgeSide side, int tabWidthPixels) {
    switch (side) {
        case core::EdgeSide::Left:
            return pointer + QPoint(tabWidthPixels / 2, 0);
        case core::EdgeSide::Right:
            return pointer - QPoint(tabWidthPixels / 2, 0);
        default:
            return std::nullopt;
    }
}

EdgeFormActions::EdgeFormActions(core::AppState& state, core::MainWindowFramePort& mainWindow,
                                 core::PictureBrowserPort& browsers, EdgeFormHost& host,
                                 platform::Clock& clock)
    : state_(state), mainWindow_(mainWindow), browsers_(browsers), host_(host), clock_(clock) {}

void EdgeFormActions::showMainWindow() {
    mainWindow_.SetVisible(true);
    mainWindow_.SetState(core::WindowState::Normal);
    mainWindow_.Activate();
}

bool EdgeFormActions::ButtonReleased(EdgeButton button) {
    if (host_.GatherRunning()) {
        host_.PlayExclamation();
        host_.FocusGatherWindow();
        return false;
    }
    switch (button) {
        case EdgeButton::Clipboard:
            showMainWindow();
            return true;
        case EdgeButton::Pictures:
            browsers_.Show(core::PictureBrowser::SlideShow2);
            return true;
        case EdgeButton::General:
        case EdgeButton::View:
            showMainWindow();
            clock_.pauseMs(kOptionsDelayMs);
            // The clipboard timer's next tick opens the dialog.
            state_.OpenOptionsRequest = button == EdgeButton::General ? 1 : 2;
            return true;
    }
    return false;
}

EdgeForm::EdgeForm(core::LookEnvironment& env, EdgeFormEvents& owner)
    : QWidget(nullptr,
              Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus),
      env_(env),
      owner_(&owner),
      form_(QStringLiteral("EdgeForm"), kWidth, 2 * kRow) {
    setObjectName(QStringLiteral("EdgeForm"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWindowTitle(QStringLiteral("EdgeForm"));
    const std::array<QString, 4> captions = {QStringLiteral("Clipboard"), QStringLiteral("Pictures"),
                                             QStringLiteral("G"), QStringLiteral("T")};
    const std::array<core::TwipsBox, 4> places = {
        core::TwipsBox{kSmall, 0, kWide, kRow}, core::TwipsBox{0, kRow, kWidth, kRow},
        core::TwipsBox{0, 0, kSmall, kRow}, core::TwipsBox{kSmall + kWide, 0, kSmall, kRow}};
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        auto* b = new QPushButton(captions[i], this);
        b->setObjectName(QString::fromLatin1(kButtonNames[i]));
        // Nothing stays marked: the buttons never take the focus.
        b->setFocusPolicy(Qt::NoFocus);
        b->setMouseTracking(true);
        b->installEventFilter(this);
        form_.add(b, b->objectName(), places[i], 8.25);
        buttons_[i] = b;
    }
}

void EdgeForm::layOutFor(const core::MonitorInfo& monitor, bool picturesButton) {
    core::ApplyFormLook(*this, form_, env_, monitor);
    const core::TwipsBox row = form_.lookPlace(QStringLiteral("Winbtn0"));
    const int rowPixels = core::twipsToPixel(row.Height);
    button(EdgeButton::Pictures)->setVisible(picturesButton);
    resize(width(), picturesButton ? 2 * rowPixels : rowPixels);
}

void EdgeForm::setOptionButtons(bool enabled) {
    button(EdgeButton::General)->setText(enabled ? QStringLiteral("G") : QString());
    button(EdgeButton::View)->setText(enabled ? QStringLiteral("T") : QString());
    button(EdgeButton::General)->setEnabled(enabled);
    button(EdgeButton::View)->setEnabled(enabled);
}

bool EdgeForm::eventFilter(QObject* watched, QEvent* event) {
    if (!owner_) return QWidget::eventFilter(watched, event);
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        if (watched != buttons_[i]) continue;
        const auto which = EdgeButton(i);
        if (event->type() == QEvent::MouseButtonRelease) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            // The button's own click is not used: the release decides, inside or not.
            buttons_[i]->setDown(false);
            owner_->ButtonReleased(which, buttons_[i]->rect().contains(mouse->position().toPoint()));
            return true;
        }
        if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter) {
            owner_->ButtonHovered(which);
            return false;
        }
        return false;
    }
    return QWidget::eventFilter(watched, event);
}

EdgeTabWindow::EdgeTabWindow(core::LookEnvironment& env, core::AppState& state,
                             core::MainWindowFramePort& mainWindow, core::PictureBrowserPort& browsers,
                             EdgeFormHost& host, platform::Clock& clock, platform::KeyInjector& keys,
                             platform::WindowSystem& windows)
    : env_(env),
      state_(state),
      host_(host),
      keys_(keys),
      windows_(windows),
      actions_(state, mainWindow, browsers, host, clock),
      pointerTimer_(clock.makeTimer(platform::TimerMode::SingleShot, [this] { moveIntoTab(); })) {}

EdgeTabWindow::~EdgeTabWindow() {
    delete form_.data();
}

double EdgeTabWindow::twipsX() const {
    return state_.Monitors.TwipsPerPixelX();
}

double EdgeTabWindow::twipsY() const {
    return state_.Monitors.TwipsPerPixelY();
}

EdgeForm& EdgeTabWindow::load() {
    if (!form_) form_ = new EdgeForm(env_, *this);
    return *form_;
}

core::TwipsSize EdgeTabWindow::EdgeFormSize(bool picturesButton) {
    EdgeForm& form = load();
    form.layOutFor(state_.Views.CurrentMonitor, picturesButton);
    return core::pixelsToTwips(form.size(), twipsX(), twipsY());
}

void EdgeTabWindow::ShowEdgeForm(const core::TwipsPoint& topLeft, core::EdgeSide side, bool picturesButton,
                                 bool optionButtons) {
    EdgeForm& form = load();
    form.layOutFor(state_.Views.CurrentMonitor, picturesButton);
    form.setOptionButtons(optionButtons);
    side_ = side;
    form.Tag = side == core::EdgeSide::Left    ? QStringLiteral("L")
               : side == core::EdgeSide::Right ? QStringLiteral("R")
                                               : QString();
    form.move(core::twipsToPixels(topLeft, twipsX(), twipsY()));
    form.show();
    form.raise();
    pointerTimer_->start(kPointerDelayMs);
}

core::TwipsBox EdgeTabWindow::EdgeFormRect() {
    if (!form_) return {};
    return core::pixelsToTwips(form_->frameGeometry(), twipsX(), twipsY());
}

void EdgeTabWindow::UnloadEdgeForm() {
    pointerTimer_->stop();
    if (!form_) return;
    EdgeForm* form = form_.data();
    form_.clear();
    form->detach();
    form->hide();
    // A button's own event may be running: the window goes once it has returned.
    form->deleteLater();
    if (state_.EmergencyExit) return;
    host_.EdgeFormUnloaded();
    host_.StopTips();
}

void EdgeTabWindow::moveIntoTab() {
    if (!form_ || !form_->isVisible()) return;
    if (const std::optional<QPoint> target = pointerIntoTab(windows_.cursorPosition(), side_, form_->width()))
        keys_.moveMouse(*target);
}

void EdgeTabWindow::ButtonReleased(EdgeButton button, bool inside) {
    if (!inside || !form_ || !form_->button(button)->isEnabled()) return;
    if (actions_.ButtonReleased(button)) UnloadEdgeForm();
}

void EdgeTabWindow::ButtonHovered(EdgeButton button) {
    if (!form_ || (button != EdgeButton::General && button != EdgeButton::View)) return;
    QPushButton* widget = form_->button(button);
    if (!widget->isEnabled()) return;
    const QPoint topLeft = widget->mapToGlobal(QPoint(0, 0));
    core::TipAsk ask;
    ask.TabIndex = kTipSourceBase + int(button);
    ask.Top = qint32(std::lround(widget->y() * twipsY()));
    ask.Text = edgeButtonTip(button);
    ask.Rect = {topLeft.x() * twipsX(), topLeft.y() * twipsY(), widget->width() * twipsX(),
                widget->height() * twipsY()};
    host_.RequestTip(ask);
}

}  // namespace ovanta::main_window
