#pragma once

#include <QPoint>
#include <QPointF>
#include <QRectF>
#include <QRgb>
#include <QSize>
#include <QSizeF>

#include <optional>

#include "graphics_editor/canvas_items.h"
#include "graphics_editor/fills.h"

namespace ovanta::graphics_editor {

// The colours the editor's commands pass between them. `CopiedColor` and `ColorCopied` last the
// program's run; the pattern's choices start again at every opening of the editor.
struct EditorColours {
    qint32 CopiedColor = 0;  // Windows colours, red in the low byte
    bool ColorCopied = false;
    qint32 PatternColor = 0;
    int PatternMode = int(FillPattern::Horizontal);
    qint32 FillColor = 0;

    void startEditing() {
        PatternColor = 0;
        PatternMode = int(FillPattern::Horizontal);
    }
};

// Windows colours (red in the low byte) and Qt's.
QRgb rgbFromWindowsColour(qint32 colour);
qint32 windowsColourFromRgb(QRgb rgb);

// An item's picture size in pixels, from its own size in twips.
QSize unscaledPixels(const PicItem& item, double twipsPerPixelX, double twipsPerPixelY);

// The pressed point in the item's own pixels: `offset` is the press from the item's top-left
// corner in canvas pixels, `displayed` the item's size on the canvas in pixels. Scaled, rounded
// (halves to even) and clamped to the picture.
QPoint itemPixelAt(QPointF offset, QSizeF displayed, QSize unscaled);

// The two notices that ask for a click on a colour.
enum class ColourNotice {
    Flood,  // "Please click on the color to flood to."
    Pick,   // "Please click on the color to be transparent."
};
inline constexpr const char* kFloodNoticeText = "Please click on the color to flood to.";
inline constexpr const char* kPickNoticeText = "Please click on the color to be transparent.";

// Where a notice stands (twips): centred over the item; above an item whose top is more than
// 1000 twips down, below one that leaves more than 1200 twips under it (the flood notice only),
// else at 1000 twips.
QPointF noticePlace(ColourNotice notice, const QRectF& item, QSizeF noticeSize, double windowHeight);

// How a fill leaves the item's transparency.
enum class FillKind {
    Recolour,    // Change Color, Paste Color and Pattern: white makes the item opaque
    FloodPaste,  // always opaque afterwards
};

// Fills the item's picture (a graphic item) from `pixel` at its own size, the region of the
// pixel's colour (`border` unset) or up to `border`; then its transparency: the transparent colour
// stays the item's own, so that a region recoloured from it shows in its new colour. `testColour`
// is the colour of the transparency rule (the pattern's colour for a pattern). Answers whether the
// picture changed.
struct ItemFill {
    QPoint pixel;
    FillBrush brush;
    qint32 testColour = 0;
    FillKind kind = FillKind::Recolour;
    std::optional<QRgb> border = std::nullopt;
};
bool fillItem(CanvasItems& items, int index, const ItemFill& fill, QSize unscaled);

// The colour (a Windows colour) of the item's picture at its own pixel `pixel`.
qint32 itemColourAt(const CanvasItems& items, int index, QPoint pixel, QSize unscaled);

}  // namespace ovanta::graphics_editor
