#include "menus_options/menuclips.h"

#include <QCursor>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>

#include <cmath>

namespace ovanta::menus_options {

using main_window::ClipMenuAnswer;
using main_window::ClipMenuItems;
namespace item = main_window::clip_menu;
using namespace menuclips;

namespace {

const QColor kItemBack(0xDD, 0xEC, 0xFE);  // &HFEECDD
const QColor kGreyText(0xA6, 0xA6, 0xA6);  // &HA6A6A6
// The items' tip sources are told apart from the main window's own by this base.
constexpr qint32 kTipSourceBase = 4500;

// The lines that separate the groups, in design twips: Line1(1), Line1(0) and Line1(2).
constexpr double kLineTops[] = {2820, 1260, kBottomLine};

}  // namespace

Menuclips::Menuclips(core::LookEnvironment& env, MenuclipsHost& host, const ClipMenuItems& items,
                     const core::MonitorInfo& ownerMonitor, QWidget* parent)
    : QDialog(parent, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool),
      env_(env),
      host_(host),
      model_(items),
      form_(QStringLiteral("Menuclips"), 2 * kItemWidth + 2 * kBorder + 90, kBottomLine),
      ownerMonitor_(ownerMonitor) {
    setObjectName(QStringLiteral("Menuclips"));
    setModal(true);
    setAttribute(Qt::WA_DeleteOnClose, false);
    for (int i = 0; i < item::kItemCount; ++i) {
        const auto& it = items[std::size_t(i)];
        QLabel* label =
            core::addLabel(form_, this, QStringLiteral("menu(%1)").arg(i), core::mnemonicCaption(it.caption),
                           {itemLeft(i), itemTop(i), kItemWidth, kItemHeight});
        label->setTextFormat(Qt::RichText);
        label->setAutoFillBackground(true);
        label->setMouseTracking(true);
        label->setEnabled(it.enabled);
        label->setVisible(!itemHidden(i));
        label->installEventFilter(this);
        menu[std::size_t(i)] = label;
    }
    Holdfocus = new QWidget(this);
    Holdfocus->setObjectName(QStringLiteral("Holdfocus"));
    Holdfocus->setFocusPolicy(Qt::StrongFocus);
    Holdfocus->installEventFilter(this);
    form_.add(Holdfocus, QStringLiteral("Holdfocus"), {0, 0, 15, 15});

    // The owner's monitor decides the scale; the items keep their design places.
    scale_ = core::ApplyFormLook(*this, form_, env_, ownerMonitor_).Scale;

    placement_ = placeMenuclips(
        pointerTwips(), QSizeF(core::pixelToTwips(width()), core::pixelToTwips(height())), ownerMonitor_);
    move(core::twipsToPixels(placement_));

    Timer1 = new QTimer(this);
    Timer1->setInterval(kTimerMs);
    connect(Timer1, &QTimer::timeout, this, &Menuclips::Timer1_Timer);
    paintItems();
}

Menuclips::~Menuclips() {
    host_.StopTips();
}

ClipMenuAnswer Menuclips::showModal() {
    Timer1->start();
    show();
    raise();
    activateWindow();
    Holdfocus->setFocus();
    if (!model_.closed()) exec();
    Timer1->stop();
    host_.StopTips();
    return model_.answer();
}

core::TwipsPoint Menuclips::pointerTwips() const {
    return core::pixelsToTwips(env_.pointerPosition());
}

core::TwipsBox Menuclips::windowTwips() const {
    return core::pixelsToTwips(QRect(pos(), size()));
}

void Menuclips::Timer1_Timer() {
    Timer1->stop();
    const double margin = env_.monitor(env_.MainMonitorIndex).DpiScale;
    model_.tick(pointerTwips(), windowTwips(), margin);
    if (model_.closed()) {
        closeWhenDone();
        return;
    }
    Timer1->start();
}

int Menuclips::itemOf(QObject* watched) const {
    for (int i = 0; i < item::kItemCount; ++i)
        if (menu[std::size_t(i)] == watched) return i;
    return -1;
}

bool Menuclips::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Holdfocus && event->type() == QEvent::FocusIn) {
        model_.focusGained();
        paintItems();
        return false;
    }
    const int i = itemOf(watched);
    if (i < 0 || !menu[std::size_t(i)]->isEnabled()) return QDialog::eventFilter(watched, event);
    if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter) {
        Popups(i);
        model_.hover(i);
        paintItems();
    } else if (event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        model_.release(i, mouse->button() == Qt::RightButton ? 2 : 1);
        closeWhenDone();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void Menuclips::keyPressEvent(QKeyEvent* event) {
    // Every key acts when it comes up; Esc and Enter must not close the dialog on the press.
    event->accept();
}

void Menuclips::keyReleaseEvent(QKeyEvent* event) {
    if (event->isAutoRepeat()) return;
    const bool toSaveAs = model_.keyUp(event->key());
    paintItems();
    if (toSaveAs) {
        QCursor::setPos(core::twipsToPixels(saveAsRowPointer(placement_, scale_)));
    }
    closeWhenDone();
}

void Menuclips::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    QPainter painter(this);
    painter.fillRect(rect(), kItemBack);
    painter.setPen(Qt::black);
    const auto px = [this](double twips) { return core::twipsToPixel(twips * scale_); };
    for (double top : kLineTops) painter.drawLine(0, px(top), width(), px(top));
    painter.drawLine(px(kVerticalLine), 0, px(kVerticalLine), height());
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

// The item's green tip, asked of the main window's tip timer.
void Menuclips::Popups(int i) {
    const QString tip = menuclipsTip(i, model_.items()[std::size_t(i)].caption);
    if (tip.isEmpty()) {
        host_.StopTips();
        return;
    }
    const QLabel* label = menu[std::size_t(i)];
    core::TipAsk ask;
    ask.TabIndex = kTipSourceBase + i;
    ask.Top = qint32(std::lround(core::pixelToTwips(label->y())));
    ask.Text = tip;
    const core::TwipsBox box = core::pixelsToTwips(label->geometry());
    ask.Rect = box.movedTo(windowTwips().topLeft() + box.topLeft() + core::TwipsPoint{kBorder, kBorder});
    ask.AltColor = kTipAltColor;
    host_.RequestTip(ask);
}

void Menuclips::paintItems() {
    const QPalette system;
    const int highlighted = model_.highlightedItem();
    for (int i = 0; i < item::kItemCount; ++i) {
        QLabel* label = menu[std::size_t(i)];
        QPalette palette = label->palette();
        const bool lit = i == highlighted && label->isEnabled();
        palette.setColor(QPalette::Window, lit ? system.color(QPalette::Highlight) : kItemBack);
        palette.setColor(QPalette::WindowText,
                         lit ? system.color(QPalette::HighlightedText) : QColor(Qt::black));
        palette.setColor(QPalette::Disabled, QPalette::WindowText, kGreyText);
        palette.setColor(QPalette::Disabled, QPalette::Window, kItemBack);
        label->setPalette(palette);
    }
}

void Menuclips::closeWhenDone() {
    if (!model_.closed()) return;
    Timer1->stop();
    host_.StopTips();
    if (isVisible()) done(model_.answer().chosen() ? QDialog::Accepted : QDialog::Rejected);
}

ClipMenuAnswer MenuclipsShow::ShowMenuclips(const ClipMenuItems& items, core::GridWindow owner) {
    const int monitorIndex = env_.MonitorIndexOfForm(host_.OwnerGeometry(owner));
    Menuclips window(env_, host_, items, env_.monitor(monitorIndex));
    open_ = &window;
    const ClipMenuAnswer answer = window.showModal();
    open_ = nullptr;
    return answer;
}

}  // namespace ovanta::menus_options
