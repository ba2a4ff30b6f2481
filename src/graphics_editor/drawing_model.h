#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <QString>

#include <optional>
#include <vector>

namespace ovanta::graphics_editor {

inline constexpr int kDrawingCoordinateLimit = 1000000;

// What is being drawn on the drawing surface: nothing (the shape tool), a line drawing or a curve
// drawing.
enum class DrawMode { Shape = 0, Line = 1, Curve = 2 };

// A drawing's figures as its record keeps them: the points of every figure, figure after figure.
// A curve is its start followed by three points a segment: two handles and the segment's end.
struct DrawingFigures {
    qint32 FigureCount = 1;
    std::vector<qint32> FigureSizes{0};
    std::vector<QPoint> DrawPoints;
    bool operator==(const DrawingFigures&) const = default;
};

// The record kept with a finished drawing's item: 32-bit little-endian counts, sizes and points.
QByteArray encodeDrawingData(const DrawingFigures& figures);
// The record read back; none for one that drawingDataConsistent refuses.
std::optional<DrawingFigures> decodeDrawingData(QByteArrayView data, bool curve);

// One figure's points: the first index and how many.
struct FigureRange {
    int first = 0;
    int count = 0;
    bool operator==(const FigureRange&) const = default;
};

// The points, figures and selection of an open drawing (pixels of the drawing surface), with the
// rules of the mouse, the keys and the drawing panel's buttons.
class DrawingModel {
public:
    // A new line drawing: (300, 300) and (400, 300), the second current.
    static DrawingModel newLine();
    // A new curve: one segment from (300, 300) to (400, 300) bulging upwards.
    static DrawingModel newCurve();
    // A finished drawing opened again; the last point current. Coordinates beyond
    // kDrawingCoordinateLimit either way are brought back to it, so that no marker or move
    // overflows.
    static DrawingModel reopened(const DrawingFigures& figures, DrawMode mode);

    DrawMode mode() const { return mode_; }
    const DrawingFigures& figures() const { return figures_; }
    const std::vector<QPoint>& DrawPoints() const { return figures_.DrawPoints; }
    int CurrentPoint = 0;
    int SelectedPoint = 0;
    // Curves: the point of each anchor marker, in order.
    std::vector<int> AnchorPoints;

    // Every figure, the last taking whatever points the others leave.
    std::vector<FigureRange> figureRanges() const;
    // The record with the last figure's size made what it holds.
    DrawingFigures record() const;

    // The right button: a point (lines) or a segment to the last curve (curves).
    void addAt(QPointF at);
    // The left button on the surface: lines pick the nearest point (a tie to the higher index).
    void pickAt(QPointF at);
    // A press on the anchor marker k, on the blue or on the red handle.
    void pickAnchor(int marker);
    void pickBlue();
    void pickRed();
    // The pointer moved with the left button held from `last`: Ctrl moves the current point's
    // figure along; otherwise the selected point goes to the pointer.
    void dragTo(QPointF at, QPointF last, bool ctrl);
    // An arrow key: the selected point, or with Ctrl the current point's figure, one pixel on.
    void nudge(QPoint step, bool ctrl);
    // Enter and Backspace: the next and the previous point (lines) or anchor (curves).
    void nextPoint();
    void previousPoint();
    // "Next Line" / "Next Figure".
    void nextFigure();
    // "Delete Last Point": false when the drawing is at its smallest.
    bool deleteLastPoint();
    bool canDeleteLastPoint() const;

    // The handles of the current anchor: the segment that ends there, or at a curve's start the
    // one that begins there.
    int bluePoint() const;
    int redPoint() const;

private:
    DrawingModel(DrawMode mode, DrawingFigures figures);
    int figureOf(int point) const;
    bool startsItsCurve(int point) const;
    void moveFigure(int point, QPoint by);
    void makeAnchors();

    DrawMode mode_;
    DrawingFigures figures_;
};

// "X =  300          Y =  300": a blank before a number of 0 or more.
QString pointCaption(QPoint point);

// The surface resized by Shift and an arrow about its centre in 2-pixel steps, never under 20 pixels
// nor over the window less 20. `key` is Qt::Key_Left, _Up, _Right or _Down.
QRect resizedSurface(const QRect& surface, int key, QSize window);

}  // namespace ovanta::graphics_editor
