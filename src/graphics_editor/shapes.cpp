/*
 * Works out the outlines of the editor's shapes and draws them. shapeGeometry() first corrects the
 * item's box with shapeBox(), then places the shape inside it, while chooserIcon() does the same
 * for the small chooser pictures with its own measures. Both return a ShapeGeometry, which holds
 * either two corners or a list of vertices, and renderShape() paints it with a pen centred on that
 * outline. Because half of the pen falls outside the outline, the item shapes are moved in by half
 * the thickness.
 */
#include "graphics_editor/shapes.h"

#include <QPainter>
#include <QPolygon>

#include <algorithm>
#include <cmath>

#include "graphics_editor/colour_operations.h"
#include "graphics_editor/image_operations.h"

namespace ovanta::graphics_editor {

namespace {

constexpr double kCos30 = 0.8660254;
// The chooser's triangles lean on the cosine of 30 taken in radians.
constexpr double kCos30Radians = 0.15425;

// Halves to the even whole number.
int r(double v) {
    // nearbyint follows the current rounding mode, by default nearest with ties to even: 49.5
    // gives 50 and 48.5 gives 48.
    return int(std::nearbyint(v));
}

enum class BoxRule { Square, Wider, Cos30, Ratio40to36 };

// Picks how a shape's box is derived. The default covers the square, rounded square, circle, right
// triangle, arrowhead and octagon.
BoxRule boxRule(int shape) {
    switch (ShapeKind(shape)) {
        case ShapeKind::Rectangle:
        case ShapeKind::RoundedRectangle:
        case ShapeKind::Capsule:
        case ShapeKind::Ellipse:
            return BoxRule::Wider;
        case ShapeKind::Triangle:
        case ShapeKind::Hexagon:
            return BoxRule::Cos30;
        case ShapeKind::Pentagon:
        case ShapeKind::Star:
            return BoxRule::Ratio40to36;
        default:
            return BoxRule::Square;
    }
}

ShapeGeometry rectangleLike(ShapePrimitive primitive, QSize box, QPoint topLeft, QPoint bottomRight,
                            QSize corner = {}) {
    ShapeGeometry g;
    g.box = box;
    g.primitive = primitive;
    g.topLeft = topLeft;
    g.bottomRight = bottomRight;
    g.corner = corner;
    return g;
}

ShapeGeometry polygon(QSize box, std::vector<QPoint> vertices) {
    ShapeGeometry g;
    g.box = box;
    g.primitive = ShapePrimitive::Polygon;
    g.vertices = std::move(vertices);
    return g;
}

// The pentagon (12) or star (13) scaled by e and f and moved in by h.
std::vector<QPoint> pentagonOrStar(bool star, double e, double f, int h) {
    // Drawn on a grid 40 wide and 36 high, clockwise from the top. The star alternates tips and
    // inner corners, and the pentagon is its five tips joined. With e = f = 2.5, the right tip
    // (40, 14) lands on (100, 35) before h is added.
    std::vector<QPoint> points;
    if (star)
        points = {{r(20 * e), 0},         {r(25 * e), r(14 * f)}, {r(40 * e), r(14 * f)},
                  {r(28 * e), r(22 * f)}, {r(33 * e), r(36 * f)}, {r(20 * e), r(27 * f)},
                  {r(7 * e), r(36 * f)},  {r(12 * e), r(22 * f)}, {0, r(14 * f)},
                  {r(15 * e), r(14 * f)}};
    else
        points = {{r(20 * e), 0},
                  {r(40 * e), r(14 * f)},
                  {r(33 * e), r(36 * f)},
                  {r(7 * e), r(36 * f)},
                  {0, r(14 * f)}};
    for (QPoint& point : points) point += QPoint(h, h);
    return points;
}

}  // namespace

int lineWidthForCaption(int caption) {
    // Captions 1, 2 and 3 give widths 1, 3 and 5. An odd width has a middle pixel to centre on the
    // outline, and its integer half is the caption minus one.
    return 2 * caption - 1;
}

// Three of the rules keep the width and derive the height from it; Wider changes the width, and
// only of a square box. Applying the function to its own result therefore changes nothing. A
// number outside the shapes returns the box as given.
QSize shapeBox(int shape, QSize box) {
    if (shape < 0 || shape >= kShapeCount) return box;
    int w = box.width();
    int h = box.height();
    switch (boxRule(shape)) {
        case BoxRule::Square:
            h = w;
            break;
        case BoxRule::Wider:
            // 100 by 100 becomes 150 by 100, but 120 by 80 stays, so a box that already has its
            // own proportions is respected.
            if (w == h) w = RoundHalfUp(w * 1.5);
            break;
        case BoxRule::Cos30:
            // A width of 100 gives a height of 87, from 86.6.
            h = RoundHalfUp(w * kCos30);
            break;
        case BoxRule::Ratio40to36:
            // A width of 100 gives 90, the proportions of the grid in pentagonOrStar().
            h = RoundHalfUp(w / 40.0 * 36);
            break;
    }
    return {w, h};
}

ShapeGeometry shapeGeometry(int shape, QSize itemBox, int thickness) {
    if (shape < 0 || shape >= kShapeCount) {
        ShapeGeometry none;
        none.box = itemBox;
        return none;
    }
    const QSize box = shapeBox(shape, itemBox);
    const int W = box.width();
    const int H = box.height();
    // X and Y are the last column and row. The polygons up to the octagon measure from them; the
    // rectangle-like shapes and the pentagon and star use W and H.
    const int X = W - 1;
    const int Y = H - 1;
    // Integer half of the thickness: 0 for 1, 1 for 3, 2 for 5.
    const int h = thickness / 2;
    const int m = h + 10;  // the margin of most shapes
    switch (ShapeKind(shape)) {
        case ShapeKind::Square:
            return rectangleLike(ShapePrimitive::Rectangle, box, {m, m}, {H - m, H - m});
        case ShapeKind::Rectangle:
            return rectangleLike(ShapePrimitive::Rectangle, box, {m, m}, {W - m, H - m});
        case ShapeKind::RoundedSquare:
            return rectangleLike(ShapePrimitive::RoundedRectangle, box, {m, m}, {H - m, H - m},
                                 {r(H / 2.0), r(H / 2.0)});
        case ShapeKind::RoundedRectangle:
            return rectangleLike(ShapePrimitive::RoundedRectangle, box, {m, m}, {W - m, H - m},
                                 {r(H / 2.0), r(H / 2.0)});
        case ShapeKind::Capsule: {
            // In a box of 150 by 100 at thickness 1, d is 90 while the drawn height is 80. A
            // corner higher than the rectangle makes Qt round the whole of each short side.
            const int d = std::min(W, H) - 10;
            return rectangleLike(ShapePrimitive::RoundedRectangle, box, {m, m}, {W - m, H - m}, {d, d});
        }
        case ShapeKind::Circle:
            return rectangleLike(ShapePrimitive::Ellipse, box, {m, m}, {H - m, H - m});
        case ShapeKind::Ellipse:
            return rectangleLike(ShapePrimitive::Ellipse, box, {m, m}, {W - m, H - m});
        case ShapeKind::Triangle:
            return polygon(box, {{r(X / 2.0), m}, {X - m, Y - m}, {m, Y - m}});
        case ShapeKind::RightTriangle:
            return polygon(box, {{m, m}, {X - m, Y - m}, {m, Y - m}});
        case ShapeKind::Arrowhead:
            // The third vertex is the notch. In a box of 100 at thickness 1, it lies at y = 64
            // between the apex at 10 and the base at 89.
            return polygon(box,
                           {{r(X / 2.0), m}, {X - m, Y - m}, {r(X / 2.0), r(3.0 * Y / 4 - 10)}, {m, Y - m}});
        case ShapeKind::Hexagon: {
            // A quarter of the width inside the pen's margin. The flat edges run roughly from the
            // first quarter to the third: in a box of 100 by 87 at thickness 1, q is 25, the flat
            // edges span x = 28 to 72 and the side points lie at 12 and 87.
            const int q = r((X - 2 * h) / 4.0);
            return polygon(box, {{h + q + 3, h + 12},
                                 {h + 3 * q - 3, h + 12},
                                 {X - h - 12, r(Y / 2.0)},
                                 {h + 3 * q - 3, Y - h - 12},
                                 {h + q + 3, Y - h - 12},
                                 {h + 12, r(Y / 2.0)}});
        }
        case ShapeKind::Octagon: {
            // Divides the side into 5 + 7 + 5 parts, close to a regular octagon, whose sloping
            // edges would need 7.07. In a box of 100 at thickness 1, a is 29 and b is 70, which
            // leaves 29 on the far side too.
            const double s = (X - 2 * h) / 17.0;
            const int a = h + r(5 * s);
            const int b = a + r(7 * s);
            return polygon(box,
                           {{a, h}, {b, h}, {X - h, a}, {X - h, b}, {b, Y - h}, {a, Y - h}, {h, b}, {h, a}});
        }
        case ShapeKind::Pentagon:
        case ShapeKind::Star: {
            const bool star = shape == int(ShapeKind::Star);
            const double e = (W - 2 * h) / 40.0;
            const double f = (H - 2 * h) / 36.0;
            // At thickness 1 the pentagon's bottom edge lies on row H: one more row keeps it in.
            const QSize drawn = !star && h == 0 ? QSize(W, H + 1) : box;
            return polygon(drawn, pentagonOrStar(star, e, f, h));
        }
    }
    return {};
}

ShapeGeometry chooserIcon(int icon, int s) {
    // `s` is the last coordinate, not the size, so an outline that reaches s still falls inside
    // the image.
    const QSize box(s + 1, s + 1);
    switch (ShapeKind(icon)) {
        case ShapeKind::Square:
            return rectangleLike(ShapePrimitive::Rectangle, box, {0, 0}, {s, s});
        case ShapeKind::Rectangle:
            return rectangleLike(ShapePrimitive::Rectangle, box, {0, 4}, {s, s - 4});
        case ShapeKind::RoundedSquare:
            return rectangleLike(ShapePrimitive::RoundedRectangle, box, {0, 0}, {s, s},
                                 {r(s / 3.0), r(s / 3.0)});
        case ShapeKind::RoundedRectangle:
            return rectangleLike(ShapePrimitive::RoundedRectangle, box, {0, 4}, {s, s - 4},
                                 {r(s / 3.0), r(s / 3.0)});
        case ShapeKind::Capsule:
            // s - 8 is the full height of the rectangle, which runs from 4 to s - 4, so the short
            // sides are round from top to bottom.
            return rectangleLike(ShapePrimitive::RoundedRectangle, box, {0, 4}, {s, s - 4},
                                 {r(s / 2.0), s - 8});
        case ShapeKind::Circle:
            // A rounded rectangle whose corners are as large as itself, which comes out as a
            // circle.
            return rectangleLike(ShapePrimitive::RoundedRectangle, box, {0, 0}, {s, s}, {s, s});
        case ShapeKind::Ellipse:
            return rectangleLike(ShapePrimitive::Ellipse, box, {0, 4}, {s, s - 4});
        case ShapeKind::Triangle:
            return polygon(box, {{0, s - 1}, {r(s / 2.0), r(s * kCos30Radians)}, {s, s - 1}});
        case ShapeKind::RightTriangle:
            return polygon(box, {{0, s - 1}, {0, 1}, {s, s - 1}});
        case ShapeKind::Arrowhead:
            return polygon(box, {{4, s - 1},
                                 {r(s / 2.0), r((s - 8) * kCos30Radians)},
                                 {s - 4, s - 1},
                                 {r(s / 2.0), r(3.0 * s / 4)}});
        case ShapeKind::Hexagon: {
            const int t = r(s / 2.0);
            const int u = r(s / 3.0);
            return polygon(box, {{u, 2}, {2 * u, 2}, {s, t}, {2 * u, s - 3}, {u, s - 3}, {0, t}});
        }
        case ShapeKind::Octagon: {
            // The two rounded terms mirror the corners: for s = 32, c is 8 + 1 = 9 and d is 15 + 8
            // = 23, so both ends of an edge are cut by 9.
            const int c = r(s / 3.0 - 3) + 1;
            const int d = r(s / 3.0 + 4) + r(s / 3.0 - 3);
            return polygon(box, {{c, 0}, {d, 0}, {s, c}, {s, d}, {d, s}, {c, s}, {0, d}, {0, c}});
        }
        case ShapeKind::Pentagon:
        case ShapeKind::Star:
            // Separate scales stretch the 40 by 36 grid over the square icon, so these two are a
            // little higher here than in the item's box.
            return polygon(box, pentagonOrStar(icon == int(ShapeKind::Star), s / 40.0, s / 36.0, 0));
    }
    ShapeGeometry none;
    none.box = box;
    return none;
}

QImage renderShape(const ShapeGeometry& g, int thickness, qint32 backColour, qint32 lineColour,
                   qint32 fillColour) {
    // At least one pixel each way, because an empty box would make a null image that QPainter
    // cannot draw on.
    QImage image(g.box.expandedTo({1, 1}), QImage::Format_RGB32);
    image.fill(rgbFromWindowsColour(backColour));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    QPen pen{QColor(rgbFromWindowsColour(lineColour))};
    // Never 0, which Qt takes as a cosmetic pen, one pixel wide under any transformation.
    pen.setWidth(std::max(1, thickness));
    // Qt's default join is bevelled and would cut the corners of squares and the tips of stars
    // with a thick pen.
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(QColor(rgbFromWindowsColour(fillColour)));
    // With floating-point corners the width is the plain difference of the two. A QRect made from
    // the same two points would count both end pixels and come out one larger.
    const QRectF box(QPointF(g.topLeft), QPointF(g.bottomRight));
    switch (g.primitive) {
        case ShapePrimitive::None:
            break;
        case ShapePrimitive::Rectangle:
            painter.drawRect(box);
            break;
        case ShapePrimitive::RoundedRectangle:
            // The corner is an ellipse of that width and height: radii of half of them.
            painter.drawRoundedRect(box, g.corner.width() / 2.0, g.corner.height() / 2.0, Qt::AbsoluteSize);
            break;
        case ShapePrimitive::Ellipse:
            painter.drawEllipse(box);
            break;
        case ShapePrimitive::Polygon:
            painter.drawPolygon(QPolygon(QList<QPoint>(g.vertices.begin(), g.vertices.end())),
                                Qt::OddEvenFill);
            break;
    }
    return image;
}

QImage renderShape(const ShapeGeometry& geometry, const core::ShapeDefaults& defaults) {
    return renderShape(geometry, defaults.LineWidth, defaults.BackColor, defaults.LineColor,
                       defaults.FillColor);
}

}  // namespace ovanta::graphics_editor
