#pragma once

#include <QImage>
#include <QWidget>

#include <memory>
#include <optional>

#include "core/formats/settings_record.h"
#include "graphics_editor/drawn_items.h"

namespace ovanta::platform {
class Clock;
class Timer;
}  // namespace ovanta::platform

namespace ovanta::graphics_editor {

// The markers' pictures, 31 pixels square, drawn with their centre on their point.
enum class Marker { DrawingCross, CurveCross, BluePoint, RedPoint };
inline constexpr int kMarkerSize = 31;
QImage markerPicture(Marker marker);

// Painter: the drawing surface of an open line or curve drawing. The right button adds, the left
// picks and drags, the arrows nudge (Ctrl: the figure; Shift: the surface's size), Enter and
// Backspace step through the points, B and R pick a curve's handles.
class DrawingSurface : public QWidget {
    Q_OBJECT
public:
    DrawingSurface(const core::ShapeDefaults& defaults, platform::Clock& clock, QWidget* parent);
    ~DrawingSurface() override;

    void open(DrawingModel drawing);
    void close();
    bool isOpen() const { return drawing_.has_value(); }
    DrawingModel& drawing() { return *drawing_; }

    DrawingLook look;
    // The surface's picture now, with or without its grid.
    QImage picture(bool withGrid) const;
    // "Inspect Curve": the markers hidden for 3 seconds while everything else goes on.
    void inspect();
    bool markersShown() const { return markersShown_; }

signals:
    // Something moved or was added: the caption and the change mark follow.
    void changed(bool byUser);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    // The marker under a point, handles first: -1 blue, -2 red, k >= 0 the anchor k.
    std::optional<int> markerAt(QPoint at) const;

    const core::ShapeDefaults& defaults_;
    std::optional<DrawingModel> drawing_;
    std::unique_ptr<platform::Timer> inspectTimer_;
    bool markersShown_ = true;
    QPointF last_;
};

}  // namespace ovanta::graphics_editor
