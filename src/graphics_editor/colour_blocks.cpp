/*
 * Turns the block settings into pictures (a flat fill, a gradient or a texture) and steps the
 * shade width while a button is held. The geometry is worked out first as plain data by
 * gradientStrokes and textureMarks, then painted by drawBlock and drawTexture on a converted copy,
 * so the caller's block keeps its pixels. ShadeWidthRepeat writes straight into the BlockStyle it
 * was given, which must outlive it, and tells the view after each step.
 */
#include "graphics_editor/colour_blocks.h"

#include <QPainter>
#include <QPainterPath>
#include <QTransform>

#include <algorithm>
#include <cmath>

#include "graphics_editor/colour_operations.h"
#include "platform/clock.h"

namespace ovanta::graphics_editor {

namespace {

// Halves to the even whole number.
int r(double v) {
    return int(std::nearbyint(v));
}

// Red sits in the low byte, the reverse of QRgb: pure red is 0x0000FF here, so these values need
// rgbFromWindowsColour before Qt can paint with them.
qint32 windowsRgb(int red, int green, int blue) {
    return qint32(red | (green << 8) | (blue << 16));
}

int component(qint32 colour, int shift) {
    return (colour >> shift) & 0xFF;
}

// Every coordinate from 0 in `step` while at most `last`.
std::vector<int> steps(int last, int step, int from = 0) {
    // `step` must be positive or the loop would not end. A `last` of -1, from a block with no
    // width or height, gives no coordinates.
    std::vector<int> out;
    for (int v = from; v <= last; v += step) out.push_back(v);
    return out;
}

constexpr int kFirstRepeatMs = 200;
constexpr int kRepeatMs = 50;

}  // namespace

RainbowSteps rainbowSteps(int shades) {
    RainbowSteps out;
    // At least 1, so that the division below has no zero divisor: one shade would otherwise round
    // 0.33 down to 0. For 11 shades, 3.67 rounds to 4 and the step is 63.75.
    out.a = std::max(1, r(shades / 3.0));
    out.x = 255.0f / float(out.a);
    return out;
}

qint32 shadeColour(const BlockStyle& style, int i) {
    const int n = std::max(1, style.Shades);
    if (style.Rainbow != 1) {
        const auto mix = [&](int shift) {
            const int from = component(style.FromColor, shift);
            const int to = component(style.ToColor, shift);
            // Shade 0 is exactly From and shade N exactly To. From black to white in 99 shades,
            // shade 49 is 126.2, rounded to 126.
            return std::clamp(r(from + double(to - from) / n * i), 0, 255);
        };
        return windowsRgb(mix(0), mix(8), mix(16));
    }
    // Three phases: red towards yellow, on to cyan, then towards blue. With 11 shades they cover 0
    // to 3, 4 to 7 and 8 to 10; the last has one step fewer, so green ends at 64 and not at 0.
    const RainbowSteps s = rainbowSteps(n);
    const auto level = [](float v) { return std::clamp(int(std::nearbyint(v)), 0, 255); };
    if (i >= 0 && i <= s.a - 1) return windowsRgb(255, level(s.x * float(i)), 0);
    if (i >= s.a && i <= 2 * s.a - 1) {
        const float t = s.x * float(i - s.a + 1);
        return windowsRgb(level(255.0f - t), 255, level(t));
    }
    if (i >= 2 * s.a && i <= n - 1) return windowsRgb(0, level(255.0f - s.x * float(i - 2 * s.a + 1)), 255);
    return 0;
}

std::vector<GradientStroke> gradientStrokes(const BlockStyle& style, QSize size) {
    std::vector<GradientStroke> strokes;
    const int n = std::max(1, style.Shades);
    const double w = size.width();
    const double h = size.height();
    if (style.Direction == 2) {
        const QPoint centre(r(w / 2), r(h / 2));
        // Half the diagonal, so the first circle passes through the corners: 250 for a block of
        // 300 by 400. The radii then shrink to about one step and are held at 1 or more, because a
        // radius of 0 marks a line.
        const int big = r(std::sqrt(w * w + h * h) / 2);
        for (int i = 0; i < n; ++i)
            strokes.push_back({{}, centre, std::max(1, r(big - double(big) / n * i)), shadeColour(style, i)});
        return strokes;
    }
    // The surface spans 0 .. N - 1 on both axes.
    const double units = std::max(1, n - 1);
    const QTransform toPixels = QTransform::fromScale(w / units, h / units);
    // Line N - 1 falls on the far edge and line N one unit beyond it, where a wide pen still
    // reaches back into the picture. A Direction other than 0 or 2 gives horizontal lines.
    for (int i = 0; i <= n; ++i) {
        const QLineF line = style.Direction == 0 ? QLineF(i, 0, i, units) : QLineF(0, i, units, i);
        strokes.push_back({toPixels.map(line), {}, 0, shadeColour(style, i)});
    }
    return strokes;
}

QImage drawBlock(const QImage& block, const BlockStyle& style) {
    QImage out = block.convertToFormat(QImage::Format_RGB32);
    if (style.Action == 1) {
        out.fill(rgbFromWindowsColour(style.SolidColor));
        return out;
    }
    QPainter painter(&out);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    for (const GradientStroke& stroke : gradientStrokes(style, out.size())) {
        QPen pen{QColor(rgbFromWindowsColour(stroke.colour))};
        pen.setWidth(std::clamp(style.ShadeWidth, kShadeWidthMin, kShadeWidthMax));
        painter.setPen(pen);
        if (stroke.radius > 0)
            painter.drawEllipse(stroke.centre, stroke.radius, stroke.radius);
        else
            painter.drawLine(stroke.line);
    }
    return out;
}

// The number picks a family of marks and, in the first three families, their spacing too. A number
// outside 0 to 19 gives no marks, which leaves the block's picture as it was.
TextureMarks textureMarks(int texture, QSize size) {
    TextureMarks marks;
    const int lastX = size.width() - 1;
    const int lastY = size.height() - 1;
    const auto bezierGrid = [&](int rowStep, int cellStep, auto make) {
        for (int y : steps(lastY, rowStep))
            for (int x : steps(lastX, cellStep)) marks.beziers.push_back(make(double(x), double(y)));
    };
    if (texture >= 0 && texture <= 4) {
        for (int y : steps(lastY, texture + 3))
            for (int x : steps(lastX, texture + 3)) marks.dots.push_back({x, y});
    } else if (texture >= 5 && texture <= 9) {
        // Short diagonals of four dots, one every 5 to 9 pixels. Those starting near the right or
        // lower edge run past it, and the painter clips them.
        for (int y : steps(lastY, texture))
            for (int x : steps(lastX, texture))
                for (int k = 0; k < 4; ++k) marks.dots.push_back({x + k, y + k});
    } else if (texture >= 10 && texture <= 14) {
        // Radius 3 to 7 on a spacing of 6 to 10: the circles of texture 10 just touch, and those
        // of the higher numbers overlap more and more.
        marks.circleRadius = texture - 7;
        for (int y : steps(lastY, texture - 4))
            for (int x : steps(lastX, texture - 4)) marks.circleCentres.push_back({x, y});
    } else if (texture == 15) {
        bezierGrid(15, 15, [](double x, double y) {
            return std::array<QPointF, 4>{{{x, y + 15}, {x, y + 15}, {x, y}, {x + 15, y}}};
        });
    } else if (texture == 16) {
        bezierGrid(20, 20, [](double x, double y) {
            return std::array<QPointF, 4>{{{x, y + 20}, {x - 10, y + 10}, {x, y - 10}, {x + 20, y}}};
        });
    } else if (texture == 17) {
        bezierGrid(13, 15, [](double x, double y) {
            return std::array<QPointF, 4>{{{x, y + 15}, {x, y + 10}, {x - 30, y + 15}, {x + 15, y + 2}}};
        });
    } else if (texture == 18) {
        bezierGrid(20, 20, [](double x, double y) {
            return std::array<QPointF, 4>{{{x, y}, {x - 10, y + 20}, {x + 16, y + 4}, {x + 20, y}}};
        });
    } else if (texture == 19) {
        int row = 0;
        for (int y : steps(lastY, 5)) {
            // Even rows start half a brick to the left, at -5, so the upright joints alternate
            // from row to row. Each mark is a brick's lower edge and right side, as tall as the
            // row spacing of 5.
            for (int x : steps(lastX, 10, row % 2 == 0 ? -5 : 0))
                marks.bricks.push_back({QPoint(x, y), QPoint(x + 10, y), QPoint(x + 10, y - 5)});
            ++row;
        }
    }
    return marks;
}

QImage drawTexture(const QImage& block, int texture, qint32 colour, int penWidth) {
    QImage out = block.convertToFormat(QImage::Format_RGB32);
    const int width = penWidth == 2 ? 2 : 1;
    const TextureMarks marks = textureMarks(texture, out.size());
    const QColor ink(rgbFromWindowsColour(colour));
    QPainter painter(&out);
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (const QPoint& dot : marks.dots) painter.fillRect(QRect(dot, QSize(width, width)), ink);
    QPen pen{ink};
    pen.setWidth(width);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    for (const QPoint& centre : marks.circleCentres)
        painter.drawEllipse(centre, marks.circleRadius, marks.circleRadius);
    for (const auto& curve : marks.beziers) {
        QPainterPath path(curve[0]);
        path.cubicTo(curve[1], curve[2], curve[3]);
        painter.drawPath(path);
    }
    for (const auto& brick : marks.bricks) painter.drawPolyline(brick.data(), 3);
    return out;
}

// A direction of 0 counts as down, like a negative one.
int shadeWidthStep(int width, int direction) {
    return std::clamp(width + (direction > 0 ? 1 : -1), kShadeWidthMin, kShadeWidthMax);
}

ShadeWidthRepeat::ShadeWidthRepeat(BlockStyle& style, platform::Clock& clock, ShadeWidthView& view)
    : style_(style),
      view_(view),
      TimerShades(clock.makeTimer(platform::TimerMode::Repeating, [this] { tick(); })) {}

// Defined here because the header only forward declares platform::Timer, and unique_ptr needs the
// complete type to delete it.
ShadeWidthRepeat::~ShadeWidthRepeat() = default;

void ShadeWidthRepeat::press(int direction) {
    direction_ = direction;
    style_.ShadeWidth = shadeWidthStep(style_.ShadeWidth, direction_);
    view_.shadeWidthChanged();
    TimerShades->start(kFirstRepeatMs);
}

void ShadeWidthRepeat::tick() {
    // Starting again with the short interval ends the longer first delay. At either limit the
    // width stays put, but the view is still told and the timer runs on until release.
    TimerShades->start(kRepeatMs);
    style_.ShadeWidth = shadeWidthStep(style_.ShadeWidth, direction_);
    view_.shadeWidthChanged();
}

void ShadeWidthRepeat::release() {
    TimerShades->stop();
}

bool ShadeWidthRepeat::repeating() const {
    return TimerShades->isActive();
}

}  // namespace ovanta::graphics_editor
