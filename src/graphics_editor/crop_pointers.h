#pragma once

#include <QCursor>
#include <QImage>

#include "graphics_editor/crop_lines.h"

namespace ovanta::graphics_editor {

// The crop hands: a hand under a double arrow, diagonal over the corners, up and down over the
// top and bottom bands, left and right over the side bands. Drawn here, 32 by 32 pixels with a
// transparent background; null for the normal pointer.
QImage cropHandPicture(CropPointer pointer);

// Where the hands point: the middle of their arrow.
inline constexpr int kCropHandHotX = 10;
inline constexpr int kCropHandHotY = 10;

// The pointer a crop zone shows; the normal arrow inside.
QCursor cropCursor(CropPointer pointer);

}  // namespace ovanta::graphics_editor
