#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <QtGlobal>

#include <optional>

#include "graphics_editor/canvas_items.h"

// Free rotation of a picture item by the angle typed in the angle box. Every turn turns the
// item's unrotated base picture by the running total, so repeated turns lose nothing.
namespace ovanta::graphics_editor {

// The angle box's value: its leading number ("12.5.3" gives 12.5; "." and "" give 0).
double angleInValue(const QString& text);

// The angle a "Deg." click turns by, or none when the box holds 0, 360 or more (the box then
// only takes the focus).
std::optional<double> rotationRequest(const QString& angleText);

// A whole number of degrees, halves to the even neighbour (the angle kept in the settings).
int wholeDegrees(double angle);

// Where an item's angle goes on a turn by `degrees` (positive anticlockwise).
struct RotationStep {
    bool newBase = false;  // the item's picture as shown becomes the base picture first
    qint16 angle = 0;      // the running total, within -360 .. 360
    bool operator==(const RotationStep&) const = default;
};
// A left button turns clockwise (the angle negated), any other anticlockwise.
RotationStep nextRotation(qint16 itemAngle, double degrees, bool leftButton);

// The pixel work of a turn, so that a failure can be shown to leave the item alone.
class PictureTurner {
public:
    virtual ~PictureTurner() = default;
    // The base turned by `degrees` (anticlockwise positive) on white of `target`; a null
    // picture when it could not be made.
    virtual QImage turn(const QImage& base, double degrees, QSize target) = 0;
};

// The turner on the editor's own pixel work.
class ImageTurner : public PictureTurner {
public:
    QImage turn(const QImage& base, double degrees, QSize target) override;
};

// Turns item n by `degrees` from the angle box. The item's angle, true and shown size (one
// picture pixel per screen pixel), picture and base change only when the turn succeeded; the
// item becomes opaque. False, with the item as it was, when the turn failed.
bool rotateItem(CanvasItems& items, int n, double degrees, bool leftButton, double twipsPerPixelX,
                double twipsPerPixelY, PictureTurner& turner);

}  // namespace ovanta::graphics_editor
