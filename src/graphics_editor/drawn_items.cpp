/*
 * Creates and redraws the items whose pictures the editor makes itself, and renders the drawing
 * surface. New items go through addDrawnItem, which sizes and centres them, and then receive a
 * picture; the redrawing functions work on the model's current item. givePicture is the shared
 * last step, and it overwrites the item's shown and own sizes with the picture's. Callers that
 * must keep another shown size therefore copy the item beforehand and put the width and height
 * back. Sizes are twips in the items and whole pixels in the pictures.
 */
#include "graphics_editor/drawn_items.h"

#include <QPainter>

#include "core/store/thumbnails.h"
#include "graphics_editor/colour_operations.h"
#include "graphics_editor/image_operations.h"
#include "graphics_editor/shapes.h"

namespace ovanta::graphics_editor {

namespace {

// A new item of `natural` twips shown at the screen's scale and centred: kind `kind`.
int addDrawnItem(EditorModel& model, QSizeF natural, double screenScale, ItemKind kind) {
    // Everything after this line writes to model.current(), so it depends on LoadOne having made
    // the new item the current one.
    const int n = model.LoadOne();
    PicItem& item = model.current();
    const QSize shown =
        core::ScaleImageToScreen(QSize(qRound(natural.width()), qRound(natural.height())), screenScale,
                                 int(model.twipsPerPixelX()), int(model.twipsPerPixelY()));
    item.Width = item.TrueWidth = float(shown.width());
    item.Height = item.TrueHeight = float(shown.height());
    const QPointF at = centredOn(model.canvas(), QSizeF(natural));
    item.Left = float(at.x());
    item.Top = float(at.y());
    item.Kind = qint16(kind);
    item.Angle = kNeverRotated;
    // The new item becomes the only entry of the tag list, with tagging off, so no earlier group
    // stays selected with it.
    model.TagList = {n};
    model.TaggingOn = false;
    model.CanvasChanged = true;
    return n;
}

// The shown size in whole pixels, at least 1 each way so that an image can be made from it. At 15
// twips a pixel 1800 twips give 120 pixels, and 5 twips give 1 rather than 0.
QSize pixelSize(const EditorModel& model, const PicItem& item) {
    return {std::max(1, RoundHalfUp(item.Width / model.twipsPerPixelX())),
            std::max(1, RoundHalfUp(item.Height / model.twipsPerPixelY()))};
}

// The current item's picture replaced by `picture`, shown and kept at the picture's size.
void givePicture(EditorModel& model, QImage picture) {
    PicItem& item = model.current();
    const auto n = std::size_t(model.CurrentItem);
    item.Width = item.TrueWidth = float(picture.width() * model.twipsPerPixelX());
    item.Height = item.TrueHeight = float(picture.height() * model.twipsPerPixelY());
    // Transparency belonged to the picture being replaced, so both the flag and the remembered
    // colour are cleared.
    item.Transparent = 0;
    model.Items.TransparentColours[n].reset();
    model.Items.Pictures[n] = std::move(picture);
}

// The picture to paint on, at the requested size: plain white when the item has none yet,
// otherwise stretched without smoothing, so no blended colours appear, and without an alpha
// channel.
QImage currentPictureAt(const EditorModel& model, QSize size) {
    const QImage& picture = model.Items.Pictures[std::size_t(model.CurrentItem)];
    if (picture.isNull()) {
        QImage blank(size, QImage::Format_RGB32);
        blank.fill(Qt::white);
        return blank;
    }
    return picture.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation)
        .convertToFormat(QImage::Format_RGB32);
}

}  // namespace

int addShapeItem(EditorModel& model, const core::ShapeDefaults& defaults, double screenScale) {
    const double side = kNewShapeTwips;
    // DrawShape works on the current item, so the item has to be added before it is called.
    const int n = addDrawnItem(model, {side, side}, screenScale, ItemKind::Shape);
    DrawShape(model, defaults);
    return n;
}

void DrawShape(EditorModel& model, const core::ShapeDefaults& defaults) {
    const QSize box = pixelSize(model, model.current());
    const ShapeGeometry geometry = shapeGeometry(defaults.Shape, box, defaults.LineWidth);
    givePicture(model, renderShape(geometry, defaults));
}

int addBlockItem(EditorModel& model, QSizeF size, qint32 solidColour, double screenScale) {
    const int n = addDrawnItem(model, size, screenScale, ItemKind::ColourBlock);
    QImage block(pixelSize(model, model.current()), QImage::Format_RGB32);
    block.fill(rgbFromWindowsColour(solidColour));
    // A copy, not a reference, because givePicture overwrites the sizes. At 15 twips a pixel a
    // width of 1810 makes a picture of 121 pixels, or 1815 twips; the item keeps 1810 as its shown
    // width and 1815 as its own.
    const PicItem kept = model.current();
    givePicture(model, block);
    // The block keeps its shown size; its picture is the surface at that size.
    model.current().Width = kept.Width;
    model.current().Height = kept.Height;
    return n;
}

