/*
 * Paints the crop hands as vector shapes and wraps them as cursors whose hot spot is the middle of
 * the arrow. cropHandPicture draws the hand first and the arrow over it, and cropCursor builds its
 * cursors from those pictures on the first call that asks for a hand. Since they go through
 * QPixmap, the GUI application object must exist by then.
 */
#include "graphics_editor/crop_pointers.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <array>
#include <cmath>

namespace ovanta::graphics_editor {
namespace {

constexpr int kSide = 32;

// A double arrow through the hot spot, `dx`, `dy` the direction of one of its heads.
void drawDoubleArrow(QPainter& painter, double dx, double dy) {
    // Scaling to unit length gives the diagonal arrow the same reach as the straight ones; the
    // direction must not be (0, 0). For (1, 1) each tip lies 8.5 pixels from the centre, about 6
    // along each axis.
    const double length = std::hypot(dx, dy);
    const QPointF unit(dx / length, dy / length);
    const QPointF normal(-unit.y(), unit.x());
    // The half pixel puts the centre in the middle of the hot spot's pixel, not on its corner.
    const QPointF centre(kCropHandHotX + 0.5, kCropHandHotY + 0.5);
    constexpr double kReach = 8.5;
    constexpr double kHead = 4;
    QPainterPath shape;
    for (const double side : {1.0, -1.0}) {
        const QPointF tip = centre + side * kReach * unit;
        const QPointF base = tip - side * kHead * unit;
        QPolygonF head;
        head << tip << base + kHead * normal << base - kHead * normal;
        shape.addPolygon(head);
        shape.closeSubpath();
    }
    QPainterPath shaft;
    // The shaft runs between the bases of the two heads, 4.5 pixels each way. It is united with
    // them so that the white pen follows one outline.
    const QPointF from = centre - (kReach - kHead) * unit;
    const QPointF to = centre + (kReach - kHead) * unit;
    QPolygonF bar;
    bar << from + 1.5 * normal << to + 1.5 * normal << to - 1.5 * normal << from - 1.5 * normal;
    shaft.addPolygon(bar);
    shape = shape.united(shaft);
    painter.setPen(QPen(Qt::white, 1));
    painter.setBrush(Qt::black);
    painter.drawPath(shape);
}

// A hand pointing up and to the left, below and right of the arrow.
void drawHand(QPainter& painter) {
    QPainterPath hand;
    hand.addRoundedRect(QRectF(16, 20, 13, 10), 3, 3);  // the palm
    hand.addRoundedRect(QRectF(16, 11, 4, 12), 2, 2);   // the pointing finger
    hand.addRoundedRect(QRectF(20, 16, 3, 7), 1.5, 1.5);
    hand.addRoundedRect(QRectF(23, 17, 3, 6), 1.5, 1.5);
    hand.addRoundedRect(QRectF(26, 18, 3, 6), 1.5, 1.5);
    hand.addRoundedRect(QRectF(12, 21, 6, 4), 2, 2);  // the thumb
    // The parts overlap: the default odd-even rule would leave holes there, and without
    // simplified() the pen would also draw the edges inside the hand.
    hand.setFillRule(Qt::WindingFill);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::white);
    painter.drawPath(hand.simplified());
}

}  // namespace

QImage cropHandPicture(CropPointer pointer) {
    if (pointer == CropPointer::Normal) return {};
    QImage picture(kSide, kSide, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    drawHand(painter);
    switch (pointer) {
        case CropPointer::Diagonal:
            drawDoubleArrow(painter, 1, 1);
            break;
        case CropPointer::Vertical:
            drawDoubleArrow(painter, 0, 1);
            break;
        case CropPointer::Horizontal:
            drawDoubleArrow(painter, 1, 0);
            break;
        case CropPointer::Normal:
            break;
    }
    return picture;
}

QCursor cropCursor(CropPointer pointer) {
    if (pointer == CropPointer::Normal) return QCursor(Qt::ArrowCursor);
    // Made once: the same cursor each time keeps the window system from loading it again.
    static std::array<QCursor, 3> made = [] {
        std::array<QCursor, 3> cursors;
        // The enum's values, 0 to 2, serve as array indexes. Normal is 3, past the end, so it has
        // to return before the lookup.
        for (const CropPointer kind : {CropPointer::Diagonal, CropPointer::Vertical, CropPointer::Horizontal})
            cursors[std::size_t(kind)] =
                QCursor(QPixmap::fromImage(cropHandPicture(kind)), kCropHandHotX, kCropHandHotY);
        return cursors;
    }();
    return made[std::size_t(pointer)];
}

}  // namespace ovanta::graphics_editor
