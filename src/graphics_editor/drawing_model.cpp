/*
 * Holds the points of a line or curve drawing, applies the editing steps to them and packs them
 * into bytes. The points of all figures lie in one list, which figureRanges splits by FigureSizes;
 * the last figure takes whatever remains, so its stored size may lag until record or nextFigure
 * writes it. A curve figure runs anchor, control, control, anchor, and AnchorPoints holds the
 * anchors' indexes, so each change to the list's length must update it too. CurrentPoint names the
 * point whose figure is worked on, SelectedPoint the one that a drag or nudge moves.
 */
#include "graphics_editor/drawing_model.h"

#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "graphics_editor/mix_file.h"

namespace ovanta::graphics_editor {

namespace {

// Halves to the even whole number.
int roundEven(double v) {
    // Relies on the default floating-point rounding mode: 2.5 becomes 2 and 3.5 becomes 4.
    return int(std::nearbyint(v));
}

QPoint rounded(QPointF at) {
    return {roundEven(at.x()), roundEven(at.y())};
}

void appendLong(QByteArray& out, qint32 value) {
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

// Does no bounds check: the caller must know that four bytes lie at `at`.
qint32 longAt(QByteArrayView data, qsizetype at) {
    return qFromLittleEndian<qint32>(data.data() + at);
}

}  // namespace

// Both lists are preceded by their last index, not their count, so an empty one is written as -1.
// The drawing of newLine becomes 1, 0, 0, 1, 300, 300, 400, 300: eight longs, 32 bytes.
QByteArray encodeDrawingData(const DrawingFigures& figures) {
    QByteArray out;
    appendLong(out, figures.FigureCount);
    appendLong(out, qint32(figures.FigureSizes.size()) - 1);
    for (qint32 size : figures.FigureSizes) appendLong(out, size);
    appendLong(out, qint32(figures.DrawPoints.size()) - 1);
    for (const QPoint& point : figures.DrawPoints) {
        appendLong(out, point.x());
        appendLong(out, point.y());
    }
    return out;
}

// The offsets below are computed from numbers in the data itself, so drawingDataConsistent has to
// accept it first. With one size, lastSize is 0, pointsAt is 12 and the first point starts at byte
// 16.
std::optional<DrawingFigures> decodeDrawingData(QByteArrayView data, bool curve) {
    if (!drawingDataConsistent(data, curve)) return std::nullopt;
    DrawingFigures figures;
    figures.FigureCount = longAt(data, 0);
    const qint32 lastSize = longAt(data, 4);
    figures.FigureSizes.clear();
    for (qint32 k = 0; k <= lastSize; ++k) figures.FigureSizes.push_back(longAt(data, 8 + 4 * qsizetype(k)));
    const qsizetype pointsAt = 8 + 4 * (qsizetype(lastSize) + 1);
    const qint32 lastPoint = longAt(data, pointsAt);
    for (qint32 i = 0; i <= lastPoint; ++i) {
        const qsizetype at = pointsAt + 4 + 8 * qsizetype(i);
        figures.DrawPoints.emplace_back(longAt(data, at), longAt(data, at + 4));
    }
    return figures;
}

DrawingModel::DrawingModel(DrawMode mode, DrawingFigures figures)
    : mode_(mode), figures_(std::move(figures)) {}

// The stored size may be 0 although there are two points, because the last figure's count is
// worked out from the list.
DrawingModel DrawingModel::newLine() {
    DrawingModel model(DrawMode::Line, {1, {0}, {{300, 300}, {400, 300}}});
    model.CurrentPoint = model.SelectedPoint = 1;
    return model;
}

DrawingModel DrawingModel::newCurve() {
    DrawingModel model(DrawMode::Curve, {1, {4}, {{300, 300}, {300, 200}, {400, 200}, {400, 300}}});
    model.AnchorPoints = {0, 3};
    model.CurrentPoint = model.SelectedPoint = 3;
    return model;
}

DrawingModel DrawingModel::reopened(const DrawingFigures& figures, DrawMode mode) {
    DrawingFigures kept = figures;
    kept.FigureCount = std::max<qint32>(1, kept.FigureCount);
    // One size for each figure, missing ones as 0, so that figureRanges can index FigureSizes up
    // to FigureCount.
    kept.FigureSizes.resize(std::size_t(kept.FigureCount), 0);
    for (QPoint& point : kept.DrawPoints)
        point = {std::clamp(point.x(), -kDrawingCoordinateLimit, kDrawingCoordinateLimit),
                 std::clamp(point.y(), -kDrawingCoordinateLimit, kDrawingCoordinateLimit)};
    DrawingModel model(mode == DrawMode::Curve ? DrawMode::Curve : DrawMode::Line, std::move(kept));
    model.figures_ = model.record();
    if (model.mode_ == DrawMode::Curve) {
        // Only whole segments: points after the last one are left out.
        const FigureRange last = model.figureRanges().back();
        if (last.count >= 1) {
            // A whole curve has 1 + 3n points: 9 points give 9 - 8 % 3 = 7, and 4 stay 4.
            const int whole = last.count - (last.count - 1) % 3;
            model.figures_.DrawPoints.resize(std::size_t(last.first + whole));
            model.figures_.FigureSizes.back() = whole;
        }
    }
    model.CurrentPoint = model.SelectedPoint = std::max(0, int(model.DrawPoints().size()) - 1);
    // Comes after the trimming, since the anchors are indexes into the final list.
    if (model.mode_ == DrawMode::Curve) model.makeAnchors();
    return model;
}

// Counts in threes afresh from the start of each figure: figures of 4 and 7 points give anchors 0,
// 3, 4, 7 and 10. The list never ends up empty, which the wrap-around in nextPoint and
// previousPoint relies on.
void DrawingModel::makeAnchors() {
    AnchorPoints.clear();
    for (const FigureRange& range : figureRanges())
        for (int i = range.first; i < range.first + range.count; i += 3) AnchorPoints.push_back(i);
    if (AnchorPoints.empty()) AnchorPoints.push_back(0);
}

// Gives at least one range, and the ranges together cover the list exactly. Negative or too large
// sizes are clamped to what is left, and the last stored size is not read: 7 points with sizes 4
// and 0 give ranges of 4 and 3.
std::vector<FigureRange> DrawingModel::figureRanges() const {
    std::vector<FigureRange> ranges;
    const int total = int(DrawPoints().size());
    int first = 0;
    for (int k = 0; k + 1 < figures_.FigureCount; ++k) {
        const int count = std::clamp(int(figures_.FigureSizes[std::size_t(k)]), 0, total - first);
        ranges.push_back({first, count});
        first += count;
    }
    ranges.push_back({first, total - first});
    return ranges;
}

DrawingFigures DrawingModel::record() const {
    DrawingFigures out = figures_;
    const std::vector<FigureRange> ranges = figureRanges();
    out.FigureSizes.resize(ranges.size());
    for (std::size_t k = 0; k < ranges.size(); ++k) out.FigureSizes[k] = ranges[k].count;
    return out;
}

int DrawingModel::figureOf(int point) const {
    const std::vector<FigureRange> ranges = figureRanges();
    for (std::size_t k = 0; k < ranges.size(); ++k)
        if (point < ranges[k].first + ranges[k].count) return int(k);
    return int(ranges.size()) - 1;
}

bool DrawingModel::startsItsCurve(int point) const {
    return figureRanges()[std::size_t(figureOf(point))].first == point;
}

void DrawingModel::addAt(QPointF at) {
    const QPoint point = rounded(at);
    std::vector<QPoint>& points = figures_.DrawPoints;
    if (mode_ == DrawMode::Line) {
        points.push_back(point);
    } else {
        // A copy, because push_back may move the list's storage. After an anchor at (400, 300), a
        // click at (500, 300) adds the controls (400, 325) and (500, 325), then the anchor itself.
        const QPoint previous = points.back();
        points.push_back({previous.x(), previous.y() + 25});
        points.push_back({point.x(), point.y() + 25});
        points.push_back(point);
        figures_.FigureSizes.back() += 3;
        AnchorPoints.push_back(int(points.size()) - 1);
    }
    CurrentPoint = SelectedPoint = int(points.size()) - 1;
}

void DrawingModel::pickAt(QPointF at) {
    if (mode_ != DrawMode::Line) return;
    const std::vector<QPoint>& points = DrawPoints();
    int best = int(points.size()) - 1;
    double bestDistance = std::numeric_limits<double>::infinity();
    for (int i = int(points.size()) - 1; i >= 0; --i) {
        // Distance is the sum of the two axis differences, rounded. Searching from the end with a
        // strict comparison lets the later point win a tie: 9.8 and 10.2 both count as 10. There
        // is no greatest distance, so a far click picks a point too.
        const double distance = roundEven(std::abs(points[std::size_t(i)].x() - at.x()) +
                                          std::abs(points[std::size_t(i)].y() - at.y()));
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    CurrentPoint = SelectedPoint = best;
}

void DrawingModel::pickAnchor(int marker) {
    if (marker < 0 || marker >= int(AnchorPoints.size())) return;
    CurrentPoint = SelectedPoint = AnchorPoints[std::size_t(marker)];
}

// Together with redPoint this names the two controls of one segment: the one after the anchor that
// starts a figure, otherwise the one before. In a single curve with anchors 0, 3 and 6, anchors 0
// and 3 both give 1 and 2, and anchor 6 gives 4 and 5.
int DrawingModel::bluePoint() const {
    return startsItsCurve(CurrentPoint) ? CurrentPoint + 1 : CurrentPoint - 2;
}

int DrawingModel::redPoint() const {
    return startsItsCurve(CurrentPoint) ? CurrentPoint + 2 : CurrentPoint - 1;
}

// CurrentPoint stays on the anchor, so the other control can still be found from it. The range
// check covers a figure of a single point, which has no controls.
void DrawingModel::pickBlue() {
    const int point = bluePoint();
    if (point >= 0 && point < int(DrawPoints().size())) SelectedPoint = point;
}

void DrawingModel::pickRed() {
    const int point = redPoint();
    if (point >= 0 && point < int(DrawPoints().size())) SelectedPoint = point;
}

void DrawingModel::moveFigure(int point, QPoint by) {
    const FigureRange range = figureRanges()[std::size_t(figureOf(point))];
    for (int i = range.first; i < range.first + range.count; ++i) figures_.DrawPoints[std::size_t(i)] += by;
}

// With ctrl the whole figure of CurrentPoint shifts by the step from `last`, so the caller must
// advance `last` between calls or the movement adds up twice. Otherwise the selected point alone
// goes to the pointer; an anchor leaves its controls behind.
void DrawingModel::dragTo(QPointF at, QPointF last, bool ctrl) {
    if (ctrl) {
        moveFigure(CurrentPoint, rounded(at - last));
        return;
    }
    if (SelectedPoint >= 0 && SelectedPoint < int(DrawPoints().size()))
        figures_.DrawPoints[std::size_t(SelectedPoint)] = rounded(at);
}

void DrawingModel::nudge(QPoint step, bool ctrl) {
    if (ctrl) {
        moveFigure(CurrentPoint, step);
        return;
    }
    if (SelectedPoint >= 0 && SelectedPoint < int(DrawPoints().size()))
        figures_.DrawPoints[std::size_t(SelectedPoint)] += step;
}

void DrawingModel::nextPoint() {
    if (mode_ == DrawMode::Line) {
        CurrentPoint = CurrentPoint + 1 >= int(DrawPoints().size()) ? 0 : CurrentPoint + 1;
    } else {
        // Steps over the controls from anchor to anchor, across figures. A CurrentPoint that is no
        // anchor counts as the first one.
        const auto found = std::find(AnchorPoints.begin(), AnchorPoints.end(), CurrentPoint);
        const std::size_t marker =
            found == AnchorPoints.end() ? 0 : std::size_t(found - AnchorPoints.begin());
        CurrentPoint = AnchorPoints[marker + 1 >= AnchorPoints.size() ? 0 : marker + 1];
    }
    SelectedPoint = CurrentPoint;
}

void DrawingModel::previousPoint() {
    if (mode_ == DrawMode::Line) {
        CurrentPoint = CurrentPoint <= 0 ? int(DrawPoints().size()) - 1 : CurrentPoint - 1;
    } else {
        const auto found = std::find(AnchorPoints.begin(), AnchorPoints.end(), CurrentPoint);
        const std::size_t marker =
            found == AnchorPoints.end() ? 0 : std::size_t(found - AnchorPoints.begin());
        CurrentPoint = AnchorPoints[marker == 0 ? AnchorPoints.size() - 1 : marker - 1];
    }
    SelectedPoint = CurrentPoint;
}

void DrawingModel::nextFigure() {
    // Must be written before FigureCount grows, while this figure is still the last. A first line
    // of 3 points with stored size 0 would otherwise pass them all to the new figure.
    figures_.FigureSizes.back() = figureRanges().back().count;
    ++figures_.FigureCount;
    std::vector<QPoint>& points = figures_.DrawPoints;
    if (mode_ == DrawMode::Line) {
        figures_.FigureSizes.push_back(0);
        points.insert(points.end(), {{300, 50}, {400, 50}});
    } else {
        figures_.FigureSizes.push_back(4);
        points.insert(points.end(), {{300, 100}, {300, 50}, {400, 50}, {400, 100}});
        const int last = int(points.size()) - 1;
        AnchorPoints.insert(AnchorPoints.end(), {last - 3, last});
    }
    CurrentPoint = SelectedPoint = int(points.size()) - 1;
}

// Counts the points of all figures, so that a line keeps at least two and a curve its first four.
bool DrawingModel::canDeleteLastPoint() const {
    return int(DrawPoints().size()) >= (mode_ == DrawMode::Line ? 3 : 5);
}

bool DrawingModel::deleteLastPoint() {
    if (!canDeleteLastPoint()) return false;
    std::vector<QPoint>& points = figures_.DrawPoints;
    // Taken before dropFigure changes the ranges. A last figure at its smallest, 2 points for a
    // line or 4 for a curve, goes as a whole when others remain; otherwise a line loses one point
    // and a curve one segment of three.
    const int lastFigure = figureRanges().back().count;
    const auto dropFigure = [this] {
        --figures_.FigureCount;
        figures_.FigureSizes.pop_back();
    };
    if (mode_ == DrawMode::Line) {
        if (lastFigure == 2 && figures_.FigureCount > 1) {
            dropFigure();
            points.resize(points.size() - 2);
        } else {
            points.pop_back();
        }
    } else if (lastFigure == 4 && figures_.FigureCount > 1) {
        dropFigure();
        points.resize(points.size() - 4);
        AnchorPoints.resize(AnchorPoints.size() - 2);
    } else {
        points.resize(points.size() - 3);
        AnchorPoints.pop_back();
        figures_.FigureSizes.back() -= 3;
    }
    // The current point stays where it was if it still exists, else it falls back to the last one;
    // a curve also needs it to be an anchor.
    CurrentPoint = SelectedPoint = std::min(CurrentPoint, int(points.size()) - 1);
    if (mode_ == DrawMode::Curve &&
        std::find(AnchorPoints.begin(), AnchorPoints.end(), CurrentPoint) == AnchorPoints.end())
        CurrentPoint = SelectedPoint = AnchorPoints.back();
    return true;
}

// A space stands where a minus sign would, so 300 and -300 take the same number of characters.
QString pointCaption(QPoint point) {
    const auto number = [](int v) { return v >= 0 ? QStringLiteral(" %1").arg(v) : QString::number(v); };
    return QStringLiteral("X = ") + number(point.x()) + QString(10, u' ') + QStringLiteral("Y = ") +
           number(point.y());
}

// Each step moves two opposite edges by one pixel, so the centre stays and the size changes by 2.
// A step past a limit is dropped, not shortened: a height of 21 stays 21 on Key_Up, since 19 is
// under 20.
QRect resizedSurface(const QRect& surface, int key, QSize window) {
    constexpr int kSmallest = 20;
    QRect out = surface;
    switch (key) {
        case Qt::Key_Up:
            if (surface.height() - 2 >= kSmallest) out.adjust(0, 1, 0, -1);
            break;
        case Qt::Key_Down:
            if (surface.height() + 2 <= window.height() - 20) out.adjust(0, -1, 0, 1);
            break;
        case Qt::Key_Right:
            if (surface.width() + 2 <= window.width() - 20) out.adjust(-1, 0, 1, 0);
            break;
        case Qt::Key_Left:
            if (surface.width() - 2 >= kSmallest) out.adjust(1, 0, -1, 0);
            break;
        default:
            break;
    }
    return out;
}

}  // namespace ovanta::graphics_editor
