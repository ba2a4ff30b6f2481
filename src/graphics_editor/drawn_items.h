#pragma once

#include <QImage>
#include <QPainterPath>
#include <QRect>
#include <QRgb>
#include <QSizeF>

#include <vector>

#include "core/formats/settings_record.h"
#include "graphics_editor/colour_blocks.h"
#include "graphics_editor/drawing_model.h"
#include "graphics_editor/editor_model.h"

namespace ovanta::graphics_editor {

// The items the editor draws itself, on its model: shapes, colour blocks and finished drawings.

// "Shape": a new item of 1800 x 1800 twips times the screen scale, centred, rendered as the
// defaults' shape; its index.
int addShapeItem(EditorModel& model, const core::ShapeDefaults& defaults, double screenScale);
// Renders the current item as the defaults' shape on its present size (whole pixels) and gives it
// the shape's box; it becomes opaque.
void DrawShape(EditorModel& model, const core::ShapeDefaults& defaults);

// "Color Blocks and Lines": a new solid block of `size` twips times the screen scale, centred.
int addBlockItem(EditorModel& model, QSizeF size, qint32 solidColour, double screenScale);
// "Draw Gradient" or "Reset" on the current block at its shown size, which becomes its own size.
void colourBlock(EditorModel& model, const BlockStyle& style);
// A texture drawn over the current block at the block's own size.
void textureBlock(EditorModel& model, int texture, qint32 colour, int penWidth);

// The lines of the drawing surface's grid, every 10 pixels, black every 100, else light grey.
struct GridLine {
    QLine line;
    QRgb colour = 0;
};
std::vector<GridLine> gridLines(QSize surface);

// The figures as drawn: polylines, closed polygons, or chains of Bezier segments.
QPainterPath drawingPath(const DrawingModel& drawing, bool closed);

// What the surface shows: the background, the figures in the line colour (closed line figures
// filled, odd-even) and the grid under thin figures, over thick ones.
struct DrawingLook {
    bool closed = false;
    bool grid = true;
};
QImage renderDrawing(const DrawingModel& drawing, QSize surface, const core::ShapeDefaults& defaults,
                     DrawingLook look);

// "Finished": the current item becomes the drawing at the surface's place (canvas pixels), kind 5
// or 6, with its picture and record.
void finishDrawing(EditorModel& model, const DrawingModel& drawing, const QImage& picture,
                   QRect surfacePixels);

}  // namespace ovanta::graphics_editor
