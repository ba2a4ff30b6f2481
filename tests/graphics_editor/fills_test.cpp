/*
 * Checks surfaceFill and borderFill on small pictures written as rows of letters: picture() builds
 * an image, the fill paints it in place and rowsOf() turns it back into letters, so a mismatch
 * prints as a drawing. Both directions go through colourOf, which makes the letters the shared
 * vocabulary of the tables. The hatches are judged by how a covered pixel's neighbours look
 * instead of by stored bitmaps. The last test runs a fill through a maze of 81 million pixels and
 * reads the process's peak memory before and after it.
 */
#include "graphics_editor/fills.h"

#include <QFile>
#include <QImage>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>

namespace {

using namespace ovanta::graphics_editor;

// Pictures written as rows of letters: '.' white, 'R' red, 'r' a red one step darker (an
// anti-aliased edge), 'B' blue, 'G' green, 'K' black.
QRgb colourOf(char c) {
    switch (c) {
        case 'R':
            return qRgb(255, 0, 0);
        case 'r':
            return qRgb(254, 0, 0);
        case 'B':
            return qRgb(0, 0, 255);
        case 'G':
            return qRgb(0, 255, 0);
        case 'K':
            return qRgb(0, 0, 0);
        default:
            return qRgb(255, 255, 255);
    }
}

QImage picture(const QStringList& rows) {
    // The width is that of the first row alone, so the rows must be equally long: at(x) would run
    // past the end of a shorter one. At least one row is needed, because first() has no answer for
    // an empty list.
    QImage image(int(rows.first().size()), int(rows.size()), QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, colourOf(rows[y].at(x).toLatin1()));
    return image;
}

QStringList rowsOf(const QImage& image) {
    QStringList rows;
    for (int y = 0; y < image.height(); ++y) {
        QString row;
        for (int x = 0; x < image.width(); ++x) {
            // A pixel that matches none of the letters stays '?', so a stray colour left by a fill
            // shows up as a difference from the expected rows instead of being taken for white.
            char letter = '?';
            for (const char c : {'.', 'R', 'r', 'B', 'G', 'K'})
                if ((image.pixel(x, y) & 0xFFFFFF) == (colourOf(c) & 0xFFFFFF)) letter = c;
            row += QLatin1Char(letter);
        }
        rows << row;
    }
    return rows;
}

TEST(SurfaceFill, PaintsExactlyTheConnectedRegionOfTheStartColour) {
    const struct {
        const char* name;
        QStringList before;
        QPoint start;
        // A colour and a pattern number. Pattern 0 paints solid; 2 to 7 are the hatches tested
        // further down.
        FillBrush brush;
        QStringList after;
        // What surfaceFill must return. It is false in just those cases whose picture stays the
        // same.
        bool changed;
    } cases[] = {
        {"an anti-aliased edge of another shade stays, the far side of a wall too",
         {"RRBRR", "RrBRR", "RRBRR"},
         {0, 0},
         {colourOf('G'), 0},
         {"GGBRR", "GrBRR", "GGBRR"},
         true},
        {"only the four neighbours connect", {"R.", ".R"}, {0, 0}, {colourOf('G'), 0}, {"G.", ".R"}, true},
        {"a region around a hole and up a winding corridor",
         {"RRRRR", "BBBBR", "RRRBR", "RBBBR", "RRRRR"},
         {0, 0},
         {colourOf('G'), 0},
         {"GGGGG", "BBBBG", "GGGBG", "GBBBG", "GGGGG"},
         true},
        {"already the colour: nothing changes",
         {"RR", "RB"},
         {1, 0},
         {colourOf('R'), 0},
         {"RR", "RB"},
         false},
        {"pattern 1 fills nothing", {"RR", "RB"}, {0, 0}, {colourOf('G'), 1}, {"RR", "RB"}, false},
        {"a pattern number outside the table fills nothing",
         {"RR"},
         {0, 0},
         {colourOf('G'), 9},
         {"RR"},
         false},
        {"a start outside the picture fills nothing", {"RR"}, {2, 0}, {colourOf('G'), 0}, {"RR"}, false},
    };
    for (const auto& c : cases) {
        QImage image = picture(c.before);
        // The answer and the picture are checked apart, so a fill that paints but reports false
        // fails, as does one that reports true and leaves the picture alone.
        EXPECT_EQ(surfaceFill(image, c.start, c.brush), c.changed) << c.name;
        EXPECT_EQ(rowsOf(image), c.after) << c.name;
    }
}

TEST(BorderFill, PaintsUpToTheBorderColour) {
    const struct {
        const char* name;
        QStringList before;
        QPoint start;
        char border;
        QStringList after;
    } cases[] = {
        {"every colour inside the border is covered",
         {"..B..", ".RB..", "rRB.."},
         {0, 0},
         'B',
         {"GGB..", "GGB..", "GGB.."}},
        {"a gap in the border lets the fill through",
         {"..B..", "..B..", "....."},
         {0, 0},
         'B',
         {"GGBGG", "GGBGG", "GGGGG"}},
        {"a start on the border fills nothing", {".B."}, {1, 0}, 'B', {".B."}},
    };
    for (const auto& c : cases) {
        QImage image = picture(c.before);
        borderFill(image, c.start, colourOf(c.border), {colourOf('G'), 0});
        EXPECT_EQ(rowsOf(image), c.after) << c.name;
    }
}

TEST(SurfaceFill, EachHatchLooksAsItsNameSays) {
    // A 16 x 16 white picture hatched black; `covered` answers for the black pixels.
    const auto hatched = [](int pattern) {
        QImage image = picture(QStringList(16, QString(16, QLatin1Char('.'))));
        surfaceFill(image, {0, 0}, {colourOf('K'), pattern});
        return image;
    };
    // Adding 16 before the remainder wraps a step over either edge: x = 16 reads column 0 and y =
    // -1 reads row 15. The rules can therefore be asked of pixels on the rim, which takes for
    // granted that a hatch repeats within 16 pixels.
    const auto at = [](const QImage& image, int x, int y) {
        return (image.pixel((x + 16) % 16, (y + 16) % 16) & 0xFFFFFF) == 0;
    };
    using Rule = std::function<bool(const QImage&, int, int)>;
    // The line must go on to the right and be one pixel thick: a covered (3, 4) needs (4, 4) black
    // and (3, 5) white.
    const Rule horizontal = [&](const QImage& i, int x, int y) {
        return at(i, x + 1, y) && !at(i, x, y + 1);
    };
    const Rule vertical = [&](const QImage& i, int x, int y) { return at(i, x, y + 1) && !at(i, x + 1, y); };
    // Screen rows grow downwards: a line rising to the right goes on at (x + 1, y - 1).
    const Rule upward = [&](const QImage& i, int x, int y) {
        // For a covered (3, 4) the next pixel of the line is (4, 3), and (4, 5) has to be open; a
        // line falling to the right would fail both halves.
        return at(i, x + 1, y - 1) && !at(i, x + 1, y + 1);
    };
    const Rule downward = [&](const QImage& i, int x, int y) {
        return at(i, x + 1, y + 1) && !at(i, x + 1, y - 1);
    };
    const struct {
        int pattern;
        Rule coveredPixel;
    } cases[] = {{2, horizontal}, {3, vertical}, {4, upward}, {5, downward}};
    for (const auto& c : cases) {
        const QImage image = hatched(c.pattern);
        int covered = 0;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                if (!at(image, x, y)) continue;
                ++covered;
                EXPECT_TRUE(c.coveredPixel(image, x, y))
                    << "pattern " << c.pattern << " at " << x << "," << y;
            }
        // The loop skips uncovered pixels, so a picture left wholly white would pass it without
        // one check. This line and the next ask for some black, but for less than 128 of the 256
        // pixels.
        EXPECT_GT(covered, 0) << c.pattern;
        EXPECT_LT(covered, 16 * 16 / 2) << "the gaps keep their white: " << c.pattern;
    }
    // The crosses are their two lines together.
    const struct { int pattern, first, second; } crosses[] = {{6, 2, 3}, {7, 4, 5}};
    // The comparison works both ways: a cross may neither miss a pixel of its two lines nor cover
    // one that belongs to neither.
    for (const auto& c : crosses) {
        const QImage cross = hatched(c.pattern), a = hatched(c.first), b = hatched(c.second);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                EXPECT_EQ(at(cross, x, y), at(a, x, y) || at(b, x, y))
                    << c.pattern << " at " << x << "," << y;
    }
    const QImage solid = hatched(0);
    EXPECT_EQ(rowsOf(solid), QStringList(16, QString(16, QLatin1Char('K'))));
}

