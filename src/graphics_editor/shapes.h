#pragma once

#include <QImage>
#include <QPoint>
#include <QSize>

#include <vector>

#include "core/formats/settings_record.h"

namespace ovanta::graphics_editor {

// The shape tool's fourteen shapes, by number.
enum class ShapeKind {
    Square = 0,
    Rectangle = 1,
    RoundedSquare = 2,
    RoundedRectangle = 3,
    Capsule = 4,
    Circle = 5,
    Ellipse = 6,
    Triangle = 7,
    RightTriangle = 8,
    Arrowhead = 9,
    Hexagon = 10,
    Octagon = 11,
    Pentagon = 12,
    Star = 13,
};
inline constexpr int kShapeCount = 14;
// A new shape's box before its rule, twips at scale 1.
inline constexpr double kNewShapeTwips = 1800;

enum class ShapePrimitive { None, Rectangle, RoundedRectangle, Ellipse, Polygon };

// How a shape is drawn: the box it is drawn on (pixels, after its rule), and the primitive with
// its corners (rectangle, rounded rectangle, ellipse: top-left and bottom-right, and a rounded
// rectangle's corner ellipse) or its vertices (polygon).
struct ShapeGeometry {
    QSize box;
    ShapePrimitive primitive = ShapePrimitive::None;
    QPoint topLeft;
    QPoint bottomRight;
    QSize corner;
    std::vector<QPoint> vertices;
    bool operator==(const ShapeGeometry&) const = default;
};

// The "Line Thickness" option captioned k: 2k - 1 pixels.
int lineWidthForCaption(int caption);

// The box a shape takes from the item's box (pixels): square; 1.5 times as wide when square;
// 0.866 or 0.9 times as high as wide.
QSize shapeBox(int shape, QSize box);

// Shape `shape` drawn in `box` (the item's size in pixels) with an outline of `thickness` pixels.
// A number outside 0 to 13 keeps the box and draws nothing.
ShapeGeometry shapeGeometry(int shape, QSize box, int thickness);

// The chooser's icon `icon` in a square of side `side` pixels.
ShapeGeometry chooserIcon(int icon, int side);

// The picture of a shape: the box in the background colour, the shape outlined in the line colour
// and filled with the fill colour (Windows colours), without antialiasing.
QImage renderShape(const ShapeGeometry& geometry, int thickness, qint32 backColour, qint32 lineColour,
                   qint32 fillColour);
QImage renderShape(const ShapeGeometry& geometry, const core::ShapeDefaults& defaults);

}  // namespace ovanta::graphics_editor
