/*
 * Paints a pointing hand on a translucent widget and turns its mouse events into signals. The
 * shapes are fractions of the widget's size, so the picture follows a resize, and pressedInside_
 * ties a release to the press before it.
 */
#include "main_window/finger_widget.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include "main_window/grid_view.h"

namespace ovanta::main_window {

FingerWidget::FingerWidget(const QString& name, QWidget* parent) : QWidget(parent) {
    setObjectName(name);
    setAttribute(Qt::WA_TranslucentBackground);
    // Without tracking, Qt reports moves only while a button is held.
    setMouseTracking(true);
    resize(pictureSize());
    hide();
}

QSize FingerWidget::pictureSize() {
    return {30, 20};
}

void FingerWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double w = width();
    const double h = height();
    // The palm on the right, the index finger reaching left from its upper half, the other
    // fingers curled under it.
    QPainterPath hand;
    hand.addRoundedRect(QRectF(w * 0.45, h * 0.15, w * 0.5, h * 0.75), h * 0.2, h * 0.2);
    QPainterPath finger;
    finger.addRoundedRect(QRectF(w * 0.04, h * 0.2, w * 0.55, h * 0.24), h * 0.12, h * 0.12);
    QPainterPath curled;
    // The three start at 0.44, 0.59 and 0.74 of the height, right below the index finger, which
    // ends at 0.2 + 0.24 = 0.44.
    for (int k = 0; k < 3; ++k)
        curled.addRoundedRect(QRectF(w * 0.32, h * (0.44 + 0.15 * k), w * 0.2, h * 0.15), h * 0.07, h * 0.07);
    const QPainterPath whole = hand.united(finger).united(curled);
    painter.setPen(QPen(QColor(0x60, 0x40, 0x20), 1.2));
    painter.setBrush(QColor(0xFF, 0xE0, 0xB0));
    painter.drawPath(whole.simplified());
    painter.drawLine(QPointF(w * 0.08, h * 0.32), QPointF(w * 0.16, h * 0.32));  // the nail
}

void FingerWidget::mousePressEvent(QMouseEvent* event) {
    pressedInside_ = true;
    emit pressed(buttonBits(event->button()), event->globalPosition());
}

void FingerWidget::mouseMoveEvent(QMouseEvent* event) {
    // In a move event button() is empty; buttons() tells what is held.
    emit moved(buttonBits(event->buttons()), event->globalPosition());
}

void FingerWidget::mouseReleaseEvent(QMouseEvent* event) {
    // Qt sends the release to the pressed widget even when the pointer has left it, hence the
    // test.
    const bool click = pressedInside_ && rect().contains(event->position().toPoint());
    pressedInside_ = false;
    if (click) emit clicked();
}

}  // namespace ovanta::main_window
