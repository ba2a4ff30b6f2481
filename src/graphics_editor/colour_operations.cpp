/*
 * Reads and fills colours in the canvas items' pictures and converts between Windows colours and
 * Qt's. itemPixelAt turns a point on the displayed item into a pixel of its unscaled size;
 * itemColourAt and fillItem bring the picture to that same size, so pixel and size must belong
 * together.
 */
#include "graphics_editor/colour_operations.h"

#include <algorithm>
#include <cmath>

namespace ovanta::graphics_editor {

namespace {

constexpr qint32 kWhite = 0xFFFFFF;

QRgb rgbOf(qint32 windowsColour) {
    return qRgb(windowsColour & 0xFF, (windowsColour >> 8) & 0xFF, (windowsColour >> 16) & 0xFF);
}

qint32 windowsColourOf(QRgb rgb) {
    return qRed(rgb) | (qGreen(rgb) << 8) | (qBlue(rgb) << 16);
}

int clampTo(double value, int size) {
    // A point on the far edge falls on the last pixel: 100 in a size of 100 becomes 99. An empty
    // size gives 0.
    return std::clamp(int(std::nearbyint(value)), 0, std::max(size - 1, 0));
}

// The item's picture at its own size, as the fills work on it.
QImage surfaceOf(const CanvasItems& items, int index, QSize unscaled) {
    const QImage& picture = items.Pictures[std::size_t(index)];
    if (picture.isNull() || picture.size() == unscaled || unscaled.isEmpty()) return picture;
    return picture.scaled(unscaled, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

}  // namespace

QSize unscaledPixels(const PicItem& item, double twipsPerPixelX, double twipsPerPixelY) {
    return {int(std::nearbyint(item.TrueWidth / twipsPerPixelX)),
            int(std::nearbyint(item.TrueHeight / twipsPerPixelY))};
}

QPoint itemPixelAt(QPointF offset, QSizeF displayed, QSize unscaled) {
    // An item shown at no width keeps a factor of 1, avoiding a division by zero. An offset of 50
    // in 200 displayed, with 100 pixels unscaled, gives pixel 25.
    const double sx = displayed.width() > 0 ? unscaled.width() / displayed.width() : 1;
    const double sy = displayed.height() > 0 ? unscaled.height() / displayed.height() : 1;
    return {clampTo(offset.x() * sx, unscaled.width()), clampTo(offset.y() * sy, unscaled.height())};
}

QPointF noticePlace(ColourNotice notice, const QRectF& item, QSizeF noticeSize, double windowHeight) {
    const double left = item.left() + item.width() / 2 - noticeSize.width() / 2;
    // Above the item when there is room: top 1500 and a notice 600 high give 780.
    if (item.top() > 1000) return {left, item.top() - noticeSize.height() - 120};
    if (notice == ColourNotice::Flood && windowHeight - item.top() - item.height() > 1200)
        return {left, item.top() + item.height() + 120};
    return {left, 1000};
}

qint32 itemColourAt(const CanvasItems& items, int index, QPoint pixel, QSize unscaled) {
    const QImage surface = surfaceOf(items, index, unscaled);
    // 0 is also black, so the caller can't tell a missing pixel from a black one.
    if (surface.isNull() || !surface.rect().contains(pixel)) return 0;
    return windowsColourOf(surface.pixel(pixel));
}

bool fillItem(CanvasItems& items, int index, const ItemFill& fill, QSize unscaled) {
    QImage surface = surfaceOf(items, index, unscaled);
    PicItem& item = items.PicItems[std::size_t(index)];
    // A reference into the list, so a key set below stays even if the fill then changes nothing.
    std::optional<QRgb>& key = items.TransparentColours[std::size_t(index)];
    // The colour that was transparent before the fill, whatever the fill does to pixel (0, 0).
    if (item.Transparent == 1 && !key && !surface.isNull()) key = surface.pixel(0, 0);
    const bool changed = fill.border ? borderFill(surface, fill.pixel, *fill.border, fill.brush)
                                     : surfaceFill(surface, fill.pixel, fill.brush);
    if (!changed) return false;
    // The stored picture now has the unscaled size, so the next fill at that size needs no
    // scaling.
    items.Pictures[std::size_t(index)] = surface;
    if (fill.kind == FillKind::FloodPaste || (fill.testColour & 0xFFFFFF) == kWhite) item.Transparent = 0;
    return true;
}

QRgb rgbFromWindowsColour(qint32 colour) {
    return rgbOf(colour);
}
qint32 windowsColourFromRgb(QRgb rgb) {
    return windowsColourOf(rgb);
}

}  // namespace ovanta::graphics_editor
