#include "app/program_icons.h"

#include <QPainter>
#include <QPixmap>

namespace ovanta::app {

namespace {

QPixmap clipboardPicture(int size, const QColor& board, const QColor& paper, const QColor& clip) {
    QPixmap picture(size, size);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal unit = size / 16.0;
    painter.setPen(Qt::NoPen);
    painter.setBrush(board);
    painter.drawRoundedRect(QRectF(2 * unit, 2 * unit, 12 * unit, 13.5 * unit), unit, unit);
    painter.setBrush(paper);
    painter.drawRect(QRectF(3.5 * unit, 4 * unit, 9 * unit, 10 * unit));
    painter.setBrush(clip);
    painter.drawRoundedRect(QRectF(5 * unit, 0.8 * unit, 6 * unit, 3 * unit), unit * 0.6, unit * 0.6);
    painter.setPen(QPen(board.darker(130), unit * 0.7));
    for (int line = 0; line < 3; ++line) {
        const qreal y = (6.5 + line * 2.4) * unit;
        painter.drawLine(QPointF(5 * unit, y), QPointF(11 * unit, y));
    }
    return picture;
}

QIcon iconFrom(const QColor& board, const QColor& paper, const QColor& clip) {
    QIcon icon;
    for (const int size : {16, 22, 24, 32, 48, 64})
        icon.addPixmap(clipboardPicture(size, board, paper, clip));
    return icon;
}

}  // namespace

QIcon programIcon() {
    static const QIcon icon =
        iconFrom(QColor(0x00, 0x78, 0xD7), QColor(0xFF, 0xFF, 0xC0), QColor(0x7A, 0x74, 0x74));
    return icon;
}

QIcon greyProgramIcon() {
    static const QIcon icon =
        iconFrom(QColor(0x90, 0x90, 0x90), QColor(0xE8, 0xE8, 0xE8), QColor(0x60, 0x60, 0x60));
    return icon;
}

}  // namespace ovanta::app
