// The drawing surface's model: new drawings, the mouse, the keys and the panel's buttons, and the
// record a finished drawing keeps.
#include "graphics_editor/drawing_model.h"

#include <gtest/gtest.h>

#include "support/qt_printers.h"

namespace ovanta::graphics_editor {
namespace {

using Points = std::vector<QPoint>;

// Both drawings start with the last point current, which is where the next point or segment is
// joined on.
TEST(DrawingModel, NewDrawingsStartWithTheirFirstLineOrSegment) {
    const DrawingModel line = DrawingModel::newLine();
    EXPECT_EQ(line.DrawPoints(), (Points{{300, 300}, {400, 300}}));
    EXPECT_EQ(line.CurrentPoint, 1);
    EXPECT_EQ(line.SelectedPoint, 1);
    EXPECT_EQ(line.figures().FigureCount, 1);

    const DrawingModel curve = DrawingModel::newCurve();
    // One cubic segment: the start anchor, its two handles, the end anchor. Each further segment
    // adds three points, because it shares the anchor it starts from.
    EXPECT_EQ(curve.DrawPoints(), (Points{{300, 300}, {300, 200}, {400, 200}, {400, 300}}));
    EXPECT_EQ(curve.AnchorPoints, (std::vector<int>{0, 3}));
    EXPECT_EQ(curve.CurrentPoint, 3);
    // The handles of the segment that ends at the current anchor.
    EXPECT_EQ(curve.bluePoint(), 1);
    EXPECT_EQ(curve.redPoint(), 2);
}

TEST(DrawingModel, TheRightButtonAddsAPointOrASegmentBelowTheLastPoint) {
    DrawingModel line = DrawingModel::newLine();
    line.addAt({250.5, 101.5});  // halves to the even pixel
    // Rounding halves to even gives 250 and 102, where qRound would give 251 for the first.
    EXPECT_EQ(line.DrawPoints().back(), QPoint(250, 102));
    EXPECT_EQ(line.CurrentPoint, 2);

    DrawingModel curve = DrawingModel::newCurve();
    curve.addAt({500, 400});
    // The two new handles stand 25 pixels below their anchors: (400, 325) under the old end (400,
    // 300), and (500, 425) under the new one (500, 400). The figure grows from 4 to 7 points.
    EXPECT_EQ(curve.DrawPoints(),
              (Points{{300, 300}, {300, 200}, {400, 200}, {400, 300}, {400, 325}, {500, 425}, {500, 400}}));
    EXPECT_EQ(curve.figures().FigureSizes, (std::vector<qint32>{7}));
    EXPECT_EQ(curve.AnchorPoints, (std::vector<int>{0, 3, 6}));
    EXPECT_EQ(curve.CurrentPoint, 6);
    EXPECT_EQ(curve.SelectedPoint, 6);
}

TEST(DrawingModel, TheLeftButtonPicksTheNearestPointAndATieGoesToTheHigherIndex) {
    DrawingModel line = DrawingModel::newLine();
    line.addAt({500, 300});
    const struct {
        QPointF at;
        int picked;
    } cases[] = {
        {{350, 300}, 1},                   // exactly between 0 and 1
        {{349, 300}, 0}, {{450, 300}, 2},  // exactly between 1 and 2
        {{0, 0}, 0},                       // no distance limit
        {{401, 330}, 1},
    };
    // Picking changes the selection alone, so the cases can share one drawing. The points are at
    // 300, 400 and 500 across: 350 is 50 from both of the first two and goes to index 1, while 349
    // is 49 from the first and 51 from the second and goes to 0.
    for (const auto& c : cases) {
        line.pickAt(c.at);
        EXPECT_EQ(line.CurrentPoint, c.picked) << c.at.x() << "," << c.at.y();
        EXPECT_EQ(line.SelectedPoint, c.picked);
    }
}

TEST(DrawingModel, CtrlMovesOnlyTheFigureOfTheCurrentPointAlsoTheLast) {
    DrawingModel line = DrawingModel::newLine();
    // The new figure brings its own two points and becomes the current one, so the Ctrl move that
    // follows must leave the first two points where they are.
    line.nextFigure();  // (300, 50), (400, 50), current the last
    line.nudge({1, 0}, true);
    EXPECT_EQ(line.DrawPoints(), (Points{{300, 300}, {400, 300}, {301, 50}, {401, 50}}));
    line.pickAt({300, 300});
    line.nudge({0, -1}, true);
    EXPECT_EQ(line.DrawPoints(), (Points{{300, 299}, {400, 299}, {301, 50}, {401, 50}}));
    // Without Ctrl only the selected point; dragging puts it under the pointer.
    line.nudge({0, 1}, false);
    EXPECT_EQ(line.DrawPoints()[0], QPoint(300, 300));
    // Without Ctrl the earlier pointer position, the second argument, plays no part: the point
    // goes to the pointer, rounded to (10, 21).
    line.dragTo({10.4, 20.6}, {0, 0}, false);
    EXPECT_EQ(line.DrawPoints()[0], QPoint(10, 21));
    // With Ctrl the figure moves by the pointer's way, (15 - 10, 20 - 21) = (5, -1). The second
    // point goes from (400, 299) to (405, 298), and the other figure stays.
    line.dragTo({15, 20}, {10, 21}, true);
    EXPECT_EQ(line.DrawPoints()[0], QPoint(15, 20));
    EXPECT_EQ(line.DrawPoints()[1], QPoint(405, 298));
    EXPECT_EQ(line.DrawPoints()[2], QPoint(301, 50));
}

TEST(DrawingModel, EnterBackspaceAndTheHandlesSelectAsTheirRulesSay) {
    DrawingModel line = DrawingModel::newLine();
    line.nextPoint();
    EXPECT_EQ(line.CurrentPoint, 0);  // after the last, the first
    line.previousPoint();
    EXPECT_EQ(line.CurrentPoint, 1);

    DrawingModel curve = DrawingModel::newCurve();
    curve.addAt({500, 400});
    // The first curve has points 0 to 6 and the second 7 to 10. A figure's start is an anchor of
    // its own, so 6 and 7 are neighbours in the list without a segment between them.
    curve.nextFigure();  // anchors 0, 3, 6, 7, 10
    EXPECT_EQ(curve.AnchorPoints, (std::vector<int>{0, 3, 6, 7, 10}));
    // On a curve the steps go from anchor to anchor and skip the handles: 10 wraps round to 0,
    // then comes 3. Two steps back lead through 0 to 10 again.
    curve.nextPoint();
    EXPECT_EQ(curve.CurrentPoint, 0);
    curve.nextPoint();
    EXPECT_EQ(curve.CurrentPoint, 3);
    curve.previousPoint();
    curve.previousPoint();
    EXPECT_EQ(curve.CurrentPoint, 10);
    // The argument is a place in AnchorPoints and not a point's index: place 3 is point 7. No
    // segment ends there, so its handles are 8 and 9, those of the segment it starts.
    curve.pickAnchor(3);  // the second curve's start: its handles follow it
    curve.pickBlue();
    EXPECT_EQ(curve.SelectedPoint, 8);
    curve.pickRed();
    EXPECT_EQ(curve.SelectedPoint, 9);
    curve.pickAnchor(2);  // the first curve's end: the handles before it
    curve.pickBlue();
    EXPECT_EQ(curve.SelectedPoint, 4);
    curve.pickRed();
    EXPECT_EQ(curve.SelectedPoint, 5);
    // Picking a handle moves just SelectedPoint. CurrentPoint stays on the anchor, so the other
    // handle can still be found from it.
    EXPECT_EQ(curve.CurrentPoint, 6);
}

TEST(DrawingModel, DeleteLastPointDropsAShortLastFigureWholeAndKeepsTheSmallestDrawing) {
    DrawingModel line = DrawingModel::newLine();
    // Two points are the least a line drawing may have, so the call reports false.
    EXPECT_FALSE(line.deleteLastPoint());
    line.addAt({500, 300});
    line.nextFigure();
    ASSERT_EQ(line.DrawPoints().size(), 5u);
    EXPECT_TRUE(line.deleteLastPoint());  // the second line had two points: gone
    EXPECT_EQ(line.figures().FigureCount, 1);
    EXPECT_EQ(line.DrawPoints().size(), 3u);
    EXPECT_EQ(line.CurrentPoint, 2);
    EXPECT_TRUE(line.deleteLastPoint());
    EXPECT_EQ(line.DrawPoints().size(), 2u);
    EXPECT_FALSE(line.deleteLastPoint());
    line.nextFigure();  // a new second line starts again
    // The earlier second figure was deleted, so the new one has to start its count afresh at 2 and
    // not carry on from the old.
    EXPECT_EQ(line.record().FigureSizes, (std::vector<qint32>{2, 2}));

    DrawingModel curve = DrawingModel::newCurve();
    EXPECT_FALSE(curve.deleteLastPoint());
    curve.addAt({500, 400});
    curve.nextFigure();
    // A curve loses points by whole segments. The second figure has just one, so all four of its
    // points go; the next call takes three points off the first figure, 7 to 4, and the one after
    // is refused.
    EXPECT_TRUE(curve.deleteLastPoint());  // the second curve, its two anchors with it
    EXPECT_EQ(curve.AnchorPoints, (std::vector<int>{0, 3, 6}));
    EXPECT_TRUE(curve.deleteLastPoint());  // the last segment
    EXPECT_EQ(curve.DrawPoints().size(), 4u);
    EXPECT_EQ(curve.AnchorPoints, (std::vector<int>{0, 3}));
    EXPECT_EQ(curve.CurrentPoint, 3);
    EXPECT_FALSE(curve.deleteLastPoint());
}

TEST(DrawingData, EncodesAndDecodesBackToTheSameDrawing) {
    DrawingModel curve = DrawingModel::newCurve();
    curve.addAt({500, 400});
    curve.nextFigure();
    DrawingModel line = DrawingModel::newLine();
    line.addAt({-20, 7});
    line.nextFigure();
    line.addAt({600, 500});
    // Two figures in each mode, with a negative coordinate in the line, so signs and the split
    // into figures have to survive the round trip.
    for (const DrawingModel* model : {&curve, &line}) {
        const DrawingFigures record = model->record();
        const QByteArray bytes = encodeDrawingData(record);
        // Twelve bytes ahead of the lists, then four for each figure's size and eight for each
        // point. The line has two figures of three points: 12 + 8 + 48 = 68.
        EXPECT_EQ(bytes.size(),
                  12 + 4 * qsizetype(record.FigureSizes.size()) + 8 * qsizetype(record.DrawPoints.size()));
        // The mode is handed to the decoder, so whoever stores the bytes has to keep it beside
        // them.
        const std::optional<DrawingFigures> back = decodeDrawingData(bytes, model->mode() == DrawMode::Curve);
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(*back, record);
        const DrawingModel reopened = DrawingModel::reopened(*back, model->mode());
        EXPECT_EQ(reopened.DrawPoints(), model->DrawPoints());
        // A reopened drawing goes on from its last point, whatever point was current when it was
        // recorded.
        EXPECT_EQ(reopened.CurrentPoint, int(model->DrawPoints().size()) - 1);
        EXPECT_EQ(reopened.AnchorPoints, model->AnchorPoints);
    }
    EXPECT_EQ(line.record().FigureSizes, (std::vector<qint32>{3, 3}));
}

TEST(DrawingData, AReopenedRecordIsKeptWithinItsPointsAndLimits) {
    // A curve whose points run past its last whole segment, at the far edge of a long.
    DrawingFigures curve{1, {4}, {{300, 300}, {300, 200}, {400, 200}, {2147483647, -2147483647 - 1}, {1, 1}}};
    const DrawingModel reopened = DrawingModel::reopened(curve, DrawMode::Curve);
    // Whole segments need 4, 7, 10 points and so on. Of the five points here the fifth can't
    // complete a segment and is dropped.
    EXPECT_EQ(reopened.DrawPoints().size(), 4u);
    EXPECT_EQ(reopened.DrawPoints()[3], QPoint(kDrawingCoordinateLimit, -kDrawingCoordinateLimit));
    // What a reopened drawing writes out again must be readable, even when the record it came from
    // was out of bounds.
    EXPECT_TRUE(decodeDrawingData(encodeDrawingData(reopened.record()), true).has_value());
    // A line whose earlier figures claim points its last one lost.
    DrawingModel line = DrawingModel::reopened({2, {3, 0}, {{0, 0}, {1, 1}, {2, 2}}}, DrawMode::Line);
    // The first figure claims all three points and the last has none, so the sizes have to be
    // brought into line when a point goes. The check is that the result can be decoded, not which
    // points are left.
    line.deleteLastPoint();
    EXPECT_TRUE(decodeDrawingData(encodeDrawingData(line.record()), false).has_value());
}

TEST(DrawingModel, ThePointCaptionAndTheSurfaceSizing) {
    // A number that isn't negative keeps a blank where the minus would stand, hence two blanks
    // before 300 and one before -5.
    EXPECT_EQ(pointCaption({300, 300}), QStringLiteral("X =  300          Y =  300"));
    EXPECT_EQ(pointCaption({-5, 0}), QStringLiteral("X = -5          Y =  0"));

    // A key changes one dimension by two pixels and shifts the origin by one, so the surface keeps
    // its centre: 600 high at 50 becomes 598 at 51. The size stays between 20 and the window's
    // less 20, here 980 x 680. At a limit nothing moves, but 678 may still take the last step to
    // 680.
    const QSize window(1000, 700);
    const struct {
        QRect surface;
        int key;
        QRect resized;
    } cases[] = {
        {{100, 50, 800, 600}, Qt::Key_Up, {100, 51, 800, 598}},
        {{100, 50, 800, 600}, Qt::Key_Down, {100, 49, 800, 602}},
        {{100, 50, 800, 600}, Qt::Key_Right, {99, 50, 802, 600}},
        {{100, 50, 800, 600}, Qt::Key_Left, {101, 50, 798, 600}},
        {{100, 50, 800, 20}, Qt::Key_Up, {100, 50, 800, 20}},
        {{100, 50, 20, 600}, Qt::Key_Left, {100, 50, 20, 600}},
        {{100, 50, 800, 680}, Qt::Key_Down, {100, 50, 800, 680}},
        {{100, 50, 980, 600}, Qt::Key_Right, {100, 50, 980, 600}},
        {{100, 50, 800, 678}, Qt::Key_Down, {100, 49, 800, 680}},
    };
    for (const auto& c : cases) EXPECT_EQ(resizedSurface(c.surface, c.key, window), c.resized) << c.key;
}

}  // namespace
}  // namespace ovanta::graphics_editor
