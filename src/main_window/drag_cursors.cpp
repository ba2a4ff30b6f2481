#include "main_window/drag_cursors.h"

#include <QPainter>
#include <QPixmap>

namespace ovanta::main_window {

namespace {

constexpr int kSize = 32;

QPixmap blank() {
    QPixmap pixmap(kSize, kSize);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

// An arrow at the top-left, the pointer's hot spot.
void drawArrow(QPainter& painter) {
    const QPointF arrow[] = {{1, 1}, {1, 15}, {5, 11}, {8, 17}, {10, 16}, {7, 10}, {12, 10}};
    painter.setPen(QPen(Qt::white, 1));
    painter.setBrush(Qt::black);
    painter.drawPolygon(arrow, int(std::size(arrow)));
}

// One clip: a small card beside the arrow.
QPixmap singleDrag() {
    QPixmap pixmap = blank();
    QPainter painter(&pixmap);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(QColor(0xFF, 0xFF, 0xC0));
    painter.drawRect(QRect(12, 16, 16, 11));
    painter.drawLine(15, 20, 25, 20);
    painter.drawLine(15, 23, 22, 23);
    drawArrow(painter);
    return pixmap;
}

// A selection: a dotted frame beside the arrow.
QPixmap selectDrag() {
    QPixmap pixmap = blank();
    QPainter painter(&pixmap);
    painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRect(12, 14, 17, 14));
    drawArrow(painter);
    return pixmap;
}

// No entry: a red ring crossed by a bar, centred on the hot spot.
QPixmap noEntry() {
    QPixmap pixmap = blank();
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0xC0, 0, 0), 3));
    painter.setBrush(Qt::white);
    painter.drawEllipse(QRectF(4, 4, 24, 24));
    painter.drawLine(QPointF(8.5, 8.5), QPointF(23.5, 23.5));
    return pixmap;
}

}  // namespace

QCursor dragCursor(DragPicture picture) {
    switch (picture) {
        case DragPicture::SingleDrag: {
            static const QCursor cursor(singleDrag(), 1, 1);
            return cursor;
        }
        case DragPicture::SelectDrag: {
            static const QCursor cursor(selectDrag(), 1, 1);
            return cursor;
        }
        case DragPicture::NoEntry: {
            static const QCursor cursor(noEntry(), kSize / 2, kSize / 2);
            return cursor;
        }
        case DragPicture::Unchanged:
            break;
    }
    return QCursor(Qt::ArrowCursor);
}

}  // namespace ovanta::main_window
