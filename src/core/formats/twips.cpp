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
    return {twipsToPixel(point.X, twipsPerPixel), twipsToPixel(point.Y, twipsPerPixel)};
}

TwipsPoint pixelsToTwips(const QPoint& point, double twipsPerPixel) {
    return {pixelToTwips(point.x(), twipsPerPixel), pixelToTwips(point.y(), twipsPerPixel)};
}

QRect twipsToPixels(const TwipsBox& box, double twipsPerPixel) {
    return QRect(twipsToPixel(box.Left, twipsPerPixel), twipsToPixel(box.Top, twipsPerPixel),
                 twipsToPixel(box.Width, twipsPerPixel), twipsToPixel(box.Height, twipsPerPixel));
}

TwipsBox pixelsToTwips(const QRect& rect, double twipsPerPixel) {
    return {pixelToTwips(rect.x(), twipsPerPixel), pixelToTwips(rect.y(), twipsPerPixel),
            pixelToTwips(rect.width(), twipsPerPixel), pixelToTwips(rect.height(), twipsPerPixel)};
}

TwipsPoint pixelsToTwips(const QPointF& point, double twipsPerPixel) {
    return {pixelToTwips(point.x(), twipsPerPixel), pixelToTwips(point.y(), twipsPerPixel)};
}

}  // namespace ovanta::core
