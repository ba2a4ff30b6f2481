/*
 * Changes one picture item in place across PicItems, Pictures and TransparentColours, which share
 * one index. Operations that make a new image build it aside and store it only when it is not
 * null, so a failure leaves the item untouched. Turning and mirroring also update the angle mark
 * and drop the transparent colour, while re-sampling leaves both alone. The other functions are
 * plain arithmetic on sizes and positions.
 */
#include "graphics_editor/picture_item_operations.h"

#include "core/store/thumbnails.h"
#include "graphics_editor/image_operations.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace ovanta::graphics_editor {

namespace {

// The range is tested before the index is used; an item that holds no picture is refused too.
bool pictureItem(const CanvasItems& items, int n) {
    return n >= 0 && n < items.count() && !items.Pictures[std::size_t(n)].isNull();
}

// A changed item keeps no claim to its free rotation's base.
void angleRule(PicItem& item) {
    // An item that was never rotated keeps that mark; any other angle is replaced.
    if (item.Angle != kNeverRotated) item.Angle = kRotatedThenChanged;
}

void makeOpaque(CanvasItems& items, int n) {
    items.PicItems[std::size_t(n)].Transparent = 0;
    items.TransparentColours[std::size_t(n)].reset();
}

}  // namespace

bool turnsAnticlockwise(std::optional<Qt::MouseButton> lastButton) {
    return !lastButton || *lastButton != Qt::LeftButton;
}

bool turnItemQuarter(CanvasItems& items, int n, bool anticlockwise) {
    if (!pictureItem(items, n)) return false;
    QImage turned = rotate90(items.Pictures[std::size_t(n)], anticlockwise);
    if (turned.isNull()) return false;
    PicItem& item = items.PicItems[std::size_t(n)];
    items.Pictures[std::size_t(n)] = std::move(turned);
    std::swap(item.TrueWidth, item.TrueHeight);
    std::swap(item.Width, item.Height);
    angleRule(item);
    makeOpaque(items, n);
    // Tested after the swap, with the new height. An item 1000 high at top -3000 would end at
    // -2000, so its top becomes 500 - 1000 = -500.
    if (item.Top + item.Height < kQuarterTurnLowestBottom)
        item.Top = float(kQuarterTurnLowestBottom - item.Height);
    return true;
}

bool mirrorItem(CanvasItems& items, int n) {
    if (!pictureItem(items, n)) return false;
    QImage mirrored = mirror(items.Pictures[std::size_t(n)]);
    if (mirrored.isNull()) return false;
    items.Pictures[std::size_t(n)] = std::move(mirrored);
    angleRule(items.PicItems[std::size_t(n)]);
    makeOpaque(items, n);
    return true;
}

QPoint pictureSpotUnder(const PicItem& item, QSize picture, core::TwipsPoint pointer) {
    // Keeps the divisions below from a zero size and the clamps from an upper bound under 0.
    if (picture.isEmpty() || item.Width <= 0 || item.Height <= 0) return {};
    // With an item at left 1000, 3000 wide, and a picture of 200 pixels, a pointer at 2500 gives
    // pixel 100. The right edge at 4000 gives 200, which is clamped to 199.
    const double x = (pointer.X - item.Left) * picture.width() / item.Width;
    const double y = (pointer.Y - item.Top) * picture.height() / item.Height;
    return {std::clamp(int(std::nearbyint(x)), 0, picture.width() - 1),
            std::clamp(int(std::nearbyint(y)), 0, picture.height() - 1)};
}

bool makeTransparent(CanvasItems& items, int n, core::TwipsPoint pointer) {
    if (!pictureItem(items, n)) return false;
    const QImage& picture = items.Pictures[std::size_t(n)];
    PicItem& item = items.PicItems[std::size_t(n)];
    const QPoint spot = pictureSpotUnder(item, picture.size(), pointer);
    // The alpha bits are set so that the stored colour is opaque, whatever alpha the pixel has.
    items.TransparentColours[std::size_t(n)] = picture.pixel(spot) | 0xFF000000u;
    item.Transparent = 1;
    return true;
}

void dropTransparency(CanvasItems& items, int n) {
    if (n < 0 || n >= items.count()) return;
    makeOpaque(items, n);
}

bool antiAliasItem(CanvasItems& items, int n, double twipsPerPixelX, double twipsPerPixelY) {
    if (!pictureItem(items, n)) return false;
    PicItem& item = items.PicItems[std::size_t(n)];
    const QSize shown(int(std::lround(item.Width / twipsPerPixelX)),
                      int(std::lround(item.Height / twipsPerPixelY)));
    // A side shown at less than half a pixel rounds to 0 and cannot be re-sampled.
    if (shown.isEmpty()) return false;
    QImage resampled = core::ResizePicture(items.Pictures[std::size_t(n)], shown);
    if (resampled.isNull()) return false;
    items.Pictures[std::size_t(n)] = std::move(resampled);
    // The size is taken from the rounded pixels, so it can shift a little: 3010 twips at 15 a
    // pixel become 201 pixels, then 3015 twips.
    item.Width = item.TrueWidth = float(shown.width() * twipsPerPixelX);
    item.Height = item.TrueHeight = float(shown.height() * twipsPerPixelY);
    return true;
}

bool reduceByAANeeded(double holderWidth, double naturalWidth, double twipsPerPixelX) {
    // At 15 twips a pixel, a picture 3000 wide stays as it is in a holder of 2985 and is reduced
    // in one of 2984.
    return holderWidth < naturalWidth - twipsPerPixelX;
}

QImage ReduceByAA(const QImage& picture, QSize holder) {
    // Both widths are in pixels here, so a pixel counts as 1. The width alone decides.
    if (picture.isNull() || holder.isEmpty() || !reduceByAANeeded(holder.width(), picture.width(), 1))
        return picture;
    QImage reduced = core::ResizePicture(picture, holder);
    return reduced.isNull() ? picture : reduced;
}

core::TwipsBox addedPicturePlace(QSizeF picture, QSizeF canvas) {
    core::TwipsBox place{0, 0, picture.width(), picture.height()};
    if (place.Width <= 0 || place.Height <= 0 || canvas.isEmpty()) return place;
    if (place.Width > canvas.width()) {
        place.Height = place.Height * canvas.width() / place.Width;
        place.Width = canvas.width();
    }
    // Tests the height left by the first step. A 6000 x 3000 picture on a 3000 x 4000 canvas
    // becomes 3000 x 1500, skips this step and is centred at top 1250.
    if (place.Height > canvas.height()) {
        place.Width = place.Width * canvas.height() / place.Height;
        place.Height = canvas.height();
    }
    if (place.Width < canvas.width()) place.Left = (canvas.width() - place.Width) / 2;
    if (place.Height < canvas.height()) place.Top = (canvas.height() - place.Height) / 2;
    return place;
}

}  // namespace ovanta::graphics_editor
