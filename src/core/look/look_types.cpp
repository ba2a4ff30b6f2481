#include "core/look/look_types.h"

#include <cmath>

namespace ovanta::core {

QColor colorFromRef(ColorRef color) {
    const auto value = quint32(color);
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

ColorRef refFromColor(const QColor& color) {
    return ColorRef(quint32(color.red()) | quint32(color.green()) << 8 | quint32(color.blue()) << 16);
}

int twipsToPixel(double twips, double twipsPerPixel) {
    return int(std::lround(twips / twipsPerPixel));
}

QRect twipsToPixels(const TwipsBox& box, double twipsPerPixel) {
    return QRect(twipsToPixel(box.Left, twipsPerPixel), twipsToPixel(box.Top, twipsPerPixel),
                 twipsToPixel(box.Width, twipsPerPixel), twipsToPixel(box.Height, twipsPerPixel));
}

TwipsBox pixelsToTwips(const QRect& rect, double twipsPerPixel) {
    return {rect.x() * twipsPerPixel, rect.y() * twipsPerPixel, rect.width() * twipsPerPixel,
            rect.height() * twipsPerPixel};
}

TwipsBox centredOnMonitor(double width, double height, const LookMonitor& monitor) {
    return {monitor.Left + (monitor.Width - width) / 2, monitor.Top + (monitor.Height - height) / 2, width,
            height};
}

}  // namespace ovanta::core
