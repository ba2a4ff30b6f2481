/*
 * Works in window twips from the crop lines' start to the cut of the picture. CropDrag turns
 * pointer positions into differences and hands them to CropLines::dragZone, which shares them out
 * to the move methods. The rectangle from inner() is then mapped to picture pixels by
 * cropSourceRect and cut out by cropItem. A drag needs two things beforehand: a move without the
 * button, which finds the zone, and a press, which sets the point the differences are measured
 * from.
 */
#include "graphics_editor/crop_lines.h"

#include <algorithm>
#include <cmath>

namespace ovanta::graphics_editor {

CropPointer cropPointerFor(CropZone zone) {
    switch (zone) {
        case CropZone::TopLeft:
        case CropZone::TopRight:
        case CropZone::BottomLeft:
        case CropZone::BottomRight:
            return CropPointer::Diagonal;
        case CropZone::Top:
        case CropZone::Bottom:
            return CropPointer::Vertical;
        case CropZone::Left:
        case CropZone::Right:
            return CropPointer::Horizontal;
        case CropZone::Inside:
            break;
    }
    return CropPointer::Normal;
}

bool cropArrowMoves(CropZone zone, Qt::Key key) {
    const CropPointer pointer = cropPointerFor(zone);
    if (key == Qt::Key_Up || key == Qt::Key_Down)
        return pointer == CropPointer::Diagonal || pointer == CropPointer::Vertical;
    if (key == Qt::Key_Left || key == Qt::Key_Right)
        return pointer == CropPointer::Diagonal || pointer == CropPointer::Horizontal;
    return false;
}

CropLines::CropLines(QSizeF window, double twipsPerPixelX, double twipsPerPixelY)
    : window_(window), tppX_(twipsPerPixelX), tppY_(twipsPerPixelY) {}

// top_ and left_ hold the outer edges of their lines, so the inner rectangle starts kThickness
// later, while bottom_ and right_ are inner edges themselves. An item at Top 3000 gives top_ 2940;
// one at Top 500 gives 1000, so its inner top is 1060. The lines are stored even when the answer
// is false.
bool CropLines::SetupCrop(const core::TwipsBox& item) {
    item_ = item;
    top_ = std::max(item.Top - kThickness, kEdgeMargin);
    bottom_ = std::min(item.bottom(), window_.height() - kEdgeMargin);
    left_ = std::max(item.Left - kThickness, kEdgeMargin);
    right_ = std::min(item.right(), window_.width() - kEdgeMargin);
    // Lines closer than the least size would snap apart at the first move, off the picture.
    return bottom_ - (top_ + kThickness) >= minimumY() && right_ - (left_ + kThickness) >= minimumX();
}

void CropLines::SetupAtThirds(const core::TwipsBox& item) {
    item_ = item;
    // std::clamp needs its bounds in order, hence the std::max. The clamp applies to inner edges,
    // so the left and top lines add kThickness before it and take it off after.
    const auto onPicture = [](double edge, double from, double to) {
        return std::clamp(edge, from, std::max(from, to));
    };
    left_ = onPicture(window_.width() / 3 + kThickness, item.Left, item.right()) - kThickness;
    right_ = onPicture(window_.width() * 2 / 3, item.Left, item.right());
    top_ = onPicture(window_.height() / 3 + kThickness, item.Top, item.bottom()) - kThickness;
    bottom_ = onPicture(window_.height() * 2 / 3, item.Top, item.bottom());
}

// The top and left lines are never put above or left of the window, even where the picture
// starts there; the bottom and right ones never past the window less their thickness.
void CropLines::CropTopMove(double dy) {
    // The least size is tested before the picture's edge and only one of the two applies; the
    // window's limit comes last and overrides both. With bottom_ at 5000 and 15 twips to the
    // pixel, the line stops at 5000 - 60 - 60 = 4880.
    double top = top_ + dy;
    if (bottom_ - (top + kThickness) < minimumY())
        top = bottom_ - kThickness - minimumY();
    else if (top + kThickness < item_.Top)
        top = item_.Top - kThickness;
    top_ = std::max(top, 0.0);
}

void CropLines::CropBottomMove(double dy) {
    double bottom = bottom_ + dy;
    if (bottom - (top_ + kThickness) < minimumY())
        bottom = top_ + kThickness + minimumY();
    else if (bottom > item_.bottom())
        bottom = item_.bottom();
    // The line reaches from bottom_ downwards, so its thickness is taken off to keep it whole
    // inside the window.
    bottom_ = std::min(bottom, window_.height() - kThickness);
}

void CropLines::CropleftMove(double dx) {
    double left = left_ + dx;
    if (right_ - (left + kThickness) < minimumX())
        left = right_ - kThickness - minimumX();
    else if (left + kThickness < item_.Left)
        left = item_.Left - kThickness;
    left_ = std::max(left, 0.0);
}

void CropLines::CropRightMove(double dx) {
    double right = right_ + dx;
    if (right - (left_ + kThickness) < minimumX())
        right = left_ + kThickness + minimumX();
    else if (right > item_.right())
        right = item_.right();
    right_ = std::min(right, window_.width() - kThickness);
}

CropZone CropLines::zoneAt(core::TwipsPoint p) const {
    // The bands have no outer limit: a pointer far beyond a line still counts as on it. Where the
    // left and right bands both apply, left wins.
    const bool leftBand = p.X <= left_ + kThickness;
    const bool rightBand = p.X >= right_;
    // The bottom band is tested last and wins where both apply.
    if (p.Y >= bottom_)
        return leftBand ? CropZone::BottomLeft : rightBand ? CropZone::BottomRight : CropZone::Bottom;
    if (p.Y <= top_ + kThickness)
        return leftBand ? CropZone::TopLeft : rightBand ? CropZone::TopRight : CropZone::Top;
    return leftBand ? CropZone::Left : rightBand ? CropZone::Right : CropZone::Inside;
}

// One switch for each axis, so that a corner passes through both and a side through one.
void CropLines::dragZone(CropZone zone, double dx, double dy) {
    switch (zone) {
        case CropZone::TopLeft:
        case CropZone::Top:
        case CropZone::TopRight:
            CropTopMove(dy);
            break;
        case CropZone::BottomLeft:
        case CropZone::Bottom:
        case CropZone::BottomRight:
            CropBottomMove(dy);
            break;
        default:
            break;
    }
    switch (zone) {
        case CropZone::TopLeft:
        case CropZone::Left:
        case CropZone::BottomLeft:
            CropleftMove(dx);
            break;
        case CropZone::TopRight:
        case CropZone::Right:
        case CropZone::BottomRight:
            CropRightMove(dx);
            break;
        default:
            break;
    }
}

core::TwipsBox CropLines::inner() const {
    return {left_ + kThickness, top_ + kThickness, right_ - left_ - kThickness, bottom_ - top_ - kThickness};
}

CropDrag::CropDrag(CropLines& lines, double twipsPerPixelX, double twipsPerPixelY)
    : lines_(lines), tppX_(twipsPerPixelX), tppY_(twipsPerPixelY) {}

CropZone CropDrag::move(core::TwipsPoint pointer, bool leftButton) {
    if (!leftButton) {
        zone_ = lines_.zoneAt(pointer);
        return zone_;
    }
    lines_.dragZone(zone_, pointer.X - last_.X, pointer.Y - last_.Y);
    // Follows the pointer even when the line was held at a limit. After 100 twips past the limit,
    // the first 100 back already move the line, without waiting for the pointer to reach it again.
    last_ = pointer;
    return zone_;
}

std::optional<core::TwipsPoint> CropDrag::arrow(Qt::Key key, core::TwipsPoint pointer) {
    if (!cropArrowMoves(zone_, key)) return std::nullopt;
    core::TwipsPoint next = pointer;
    switch (key) {
        case Qt::Key_Up:
            next.Y -= tppY_;
            break;
        case Qt::Key_Down:
            next.Y += tppY_;
            break;
        case Qt::Key_Left:
            next.X -= tppX_;
            break;
        default:
            next.X += tppX_;
            break;
    }
    // Sets the start to the given pointer, so that the difference is exactly one pixel wherever
    // the last press was.
    last_ = pointer;
    move(next, true);
    return next;
}

QRect cropSourceRect(const core::TwipsBox& inner, const core::TwipsBox& shown, QSize picture) {
    if (shown.Width <= 0 || shown.Height <= 0 || picture.isEmpty()) return {};
    const double sx = picture.width() / shown.Width;
    const double sy = picture.height() / shown.Height;
    const int x0 = int(std::lround((inner.Left - shown.Left) * sx));
    const int y0 = int(std::lround((inner.Top - shown.Top) * sy));
    const int x1 = int(std::lround((inner.right() - shown.Left) * sx));
    const int y1 = int(std::lround((inner.bottom() - shown.Top) * sy));
    // x1 and y1 are exclusive, but QRect's second corner is inclusive, hence the - 1. With 200
    // pixels shown over 3000 twips, an inner box from 300 to 1500 twips gives x0 = 20 and x1 =
    // 100: pixels 20 to 99, 80 wide.
    return QRect(QPoint(x0, y0), QPoint(x1 - 1, y1 - 1)).intersected(QRect(QPoint(0, 0), picture));
}

bool cropItem(CanvasItems& items, int n, const core::TwipsBox& inner, double twipsPerPixelX,
              double twipsPerPixelY) {
    if (n < 0 || n >= items.count()) return false;
    PicItem& item = items.PicItems[std::size_t(n)];
    QImage& picture = items.Pictures[std::size_t(n)];
    const core::TwipsBox shown{item.Left, item.Top, item.Width, item.Height};
    const QRect source = cropSourceRect(inner, shown, picture.size());
    if (source.isEmpty()) return false;
    // Everything that can fail comes before the first change to the item.
    QImage kept = picture.copy(source);
    if (kept.isNull()) return false;
    // The shown place and size of the kept pixels, so that nothing moves or rescales on screen.
    const double sx = item.Width / picture.width();
    const double sy = item.Height / picture.height();
    // sx and sy must be taken from the old picture and size, before either is replaced. For 200
    // pixels shown over 6000 twips sx is 30: keeping 80 pixels from pixel 20 moves Left by 600 and
    // makes Width 2400, while TrueWidth at 15 twips to the pixel is 1200.
    item.Left = float(item.Left + source.left() * sx);
    item.Top = float(item.Top + source.top() * sy);
    item.Width = float(source.width() * sx);
    item.Height = float(source.height() * sy);
    item.TrueWidth = float(source.width() * twipsPerPixelX);
    item.TrueHeight = float(source.height() * twipsPerPixelY);
    // A kNeverRotated item keeps that mark; for others the former angle is lost.
    if (item.Angle != kNeverRotated) item.Angle = kRotatedThenChanged;
    picture = std::move(kept);
    return true;
}

}  // namespace ovanta::graphics_editor
