#include "core/look/tips_layout.h"

#include <gtest/gtest.h>

namespace ovanta::core {
namespace {

MonitorInfo monitor(double scale = 1) {
    MonitorInfo m;
    m.Handle = 1;
    m.Width = 28800;
    m.Height = 16200;
    m.Right = 28800;
    m.Bottom = 16200;
    m.Scale = scale;
    return m;
}

TipLayoutInput input(const QString& text, double scale = 1) {
    TipLayoutInput in;
    in.Request.TipText = text;
    in.Request.TipTargetRect = {3000, 3000, 1200, 600};
    in.Monitor = monitor(scale);
    in.WindowFontSize = 8.25 * scale;
    in.LabelHeight = 240 * scale;
    in.CaptionWidth = 1500;
    in.PointerY = 3300;
    in.CellHeight = 600;
    return in;
}

TEST(LayoutTip, TwoCarriageReturnsMakeItSeventyPercentTallerPerLine) {
    const TipLayout one = LayoutTip(input("One line"));
    const TipLayout three = LayoutTip(input("One\rTwo\rThree"));
    EXPECT_EQ(one.LabelHeight, 240);
    EXPECT_DOUBLE_EQ(three.LabelHeight, 240 * 2.7);
    EXPECT_EQ(one.Caption, " One line ");
}

TEST(LayoutTip, CentredUnderTheTargetBelowThePointer) {
    const TipLayout tip = LayoutTip(input("Tip"));
    EXPECT_DOUBLE_EQ(tip.LabelWidth, 1500 * 1.01);
    EXPECT_DOUBLE_EQ(tip.Window.Left, 3600 - tip.Window.Width / 2);
    EXPECT_EQ(tip.Window.Top, 3300 + 480);
    EXPECT_EQ(tip.BackColor, kTipYellow);
}

TEST(LayoutTip, WidthMarginByScale) {
    EXPECT_DOUBLE_EQ(tipWidthFactor(1.5, 8.25 * 1.5), 1.03);
    EXPECT_DOUBLE_EQ(tipWidthFactor(1.1, 8.25 * 1.1), 1.0);
    EXPECT_DOUBLE_EQ(tipWidthFactor(3, 8.25 * 3), 1.02);
    EXPECT_DOUBLE_EQ(tipWidthFactor(2, 8.25 * 2), 1.01);
}

TEST(LayoutTip, NearTheBottomItGoesAboveTheTarget) {
    TipLayoutInput in = input("Tip");
    in.Request.TipTargetRect = {3000, 15600, 1200, 400};
    in.PointerY = 15800;
    const TipLayout tip = LayoutTip(in);
    EXPECT_EQ(tip.Window.Top, 15600 - 600 - tip.Window.Height);
}

TEST(LayoutTip, KeptInsideTheMonitorSidewaysAndGreenOnRequest) {
    TipLayoutInput in = input("Tip");
    in.Request.TipTargetRect = {0, 3000, 100, 400};
    in.Request.TipAltColor = 5;
    TipLayout tip = LayoutTip(in);
    EXPECT_EQ(tip.Window.Left, 0);
    EXPECT_EQ(tip.BackColor, kTipGreen);
    in.Request.TipTargetRect = {28700, 3000, 100, 400};
    tip = LayoutTip(in);
    EXPECT_EQ(tip.Window.right(), 28800);
    in.MainWindowTop = 1200;
    EXPECT_EQ(LayoutTip(in).Window.Top, 1200);
}

}  // namespace
}  // namespace ovanta::core
