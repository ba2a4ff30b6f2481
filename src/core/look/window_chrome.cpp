/*
 * Gives a frameless window its own title strip, caption boxes and drag borders, and builds base
 * classes for dialogs and windows on them. WindowChrome adds its parts to the caller's FormLayout,
 * watches them through one event filter and turns mouse events into moves, resizes and click
 * signals. A load places the window, applies the form look for its monitor and then fits the strip
 * to the real size; a timer can repeat the layout when the window changes monitor. FramedDialog
 * and FramedWindow connect the click signals to cancelling, closing, minimising and maximising.
 */
#include "core/look/window_chrome.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWindow>

#include <algorithm>

namespace ovanta::core {

namespace {

constexpr double kBoxWidth = 375;     // a caption box, twips at scale 1
constexpr double kBorderWidth = 60;   // a drag border
constexpr double kTitleFontSize = 9;  // the title and the boxes' letters

// Sets both palette roles and turns on autofill, without which a child widget would let its
// parent's background show through. A null widget is passed over.
void paint(QWidget* widget, ColorRef back, ColorRef text) {
    if (!widget) return;
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colorFromRef(back));
    palette.setColor(QPalette::WindowText, colorFromRef(text));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

// The index order top, bottom, left, right is shared by borderSide, the places in makeBorders and
// the Borders array. Other methods test border < 2 for the two horizontal ones, so a new order
// must be made everywhere at once.
const char* borderName(int i) {
    static const char* names[] = {"BorderTop", "BorderBottom", "BorderLeft", "BorderRight"};
    return names[i];
}

BorderSide borderSide(int i) {
    static const BorderSide sides[] = {BorderSide::Top, BorderSide::Bottom, BorderSide::Left,
                                       BorderSide::Right};
    return sides[i];
}

}  // namespace

WindowChrome::WindowChrome(QWidget& window, FormLayout& layout, LookEnvironment& env, ChromeParts parts)
    : QObject(&window), window_(window), layout_(layout), env_(env), parts_(parts) {
    window_.setWindowFlag(Qt::FramelessWindowHint);
    if (parts_.StayOnTop) window_.setWindowFlag(Qt::WindowStaysOnTopHint);
    window_.installEventFilter(this);

    const double width = layout_.design().Width;
    const double height = parts_.MoverHeight;
    Mover = new QWidget(&window_);
    layout_.add(Mover, QStringLiteral("Mover"), {0, 0, width, height});
    double labelLeft = 90;
    if (parts_.Icon) {
        MoverIcon = new QLabel(Mover);
        MoverIcon->setScaledContents(true);
        layout_.add(MoverIcon, QStringLiteral("MoverIcon"), {60, (height - 240) / 2, 240, 240});
        labelLeft = 390;
    }
    MoverLabel = new QLabel(Mover);
    MoverLabel->setTextFormat(Qt::PlainText);
    const int boxes = int(parts_.CloseBox) + int(parts_.MinimiseBox) + int(parts_.MaximiseBox);
    layout_.add(MoverLabel, QStringLiteral("MoverLabel"),
                {labelLeft, (height - 240) / 2, std::max(0.0, width - labelLeft - boxes * kBoxWidth), 240},
                kTitleFontSize);

    // The boxes are made from left to right, because makeBox works out each place from the number
    // already in boxes_ and placeStripParts walks the list backwards from the right end.
    boxes_.reserve(3);
    if (parts_.MinimiseBox)
        makeBox(CaptionBox::Minimise, QStringLiteral("xMin"), QStringLiteral("_"), xMino, xMin, TimerxMin);
    if (parts_.MaximiseBox)
        makeBox(CaptionBox::Maximise, QStringLiteral("xMax"), QStringLiteral("+"), xMaxo, xMax, TimerxMax);
    if (parts_.CloseBox)
        makeBox(CaptionBox::Close, QStringLiteral("xClose"), QStringLiteral("X"), xCloseo, xClose,
                TimerxClose);
    // A timer exists only if its box was asked for, so each is tested before it is connected.
    if (TimerxClose) connect(TimerxClose, &QTimer::timeout, this, &WindowChrome::followCloseHover);
    if (TimerxMin) connect(TimerxMin, &QTimer::timeout, this, &WindowChrome::followMinimiseHover);
    if (TimerxMax) connect(TimerxMax, &QTimer::timeout, this, &WindowChrome::followMaximiseHover);

    for (QWidget* part : {Mover, static_cast<QWidget*>(MoverIcon), static_cast<QWidget*>(MoverLabel)}) {
        if (part) part->installEventFilter(this);
    }
    if (parts_.DragBorders) makeBorders();

    // The timer is made for every window but left stopped; loadWith starts it only where the
    // Watcher part is set.
    TimerMonitor = new QTimer(this);
    TimerMonitor->setInterval(500);
    connect(TimerMonitor, &QTimer::timeout, this, &WindowChrome::followMonitor);
    applyColors();
}

// The frame, label and timer are references to the caller's members, so this call fills them in.
void WindowChrome::makeBox(CaptionBox kind, const QString& name, const QString& text, QWidget*& frame,
                           QLabel*& label, QTimer*& timer) {
    frame = new QWidget(Mover);
    label = new QLabel(text, frame);
    label->setAlignment(Qt::AlignCenter);
    // Tracking lets move events arrive with no button held; the hover look depends on them. Frame
    // and label both need it, as the label covers the frame.
    frame->setMouseTracking(true);
    label->setMouseTracking(true);
    frame->setCursor(Qt::ArrowCursor);
    frame->installEventFilter(this);
    label->installEventFilter(this);
    timer = new QTimer(this);
    timer->setInterval(CaptionBoxHover::kTickMs);
    const double height = parts_.MoverHeight;
    // Boxes sit at the strip's right end, close box last; placeStripParts keeps them there.
    const int total = int(parts_.CloseBox) + int(parts_.MinimiseBox) + int(parts_.MaximiseBox);
    // With three boxes, the first lands at Width - 1125, the second at Width - 750 and the third
    // at Width - 375.
    const double left = layout_.design().Width - double(total - int(boxes_.size())) * kBoxWidth;
    layout_.add(frame, name + QLatin1Char('o'), {left, 0, kBoxWidth, height});
    ControlDesign& letter = layout_.add(label, name, {0, 0, kBoxWidth, height}, kTitleFontSize);
    letter.Tag = QStringLiteral("B");
    // Added last, since the place above counts only the boxes made before this one.
    boxes_.push_back({frame, label, timer, CaptionBoxHover(kind)});
}

void WindowChrome::makeBorders() {
    const double w = layout_.design().Width;
    const double h = layout_.design().Height;
    const TwipsBox places[] = {{0, 0, w, kBorderWidth},
                               {0, h - kBorderWidth, w, kBorderWidth},
                               {0, 0, kBorderWidth, h},
                               {w - kBorderWidth, 0, kBorderWidth, h}};
    for (int i = 0; i < 4; ++i) {
        auto* border = new QWidget(&window_);
        border->setMouseTracking(true);
        border->installEventFilter(this);
        layout_.add(border, QString::fromLatin1(borderName(i)), places[i]);
        Borders[std::size_t(i)] = border;
    }
}

void WindowChrome::setTitle(const QString& title) {
    MoverLabel->setText(title);
    window_.setWindowTitle(title);
}

void WindowChrome::applyColors() {
    const LookSettings& s = env_.settings();
    const ColorRef back = parts_.LargeWindow ? s.CaptionBackColor : s.HeaderBackColor;
    const ColorRef text = parts_.LargeWindow ? s.CaptionTextColor : s.HeaderTextColor;
    paint(Mover, back, text);
    paint(MoverLabel, back, text);
    if (MoverIcon) {
        paint(MoverIcon, back, text);
        MoverIcon->setPixmap(env_.ProgramIcon.pixmap(64, 64));
    }
    // Boxes are painted through their hover state, so a box under the pointer keeps its own
    // colours when the settings are applied again.
    for (Box& box : boxes_) paintBox(box);
    for (QWidget* border : Borders) {
        if (border) paint(border, back, text);
    }
}

void WindowChrome::paintBox(Box& box) {
    const LookSettings& s = env_.settings();
    const ColorRef back = parts_.LargeWindow ? s.CaptionBackColor : s.HeaderBackColor;
    const ColorRef text = parts_.LargeWindow ? s.CaptionTextColor : s.HeaderTextColor;
    const BoxColors colors = box.hover.colors(back, text);
    paint(box.frame, colors.Back, colors.Text);
    paint(box.label, colors.Back, colors.Text);
}

// Finds the box by its frame or its label, as either may receive the event. The result points into
// boxes_ and holds only until another box is added; null, or a widget that is no box, finds
// nothing.
WindowChrome::Box* WindowChrome::boxOf(QObject* watched) {
    for (Box& box : boxes_) {
        if (watched == box.frame || watched == box.label) return &box;
    }
    return nullptr;
}

TwipsBox WindowChrome::windowTwips() const {
    return pixelsToTwips(QRect(window_.pos(), window_.size()));
}

TwipsPoint WindowChrome::pointerTwips() const {
    // Without a pointer source the pointer counts as being at 0, 0.
    return pixelsToTwips(env_.pointerPosition ? env_.pointerPosition() : QPoint());
}

void WindowChrome::load(const MonitorInfo& opener) {
    loadWith(opener, std::nullopt);
}

void WindowChrome::loadAt(TwipsPoint topLeft) {
    // The empty monitor is a mere filler: loadWith reads the opener only when no place is given.
    loadWith(MonitorInfo{}, topLeft);
}

// Places the window twice when it is to be centred: first by its design size, to find the monitor
// it falls on, then by the size the form look has given it there. A given place is kept as it is.
void WindowChrome::loadWith(const MonitorInfo& opener, std::optional<TwipsPoint> place) {
    applyColors();
    ReshowPlacement& reshow = env_.Reshow();
    // A pending reshow overrides the caller's place as well as centring.
    if (reshow.Reload == -1) place = TwipsPoint{double(reshow.Left), double(reshow.Top)};
    if (place) {
        window_.move(twipsToPixels(*place));
    } else {
        window_.move(twipsToPixels(
            centredOnMonitor(layout_.design().Width, layout_.design().Height, opener).topLeft()));
    }
    // Needs the move above, since the monitor is looked up from the window's present position.
    LayoutMonitorIndex = env_.MonitorIndexOfForm(windowTwips());
    const MonitorInfo current = env_.monitor(LayoutMonitorIndex);
    ApplyFormLook(window_, layout_, env_, current);
    placeStripParts();
    if (reshow.Reload == -1) {
        // The reshow is used up here, so that the next window loaded does not take the same place.
        reshow.Reload = 0;
    } else if (!place) {
        const TwipsBox centred =
            centredOnMonitor(pixelToTwips(window_.width()), pixelToTwips(window_.height()), current);
        window_.move(twipsToPixel(centred.Left), twipsToPixel(centred.Top));
    }
    // Sent once the size and place are final, so that listeners can arrange their own parts by
    // them.
    emit laidOut();
    if (parts_.Watcher) TimerMonitor->start();
}

void WindowChrome::layOutFor(int monitorIndex) {
    const QPoint topLeft = window_.pos();
    LayoutMonitorIndex = monitorIndex;
    ApplyFormLook(window_, layout_, env_, env_.monitor(monitorIndex));
    placeStripParts();
    // Puts the corner back where it was before the form look, so a new layout changes the size but
    // not the place.
    window_.move(topLeft);
    emit laidOut();
}

// Fits the strip, boxes and borders to the window's real pixel size, which may differ from the
// design. It runs after each form look and on every resize of the window.
void WindowChrome::placeStripParts() {
    const int width = window_.width();
    const int height = window_.height();
    Mover->setGeometry(0, 0, width, Mover->height());
    int right = width;
    // The close box is the last registered; walk from it leftwards.
    for (auto it = boxes_.rbegin(); it != boxes_.rend(); ++it) {
        // In a window 400 wide with two boxes of 25, the close box goes to 375 and the next to
        // 350; a label starting at 26 then gets 324.
        right -= it->frame->width();
        it->frame->move(right, 0);
    }
    MoverLabel->resize(std::max(0, right - MoverLabel->x()), MoverLabel->height());
    // The borders are made all together or not at all, so the first one answers for the four. Its
    // height serves as the thickness of each.
    if (Borders[0]) {
        const int t = Borders[0]->height();
        Borders[0]->setGeometry(0, 0, width, t);
        Borders[1]->setGeometry(0, height - t, width, t);
        Borders[2]->setGeometry(0, 0, t, height);
        Borders[3]->setGeometry(width - t, 0, t, height);
        // The strip covers the window's upper edge, so the borders must lie above it to receive
        // the mouse there.
        for (QWidget* border : Borders) border->raise();
    }
}

// Follows the pointer by polling instead of waiting for a leave event: once the hover state
// reports a change, the timer stops and the box is repainted. The next move or enter event starts
// it again.
void WindowChrome::tickBox(Box& box) {
    const QRect global(box.frame->mapToGlobal(QPoint(0, 0)), box.frame->size());
    if (box.hover.tick(pixelsToTwips(global), pointerTwips())) {
        box.timer->stop();
        paintBox(box);
    }
}

void WindowChrome::followCloseHover() {
    if (Box* box = boxOf(xCloseo)) tickBox(*box);
}

void WindowChrome::followMinimiseHover() {
    if (Box* box = boxOf(xMino)) tickBox(*box);
}

void WindowChrome::followMaximiseHover() {
    if (Box* box = boxOf(xMaxo)) tickBox(*box);
}

// Gathers the state for MonitorWatchTick and lays the window out for its present monitor when that
// says so. A minimised or maximised window is left alone, and a missing button source counts as
// the button being up.
void WindowChrome::followMonitor() {
    MonitorWatchInput input;
    input.MinimisedOrMaximised = window_.isMinimized() || window_.isMaximized();
    if (input.MinimisedOrMaximised) return;
    input.MonitorIndex = env_.MonitorIndexOfForm(windowTwips());
    input.LayoutMonitorIndex = LayoutMonitorIndex;
    input.Scale = env_.monitor(input.MonitorIndex).Scale;
    input.LayoutScale = env_.monitor(LayoutMonitorIndex).Scale;
    input.LeftButtonDown = env_.leftButtonDown && env_.leftButtonDown();
    input.PasswordOpen = env_.PasswordOpen;
    if (MonitorWatchTick(input)) layOutFor(input.MonitorIndex);
}

// False when there is no native window yet or the platform cannot move it; the event filter then
// moves the window by hand.
bool WindowChrome::startMove() {
    QWindow* handle = window_.windowHandle();
    return handle && handle->startSystemMove();
}

bool WindowChrome::startResize(int border, TwipsPoint pointer) {
    const TwipsBox w = windowTwips();
    const bool horizontal = border < 2;
    const double along = horizontal ? pointer.X - w.Left : pointer.Y - w.Top;
    const double length = horizontal ? w.Width : w.Height;
    // Stored even if the system takes over the resize, because dragBorder needs the zone when it
    // does not. The position is measured from the window's corner: a pointer at X 5000 over a
    // window whose Left is 3000 is 2000 along the top border.
    resizeZone_ = resizeZone(along, length, env_.monitor(LayoutMonitorIndex).Scale);
    QWindow* handle = window_.windowHandle();
    return handle && handle->startSystemResize(borderEdges(borderSide(border), resizeZone_));
}

// Sorts events by the watched object: the window itself, then a caption box, then the strip or a
// border. Events of the window pass on; mouse presses, moves and releases on the strip and borders
// are used up here.
bool WindowChrome::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_) {
        if (event->type() == QEvent::Resize) placeStripParts();
        // A hidden window follows no monitor and keeps no place: its watch rests meanwhile.
        if (event->type() == QEvent::Hide && TimerMonitor->isActive()) {
            TimerMonitor->stop();
            // Remembers that hiding stopped the watch, so that showing restarts only a watch that
            // was running and not one that was never asked for.
            watchResting_ = true;
        } else if (event->type() == QEvent::Show && watchResting_) {
            TimerMonitor->start();
            watchResting_ = false;
        }
        return false;
    }
    const auto type = event->type();
    if (Box* box = boxOf(watched)) {
        if (type == QEvent::MouseMove || type == QEvent::Enter) {
            box->hover.pointerOver();
            paintBox(*box);
            box->timer->start();
        } else if (type == QEvent::MouseButtonRelease) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            const auto* widget = static_cast<QWidget*>(watched);
            // Qt sends the release to the widget that took the press, even outside it. The test on
            // the rectangle lets the user call off a click by dragging away before letting go.
            if (mouse->button() == Qt::LeftButton && widget->rect().contains(mouse->position().toPoint())) {
                if (box->frame == xCloseo) emit closeClicked();
                if (box->frame == xMino) emit minimiseClicked();
                if (box->frame == xMaxo) emit maximiseClicked();
            }
            return true;
        }
        // The press is used up so that it does not travel to the strip beneath and start moving
        // the window.
        return type == QEvent::MouseButtonPress;
    }
    const bool onStrip = watched == Mover || watched == MoverIcon || watched == MoverLabel;
    int border = -1;
    for (int i = 0; i < 4; ++i) {
        if (watched == Borders[std::size_t(i)]) border = i;
    }
    if (!onStrip && border < 0) return false;
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease) {
        return false;
    }
    auto* mouse = static_cast<QMouseEvent*>(event);
    // Global coordinates, because local ones would shift with the window while it is being moved
    // or resized.
    const TwipsPoint pointer = pixelsToTwips(mouse->globalPosition());
    if (type == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton) {
        if (onStrip) {
            manualMove_ = !startMove();
            if (manualMove_) drag_.press(pointer);
        } else {
            // -1 means the system does the resizing; otherwise the index marks the border that
            // later mouse moves drag by hand.
            resizingBorder_ = startResize(border, pointer) ? -1 : border;
            resizeLast_ = pointer;
            emit borderDragStarted();
        }
        return true;
    }
    if (type == QEvent::MouseButtonRelease) {
        // Both manual drags end on the release of any button.
        manualMove_ = false;
        resizingBorder_ = -1;
        return true;
    }
    // Mouse move.
    if (border >= 0) {
        const TwipsBox w = windowTwips();
        const bool horizontal = border < 2;
        const double along = horizontal ? pointer.X - w.Left : pointer.Y - w.Top;
        auto* widget = static_cast<QWidget*>(watched);
        // Worked out anew at each move, since the cursor depends on how far along the border the
        // pointer is.
        widget->setCursor(borderCursor(borderSide(border), along, horizontal ? w.Width : w.Height,
                                       env_.monitor(LayoutMonitorIndex).Scale));
        if (resizingBorder_ == border && (mouse->buttons() & Qt::LeftButton)) {
            const TwipsPoint d = pointer - resizeLast_;
            // Each step is applied to the window's current box, so the last point must move along
            // with it. Moves to 100 and then 130 from a press at 90 give steps of 10 and 30;
            // measured from the press, the second would be 40 and count the first again.
            resizeLast_ = pointer;
            const TwipsBox next =
                dragBorder(borderSide(border), resizeZone_, w, d.X, d.Y, MinWidth, MinHeight);
            window_.setGeometry(twipsToPixels(next));
        }
        return true;
    }
    if (manualMove_ && (mouse->buttons() & Qt::LeftButton)) {
        const TwipsBox w = windowTwips();
        window_.move(twipsToPixels(drag_.move(pointer, w.topLeft())));
    }
    return true;
}

