/*
 * Edits one open DrawingModel with the mouse and the keys and paints it through renderDrawing. The
 * input handlers change the model first, then emit changed and call update, so the next paintEvent
 * shows the new state. The markers are painted over the picture and are no part of what picture
 * returns. The model exists only between open and close; outside that the handlers do nothing with
 * it. Painting and hit testing share markersShown_, so a hidden marker cannot be picked.
 */
#include "graphics_editor/drawing_surface.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "platform/clock.h"

namespace ovanta::graphics_editor {

namespace {

constexpr int kInspectMs = 3000;
// The middle pixel of a 31-pixel marker has index 15, with 15 pixels on either side of it.
constexpr int kHalfMarker = 15;

}  // namespace

QImage markerPicture(Marker marker) {
    QImage image(kMarkerSize, kMarkerSize, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // The centre of pixel 15 lies at 15.5, half of 31, which keeps the circles symmetrical in the
    // picture.
    const QPointF centre(kHalfMarker + 0.5, kHalfMarker + 0.5);
    switch (marker) {
        case Marker::DrawingCross:
        case Marker::CurveCross: {
            const QColor colour = marker == Marker::DrawingCross ? QColor(255, 0, 0) : QColor(0, 0, 0);
            painter.setPen(QPen(colour, 1));
            // The arms run from pixel 2 to pixel 28, leaving two clear pixels at each end.
            painter.drawLine(kHalfMarker, 2, kHalfMarker, kMarkerSize - 3);
            painter.drawLine(2, kHalfMarker, kMarkerSize - 3, kHalfMarker);
            painter.drawEllipse(centre, 6, 6);
            break;
        }
        case Marker::BluePoint:
        case Marker::RedPoint:
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(QPen(Qt::black, 1));
            painter.setBrush(marker == Marker::BluePoint ? QColor(0, 0, 255) : QColor(255, 0, 0));
            painter.drawEllipse(centre, 5, 5);
            break;
    }
    return image;
}

DrawingSurface::DrawingSurface(const core::ShapeDefaults& defaults, platform::Clock& clock, QWidget* parent)
    : QWidget(parent),
      defaults_(defaults),
      inspectTimer_(clock.makeTimer(platform::TimerMode::SingleShot, [this] {
          markersShown_ = true;
          update();
      })) {
    setObjectName(QStringLiteral("Painter"));
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::CrossCursor);
    hide();
}

DrawingSurface::~DrawingSurface() = default;

// Begins every drawing with the default look and visible markers. The timer is stopped so that an
// inspection of an earlier drawing has no effect on this one. The signal carries false because
// opening is no change by the user.
void DrawingSurface::open(DrawingModel drawing) {
    drawing_ = std::move(drawing);
    look = {};
    markersShown_ = true;
    inspectTimer_->stop();
    show();
    raise();
    setFocus();
    emit changed(false);
    update();
}

// After this drawing() has nothing to refer to, so callers must ask isOpen before using it.
void DrawingSurface::close() {
    drawing_.reset();
    inspectTimer_->stop();
    hide();
}

QImage DrawingSurface::picture(bool withGrid) const {
    if (!drawing_) return {};
    DrawingLook shown = look;
    // The grid needs both the user's choice in look and the caller's consent; the stored look
    // stays as it is.
    shown.grid = shown.grid && withGrid;
    return renderDrawing(*drawing_, size(), defaults_, shown);
}

void DrawingSurface::inspect() {
    setFocus();
    markersShown_ = false;
    update();
    inspectTimer_->start(kInspectMs);
}

void DrawingSurface::paintEvent(QPaintEvent*) {
    if (!drawing_) return;
    QPainter painter(this);
    painter.drawImage(0, 0, picture(true));
    if (!markersShown_) return;
    const DrawingModel& d = *drawing_;
    // Draws a marker with its middle on the point: for a point at (300, 300) the picture covers
    // 285 to 315 both ways. An index outside the points draws nothing, so a missing handle needs
    // no test by the caller.
    const auto place = [&](int point, Marker marker) {
        if (point < 0 || point >= int(d.DrawPoints().size())) return;
        // In a curve the selected point wears the red cross in place of its usual marker.
        const bool selected = point == d.SelectedPoint && marker != Marker::DrawingCross;
        painter.drawImage(d.DrawPoints()[std::size_t(point)] - QPoint(kHalfMarker, kHalfMarker),
                          markerPicture(selected ? Marker::DrawingCross : marker));
    };
    if (d.mode() == DrawMode::Line) {
        place(d.CurrentPoint, Marker::DrawingCross);
        return;
    }
    // The handles are painted after the anchors and so lie on top; markerAt asks for them in the
    // matching order.
    for (int anchor : d.AnchorPoints) place(anchor, Marker::CurveCross);
    place(d.bluePoint(), Marker::BluePoint);
    place(d.redPoint(), Marker::RedPoint);
}

std::optional<int> DrawingSurface::markerAt(QPoint at) const {
    if (!drawing_ || drawing_->mode() != DrawMode::Curve || !markersShown_) return std::nullopt;
    const DrawingModel& d = *drawing_;
    const auto covers = [&](int point) {
        if (point < 0 || point >= int(d.DrawPoints().size())) return false;
        const QPoint p = d.DrawPoints()[std::size_t(point)];
        // The whole 31-pixel square counts, not just the visible cross or disc: 15 pixels off the
        // point still hits, 16 does not.
        return std::abs(at.x() - p.x()) <= kHalfMarker && std::abs(at.y() - p.y()) <= kHalfMarker;
    };
    if (covers(d.bluePoint())) return -1;
    if (covers(d.redPoint())) return -2;
    // Later anchors are painted over earlier ones, so the search runs backwards to find the one on
    // top.
    for (int k = int(d.AnchorPoints.size()) - 1; k >= 0; --k)
        if (covers(d.AnchorPoints[std::size_t(k)])) return k;
    return std::nullopt;
}

void DrawingSurface::mousePressEvent(QMouseEvent* event) {
    if (!drawing_) return;
    setFocus(Qt::MouseFocusReason);
    DrawingModel& d = *drawing_;
    const QPointF at = event->position();
    // dragTo needs where the pointer was before each move; the press supplies the first such
    // place.
    last_ = at;
    // A press on a marker picks it and then acts as a press on the surface at that spot.
    if (const std::optional<int> marker = markerAt(at.toPoint())) {
        if (*marker == -1)
            d.pickBlue();
        else if (*marker == -2)
            d.pickRed();
        else
            d.pickAnchor(*marker);
    }
    if (event->button() == Qt::RightButton)
        d.addAt(at);
    else if (d.mode() == DrawMode::Line)
        d.pickAt(at);
    // A pick moves only the selection, so just the right button, which adds something, counts as a
    // change by the user.
    emit changed(event->button() == Qt::RightButton);
    update();
}

void DrawingSurface::mouseMoveEvent(QMouseEvent* event) {
    // The left button must be the only one held; a drag with two buttons down does nothing.
    if (!drawing_ || event->buttons() != Qt::LeftButton) return;
    const QPointF at = event->position();
    drawing_->dragTo(at, last_, event->modifiers() == Qt::ControlModifier);
    last_ = at;
    emit changed(true);
    update();
}

void DrawingSurface::keyPressEvent(QKeyEvent* event) {
    if (!drawing_) return QWidget::keyPressEvent(event);
    QPoint step;
    switch (event->key()) {
        case Qt::Key_Left:
            step = {-1, 0};
            break;
        case Qt::Key_Right:
            step = {1, 0};
            break;
        case Qt::Key_Up:
            step = {0, -1};
            break;
        case Qt::Key_Down:
            step = {0, 1};
            break;
        case Qt::Key_Escape:
            return;  // nothing leaves the drawing but "Finished"
        default:
            return QWidget::keyPressEvent(event);
    }
    // Shift sizes the surface and leaves the points alone. The limit is the parent's size, or the
    // surface's own size when it has no parent.
    if (event->modifiers() == Qt::ShiftModifier) {
        const QSize window = parentWidget() ? parentWidget()->size() : size();
        setGeometry(resizedSurface(geometry(), event->key(), window));
    } else {
        drawing_->nudge(step, event->modifiers() == Qt::ControlModifier);
    }
    // Resizing is reported as no change by the user, a nudge as one.
    emit changed(event->modifiers() != Qt::ShiftModifier);
    update();
}

// These keys act on release, and the releases that auto-repeat produces are passed on, so holding
// Enter down steps one point only.
void DrawingSurface::keyReleaseEvent(QKeyEvent* event) {
    if (!drawing_ || event->isAutoRepeat()) return QWidget::keyReleaseEvent(event);
    DrawingModel& d = *drawing_;
    const bool curve = d.mode() == DrawMode::Curve;
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            d.nextPoint();
            break;
        case Qt::Key_Backspace:
            d.previousPoint();
            break;
        case Qt::Key_B:
            // A line drawing has no handles: the key is swallowed and nothing is announced.
            if (!curve) return;
            d.pickBlue();
            break;
        case Qt::Key_R:
            if (!curve) return;
            d.pickRed();
            break;
        default:
            return QWidget::keyReleaseEvent(event);
    }
    emit changed(false);
    update();
}

}  // namespace ovanta::graphics_editor
