#pragma once

#include <QRectF>

#include <vector>

#include "graphics_editor/editor_model.h"

namespace ovanta::graphics_editor {

// Selecting, moving, sizing and arranging the canvas items. Sizes are twips.

// The live items a selection band catches, in index order: an item is caught when an edge of one
// lies strictly inside the other and they overlap along the other axis; touching at an edge, or a
// band exactly on the item's edges, catches nothing.
std::vector<int> bandTags(const QRectF& band, const CanvasItems& items);

// A press of any button without Shift, Ctrl or Alt on an item: it becomes current, and an
// untagged item becomes the only tagged one; a press on a tagged item keeps the tags.
void pressItem(EditorModel& model, int item, bool modifierHeld);
// Ctrl+click: the item's tag toggled; the only tagged item untagged switches tagging off.
void toggleTag(EditorModel& model, int item);
// The band's catch: tagged, tagging on; false when it caught nothing.
bool tagBand(EditorModel& model, const QRectF& band);
void Untag(EditorModel& model);
void RemoveTag(EditorModel& model, std::size_t position);

// Every tagged item when tagging is on, else the current one.
std::vector<int> movedItems(const EditorModel& model);
// Moves them by whole twips; a drag of the only item leaves the canvas unchanged (the saved
// picture crops to the items).
void moveItems(EditorModel& model, double dx, double dy, bool byDrag);

// Shift+arrow: one pixel narrower, wider, lower or higher. A single picture shrinks down to one
// pixel, a text label or several tagged items to two; nothing grows past the largest item.
enum class Arrow { Left, Right, Up, Down };
void shiftResize(EditorModel& model, Arrow arrow);

// The sizing buttons: 2 % of the item's size a step, cut to the room left at the limits.
enum class ZoomButton { SizeUp, SizeDown, WidthUp, WidthDown, HeightUp, HeightDown };
// False when the item is already at the limit and nothing changed.
bool zoomStep(EditorModel& model, ZoomButton button);

// Brings the current item back into the window when it is less than 200 twips inside it.
void FixOffScreen(EditorModel& model);

// "Align Tops", "Align Lefts", "Make Same Height", "Make Same Width" to the item tagged last.
enum class Alignment { Tops = 0, Lefts = 1, SameHeight = 2, SameWidth = 3 };
void alignTagged(EditorModel& model, Alignment alignment);
// Equal spacing of the tagged items' centres, horizontally or vertically.
void spaceTagged(EditorModel& model, bool horizontal);

// Merge: the tagged items flattened into the item tagged last, which takes their place as one
// picture (a colour block when every one was a block); the others are erased. False with fewer
// than two tagged.
bool mergeTagged(EditorModel& model);

}  // namespace ovanta::graphics_editor