FramedDialog::FramedDialog(LookEnvironment& env, const QString& formName, double width, double height,
                           ChromeParts parts, QWidget* parent)
    : QDialog(parent), env_(env), form_(formName, width, height) {
    setObjectName(formName);
    chrome_ = new WindowChrome(*this, form_, env_, parts);
    // The close box ends in cancel, as Esc does, so both ways out behave alike.
    connect(chrome_, &WindowChrome::closeClicked, this, [this] { cancel(); });
}

void FramedDialog::cancel() {
    reject();
}

namespace {

// Holds one count of the open options dialogs while its dialog is shown; a dialog destroyed
// while shown gives it back with its children.
class OptionsDialogCount : public QObject {
public:
    // Owned by the dialog and deleted with it; the counter it refers to must live longer. A dialog
    // already on screen sends no further show event, so it is counted at once.
    OptionsDialogCount(QWidget& dialog, int& open) : QObject(&dialog), open_(open) {
        dialog.installEventFilter(this);
        if (dialog.isVisible()) take();
    }
    ~OptionsDialogCount() override { giveBack(); }

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Show) take();
        if (event->type() == QEvent::Hide) giveBack();
        return false;
    }

private:
    // The flag pairs each increment with one decrement, so repeated show or hide events do not
    // upset the shared count.
    void take() {
        if (counted_) return;
        ++open_;
        counted_ = true;
    }
    void giveBack() {
        if (!counted_) return;
        --open_;
        counted_ = false;
    }

    int& open_;
    bool counted_ = false;
};

}  // namespace

