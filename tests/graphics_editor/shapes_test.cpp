// The shape tool's geometry: the box rules, every shape's corners or vertices, the chooser's icons,
// and a rendering probe of each shape.
#include "graphics_editor/shapes.h"

#include <gtest/gtest.h>

#include "support/qt_printers.h"

namespace ovanta::graphics_editor {
namespace {

using Vertices = std::vector<QPoint>;

TEST(ShapeBox, EachRuleShapesTheBoxAndAWidenedBoxKeepsItsWidth) {
    // In the first group a square box becomes half as wide again, 120 to 180, and a box that is no
    // longer square stays as it is, so redrawing does not widen it twice. The second group takes
    // its height from the width. The last four rows scale the width: 200 * 0.8660254 = 173.2 gives
    // 173, and nine tenths of 200 gives 180.
    const struct {
        ShapeKind shape;
        QSize box;
        QSize shaped;
    } cases[] = {
        {ShapeKind::Rectangle, {120, 120}, {180, 120}},
        {ShapeKind::RoundedRectangle, {120, 120}, {180, 120}},
        {ShapeKind::Capsule, {120, 120}, {180, 120}},
        {ShapeKind::Ellipse, {120, 120}, {180, 120}},
        {ShapeKind::Ellipse, {180, 120}, {180, 120}},  // redrawn: no longer square
        {ShapeKind::Square, {180, 120}, {180, 180}},
        {ShapeKind::Circle, {180, 120}, {180, 180}},
        {ShapeKind::RoundedSquare, {180, 120}, {180, 180}},
        {ShapeKind::RightTriangle, {180, 120}, {180, 180}},
        {ShapeKind::Arrowhead, {180, 120}, {180, 180}},
        {ShapeKind::Octagon, {180, 120}, {180, 180}},
        {ShapeKind::Triangle, {200, 100}, {200, 173}},  // 0.8660254 times, half up
        {ShapeKind::Hexagon, {200, 100}, {200, 173}},
        {ShapeKind::Pentagon, {200, 100}, {200, 180}},
        {ShapeKind::Star, {200, 100}, {200, 180}},
    };
    for (const auto& c : cases) EXPECT_EQ(shapeBox(int(c.shape), c.box), c.shaped) << int(c.shape);
    // Shape number 14 leaves the box alone, whatever its proportions.
    EXPECT_EQ(shapeBox(14, {50, 60}), QSize(50, 60));
    EXPECT_EQ(lineWidthForCaption(1), 1);
    // Both captions fit twice the caption less one, 2 * 18 - 1 = 35, which is the heavy line width
    // tried in the geometry tables below.
    EXPECT_EQ(lineWidthForCaption(18), 35);
}

TEST(ShapeGeometry, RectanglesEllipsesAndRoundedCornersKeepTheirMargins) {
    // The inset is 10 plus half the thickness in whole numbers: 10 at 1, 11 at 3, 12 at 5 and 27
    // at 35. The far corner is the shaped box less that inset, so a 120 by 120 rectangle at 35 is
    // widened to 180 and ends at (180 - 27, 120 - 27) = (153, 93). The box column holds the size
    // before shaping; shapeGeometry applies the box rule itself.
    const struct {
        ShapeKind shape;
        QSize box;
        int thickness;
        ShapePrimitive primitive;
        QPoint topLeft, bottomRight;
        // An empty corner in the table is QSize's default of -1 by -1, not 0 by 0, so shapes
        // without rounding must leave the field at its default.
        QSize corner;
    } cases[] = {
        {ShapeKind::Square, {120, 120}, 1, ShapePrimitive::Rectangle, {10, 10}, {110, 110}, {}},
        {ShapeKind::Rectangle, {120, 120}, 1, ShapePrimitive::Rectangle, {10, 10}, {170, 110}, {}},
        {ShapeKind::Rectangle, {120, 120}, 35, ShapePrimitive::Rectangle, {27, 27}, {153, 93}, {}},
        {ShapeKind::RoundedSquare,
         {120, 120},
         1,
         ShapePrimitive::RoundedRectangle,
         {10, 10},
         {110, 110},
         {60, 60}},
        {ShapeKind::RoundedRectangle,
         {120, 120},
         3,
         ShapePrimitive::RoundedRectangle,
         {11, 11},
         {169, 109},
         {60, 60}},
        {ShapeKind::Capsule, {300, 100}, 1, ShapePrimitive::RoundedRectangle, {10, 10}, {290, 90}, {90, 90}},
        {ShapeKind::Circle, {180, 120}, 1, ShapePrimitive::Ellipse, {10, 10}, {170, 170}, {}},
        {ShapeKind::Ellipse, {120, 120}, 5, ShapePrimitive::Ellipse, {12, 12}, {168, 108}, {}},
    };
    for (const auto& c : cases) {
        const ShapeGeometry g = shapeGeometry(int(c.shape), c.box, c.thickness);
        SCOPED_TRACE(int(c.shape));
        EXPECT_EQ(g.primitive, c.primitive);
        EXPECT_EQ(g.topLeft, c.topLeft);
        EXPECT_EQ(g.bottomRight, c.bottomRight);
        EXPECT_EQ(g.corner, c.corner);
    }
}

TEST(ShapeGeometry, PolygonVerticesFollowTheirTable) {
    // Unlike the rectangles, the triangles and the arrowhead measure from the last pixel: at
    // thickness 1 the triangle's right corner is 200 - 1 - 10 = 189 and its base 173 - 1 - 10 =
    // 162. The hexagon stands 14 in at thickness 5, where an ellipse stands 12 in. The octagon has
    // no margin and runs from 0 to 170 in a box of 171.
    const struct {
        ShapeKind shape;
        QSize box;
        int thickness;
        // The box expected back in the geometry, after shaping; the box field above it is the size
        // passed in.
        QSize drawn;
        // Vectors compare element by element, so the starting vertex and the direction round the
        // outline are part of the expectation.
        Vertices vertices;
    } cases[] = {
        {ShapeKind::Triangle, {200, 100}, 1, {200, 173}, {{100, 10}, {189, 162}, {10, 162}}},
        {ShapeKind::RightTriangle, {150, 150}, 35, {150, 150}, {{27, 27}, {122, 122}, {27, 122}}},
        {ShapeKind::Arrowhead, {200, 200}, 1, {200, 200}, {{100, 10}, {189, 189}, {100, 139}, {10, 189}}},
        {ShapeKind::Hexagon,
         {200, 100},
         5,
         {200, 173},
         {{54, 14}, {146, 14}, {185, 86}, {146, 158}, {54, 158}, {14, 86}}},
        {ShapeKind::Octagon,
         {171, 171},
         1,
         {171, 171},
         {{50, 0}, {120, 0}, {170, 50}, {170, 120}, {120, 170}, {50, 170}, {0, 120}, {0, 50}}},
        // At thickness 1 the pentagon is one row taller; the star is not.
        {ShapeKind::Pentagon,
         {200, 180},
         1,
         {200, 181},
         {{100, 0}, {200, 70}, {165, 180}, {35, 180}, {0, 70}}},
        {ShapeKind::Pentagon,
         {200, 180},
         3,
         {200, 180},
         {{100, 1}, {199, 70}, {164, 179}, {36, 179}, {1, 70}}},
        {ShapeKind::Star,
         {200, 180},
         1,
         {200, 180},
         {{100, 0},
          {125, 70},
          {200, 70},
          {140, 110},
          {165, 180},
          {100, 135},
          {35, 180},
          {60, 110},
          {0, 70},
          {75, 70}}},
    };
    for (const auto& c : cases) {
        const ShapeGeometry g = shapeGeometry(int(c.shape), c.box, c.thickness);
        SCOPED_TRACE(int(c.shape));
        EXPECT_EQ(g.primitive, ShapePrimitive::Polygon);
        EXPECT_EQ(g.box, c.drawn);
        EXPECT_EQ(g.vertices, c.vertices);
    }
}

TEST(ShapeGeometry, TheChooserIconsAtTwoSizes) {
    // Icons carry no margin for the line: their vertices may lie on the side length itself, as at
    // x = 30 in an icon of 30. The two sizes show that each is worked out from its side and not
    // scaled from the smaller one: the octagon's cut is 8 at 30 but 13 at 45, where scaling would
    // give 12.
    const struct {
        ShapeKind icon;
        int side;
        Vertices vertices;
    } polygons[] = {
        {ShapeKind::Triangle, 30, {{0, 29}, {15, 5}, {30, 29}}},
        {ShapeKind::RightTriangle, 30, {{0, 29}, {0, 1}, {30, 29}}},
        {ShapeKind::Arrowhead, 30, {{4, 29}, {15, 3}, {26, 29}, {15, 22}}},
        {ShapeKind::Hexagon, 30, {{10, 2}, {20, 2}, {30, 15}, {20, 27}, {10, 27}, {0, 15}}},
        {ShapeKind::Octagon, 30, {{8, 0}, {21, 0}, {30, 8}, {30, 21}, {21, 30}, {8, 30}, {0, 21}, {0, 8}}},
        {ShapeKind::Pentagon, 30, {{15, 0}, {30, 12}, {25, 30}, {5, 30}, {0, 12}}},
        {ShapeKind::Star,
         30,
         {{15, 0}, {19, 12}, {30, 12}, {21, 18}, {25, 30}, {15, 22}, {5, 30}, {9, 18}, {0, 12}, {11, 12}}},
        {ShapeKind::Octagon,
         45,
         {{13, 0}, {31, 0}, {45, 13}, {45, 31}, {31, 45}, {13, 45}, {0, 31}, {0, 13}}},
        {ShapeKind::Triangle, 45, {{0, 44}, {22, 7}, {45, 44}}},
    };
    for (const auto& c : polygons)
        EXPECT_EQ(chooserIcon(int(c.icon), c.side).vertices, c.vertices) << int(c.icon) << " " << c.side;
    // The wide shapes keep the full width and lose 4 rows at top and bottom, from 4 to 26. The
    // capsule's corner is half the width by that whole height, 15 by 22. The circle is a rounded
    // rectangle here, with a corner as large as its box, although shapeGeometry makes it an
    // ellipse.
    const struct {
        ShapeKind icon;
        ShapePrimitive primitive;
        QPoint topLeft, bottomRight;
        QSize corner;
    } boxes[] = {
        {ShapeKind::Square, ShapePrimitive::Rectangle, {0, 0}, {30, 30}, {}},
        {ShapeKind::Rectangle, ShapePrimitive::Rectangle, {0, 4}, {30, 26}, {}},
        {ShapeKind::RoundedSquare, ShapePrimitive::RoundedRectangle, {0, 0}, {30, 30}, {10, 10}},
        {ShapeKind::RoundedRectangle, ShapePrimitive::RoundedRectangle, {0, 4}, {30, 26}, {10, 10}},
        {ShapeKind::Capsule, ShapePrimitive::RoundedRectangle, {0, 4}, {30, 26}, {15, 22}},
        {ShapeKind::Circle, ShapePrimitive::RoundedRectangle, {0, 0}, {30, 30}, {30, 30}},
        {ShapeKind::Ellipse, ShapePrimitive::Ellipse, {0, 4}, {30, 26}, {}},
    };
    for (const auto& c : boxes) {
        const ShapeGeometry g = chooserIcon(int(c.icon), 30);
        EXPECT_EQ(g.primitive, c.primitive) << int(c.icon);
        EXPECT_EQ(g.topLeft, c.topLeft) << int(c.icon);
        EXPECT_EQ(g.bottomRight, c.bottomRight) << int(c.icon);
        EXPECT_EQ(g.corner, c.corner) << int(c.icon);
    }
}

TEST(ShapeRendering, EveryShapeHasItsFillInsideAndTheBackgroundInTheCorner) {
    // Red sits in the lowest byte, the reverse of QRgb: 0xFF0000 is read back as qRgb(0, 0, 255).
    const qint32 back = 0xFF0000, line = 0x000000, fill = 0x00FFFF;  // blue, black, yellow
    for (int shape = 0; shape < kShapeCount; ++shape) {
        SCOPED_TRACE(shape);
        const ShapeGeometry g = shapeGeometry(shape, {120, 120}, 3);
        const QImage picture = renderShape(g, 3, back, line, fill);
        EXPECT_EQ(picture.size(), g.box);
        // The corner pixel stays background even for the octagon, which has no margin, because its
        // corners are cut off.
        EXPECT_EQ(picture.pixel(0, 0), qRgb(0, 0, 255));
        QPointF inside;
        if (g.primitive == ShapePrimitive::Polygon) {
            // The mean of the vertices serves as the inner point. It also holds for the arrowhead,
            // which is not convex: the table's vertices for a box of 200 average to about (100,
            // 132), above the notch at y = 139 and so within the fill.
            for (const QPoint& v : g.vertices) inside += QPointF(v) / double(g.vertices.size());
        } else {
            inside = (QPointF(g.topLeft) + QPointF(g.bottomRight)) / 2;
        }
        EXPECT_EQ(picture.pixel(inside.toPoint()), qRgb(255, 255, 0));
    }
    // A number outside the table draws nothing on its box.
    const QImage none = renderShape(shapeGeometry(20, {30, 20}, 1), 1, back, line, fill);
    // The centre is tested this time, since a shape drawn by mistake would show there and not in
    // the corner.
    EXPECT_EQ(none.size(), QSize(30, 20));
    EXPECT_EQ(none.pixel(15, 10), qRgb(0, 0, 255));
}

}  // namespace
}  // namespace ovanta::graphics_editor
