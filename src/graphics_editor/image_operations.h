#pragma once

#include <QImage>
#include <QtGlobal>

// The pixel work of the graphics editor and the picture browsers, on pictures in memory.
// The averaging reduction is core::reducePicture and core::ShrinkResizerPics.
namespace ovanta::graphics_editor {

// The largest whole number not above x, plus 1 when the rest is 0.5 or more:
// 2.5 gives 3, -2.5 gives -2, 2.49 gives 2.
qint32 RoundHalfUp(double x);

// The source turned by `degrees` (anticlockwise positive) about its centre, whole, drawn in the
// middle of a white picture of `targetSize`, which the caller chooses (see rotatedSize).
QImage rotate(const QImage& source, double degrees, QSize targetSize);
// The size that holds the whole source turned by `degrees`.
QSize rotatedSize(QSize source, double degrees);

// A quarter turn: the result has the source's width and height swapped.
QImage rotate90(const QImage& source, bool anticlockwise);
// Mirrored left to right (or top to bottom).
QImage mirror(const QImage& source, bool vertical = false);

// A 1-bit picture as an 8-bit one with the same two colours.
QImage convert1bitto8bit(const QImage& source);
// A picture of at most `colours` colours (2..256) in an 8-bit palette, by median cut.
QImage convertrgbtopal(const QImage& source, int colours = 256);
// The palette index at (x, y); -1 where the picture has no palette or the point lies outside.
int getpixelcolor(const QImage& picture, int x, int y);

// Resampled to `target` (any aspect), smoothly.
QImage resizeex(const QImage& source, QSize target);

// Tone filters. Each works per colour channel, keeps alpha, and gives the picture back
// unchanged at 0.
// Lighter (positive, up to 100) or darker (down to -100): amount x 2.55 added, clamped.
QImage changebright(const QImage& source, int amount);
// Stretches the channel range [low, 255 - low] onto [0, 255]; low from 0 to 127.
QImage expandcontrast(const QImage& source, int low);
// Light areas grow: each channel moves towards the largest of its 3 x 3 neighbours by
// amount / 200 (amount 0..200).
QImage erode(const QImage& source, int amount);
// Dark areas grow: the same towards the smallest.
QImage dilate(const QImage& source, int amount);
// Softened: each channel takes its 3 x 3 mean where that differs from it by at most
// `threshold` (0..255).
QImage blurthresh(const QImage& source, int threshold);

}  // namespace ovanta::graphics_editor