void FramedDialog::countAsOptionsDialog() {
    // Made once per dialog: a second call would otherwise add a second counter and count the same
    // dialog twice.
    if (!optionsCount_) optionsCount_ = new OptionsDialogCount(*this, env_.OptionsDialogsOpen());
}

void FramedDialog::keyPressEvent(QKeyEvent* event) {
    // Esc acts when the key comes up, so the key-up cannot reach the window that gets the focus
    // back.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        // QDialog's own handler would reject the dialog on the press already, so Esc must not
        // reach it.
        return;
    }
    QDialog::keyPressEvent(event);
}

void FramedDialog::keyReleaseEvent(QKeyEvent* event) {
    // A held key can send releases marked as auto-repeat; only the real one cancels.
    if (event->key() == Qt::Key_Escape && !event->isAutoRepeat()) {
        event->accept();
        cancel();
        return;
    }
    QDialog::keyReleaseEvent(event);
}

FramedWindow::FramedWindow(LookEnvironment& env, const QString& formName, double width, double height,
                           ChromeParts parts, QWidget* parent)
    : QWidget(parent), env_(env), form_(formName, width, height, 8.25, parts.DragBorders) {
    setObjectName(formName);
    // Without this flag a widget with a parent would be embedded in it instead of being a window
    // of its own.
    setWindowFlag(Qt::Window);
    chrome_ = new WindowChrome(*this, form_, env_, parts);
    connect(chrome_, &WindowChrome::minimiseClicked, this, [this] { showMinimized(); });
    connect(chrome_, &WindowChrome::maximiseClicked, this,
            [this] { isMaximized() ? showNormal() : showMaximized(); });
    connect(chrome_, &WindowChrome::closeClicked, this, [this] { close(); });
}

