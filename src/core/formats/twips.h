#pragma once

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>

#include "core/formats/display_scale.h"

namespace ovanta::core {

// Places come in two units. Twips are what the records hold and what the placement rules
// compute in, and travel in the two types below; pixels are what Qt and the X server take, and
// travel in Qt's QPoint and QRect. A place crosses from one to the other only through the
// conversions below, so that it cannot be converted twice, or not at all.

// A point on the screen (or within a window) in twips.
struct TwipsPoint {
    double X = 0;
    double Y = 0;

    TwipsPoint operator+(const TwipsPoint& other) const { return {X + other.X, Y + other.Y}; }
    TwipsPoint operator-(const TwipsPoint& other) const { return {X - other.X, Y - other.Y}; }
    bool operator==(const TwipsPoint&) const = default;
};

// A rectangle in twips, as windows and controls hold their places.
struct TwipsBox {
    double Left = 0;
    double Top = 0;
    double Width = 0;
    double Height = 0;

    double right() const { return Left + Width; }
    double bottom() const { return Top + Height; }
    TwipsPoint topLeft() const { return {Left, Top}; }
    // The same size with its top-left corner at `at`.
    TwipsBox movedTo(const TwipsPoint& at) const { return {at.X, at.Y, Width, Height}; }
    bool operator==(const TwipsBox&) const = default;
};

// A size in twips, as a window reports it before it is placed.
struct TwipsSize {
    double Width = 0;
    double Height = 0;

    bool operator==(const TwipsSize&) const = default;
};

// A whole number of pixels from twips, rounded to the nearest pixel.
int twipsToPixel(double twips, double twipsPerPixel = kTwipsPerPixel);
// Pixels may be fractional (text widths, pointer places); twips are exact either way.
double pixelToTwips(double pixels, double twipsPerPixel = kTwipsPerPixel);
// Fractional pixels from twips, where a whole pixel is too coarse.
double twipsToPixelF(double twips, double twipsPerPixel = kTwipsPerPixel);

QPoint twipsToPixels(const TwipsPoint& point, double twipsPerPixel = kTwipsPerPixel);
TwipsPoint pixelsToTwips(const QPoint& point, double twipsPerPixel = kTwipsPerPixel);
// Each value rounded to the nearest pixel on its own, so a box keeps its twips size.
QRect twipsToPixels(const TwipsBox& box, double twipsPerPixel = kTwipsPerPixel);
TwipsBox pixelsToTwips(const QRect& rect, double twipsPerPixel = kTwipsPerPixel);
// A pointer place that Qt gives in fractional pixels; nothing is rounded.
TwipsPoint pixelsToTwips(const QPointF& point, double twipsPerPixel = kTwipsPerPixel);

// A monitor may have other factors across than down: each axis converts with its own.
QPoint twipsToPixels(const TwipsPoint& point, double twipsPerPixelX, double twipsPerPixelY);
TwipsPoint pixelsToTwips(const QPoint& point, double twipsPerPixelX, double twipsPerPixelY);
QRect twipsToPixels(const TwipsBox& box, double twipsPerPixelX, double twipsPerPixelY);
TwipsBox pixelsToTwips(const QRect& rect, double twipsPerPixelX, double twipsPerPixelY);
QSize twipsToPixels(const TwipsSize& size, double twipsPerPixelX, double twipsPerPixelY);
TwipsSize pixelsToTwips(const QSize& size, double twipsPerPixelX, double twipsPerPixelY);

}  // namespace ovanta::core