void colourBlock(EditorModel& model, const BlockStyle& style) {
    model.CanvasChanged = true;
    const QSize size = pixelSize(model, model.current());
    givePicture(model, drawBlock(currentPictureAt(model, size), style));
}

void textureBlock(EditorModel& model, int texture, qint32 colour, int penWidth) {
    model.CanvasChanged = true;
    // A copy again: the shown size is needed after givePicture has replaced it. The texture is
    // painted at the block's own size, so a block shown enlarged keeps the picture resolution it
    // had.
    const PicItem item = model.current();
    const QSize own(std::max(1, RoundHalfUp(item.TrueWidth / model.twipsPerPixelX())),
                    std::max(1, RoundHalfUp(item.TrueHeight / model.twipsPerPixelY())));
    givePicture(model, drawTexture(currentPictureAt(model, own), texture, colour, penWidth));
    model.current().Width = item.Width;
    model.current().Height = item.Height;
}

std::vector<GridLine> gridLines(QSize surface) {
    std::vector<GridLine> lines;
    const auto colour = [](int v) { return v % 100 == 0 ? qRgb(0, 0, 0) : qRgb(0xC0, 0xC0, 0xC0); };
    // Both ends are included: a height of 100 gives eleven lines, from 0 to 100, the last of them
    // just past the bottom row of pixels.
    for (int y = 0; y <= surface.height(); y += 10)
        lines.push_back({QLine(0, y, surface.width(), y), colour(y)});
    for (int x = 0; x <= surface.width(); x += 10)
        lines.push_back({QLine(x, 0, x, surface.height()), colour(x)});
    return lines;
}

QPainterPath drawingPath(const DrawingModel& drawing, bool closed) {
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    const std::vector<QPoint>& points = drawing.DrawPoints();
    for (const FigureRange& range : drawing.figureRanges()) {
        // An empty figure has no start, and its first index may lie past the last point, so it
        // must be skipped before moveTo.
        if (range.count == 0) continue;
        path.moveTo(points[std::size_t(range.first)]);
        // With 7 points from index 0 the loop draws segments from 1 and 4. With 6 points only the
        // one from 1 is drawn, since the second would need index 6.
        if (drawing.mode() == DrawMode::Curve) {
            // Whole segments only: three points each after the start.
            for (int i = range.first + 1; i + 2 < range.first + range.count; i += 3)
                path.cubicTo(points[std::size_t(i)], points[std::size_t(i + 1)], points[std::size_t(i + 2)]);
            continue;
        }
        for (int i = range.first + 1; i < range.first + range.count; ++i) path.lineTo(points[std::size_t(i)]);
        if (closed) path.closeSubpath();
    }
    return path;
}

QImage renderDrawing(const DrawingModel& drawing, QSize surface, const core::ShapeDefaults& defaults,
                     DrawingLook look) {
    // An image of zero width or height could not be painted on, so an empty surface still gives
    // one pixel.
    QImage image(surface.expandedTo({1, 1}), QImage::Format_RGB32);
    image.fill(rgbFromWindowsColour(defaults.BackColor));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    const auto drawGrid = [&] {
        if (!look.grid) return;
        for (const GridLine& line : gridLines(surface)) {
            painter.setPen(QPen(QColor(line.colour), 1));
            painter.drawLine(line.line);
        }
    };
    const bool thin = defaults.LineWidth <= 1;
    if (thin) drawGrid();
    QPen pen{QColor(rgbFromWindowsColour(defaults.LineColor))};
    pen.setWidth(std::max<int>(1, defaults.LineWidth));
    painter.setPen(pen);
    // Closing and filling apply to line drawings only; for a curve look.closed has no effect.
    const bool filled = look.closed && drawing.mode() == DrawMode::Line;
    painter.setBrush(filled ? QBrush(QColor(rgbFromWindowsColour(defaults.FillColor))) : QBrush(Qt::NoBrush));
    painter.drawPath(drawingPath(drawing, filled));
    if (!thin) drawGrid();
    return image;
}

void finishDrawing(EditorModel& model, const DrawingModel& drawing, const QImage& picture,
                   QRect surfacePixels) {
    PicItem& item = model.current();
    const auto n = std::size_t(model.CurrentItem);
    item.Left = float(surfacePixels.left() * model.twipsPerPixelX());
    item.Top = float(surfacePixels.top() * model.twipsPerPixelY());
    // This sets the item's size from the picture, so only the place had to be worked out from the
    // surface.
    givePicture(model, picture);
    PicItem& done = model.current();
    done.Kind = qint16(drawing.mode() == DrawMode::Curve ? ItemKind::CurveDrawing : ItemKind::LineDrawing);
    done.Angle = kNeverRotated;
    // record corrects the last figure's size before encoding; the plain figures may still hold an
    // outdated count there.
    model.Items.DrawingData[n] = encodeDrawingData(drawing.record());
    model.CanvasChanged = true;
}

}  // namespace ovanta::graphics_editor