// One step of the large window's monitor check, to be called repeatedly: monitorCheck_ keeps the
// state between calls and names the action, which is carried out here and also returned to the
// caller.
LargeWindowMonitorCheck::Action FramedWindow::checkMonitor() {
    const int index = env_.MonitorIndexOfForm(chrome_->windowTwips());
    const int layout = chrome_->LayoutMonitorIndex;
    const bool button = env_.leftButtonDown && env_.leftButtonDown();
    const auto action =
        monitorCheck_.tick(index, layout, env_.monitor(index).Scale, env_.monitor(layout).Scale, button);
    switch (action) {
        case LargeWindowMonitorCheck::Action::DisableControls:
            setControlsEnabled(false);
            break;
        case LargeWindowMonitorCheck::Action::EnableControls:
            setControlsEnabled(true);
            update();
            break;
        case LargeWindowMonitorCheck::Action::Relayout:
            chrome_->layOutFor(index);
            // A layout also enables the controls again, since an earlier step may have disabled
            // them.
            setControlsEnabled(true);
            break;
        case LargeWindowMonitorCheck::Action::None:
            break;
    }
    return action;
}

void FramedWindow::setControlsEnabled(bool enabled) {
    // Direct children are enough, because Qt disables a widget's descendants along with it.
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // The strip and borders stay enabled so that the window can still be dragged, resized and
        // closed meanwhile; the child named NewMenu is left as it is too.
        if (child == chrome_->Mover || child->objectName() == QLatin1String("NewMenu")) continue;
        if (std::find(chrome_->Borders.begin(), chrome_->Borders.end(), child) != chrome_->Borders.end())
            continue;
        child->setEnabled(enabled);
    }
}

}  // namespace ovanta::core
