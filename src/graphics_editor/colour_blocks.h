#pragma once

#include <QImage>
#include <QLineF>
#include <QPoint>
#include <QPointF>
#include <QSize>
#include <QSizeF>

#include <array>
#include <memory>
#include <vector>

namespace ovanta::platform {
class Clock;
class Timer;
}  // namespace ovanta::platform

namespace ovanta::graphics_editor {

// The colour blocks' settings: kept in memory for the program's run, from these defaults at
// every start. Colours are Windows colours.
struct BlockStyle {
    int Shades = 99;  // 99, 66, 33 or 11
    int ShadeWidth = 7;
    int Action = 1;     // 0 draw the gradient, 1 reset
    int Direction = 1;  // 0 left to right, 1 top to bottom, 2 edge to centre
    qint32 SolidColor = 0xFF0000;
    qint32 FromColor = 0x000000;
    qint32 ToColor = 0xFFFFFF;
    int Rainbow = 0;  // 1: through the rainbow instead of From to To
};

// The eleven sizes of NewBlockForm, twips at scale 1.
inline constexpr std::array<QSizeF, 11> kBlockSizes{{{6360, 6360},
                                                     {6360, 60},
                                                     {60, 6360},
                                                     {4440, 2340},
                                                     {4440, 60},
                                                     {60, 2340},
                                                     {4440, 4440},
                                                     {60, 4440},
                                                     {6360, 420},
                                                     {4440, 420},
                                                     {1848, 420}}};

inline constexpr int kShadeWidthMin = 1;
inline constexpr int kShadeWidthMax = 50;
inline constexpr int kTextureCount = 20;

// The rainbow's phase length a = N / 3 (halves to even) and its step 255 / a in single precision.
struct RainbowSteps {
    int a = 0;
    float x = 0;
};
RainbowSteps rainbowSteps(int shades);

// The colour of shade i of N: From to To in N steps, or the rainbow (black from shade N on).
qint32 shadeColour(const BlockStyle& style, int i);

// One stroke of a gradient in surface pixels: a line, or a circle's outline about a centre.
struct GradientStroke {
    QLineF line;
    QPoint centre;
    int radius = 0;  // 0 for a line
    qint32 colour = 0;
};

// The strokes of "Draw Gradient" on a block of `size` pixels, in drawing order: N + 1 lines over a
// 0 .. N - 1 coordinate system for the two straight directions, N circles from the edge to the
// centre.
std::vector<GradientStroke> gradientStrokes(const BlockStyle& style, QSize size);

// "Draw Gradient" (Action 0) or "Reset" (Action 1) over the block's picture.
QImage drawBlock(const QImage& block, const BlockStyle& style);

// One texture's marks on a block of `size` pixels.
struct TextureMarks {
    std::vector<QPoint> dots;  // a dot of the pen's width each
    int circleRadius = 0;
    std::vector<QPoint> circleCentres;
    std::vector<std::array<QPointF, 4>> beziers;  // start, two controls, end
    std::vector<std::array<QPoint, 3>> bricks;    // (x, y) to (x + 10, y) and on up 5
};
TextureMarks textureMarks(int texture, QSize size);

// Texture `texture` drawn over the block in `colour` at pen width 1 or 2.
QImage drawTexture(const QImage& block, int texture, qint32 colour, int penWidth);

// The shade width one step up or down, held within 1 to 50.
int shadeWidthStep(int width, int direction);

// Whoever shows the shade width: told after every step.
class ShadeWidthView {
public:
    virtual ~ShadeWidthView() = default;
    virtual void shadeWidthChanged() = 0;
};

// The shade width's buttons held down: one step at once, then after 200 ms and every 50 ms more,
// until let go (TimerShades).
class ShadeWidthRepeat {
public:
    ShadeWidthRepeat(BlockStyle& style, platform::Clock& clock, ShadeWidthView& view);
    ~ShadeWidthRepeat();
    // `direction` +1 on the frame, -1 on the bar.
    void press(int direction);
    void release();
    bool repeating() const;

private:
    void tick();

    BlockStyle& style_;
    ShadeWidthView& view_;
    std::unique_ptr<platform::Timer> TimerShades;
    int direction_ = 0;
};

}  // namespace ovanta::graphics_editor
