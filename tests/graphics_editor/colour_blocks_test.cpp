// The colour blocks: the shades' colours, the gradient's strokes, the textures' marks, Reset, and
// the shade width under its repeat.
#include "graphics_editor/colour_blocks.h"

#include <gtest/gtest.h>

#include <cmath>

#include "doubles/fake_clock.h"
#include "support/qt_printers.h"

namespace ovanta::graphics_editor {
namespace {

// Red lies in the lowest byte here, while qRgb keeps it above green and blue. The styles take this
// order and image pixels the other, so the two must not be mixed.
constexpr qint32 rgb(int red, int green, int blue) {
    return red | (green << 8) | (blue << 16);
}

TEST(BlockShades, TwoColoursStartAndEndExactlyAndTheRainbowFollowsItsPhases) {
    BlockStyle style;
    style.FromColor = rgb(10, 20, 30);
    style.ToColor = rgb(250, 100, 0);
    // The shades run from 0 to n inclusive, so n is the last index and must give the end colour
    // exactly, with no rounding left over.
    for (int n : {99, 66, 33, 11}) {
        style.Shades = n;
        EXPECT_EQ(shadeColour(style, 0), style.FromColor) << n;
        EXPECT_EQ(shadeColour(style, n), style.ToColor) << n;
    }
    // The phase length a is a third of the shades, to the nearest whole number, and x is 255 / a,
    // the change of a channel at each step. For 11 shades, 11 / 3 = 3.67 gives 4 and 255 / 4 gives
    // 63.75.
    const struct {
        int n;
        int a;
        float x;
    } steps[] = {{99, 33, 7.7272725f}, {66, 22, 11.590909f}, {33, 11, 23.181818f}, {11, 4, 63.75f}};
    for (const auto& s : steps) {
        EXPECT_EQ(rainbowSteps(s.n).a, s.a) << s.n;
        EXPECT_FLOAT_EQ(rainbowSteps(s.n).x, s.x) << s.n;
    }
    style.Rainbow = 1;
    style.Shades = 11;
    const struct {
        int i;
        qint32 colour;
    } rainbow[] = {
        {0, rgb(255, 0, 0)},   {2, rgb(255, 128, 0)}, {3, rgb(255, 191, 0)}, {4, rgb(191, 255, 64)},
        {7, rgb(0, 255, 255)}, {8, rgb(0, 191, 255)}, {10, rgb(0, 64, 255)}, {11, rgb(0, 0, 0)},
    };
    for (const auto& c : rainbow) EXPECT_EQ(shadeColour(style, c.i), c.colour) << c.i;
}

TEST(BlockGradient, StraightDirectionsDrawNPlusOneLinesAndEdgeToCentreNCircles) {
    BlockStyle style;
    style.Action = 0;
    style.Shades = 11;
    style.Direction = 1;
    style.FromColor = rgb(255, 0, 0);
    style.ToColor = rgb(0, 0, 255);
    const QSize block(424, 424);
    std::vector<GradientStroke> lines = gradientStrokes(style, block);
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(lines.front().line, QLineF(0, 0, 424, 0));
    EXPECT_EQ(lines[10].line, QLineF(0, 424, 424, 424));
    EXPECT_GT(lines.back().line.y1(), 424);  // one band below the bottom edge
    EXPECT_EQ(lines.back().colour, style.ToColor);
    style.Rainbow = 1;
    EXPECT_EQ(gradientStrokes(style, block).back().colour, 0);
    style.Direction = 0;
    EXPECT_EQ(gradientStrokes(style, block)[5].line, QLineF(212, 0, 212, 424));

    style.Direction = 2;
    style.Shades = 99;
    const std::vector<GradientStroke> circles = gradientStrokes(style, {400, 300});
    ASSERT_EQ(circles.size(), 99u);
    EXPECT_EQ(circles.front().centre, QPoint(200, 150));
    // Half the diagonal of 400 by 300 is the root of 200² + 150², which is 250. The radii then
    // fall to 250 / 99 = 2.53, rounded to 3.
    EXPECT_EQ(circles.front().radius, 250);  // through the corners
    EXPECT_EQ(circles.back().radius, int(std::nearbyint(250 / 99.0)));
}

TEST(BlockTextures, EachTexturesMarksOnALargeBlock) {
    const struct {
        int texture;
        // How many marks of each kind a texture must give; a texture uses one kind, and the others
        // must stay empty. The radius is 0 where there are no circles.
        std::size_t dots, circles, beziers, bricks;
        int radius;
    } cases[] = {
        {0, 142 * 142, 0, 0, 0, 0},   {4, 61 * 61, 0, 0, 0, 0},  {5, 85 * 85 * 4, 0, 0, 0, 0},
        {9, 48 * 48 * 4, 0, 0, 0, 0}, {10, 0, 71 * 71, 0, 0, 3}, {14, 0, 43 * 43, 0, 0, 7},
        {15, 0, 0, 29 * 29, 0, 0},    {16, 0, 0, 22 * 22, 0, 0}, {17, 0, 0, 33 * 29, 0, 0},
        {18, 0, 0, 22 * 22, 0, 0},    {19, 0, 0, 0, 85 * 43, 0},
    };
    for (const auto& c : cases) {
        const TextureMarks marks = textureMarks(c.texture, {424, 424});
        SCOPED_TRACE(c.texture);
        EXPECT_EQ(marks.dots.size(), c.dots);
        EXPECT_EQ(marks.circleCentres.size(), c.circles);
        EXPECT_EQ(marks.circleRadius, c.radius);
        EXPECT_EQ(marks.beziers.size(), c.beziers);
        EXPECT_EQ(marks.bricks.size(), c.bricks);
    }
    // The first row of bricks begins half a brick to the left, the next at the edge.
    const TextureMarks bricks = textureMarks(19, {424, 424});
    // These corners give bricks 10 wide in rows 5 high. 424 / 5 = 84.8 needs 85 rows, and 43
    // bricks starting at -5 reach 425, just past the right edge. Brick 43 is therefore the first
    // of the second row.
    EXPECT_EQ(bricks.bricks[0][0], QPoint(-5, 0));
    EXPECT_EQ(bricks.bricks[43][0], QPoint(0, 5));
}

TEST(BlockTextures, WidthTwoDrawsTwoPixelDotsAndResetCoversEverything) {
    QImage white(20, 20, QImage::Format_RGB32);
    white.fill(Qt::white);
    const QImage thin = drawTexture(white, 0, 0, 1);
    const QImage wide = drawTexture(white, 0, 0, 2);
    // Width 1 marks the single pixel (0, 0); width 2 also covers (1, 1) but must end before (2,
    // 2).
    EXPECT_EQ(thin.pixel(0, 0), qRgb(0, 0, 0));
    EXPECT_EQ(thin.pixel(1, 1), qRgb(255, 255, 255));
    EXPECT_EQ(wide.pixel(1, 1), qRgb(0, 0, 0));
    EXPECT_EQ(wide.pixel(2, 2), qRgb(255, 255, 255));

    BlockStyle style;
    style.Action = 0;
    // A texture and then a gradient go on first, so that Reset has something to cover; on a white
    // picture, leftover marks could not be told from marks never drawn.
    const QImage gradient = drawBlock(drawTexture(white, 12, 0, 2), style);
    style.Action = 1;
    style.SolidColor = rgb(0, 128, 0);
    const QImage reset = drawBlock(gradient, style);
    // ASSERT ends the test at the first wrong pixel instead of reporting up to 400 of them.
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) ASSERT_EQ(reset.pixel(x, y), qRgb(0, 128, 0));
}

// Counts the notifications, so the test can tell that each change of width is reported once.
class CountedSteps : public ShadeWidthView {
public:
    int shown = 0;
    void shadeWidthChanged() override { ++shown; }
};

TEST(BlockShadeWidth, StepsAtOnceThenRepeatsAndStaysWithinOneToFifty) {
    testing::FakeClock clock;
    BlockStyle style;
    CountedSteps view;
    ShadeWidthRepeat repeat(style, clock, view);
    // The style starts at width 7, so the press itself makes the first step, to 8, before the
    // clock moves.
    repeat.press(+1);
    EXPECT_EQ(style.ShadeWidth, 8);
    clock.advance(199);
    EXPECT_EQ(style.ShadeWidth, 8);
    // The first repeat comes exactly 200 after the press: at 199 nothing has changed yet.
    clock.advance(1);
    EXPECT_EQ(style.ShadeWidth, 9);
    EXPECT_EQ(view.shown, 2);
    // After that first wait the repeat comes every 50, so 100 more makes two steps, from 9 to 11.
    clock.advance(100);
    EXPECT_EQ(style.ShadeWidth, 11);
    // From 11 to 50 takes 39 steps, or 1950 at this pace, so 5000 runs well into the limit and
    // shows that the width stays there.
    clock.advance(5000);
    EXPECT_EQ(style.ShadeWidth, 50);
    repeat.release();
    EXPECT_FALSE(repeat.repeating());
    repeat.press(-1);
    clock.advance(5000);
    EXPECT_EQ(style.ShadeWidth, 1);
    repeat.release();
    clock.advance(1000);
    EXPECT_EQ(style.ShadeWidth, 1);
}

}  // namespace
}  // namespace ovanta::graphics_editor
