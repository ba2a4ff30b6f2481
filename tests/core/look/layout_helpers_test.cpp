/*
 * Checks small layout calculations one by one with fixed numbers: fitting a picture, captions,
 * places for the viewer and the pointer, printed text and a point tested against a control.
 * Printing alone needs a painter, which draws on an image in memory.
 */
#include "core/look/layout_helpers.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace ovanta::core {
namespace {

// The larger of the two ratios wins, so the box is covered: 400 x 300 in 1200 x 600 has ratios 3
// and 2, becomes 1200 x 900 and starts at (600 - 900) / 2 = -150. A picture that already covers
// the box is not shrunk.
TEST(FitPictureToBox, CoversTheBoxAndCentresTheOverflow) {
    const struct {
        QSizeF picture, box;
        TwipsBox expected;
    } cases[] = {
        {{400, 300}, {1200, 600}, {0, -150, 1200, 900}},
        {{3000, 2000}, {1200, 600}, {-900, -700, 3000, 2000}},  // larger both ways: centred
        {{300, 900}, {600, 600}, {0, -600, 600, 1800}},
        {{0, 300}, {600, 600}, {0, 0, 0, 300}},  // no area: no division by zero
        {{400, 300}, {0, 0}, {0, 0, 400, 300}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FitPictureToBox(c.picture, c.box), c.expected)
            << c.picture.width() << "x" << c.picture.height();
    }
}

TEST(DialButtonCaption, ByKeyboardMethodAndCaptionWidth) {
    EXPECT_EQ(dialButtonCaption(1, true), (DialButtonCaption{"D&ial", true}));
    EXPECT_EQ(dialButtonCaption(1, false), (DialButtonCaption{"&i", true}));
    EXPECT_EQ(dialButtonCaption(2, true), (DialButtonCaption{"Dial", false}));
    EXPECT_EQ(dialButtonCaption(3, false), (DialButtonCaption{"D", false}));
}

TEST(PlaceViewerOnListMonitor, ReloadsInsideTheColumnsMonitorUnlessPlacedByHand) {
    MonitorInfo second;
    second.Left = 28800;
    second.Top = 1500;
    // The top comes before the left, each 60 twips inside the monitor: 1500 + 60 and 28800 + 60.
    // The two calls below change one argument each and get the empty placement, which asks for no
    // reload.
    EXPECT_EQ(PlaceViewerOnListMonitor(0, 1, 1, second), (ViewerPlacement{true, 1560, 28860}));
    EXPECT_EQ(PlaceViewerOnListMonitor(0, 1, 3, second), ViewerPlacement{});
    EXPECT_EQ(PlaceViewerOnListMonitor(1, 1, 1, second), ViewerPlacement{});
}

TEST(PointerPlace, RightEdgeOnTheCellCentredByCellZero) {
    const PointerCell cell{{1000, 2000, 1500, 600}, "Clip"};
    // 1000 + 1500 - 300 = 2200 puts the right edges together, and 2000 + (600 - 450) / 2 = 2075
    // centres it.
    EXPECT_EQ(pointerPlace(cell, true, {300, 450}, 600), QPointF(2200, 2075));
    EXPECT_FALSE(pointerPlace(cell, false, {300, 450}, 600));
    EXPECT_FALSE(pointerPlace(PointerCell{{}, ""}, true, {300, 450}, 600));
    EXPECT_FALSE(pointerPlace(std::nullopt, true, {300, 450}, 600));
}

TEST(PrintUnicodeText, NextTextStartsBelowAtTheLeftMargin) {
    QImage surface(400, 300, QImage::Format_RGB32);
    surface.fill(Qt::white);
    QPainter painter(&surface);
    PrintPosition position{40, 10, 0};
    PrintUnicodeText(painter, position, QStringLiteral("First\tline"));
    const double lineHeight = painter.fontMetrics().height();
    EXPECT_EQ(position.CurrentX, 0);
    EXPECT_NEAR(position.CurrentY, 10 + lineHeight, 1);
    PrintUnicodeText(painter, position, QStringLiteral("Second\r\nthird"));
    // The line break in the second text is one break, not two, so both calls together advance
    // three lines. The tolerance grows with the number of calls because each may round.
    EXPECT_NEAR(position.CurrentY, 10 + 3 * lineHeight, 2);
}

}  // namespace
TEST(LayoutHelpers, PointOutsideControl) {
    // The far edges still belong to the control; it takes 1201 or 301 to be outside.
    EXPECT_FALSE(ovanta::core::PointOutsideControl(1200, 300, 1200, 300));
    EXPECT_TRUE(ovanta::core::PointOutsideControl(1200, 300, 1201, 10));
    EXPECT_TRUE(ovanta::core::PointOutsideControl(1200, 300, 10, 301));
    EXPECT_FALSE(ovanta::core::PointOutsideControl(1200, 300, 0, 0));
    EXPECT_TRUE(ovanta::core::PointOutsideControl(1200, 300, -1, 10));
    EXPECT_TRUE(ovanta::core::PointOutsideControl(1200, 300, 10, -0.5));
}

}  // namespace ovanta::core
