#pragma once

#include <QImage>
#include <QPoint>
#include <QRgb>

namespace ovanta::graphics_editor {

// The fill styles of the pattern dialog, by number.
enum class FillPattern {
    Solid = 0,
    Transparent = 1,  // fills nothing
    Horizontal = 2,
    Vertical = 3,
    UpwardDiagonal = 4,  // rises from left to right
    DownwardDiagonal = 5,
    Cross = 6,
    DiagonalCross = 7,
};

// What a fill paints: a colour, solid or as a hatch; the hatch's gaps keep their pixels.
struct FillBrush {
    QRgb colour = 0;
    int pattern = 0;  // a FillPattern; a number outside 0 to 7 fills nothing
};

// Whether the hatch of `pattern` covers pixel (x, y) of a picture; hatches repeat every 8 pixels
// from the picture's top-left corner.
bool hatchCovers(int pattern, int x, int y);

// The 4-connected region of exactly the colour at `start` painted with `brush` (red, green and blue
// compared; alpha ignored). A picture of fewer colours is first made full-colour. Answers whether a
// pixel changed. Iterative: a region of any shape needs one byte of bookkeeping per pixel at most.
bool surfaceFill(QImage& image, QPoint start, const FillBrush& brush);

// The 4-connected region around `start` up to pixels of the colour `border` painted with `brush`;
// nothing when `start` itself has the border colour.
bool borderFill(QImage& image, QPoint start, QRgb border, const FillBrush& brush);

}  // namespace ovanta::graphics_editor