TEST(SurfaceFill, KeepsAPictureOfFewColoursInFullColour) {
    QImage indexed = picture({"RR", "RB"}).convertToFormat(QImage::Format_Indexed8);
    // A colour the palette of the red and blue picture does not hold. Only a change to a format
    // without a palette can store it exactly, which the next checks ask for, with the blue corner
    // unharmed.
    const QRgb odd = qRgb(17, 99, 201);
    ASSERT_TRUE(surfaceFill(indexed, {0, 0}, {odd, 0}));
    EXPECT_NE(indexed.format(), QImage::Format_Indexed8);
    EXPECT_EQ(indexed.pixel(0, 1) & 0xFFFFFF, odd & 0xFFFFFF);
    EXPECT_EQ(indexed.pixel(1, 1) & 0xFFFFFF, colourOf('B') & 0xFFFFFF);
}

}  // namespace

namespace {

// The process's peak resident size in bytes.
qint64 peakResidentBytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    // A line such as "VmHWM:   5000 kB" loses its six-letter label, is trimmed and split at the
    // space, and 5000 * 1024 gives 5120000 bytes.
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').first().toLongLong() * 1024;
    return -1;
}

TEST(SurfaceFill, ASpiralMazeOfEightyMillionPixelsFillsWithLittleBookkeeping) {
    // Square walls one pixel apart, each with one gap on alternate sides: the one region winds
    // through every ring from the centre out.
    constexpr int n = 9000;
    QImage maze(n, n, QImage::Format_RGB32);
    maze.fill(Qt::white);
    const QRgb wall = qRgb(0, 0, 0);
    // The walls stand at 1, 3, 5 and so on from each edge, which leaves corridors one pixel wide.
    // Even rings open at the top and odd ones at the bottom, both at x = 4500, so the fill must go
    // half way round each ring to find the next gap.
    for (int k = 1, ring = 0; k < n / 2 - 1; k += 2, ++ring) {
        const int last = n - 1 - k;
        auto* top = reinterpret_cast<QRgb*>(maze.scanLine(k));
        auto* bottom = reinterpret_cast<QRgb*>(maze.scanLine(last));
        for (int x = k; x <= last; ++x) top[x] = bottom[x] = wall;
        for (int y = k; y <= last; ++y) {
            auto* row = reinterpret_cast<QRgb*>(maze.scanLine(y));
            row[k] = row[last] = wall;
        }
        (ring % 2 ? bottom : top)[n / 2] = qRgb(255, 255, 255);
    }
    // Read once the maze is painted, so its own 324 MB already count. The peak can only rise, so
    // the difference is what the fill added to it.
    const qint64 before = peakResidentBytes();
    ASSERT_TRUE(surfaceFill(maze, {n / 2, n / 2}, {qRgb(255, 0, 0), 0}));
    const qint64 after = peakResidentBytes();
    EXPECT_EQ(maze.pixel(0, 0) & 0xFFFFFF, 0xFF0000u) << "the fill wound its way out";
    EXPECT_EQ(maze.pixel(2, n / 3) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(maze.pixel(1, 1) & 0xFFFFFF, 0u) << "walls stay";
    if (before > 0 && after > 0) {
        // Two bytes for each pixel, 162 MB: half of what a second copy of the picture would take.
        // The check is left out where the peak could not be read.
        EXPECT_LE(after - before, 2LL * n * n);
    }
}

}  // namespace
