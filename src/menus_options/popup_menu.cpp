#include "menus_options/popup_menu.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>

#include <algorithm>

#include "core/formats/twips.h"
#include "core/look/look_types.h"
#include "platform/clock.h"
#include "platform/window_system.h"

namespace ovanta::menus_options {

using namespace popup_menu;

PopupMenu::PopupMenu(PopupMenuDesign design, std::vector<bool> enabled, platform::Clock& clock,
                     platform::WindowSystem& windows, const core::MonitorInfo& ownerMonitor, QWidget* parent)
    : QDialog(parent, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool),
      model_(std::move(design), std::move(enabled)),
      windows_(windows) {
    setObjectName(QStringLiteral("PopupMenu"));
    setModal(true);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    const std::vector<int>& order = model_.design().keyboardOrder;
    rowOf_.assign(model_.design().captions.size(), 0);
    for (std::size_t row = 0; row < order.size(); ++row) rowOf_[std::size_t(order[row])] = int(row);

    const QSizeF size = popupMenuSize(model_.design());
    resize(core::twipsToPixels(core::TwipsBox{0, 0, size.width(), size.height()}).size());
    const core::TwipsPoint pointer = core::pixelsToTwips(windows_.cursorPosition());
    move(core::twipsToPixels(placePopupMenu(pointer, size, ownerMonitor)));

    timer1_ = clock.makeTimer(platform::TimerMode::Repeating, [this] { Timer1_Timer(); });
}

PopupMenu::~PopupMenu() = default;

QRect PopupMenu::itemRect(int item) const {
    const double top = rowOf_[std::size_t(item)] * kItemPitch + (kItemPitch - kItemHeight);
    return core::twipsToPixels(core::TwipsBox{kItemLeft, top, model_.design().width, kItemHeight});
}

void PopupMenu::open() {
    timer1_->start(kTimerMs);
    show();
    raise();
    activateWindow();
    setFocus();
    model_.focusGained();
    update();
}

QString PopupMenu::showModal() {
    open();
    if (!model_.closed()) exec();
    timer1_->stop();
    return model_.ResultText();
}

int PopupMenu::itemAt(QPoint point) const {
    for (int item = 0; item < int(rowOf_.size()); ++item)
        if (itemRect(item).contains(point)) return item;
    return -1;
}

void PopupMenu::Timer1_Timer() {
    model_.watchPointer(core::pixelsToTwips(windows_.cursorPosition()), core::pixelsToTwips(geometry()));
    closeWhenDone();
}

void PopupMenu::closeWhenDone() {
    update();
    if (!model_.closed()) return;
    timer1_->stop();
    done(QDialog::Accepted);
    hide();
}

void PopupMenu::keyPressEvent(QKeyEvent* event) {
    // Esc and Enter act on the release, as every other key; the dialog's own handling stays out.
    event->accept();
}

void PopupMenu::keyReleaseEvent(QKeyEvent* event) {
    if (event->isAutoRepeat()) return;
    model_.key(event->key());
    closeWhenDone();
}

void PopupMenu::mouseMoveEvent(QMouseEvent* event) {
    const int item = itemAt(event->position().toPoint());
    if (item >= 0) model_.hover(item);
    update();
}

void PopupMenu::mouseReleaseEvent(QMouseEvent* event) {
    const int item = itemAt(event->position().toPoint());
    if (item >= 0) model_.release(item);
    closeWhenDone();
}

void PopupMenu::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QColor back = core::colorFromRef(core::ColorRef(kBackColour));
    painter.fillRect(rect(), back);
    const QPalette colours = QApplication::palette();
    const std::vector<int>& order = model_.design().keyboardOrder;
    for (const int item : order) {
        const QRect box = itemRect(item);
        const bool lit = model_.highlighted() == item;
        painter.fillRect(box, lit ? colours.color(QPalette::Highlight) : back);
        QColor ink = lit ? colours.color(QPalette::HighlightedText) : QColor(Qt::black);
        if (!model_.enabled(item)) ink = colours.color(QPalette::Disabled, QPalette::Text);
        painter.setPen(ink);
        painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic,
                         model_.design().captions[std::size_t(item)]);
    }
    painter.setPen(QColor(Qt::lightGray));
    for (const int item : model_.design().linesAfter) {
        const int y = itemRect(item).bottom() + 1;
        painter.drawLine(0, y, width(), y);
    }
}

}  // namespace ovanta::menus_options
