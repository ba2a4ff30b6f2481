/*
 * Paints the clip art in code on a square canvas and encodes it as a GIF. clipArtFile asks
 * clipArtDrawing for the picture, which fills in the background and hands draw a painter; draw
 * picks the shapes by number, with coordinates written for a side of 160 pixels. Pixel (0, 0) has
 * to stay background, since its colour is what the encoder is given as the transparent one. A
 * number out of range gives a null picture, and from that an empty file.
 */
#include "graphics_editor/clip_art_drawings.h"

#include "core/store/picture_encoding.h"
#include "graphics_editor/clip_art.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>

namespace ovanta::graphics_editor {

namespace {

// Sets points * 2 corners at equal angles, alternating the outer and the inner radius. It starts
// at -90 degrees, which is straight up because y grows downwards. With 5 points the corners are 36
// degrees apart, and centre (80, 85) with outer radius 70 puts the first one at (80, 15).
QPolygonF star(QPointF centre, double outer, double inner, int points) {
    QPolygonF polygon;
    for (int i = 0; i < points * 2; ++i) {
        const double radius = i % 2 ? inner : outer;
        const double angle = M_PI * i / points - M_PI / 2;
        polygon << centre + QPointF(radius * std::cos(angle), radius * std::sin(angle));
    }
    return polygon;
}

// Two curves: from the bottom tip up the left side to the notch at (80, 50), then back down the
// right. The control points mirror each other about x = 80 (10 with 150, 20 with 140), so a change
// to one side needs the same change on the other.
QPainterPath heart() {
    QPainterPath path(QPointF(80, 140));
    path.cubicTo(10, 90, 20, 20, 80, 50);
    path.cubicTo(140, 20, 150, 90, 80, 140);
    return path;
}

// Later shapes cover earlier ones, so the order of calls within a case is the stacking order. The
// outline pen holds for every case, while each sets its own brush before its first shape. No pen
// or brush here may take the background colour, or that part would turn transparent in the GIF. A
// number without a case draws nothing.
void draw(QPainter& p, int n) {
    const QPen outline(QColor(20, 20, 20), 4);
    p.setPen(outline);
    switch (n) {
        case 0:  // ball
            p.setBrush(QColor(220, 40, 40));
            p.drawEllipse(QRectF(25, 25, 110, 110));
            break;
        case 1:  // box
            p.setBrush(QColor(230, 160, 60));
            p.drawRect(QRectF(30, 30, 100, 100));
            break;
        case 2:  // triangle
            p.setBrush(QColor(60, 170, 80));
            p.drawPolygon(QPolygonF({{80, 20}, {145, 140}, {15, 140}}));
            break;
        case 3:  // star
            p.setBrush(QColor(250, 210, 30));
            p.drawPolygon(star({80, 85}, 70, 28, 5));
            break;
        case 4:  // heart
            p.setBrush(QColor(230, 30, 90));
            p.drawPath(heart());
            break;
        case 5:  // arrow to the right
            p.setBrush(QColor(40, 110, 220));
            p.drawPolygon(
                QPolygonF({{15, 60}, {90, 60}, {90, 25}, {150, 80}, {90, 135}, {90, 100}, {15, 100}}));
            break;
        case 6:  // arrow up
            p.setBrush(QColor(40, 180, 200));
            p.drawPolygon(
                QPolygonF({{60, 150}, {60, 75}, {25, 75}, {80, 10}, {135, 75}, {100, 75}, {100, 150}}));
            break;
        case 7:  // smiling face
            p.setBrush(QColor(255, 220, 60));
            p.drawEllipse(QRectF(15, 15, 130, 130));
            p.setBrush(QColor(20, 20, 20));
            p.drawEllipse(QRectF(50, 50, 14, 20));
            p.drawEllipse(QRectF(96, 50, 14, 20));
            p.setBrush(Qt::NoBrush);
            // Qt takes arc angles in sixteenths of a degree, counter-clockwise from three o'clock:
            // from 200 through 140 more to 340 degrees is the lower part of the ellipse.
            p.drawArc(QRectF(45, 60, 70, 55), 200 * 16, 140 * 16);
            break;
        case 8:  // sun
            p.setBrush(QColor(255, 180, 0));
            p.drawPolygon(star({80, 80}, 75, 45, 12));
            // The disc's radius of 40 stays inside the star's inner radius of 45, so its outline
            // shows as a ring within the rays.
            p.drawEllipse(QRectF(40, 40, 80, 80));
            break;
        case 9:  // moon
            p.setBrush(QColor(240, 230, 150));
            p.drawPath([] {
                QPainterPath full;
                full.addEllipse(QRectF(20, 20, 120, 120));
                QPainterPath bite;
                bite.addEllipse(QRectF(55, 5, 120, 120));
                // Cutting the second circle out of the path leaves the background showing there,
                // so the hollow of the crescent is transparent in the GIF; a circle painted on top
                // would not be.
                return full.subtracted(bite);
            }());
            break;
        case 10:  // house
            p.setBrush(QColor(200, 80, 50));
            p.drawPolygon(QPolygonF({{20, 75}, {80, 20}, {140, 75}}));
            p.setBrush(QColor(240, 220, 180));
            p.drawRect(QRectF(35, 75, 90, 70));
            p.setBrush(QColor(120, 70, 30));
            p.drawRect(QRectF(70, 105, 22, 40));
            break;
        case 11:  // tree
            p.setBrush(QColor(120, 70, 30));
            p.drawRect(QRectF(70, 110, 20, 40));
            p.setBrush(QColor(30, 140, 50));
            // Drawn after the trunk, so that the crown's base at y = 115 hides the trunk's top
            // edge at 110.
            p.drawPolygon(QPolygonF({{80, 10}, {140, 115}, {20, 115}}));
            break;
        case 12:  // flower
            p.setBrush(QColor(240, 120, 200));
            // Six petals 60 degrees apart, their centres 40 from the middle. Neighbouring petals
            // overlap, as their centres are 40 apart and their radii add up to 48; the middle disc
            // comes last to cover the inner ends.
            for (int i = 0; i < 6; ++i) {
                const double a = M_PI * i / 3;
                p.drawEllipse(QPointF(80 + 40 * std::cos(a), 80 + 40 * std::sin(a)), 24, 24);
            }
            p.setBrush(QColor(250, 220, 40));
            p.drawEllipse(QPointF(80, 80), 24, 24);
            break;
        case 13:  // diamond
            p.setBrush(QColor(80, 200, 230));
            p.drawPolygon(QPolygonF({{80, 10}, {145, 80}, {80, 150}, {15, 80}}));
            break;
        case 14:  // cross
            p.setBrush(QColor(220, 30, 30));
            p.drawPolygon(QPolygonF({{60, 20},
                                     {100, 20},
                                     {100, 60},
                                     {140, 60},
                                     {140, 100},
                                     {100, 100},
                                     {100, 140},
                                     {60, 140},
                                     {60, 100},
                                     {20, 100},
                                     {20, 60},
                                     {60, 60}}));
            break;
        case 15:  // tick
            p.setBrush(QColor(40, 170, 60));
            p.drawPolygon(QPolygonF({{15, 85}, {40, 60}, {65, 90}, {125, 20}, {150, 45}, {65, 140}}));
            break;
        case 16:  // cloud
            p.setBrush(QColor(235, 240, 250));
            p.drawPath([] {
                QPainterPath cloud;
                // The parts are joined into one path so that the outline runs round the whole
                // cloud only; drawn one by one, each ellipse would show its own edge inside.
                for (const QRectF& part :
                     {QRectF(15, 65, 60, 55), QRectF(45, 35, 70, 70), QRectF(90, 60, 55, 60)}) {
                    QPainterPath round;
                    round.addEllipse(part);
                    cloud = cloud.united(round);
                }
                QPainterPath base;
                base.addRect(QRectF(45, 90, 70, 30));
                return cloud.united(base);
            }());
            break;
        case 17:  // lightning
            p.setBrush(QColor(255, 230, 0));
            p.drawPolygon(QPolygonF({{95, 5}, {35, 90}, {75, 90}, {55, 155}, {130, 60}, {88, 60}}));
            break;
        case 18:  // note
            p.setBrush(QColor(20, 20, 20));
            p.drawEllipse(QRectF(35, 110, 40, 30));
            p.drawRect(QRectF(68, 25, 8, 100));
            p.drawPolygon(QPolygonF({{76, 25}, {125, 45}, {125, 65}, {76, 45}}));
            break;
        case 19:  // balloon
            p.setBrush(QColor(230, 50, 50));
            p.drawEllipse(QRectF(35, 10, 90, 110));
            p.setBrush(Qt::NoBrush);
            p.drawLine(QPointF(80, 120), QPointF(80, 155));
            break;
        case 20:  // fish
            p.setBrush(QColor(250, 140, 30));
            p.drawPolygon(QPolygonF({{110, 80}, {150, 45}, {150, 115}}));
            // The body reaches x = 125 and is drawn over the tail, hiding the tail's tip at 110.
            p.drawEllipse(QRectF(15, 45, 110, 70));
            p.setBrush(QColor(20, 20, 20));
            p.drawEllipse(QPointF(45, 72), 5, 5);
            break;
        case 21:  // car
            p.setBrush(QColor(50, 90, 200));
            p.drawPolygon(QPolygonF(
                {{10, 110}, {10, 80}, {45, 75}, {65, 45}, {110, 45}, {130, 75}, {150, 80}, {150, 110}}));
            p.setBrush(QColor(30, 30, 30));
            p.drawEllipse(QPointF(45, 115), 18, 18);
            p.drawEllipse(QPointF(115, 115), 18, 18);
            break;
        case 22:  // speech bubble
            p.setBrush(Qt::white);
            p.drawPath([] {
                QPainterPath bubble;
                bubble.addRoundedRect(QRectF(10, 20, 140, 90), 25, 25);
                // The tail starts at y = 100, inside the bubble whose lower edge is at 110, so the
                // union leaves no line between the two.
                QPainterPath tail(QPointF(40, 100));
                tail.lineTo(30, 150);
                tail.lineTo(80, 105);
                tail.closeSubpath();
                return bubble.united(tail);
            }());
            break;
    }
}

}  // namespace

QImage clipArtDrawing(int n) {
    if (n < 0 || n >= kClipArtCount) return {};
    // This format has no alpha: the background is an ordinary opaque colour here and becomes
    // transparent only in the GIF.
    QImage picture(kClipArtSide, kClipArtSide, QImage::Format_RGB32);
    picture.fill(kClipArtBackground);
    QPainter painter(&picture);
    // Hard edges: no blend of a line with the background, which would be a colour of its own.
    painter.setRenderHint(QPainter::Antialiasing, false);
    draw(painter, n);
    painter.end();
    return picture;
}

QByteArray clipArtFile(int n) {
    const QImage drawing = clipArtDrawing(n);
    // A null picture has no pixel (0, 0) to read, so this test must come before the corner is
    // used.
    if (drawing.isNull()) return {};
    return core::encodeGif(drawing, drawing.pixel(0, 0));
}

}  // namespace ovanta::graphics_editor
