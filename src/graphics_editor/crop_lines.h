#pragma once

#include <QImage>
#include <QSizeF>
#include <Qt>

#include <optional>

#include "core/formats/twips.h"
#include "graphics_editor/canvas_items.h"

// The four crop lines over a picture: where they start, the zones of the pointer around them,
// how far a drag may take them, and the crop they describe. Free of any window, so that every
// window with a crop tool shares them.
namespace ovanta::graphics_editor {

// Where the pointer is against the lines: the corners, the four bands between them, inside.
enum class CropZone : int {
    TopLeft = 1,
    Top = 2,
    TopRight = 3,
    Left = 4,
    Right = 5,
    BottomLeft = 6,
    Bottom = 7,
    BottomRight = 8,
    Inside = 99,
};

// The pointer a zone shows.
enum class CropPointer { Diagonal, Vertical, Horizontal, Normal };
CropPointer cropPointerFor(CropZone zone);

// An arrow key in crop mode moves the pointer and the zone's lines one pixel only when the zone
// has a line across the key's direction.
bool cropArrowMoves(CropZone zone, Qt::Key key);

class CropLines {
public:
    static constexpr double kThickness = 60;     // twips
    static constexpr double kEdgeMargin = 1000;  // twips kept free at the window's edges at the start
    static constexpr double kMinimumPixels = 4;  // the inner rectangle's least size each way

    // The window (the canvas) in twips.
    CropLines(QSizeF window, double twipsPerPixelX, double twipsPerPixelY);

    // Puts the inner rectangle on the item's shown rectangle, kept kEdgeMargin inside the
    // window. False when the kept lines leave less than the least inner size (they crossed):
    // the crop is to be cancelled.
    bool SetupCrop(const core::TwipsBox& item);
    // The picture browsers' start: the lines at the thirds of the window, then each inner edge
    // that lies beyond the shown picture put onto its edge.
    void SetupAtThirds(const core::TwipsBox& item);

    // A line moved by the pointer's movement, then held at the least inner size, on the picture
    // and inside the window.
    void CropTopMove(double dy);
    void CropBottomMove(double dy);
    void CropleftMove(double dx);
    void CropRightMove(double dx);

    CropZone zoneAt(core::TwipsPoint pointer) const;
    // A drag in `zone` moves that zone's lines (a corner both); inside nothing moves.
    void dragZone(CropZone zone, double dx, double dy);

    // The lines' places: the top and bottom lines' tops, the left and right lines' lefts.
    double topLine() const { return top_; }
    double bottomLine() const { return bottom_; }
    double leftLine() const { return left_; }
    double rightLine() const { return right_; }
    QSizeF window() const { return window_; }

    // What the crop keeps, in window twips.
    core::TwipsBox inner() const;

private:
    double minimumX() const { return kMinimumPixels * tppX_; }
    double minimumY() const { return kMinimumPixels * tppY_; }

    QSizeF window_;
    double tppX_;
    double tppY_;
    core::TwipsBox item_;
    double top_ = 0;
    double bottom_ = 0;
    double left_ = 0;
    double right_ = 0;
};

// The canvas's pointer in crop mode: the zone is found while no button is held and stays while
// the left button drags that zone's lines; an arrow key moves the pointer and the lines one pixel.
class CropDrag {
public:
    CropDrag(CropLines& lines, double twipsPerPixelX, double twipsPerPixelY);

    // A press on the canvas or a line: where the drag starts.
    void press(core::TwipsPoint pointer) { last_ = pointer; }
    // A pointer move in window twips; the zone whose pointer shows.
    CropZone move(core::TwipsPoint pointer, bool leftButton);
    // An arrow key with the pointer at `pointer`: the pointer's new place one pixel over, the
    // zone's lines moved with it; none when the zone has no line across the key's direction.
    std::optional<core::TwipsPoint> arrow(Qt::Key key, core::TwipsPoint pointer);

    CropZone zone() const { return zone_; }

private:
    CropLines& lines_;
    double tppX_;
    double tppY_;
    CropZone zone_ = CropZone::Inside;
    core::TwipsPoint last_;
};

// The part of a picture shown at `shown` (twips) that `inner` (twips) covers, in the picture's
// own pixels, kept inside the picture.
QRect cropSourceRect(const core::TwipsBox& inner, const core::TwipsBox& shown, QSize picture);

// Crops item n to `inner` at its picture's own scale: the kept part stays where it was on the
// screen at the same scale, the true size becomes the kept pixels, the angle follows the rule of
// a change and the transparent colour stays. False, with nothing changed, when nothing is kept.
bool cropItem(CanvasItems& items, int n, const core::TwipsBox& inner, double twipsPerPixelX,
              double twipsPerPixelY);

}  // namespace ovanta::graphics_editor
