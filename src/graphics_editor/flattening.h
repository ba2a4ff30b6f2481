#pragma once

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

#include "graphics_editor/canvas_items.h"

namespace ovanta::graphics_editor {

// The lines a text item draws in a box `boxWidth` pixels wide. A line fits when its width is
// strictly less than the box's; a text is broken at the last space that lets a line fit, a word
// wider than the box inside the word, and at every carriage return (the line feed after it starts
// no line and is never drawn). `complete` is false when not even one character fits: the item then
// draws its background and border only.
struct WrappedText {
    QStringList lines;
    bool complete = true;
};
using TextWidth = std::function<int(QStringView text)>;
WrappedText wrapText(const QString& text, int boxWidth, const TextWidth& width);

// What a flattening draws and where.
struct FlattenRequest {
    const std::vector<int>* tagged = nullptr;  // only these items (Merge); all live items when null
    double twipsPerPixelX = 15;
    double twipsPerPixelY = 15;
    double fontScale = 1;  // a text item's points are multiplied by it
};

struct FlattenedCanvas {
    QImage picture;  // the drawn items cropped to the rectangle they cover, on the canvas colour
    QRect bounds;    // that rectangle in canvas pixels; empty when nothing is drawn
};

// Draws the items back to front by the stacking order onto one picture. Every drawn item's place
// and size are first snapped to whole pixels (halves upward) and written back in twips, so the
// records hold what was drawn.
FlattenedCanvas SetSnap(CanvasItems& items, const FlattenRequest& request);

// Draws one item into `box` (pixels) as the saved picture shows it: a text item with its
// background, wrapped lines and border; a picture stretched, its transparent colour left out.
void drawItem(QPainter& painter, const CanvasItems& items, int index, const QRect& box, double fontScale);

// The font a text item draws with.
QFont itemFont(const PicItem& item, double fontScale);

}  // namespace ovanta::graphics_editor
