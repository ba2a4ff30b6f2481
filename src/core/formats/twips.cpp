#include "core/formats/twips.h"

#include <cmath>

namespace ovanta::core {

int twipsToPixel(double twips, double twipsPerPixel) {
    return int(std::lround(twips / twipsPerPixel));
}

double pixelToTwips(double pixels, double twipsPerPixel) {
    return pixels * twipsPerPixel;
}

double twipsToPixelF(double twips, double twipsPerPixel) {
    return twips / twipsPerPixel;
}

QPoint twipsToPixels(const TwipsPoint& point, double twipsPerPixel) {
    return twipsToPixels(point, twipsPerPixel, twipsPerPixel);
}

TwipsPoint pixelsToTwips(const QPoint& point, double twipsPerPixel) {
    return pixelsToTwips(point, twipsPerPixel, twipsPerPixel);
}

QRect twipsToPixels(const TwipsBox& box, double twipsPerPixel) {
    return twipsToPixels(box, twipsPerPixel, twipsPerPixel);
}

TwipsBox pixelsToTwips(const QRect& rect, double twipsPerPixel) {
    return pixelsToTwips(rect, twipsPerPixel, twipsPerPixel);
}

TwipsPoint pixelsToTwips(const QPointF& point, double twipsPerPixel) {
    return {pixelToTwips(point.x(), twipsPerPixel), pixelToTwips(point.y(), twipsPerPixel)};
}

QPoint twipsToPixels(const TwipsPoint& point, double twipsPerPixelX, double twipsPerPixelY) {
    return {twipsToPixel(point.X, twipsPerPixelX), twipsToPixel(point.Y, twipsPerPixelY)};
}

TwipsPoint pixelsToTwips(const QPoint& point, double twipsPerPixelX, double twipsPerPixelY) {
    return {pixelToTwips(point.x(), twipsPerPixelX), pixelToTwips(point.y(), twipsPerPixelY)};
}

QRect twipsToPixels(const TwipsBox& box, double twipsPerPixelX, double twipsPerPixelY) {
    return QRect(twipsToPixel(box.Left, twipsPerPixelX), twipsToPixel(box.Top, twipsPerPixelY),
                 twipsToPixel(box.Width, twipsPerPixelX), twipsToPixel(box.Height, twipsPerPixelY));
}

TwipsBox pixelsToTwips(const QRect& rect, double twipsPerPixelX, double twipsPerPixelY) {
    return {pixelToTwips(rect.x(), twipsPerPixelX), pixelToTwips(rect.y(), twipsPerPixelY),
            pixelToTwips(rect.width(), twipsPerPixelX), pixelToTwips(rect.height(), twipsPerPixelY)};
}

QSize twipsToPixels(const TwipsSize& size, double twipsPerPixelX, double twipsPerPixelY) {
    return {twipsToPixel(size.Width, twipsPerPixelX), twipsToPixel(size.Height, twipsPerPixelY)};
}

TwipsSize pixelsToTwips(const QSize& size, double twipsPerPixelX, double twipsPerPixelY) {
    return {pixelToTwips(size.width(), twipsPerPixelX), pixelToTwips(size.height(), twipsPerPixelY)};
}

}  // namespace ovanta::core
