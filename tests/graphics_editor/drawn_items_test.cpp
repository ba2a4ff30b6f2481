// The items the editor draws on its model: shapes, colour blocks, the drawing surface's picture and
// a finished drawing.
#include "graphics_editor/drawn_items.h"

#include <gtest/gtest.h>

#include "support/qt_printers.h"

namespace ovanta::graphics_editor {
namespace {

// These colours hold red in the lowest byte and blue in the highest, the reverse of qRgb: 0x008000
// reads the same both ways, but 0xFF0000 is blue and 0x00FFFF is yellow.
constexpr qint32 kBlue = 0xFF0000, kYellow = 0x00FFFF, kBlack = 0, kGreen = 0x008000;

core::ShapeDefaults shapeDefaults(int shape, int width) {
    core::ShapeDefaults d;
    d.BackColor = kBlue;
    d.LineColor = kBlack;
    d.FillColor = kYellow;
    d.LineWidth = qint16(width);
    d.Shape = qint16(shape);
    return d;
}

class DrawnItems : public ::testing::Test {
protected:
    // gtest builds the fixture anew for each test, so no items carry over from one test to
    // another.
    EditorModel model{{28800, 16200}, 15, 15};
};

TEST_F(DrawnItems, ANewShapeStartsFromTheScaledBoxAndTakesItsRule) {
    const int n = addShapeItem(model, shapeDefaults(1, 1), 1);
    const PicItem& item = model.Items.PicItems[std::size_t(n)];
    EXPECT_EQ(model.CurrentItem, n);
    EXPECT_EQ(item.Kind, qint16(ItemKind::Shape));
    EXPECT_EQ(item.Angle, kNeverRotated);
    EXPECT_EQ(item.Transparent, 0);
    EXPECT_EQ(QSizeF(item.Width, item.Height), QSizeF(180 * 15, 120 * 15));
    EXPECT_EQ(QSizeF(item.TrueWidth, item.TrueHeight), QSizeF(180 * 15, 120 * 15));
    // The place is worked out for a square of 1800 twips before the shape's rule widens it to 180
    // pixels, or 2700. The left edge is therefore 13500 and not the 13050 that would centre the
    // final width.
    EXPECT_EQ(QPointF(item.Left, item.Top), QPointF((28800 - 1800) / 2, (16200 - 1800) / 2));
    EXPECT_EQ(model.Items.Pictures[std::size_t(n)].size(), QSize(180, 120));
    EXPECT_TRUE(model.CanvasChanged);

    DrawShape(model, shapeDefaults(1, 3));  // redrawn: keeps its width
    EXPECT_EQ(model.Items.Pictures[std::size_t(n)].size(), QSize(180, 120));
    // A redraw takes the width from the item and the height from the shape's rule: 180 wide gives
    // 180 high for shape 0 and 120 for shape 1.
    DrawShape(model, shapeDefaults(0, 3));
    EXPECT_EQ(model.Items.Pictures[std::size_t(n)].size(), QSize(180, 180));

    addShapeItem(model, shapeDefaults(6, 1), 1.5);
    // The scale applies to both sides: 180 x 1.5 = 270 and 120 x 1.5 = 180.
    EXPECT_EQ(model.Items.Pictures[std::size_t(model.CurrentItem)].size(), QSize(270, 180));
}

TEST_F(DrawnItems, BlocksAreSolidThenTakeTheirGradientsAndTextures) {
    const int n = addBlockItem(model, kBlockSizes[1], kGreen, 1);
    const PicItem& item = model.Items.PicItems[std::size_t(n)];
    EXPECT_EQ(item.Kind, qint16(ItemKind::ColourBlock));
    EXPECT_EQ(QSizeF(item.Width, item.Height), QSizeF(6360, 60));
    // The block sizes are in twips: 6360 / 15 = 424 and 60 / 15 = 4.
    EXPECT_EQ(model.Items.Pictures[std::size_t(n)].size(), QSize(424, 4));
    EXPECT_EQ(model.Items.Pictures[std::size_t(n)].pixel(200, 2), qRgb(0, 128, 0));

    addBlockItem(model, kBlockSizes[6], kGreen, 1);
    BlockStyle style;
    style.Action = 0;
    style.Direction = 1;
    style.ShadeWidth = 1;
    // Works on the current item, the block just added, so the first block keeps its plain green.
    colourBlock(model, style);
    const QImage gradient = model.Items.Pictures[std::size_t(model.CurrentItem)];
    EXPECT_EQ(gradient.pixel(100, 0), qRgb(0, 0, 0));  // From
    // Thin shades three rows apart leave the block as it was between them.
    EXPECT_EQ(gradient.pixel(100, 1), qRgb(0, 128, 0));
    textureBlock(model, 0, kBlue, 1);
    EXPECT_EQ(model.Items.Pictures[std::size_t(model.CurrentItem)].pixel(3, 3), qRgb(0, 0, 255));
    // The texture changes the picture's pixels and leaves the item's size in twips alone.
    EXPECT_EQ(model.current().Width, 4440.f);
    style.Action = 1;
    style.SolidColor = kGreen;
    // The style keeps its gradient values from above. With Action 1 the solid colour is used and
    // covers the texture.
    colourBlock(model, style);
    EXPECT_EQ(model.Items.Pictures[std::size_t(model.CurrentItem)].pixel(3, 3), qRgb(0, 128, 0));
}

TEST(DrawingSurface, TheGridEveryTenPixelsBlackEveryHundred) {
    const std::vector<GridLine> lines = gridLines({800, 600});
    // Both edges get a line: 600 / 10 + 1 = 61 across and 800 / 10 + 1 = 81 down. The horizontal
    // lines come first, so index 61 is the first vertical one.
    ASSERT_EQ(lines.size(), 61u + 81u);
    EXPECT_EQ(lines[0].line, QLine(0, 0, 800, 0));
    EXPECT_EQ(lines[0].colour, qRgb(0, 0, 0));
    EXPECT_EQ(lines[1].colour, qRgb(0xC0, 0xC0, 0xC0));
    EXPECT_EQ(lines[10].colour, qRgb(0, 0, 0));
    EXPECT_EQ(lines[61].line, QLine(0, 0, 0, 600));
}

TEST(DrawingSurface, ClosedLinesAreFilledAndTheGridLiesUnderThinFiguresOnly) {
    DrawingModel line = DrawingModel::newLine();
    // The third point makes a triangle with (300, 300) and (400, 300), and (355, 330) lies within
    // it. The first flag fills it with FillColor, yellow; without it BackColor shows through.
    line.addAt({355, 405});
    const QPoint inside(355, 330);
    const QSize surface(800, 600);
    EXPECT_EQ(renderDrawing(line, surface, shapeDefaults(0, 1), {true, false}).pixel(inside),
              qRgb(255, 255, 0));
    EXPECT_EQ(renderDrawing(line, surface, shapeDefaults(0, 1), {false, false}).pixel(inside),
              qRgb(0, 0, 255));
    // Where a grid line crosses the figure's edge at (310, 300).
    EXPECT_EQ(renderDrawing(line, surface, shapeDefaults(0, 1), {false, true}).pixel(310, 300),
              qRgb(0, 0, 0));
    // At (310, 300) both the figure's line and the grid's row 300 are black, and just the grid's
    // column 310 is grey. Grey therefore shows that the grid was drawn over the thick line, and
    // black in the check before that the thin line was drawn over the grid.
    EXPECT_EQ(renderDrawing(line, surface, shapeDefaults(0, 3), {false, true}).pixel(310, 300),
              qRgb(0xC0, 0xC0, 0xC0));
    // Curves are never filled.
    const DrawingModel curve = DrawingModel::newCurve();
    // The point lies between the curve and the straight line joining its ends, so a fill would
    // show here.
    EXPECT_EQ(renderDrawing(curve, surface, shapeDefaults(0, 1), {true, false}).pixel(350, 290),
              qRgb(0, 0, 255));
    // QPainterPath counts one element for the starting point and three for a cubic. A line back to
    // the start would make it five.
    EXPECT_EQ(drawingPath(curve, false).elementCount(), 4);
}

TEST_F(DrawnItems, FinishedDrawingsBecomeTheirKindWithTheirRecord) {
    for (const DrawingModel& drawing : {DrawingModel::newLine(), DrawingModel::newCurve()}) {
        // finishDrawing takes over the current item, so one has to be added first. Each pass adds
        // a new one, and its Kind changes from Shape to that of the drawing.
        addShapeItem(model, shapeDefaults(0, 1), 1);
        QImage picture(800, 600, QImage::Format_RGB32);
        picture.fill(Qt::white);
        finishDrawing(model, drawing, picture, {400, 200, 800, 600});
        const PicItem& item = model.current();
        const bool curve = drawing.mode() == DrawMode::Curve;
        EXPECT_EQ(item.Kind, qint16(curve ? ItemKind::CurveDrawing : ItemKind::LineDrawing));
        // The rectangle is given in pixels and the item kept in twips, so each number is
        // multiplied by 15: 400 becomes 6000 and 600 becomes 9000.
        EXPECT_EQ(QRectF(item.Left, item.Top, item.Width, item.Height), QRectF(6000, 3000, 12000, 9000));
        // The item's Kind is what tells which mode the stored bytes have to be decoded with.
        const auto record = decodeDrawingData(model.Items.DrawingData[std::size_t(model.CurrentItem)], curve);
        ASSERT_TRUE(record.has_value());
        EXPECT_EQ(record->DrawPoints, drawing.DrawPoints());
    }
}

}  // namespace
}  // namespace ovanta::graphics_editor
