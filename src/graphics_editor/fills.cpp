/*
 * Fills part of a picture with a colour, solid or through an 8 by 8 hatch. Both fills take the
 * same path: refuse a null picture or a start outside it, bring the picture to plain 32-bit
 * pixels, mark the region on a byte map, then paint the marked pixels the hatch covers. They
 * differ only in the test that decides which pixels belong. Marking is finished before painting
 * begins, so fresh paint cannot alter the region. Painting and hatchCovers share one set of tiles,
 * so they agree on which pixels a hatch covers.
 */
#include "graphics_editor/fills.h"

#include <QPainter>

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace ovanta::graphics_editor {

namespace {

using Tile = std::array<std::uint8_t, 64>;

// Qt draws the brush in black on white and the dark pixels are read back, so the hatch follows
// Qt's own pattern.
Tile tileOf(Qt::BrushStyle style) {
    QImage tile(8, 8, QImage::Format_RGB32);
    tile.fill(Qt::white);
    {
        QPainter painter(&tile);
        painter.fillRect(tile.rect(), QBrush(Qt::black, style));
    }
    Tile covered{};
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) covered[std::size_t(y * 8 + x)] = qRed(tile.pixel(x, y)) < 128 ? 1 : 0;
    return covered;
}

// A line rising to the right: every covered pixel has its neighbour up and right covered too.
bool rises(const Tile& tile) {
    // The neighbour wraps round the tile's edges because the hatch repeats: from (7, 0) the pixel
    // up and right is (0, 7).
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            if (tile[std::size_t(y * 8 + x)] && !tile[std::size_t(((y + 7) % 8) * 8 + (x + 1) % 8)])
                return false;
    return true;
}

const std::array<Tile, 8>& tiles() {
    // Built on the first call and kept. Entry 1, the transparent pattern, stays all zero.
    static const std::array<Tile, 8> all = [] {
        std::array<Tile, 8> made{};
        made[0].fill(1);
        made[2] = tileOf(Qt::HorPattern);
        made[3] = tileOf(Qt::VerPattern);
        // The two diagonals by what they look like rather than by their names.
        const Tile backward = tileOf(Qt::BDiagPattern);
        const Tile forward = tileOf(Qt::FDiagPattern);
        made[4] = rises(backward) ? backward : forward;
        made[5] = rises(backward) ? forward : backward;
        made[6] = tileOf(Qt::CrossPattern);
        made[7] = tileOf(Qt::DiagCrossPattern);
        return made;
    }();
    return all;
}

// Leaves each pixel stored as a plain QRgb, which regionFrom and paint rely on when they cast scan
// lines. Premultiplied pixels are converted because their stored channels are scaled by alpha and
// would not compare as colours.
void makeFullColour(QImage& image) {
    switch (image.format()) {
        case QImage::Format_RGB32:
        case QImage::Format_ARGB32:
            return;
        case QImage::Format_ARGB32_Premultiplied:
            image.convertTo(QImage::Format_ARGB32);
            return;
        default:
            image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    }
}

// Marks the 4-connected region of pixels that `belongs` accepts, from `start`, one span per step.
template <typename Belongs>
std::vector<std::uint8_t> regionFrom(const QImage& image, QPoint start, Belongs belongs) {
    const int w = image.width();
    const int h = image.height();
    // One byte per pixel at y * w + x, without the padding that an image's scan lines may have.
    std::vector<std::uint8_t> marked(std::size_t(w) * std::size_t(h), 0);
    const auto inside = [&](int x, int y) {
        return !marked[std::size_t(y) * std::size_t(w) + std::size_t(x)] &&
               belongs(reinterpret_cast<const QRgb*>(image.constScanLine(y))[x]);
    };
    std::vector<std::pair<int, int>> seeds{{start.x(), start.y()}};
    while (!seeds.empty()) {
        const auto [x, y] = seeds.back();
        seeds.pop_back();
        // A span marked after this seed was pushed may already cover it. A start that does not
        // belong also ends here and leaves the map empty.
        if (!inside(x, y)) continue;
        int left = x;
        while (left > 0 && inside(left - 1, y)) --left;
        int right = x;
        while (right < w - 1 && inside(right + 1, y)) ++right;
        std::uint8_t* row = marked.data() + std::size_t(y) * std::size_t(w);
        for (int i = left; i <= right; ++i) row[i] = 1;
        for (const int next : {y - 1, y + 1}) {
            if (next < 0 || next >= h) continue;
            // One seed for each run is enough, since a popped seed widens to its whole run: if
            // columns 2, 3 and 6 belong, only 2 and 6 are pushed.
            bool inRun = false;
            for (int i = left; i <= right; ++i) {
                const bool in = inside(i, next);
                if (in && !inRun) seeds.emplace_back(i, next);
                inRun = in;
            }
        }
    }
    return marked;
}

bool paint(QImage& image, const std::vector<std::uint8_t>& marked, const FillBrush& brush) {
    if (brush.pattern < 0 || brush.pattern > 7 || brush.pattern == int(FillPattern::Transparent))
        return false;
    const Tile& tile = tiles()[std::size_t(brush.pattern)];
    // qRgb sets alpha to 255, so painted pixels are opaque whatever alpha the brush carries.
    const QRgb colour = qRgb(qRed(brush.colour), qGreen(brush.colour), qBlue(brush.colour));
    const int w = image.width();
    bool changed = false;
    for (int y = 0; y < image.height(); ++y) {
        const std::uint8_t* in = marked.data() + std::size_t(y) * std::size_t(w);
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < w; ++x) {
            // A pixel that already has the exact value, alpha included, is no change, so filling
            // twice with the same brush answers false the second time.
            if (!in[x] || !tile[std::size_t((y % 8) * 8 + x % 8)] || row[x] == colour) continue;
            row[x] = colour;
            changed = true;
        }
    }
    return changed;
}

bool sameColour(QRgb a, QRgb b) {
    return (a & 0xFFFFFF) == (b & 0xFFFFFF);
}

bool startsInside(const QImage& image, QPoint start) {
    return !image.isNull() && image.rect().contains(start);
}

}  // namespace

// x and y must not be negative: % keeps the sign in C++, and the index would fall outside the
// tile.
bool hatchCovers(int pattern, int x, int y) {
    if (pattern < 0 || pattern > 7 || pattern == int(FillPattern::Transparent)) return false;
    return tiles()[std::size_t(pattern)][std::size_t((y % 8) * 8 + x % 8)] != 0;
}

bool surfaceFill(QImage& image, QPoint start, const FillBrush& brush) {
    if (!startsInside(image, start)) return false;
    // The new format stays even when nothing is painted afterwards, so a false answer can come
    // with a converted picture.
    makeFullColour(image);
    const QRgb target = image.pixel(start);
    return paint(image, regionFrom(image, start, [&](QRgb p) { return sameColour(p, target); }), brush);
}

bool borderFill(QImage& image, QPoint start, QRgb border, const FillBrush& brush) {
    if (!startsInside(image, start)) return false;
    makeFullColour(image);
    return paint(image, regionFrom(image, start, [&](QRgb p) { return !sameColour(p, border); }), brush);
}

}  // namespace ovanta::graphics_editor
