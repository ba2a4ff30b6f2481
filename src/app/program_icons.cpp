#include "app/program_icons.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>
#include <map>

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

// Draws each size when it is first asked for: the grey form is seldom shown and the window
// system asks for only some sizes, so nothing is drawn ahead at start.
class ClipboardIconEngine : public QIconEngine {
public:
    ClipboardIconEngine(QColor board, QColor paper, QColor clip)
        : board_(board), paper_(paper), clip_(clip) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override {
        const int side = std::min(size.width(), size.height());
        if (side <= 0) return {};
        QPixmap& drawn = drawn_[side];
        if (drawn.isNull()) drawn = clipboardPicture(side, board_, paper_, clip_);
        if (mode == QIcon::Normal || mode == QIcon::Active || !qobject_cast<QApplication*>(qApp))
            return drawn;
        QStyleOption option;
        option.palette = QApplication::palette();
        return QApplication::style()->generatedIconPixmap(mode, drawn, &option);
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (const int side : {16, 22, 24, 32, 48, 64}) sizes.append(QSize(side, side));
        return sizes;
    }

    QIconEngine* clone() const override { return new ClipboardIconEngine(board_, paper_, clip_); }
    QString key() const override { return QStringLiteral("OvantaClipboard"); }

private:
    QColor board_;
    QColor paper_;
    QColor clip_;
    std::map<int, QPixmap> drawn_;
};

QIcon iconFrom(const QColor& board, const QColor& paper, const QColor& clip) {
    return QIcon(new ClipboardIconEngine(board, paper, clip));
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
