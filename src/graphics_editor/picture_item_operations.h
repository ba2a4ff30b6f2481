#pragma once

#include <QImage>
#include <QSizeF>
#include <Qt>

#include <optional>

#include "core/formats/twips.h"
#include "graphics_editor/canvas_items.h"

// The "Graphic" panel's operations on one picture item: quarter turns, the mirror, the
// transparent colour, the re-sampling at the shown size, and where an added picture lands.
// Sizes are twips; each returns false, with the item as it was, when it cannot be done.
namespace ovanta::graphics_editor {

// A quarter turn's item never ends with its bottom above this, so it can still be reached.
inline constexpr double kQuarterTurnLowestBottom = 500;

// Which way the quarter turn and "Deg." buttons turn: the left button clockwise, any other
// anticlockwise; a click from the keyboard as the button pressed last, anticlockwise before any.
bool turnsAnticlockwise(std::optional<Qt::MouseButton> lastButton);

// Item n turned a quarter: the picture, its true and shown sizes swapped, opaque.
bool turnItemQuarter(CanvasItems& items, int n, bool anticlockwise);

// Item n mirrored left to right, opaque.
bool mirrorItem(CanvasItems& items, int n);

// The pixel of item n's picture under a click at `pointer` (window twips), kept on the picture.
QPoint pictureSpotUnder(const PicItem& item, QSize picture, core::TwipsPoint pointer);

// The colour under the click becomes item n's transparent colour; the picture keeps every pixel.
bool makeTransparent(CanvasItems& items, int n, core::TwipsPoint pointer);
// The item's transparent colour dropped: the picture shows in its full colour again.
void dropTransparency(CanvasItems& items, int n);

// "Anti Alias": the picture re-sampled from its own size to the size it shows at (averaging
// when it shrinks), which becomes its true size. The angle and transparency stay.
bool antiAliasItem(CanvasItems& items, int n, double twipsPerPixelX, double twipsPerPixelY);

// A picture whose natural width (twips) is more than a pixel wider than the holder it shows in
// is smoothly reduced into it; otherwise it is left as it is.
bool reduceByAANeeded(double holderWidth, double naturalWidth, double twipsPerPixelX);
// The picture reduced smoothly to `holder` pixels when that is needed, else as it is.
QImage ReduceByAA(const QImage& picture, QSize holder);

// Where a picture added from a file or a clip lands: at the top-left, shrunk to the canvas's
// width when wider, then to its height when taller, keeping its proportions; centred in a
// direction where it is smaller than the canvas.
core::TwipsBox addedPicturePlace(QSizeF picture, QSizeF canvas);

}  // namespace ovanta::graphics_editor
