/*
 * Turns a picture item to a running total of degrees, working from a kept unrotated base instead
 * of the last turned picture. The typed text becomes an angle, nextRotation adds it to the item's
 * total, and rotateItem chooses the base, has the turner make the pixels and stores the outcome.
 * The item's record is written only after the turner has returned a picture.
 */
#include "graphics_editor/free_rotation.h"

#include "graphics_editor/image_operations.h"

#include <QPainter>

#include <cmath>

namespace ovanta::graphics_editor {

double angleInValue(const QString& text) {
    QString number;
    bool point = false;
    for (const QChar c : text) {
        if (c.isDigit() && c.unicode() < 128) {
            number += c;
        } else if (c == u'.' && !point) {
            point = true;
            number += c;
        } else {
            // A minus sign ends the reading too, so "-5" gives 0 and rotationRequest refuses it.
            break;
        }
    }
    bool ok = false;
    const double value = number.toDouble(&ok);
    return ok ? value : 0;
}

std::optional<double> rotationRequest(const QString& angleText) {
    const double a = angleInValue(angleText);
    if (a <= 0 || a >= 360) return std::nullopt;
    return a;
}

int wholeDegrees(double angle) {
    return int(std::nearbyint(angle));  // halves to even under the default rounding mode
}

RotationStep nextRotation(qint16 itemAngle, double degrees, bool leftButton) {
    const double a = leftButton ? -degrees : degrees;
    // Totals made here stay within 360 either way, so a larger angle marks an item whose turning
    // starts afresh from zero.
    const bool newBase = itemAngle > 360;
    // The sum is rounded, so fractions are not carried along: two turns of 12.5 from 0 give 12 and
    // then 24.
    int total = wholeDegrees(newBase ? a : itemAngle + a);
    // 350 plus 20 is 370 and becomes 10, while exactly 360 stays. One correction is enough for
    // turns of up to 360 degrees.
    if (total > 360) total -= 360;
    if (total < -360) total += 360;
    return {newBase, qint16(total)};
}

QImage ImageTurner::turn(const QImage& base, double degrees, QSize target) {
    return rotate(base, degrees, target);
}

namespace {

// The picture as the item shows it, at one pixel per screen pixel.
QImage shownPicture(const QImage& picture, const PicItem& item, double tppX, double tppY) {
    // At least one pixel each way, so that a very thin item still gives a picture to turn.
    const QSize shown(std::max(1, int(std::lround(item.Width / tppX))),
                      std::max(1, int(std::lround(item.Height / tppY))));
    if (picture.size() == shown) return picture;
    return picture.scaled(shown, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

}  // namespace

bool rotateItem(CanvasItems& items, int n, double degrees, bool leftButton, double twipsPerPixelX,
                double twipsPerPixelY, PictureTurner& turner) {
    if (n < 0 || n >= items.count()) return false;
    const std::size_t i = std::size_t(n);
    PicItem& item = items.PicItems[i];
    if (items.UnrotatedSources.size() < items.PicItems.size())
        items.UnrotatedSources.resize(items.PicItems.size());
    const RotationStep step = nextRotation(item.Angle, degrees, leftButton);
    const QImage base = step.newBase || items.UnrotatedSources[i].isNull()
                            ? shownPicture(items.Pictures[i], item, twipsPerPixelX, twipsPerPixelY)
                            : items.UnrotatedSources[i];
    if (base.isNull()) return false;
    const QSize target = rotatedSize(base.size(), step.angle);
    const QImage turned = turner.turn(base, step.angle, target);
    if (turned.isNull()) return false;

    // Stored on each success, so the next turn starts from the same unrotated pixels.
    items.UnrotatedSources[i] = base;
    items.Pictures[i] = turned;
    item.Angle = step.angle;
    item.TrueWidth = item.Width = float(turned.width() * twipsPerPixelX);
    item.TrueHeight = item.Height = float(turned.height() * twipsPerPixelY);
    item.Transparent = 0;
    if (i < items.TransparentColours.size()) items.TransparentColours[i].reset();
    return true;
}

}  // namespace ovanta::graphics_editor
