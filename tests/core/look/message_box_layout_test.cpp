/*
 * Checks how FitMessageBox turns design places, a measured text size, a scale, a border width and
 * a style number into the final places and the window's position. The text width sets the window's
 * width unless the buttons need more, and text taller than the picture makes the window grow.
 * Expected values are written as sums of the design numbers, so a change to the design places must
 * be carried into them.
 */
#include "core/look/message_box_layout.h"

#include <gtest/gtest.h>

namespace ovanta::core {
namespace {

// The box's design places at scale 1, as the form look leaves them.
MessageBoxPlaces designPlaces(double s = 1) {
    // All values are multiplied by the scale, so the scaled test starts from places already
    // enlarged.
    MessageBoxPlaces p;
    p.Width = 5325 * s;
    p.Height = 1650 * s;
    p.Image = {30 * s, 420 * s, 795 * s, 735 * s};
    p.Msg = {870 * s, 480 * s, 4410 * s, 245 * s};
    p.Yes = {60 * s, 1230 * s, 1410 * s, 360 * s};
    p.No = {1650 * s, 1230 * s, 1410 * s, 360 * s};
    p.Ok = {3600 * s, 1230 * s, 1410 * s, 360 * s};
    return p;
}

MonitorInfo monitor() {
    MonitorInfo m;
    m.Handle = 1;
    // A left edge other than 0 shows whether centring adds the monitor's own offset.
    m.Left = 28800;
    m.Width = 28800;
    m.Height = 16200;
    m.Right = 57600;
    m.Bottom = 16200;
    m.Scale = 1;
    return m;
}

TEST(FitMessageBox, OneShortLineKeepsTheDesignHeightCentredOnThePicture) {
    const MessageBoxFit fit = FitMessageBox(designPlaces(), {3000, 240}, 1, 0, 48, monitor());
    const MessageBoxPlaces& p = fit.Places;
    EXPECT_EQ(p.Height, 1650);
    // The text is lower than the picture, so it is centred beside it: 420 + 247.5 = 667.5.
    EXPECT_EQ(p.Msg.Top, 420 + (735 - 240) / 2.0);
    // The measured width gets 300 twips of room, replacing the design's 4410.
    EXPECT_EQ(p.Msg.Width, 3300);
    EXPECT_EQ(p.Width, 795 + 3300);
    // OK alone, centred across the window.
    EXPECT_FALSE(fit.Question);
    EXPECT_EQ(p.Ok.Left, (4095 - 1410) / 2.0);
    EXPECT_EQ(p.Ok.Top, 1230);
    // Centred on the whole monitor.
    EXPECT_EQ(fit.Window.Left, 28800 + (28800 - 4095) / 2.0);
    EXPECT_EQ(fit.Window.Top, (16200 - 1650) / 2.0);
}

TEST(FitMessageBox, ManyLinesGrowTheWindowByTheExtraTextHeight) {
    const MessageBoxFit fit = FitMessageBox(designPlaces(), {3000, 1200}, 1, 0, 52, monitor());
    const MessageBoxPlaces& p = fit.Places;
    // Growth is counted from the picture's height, not the design text height: 1200 - 735 = 465,
    // so the window is 2115 high. The text keeps its top, and the picture and buttons move down.
    EXPECT_EQ(p.Height, 1650 + (1200 - 735));
    EXPECT_EQ(p.Msg.Top, 480);
    EXPECT_EQ(p.Image.Top, 480 + (1200 - 735) / 2.0);
    EXPECT_EQ(p.Yes.Top, 1230 + 465);
    EXPECT_EQ(p.No.Top, 1230 + 465);
}

TEST(FitMessageBox, ShortQuestionStillHoldsYesAndNoWithEqualMargins) {
    const MessageBoxFit fit = FitMessageBox(designPlaces(), {300, 240}, 1, 0, 52, monitor());
    const MessageBoxPlaces& p = fit.Places;
    EXPECT_TRUE(fit.Question);
    // The text alone would need only 795 + 600 = 1395. The right edge of No at 3060 plus a margin
    // of 60 gives 3120 instead.
    EXPECT_EQ(p.Width, 1650 + 1410 + 60);
    EXPECT_EQ(p.Yes.Left, 60);
    EXPECT_EQ(p.Width - p.No.Left - p.No.Width, p.Yes.Left);
}

TEST(FitMessageBox, ScaledBoxKeepsItsProportionsAndCountsTheBorders) {
    const MessageBoxFit fit = FitMessageBox(designPlaces(2), {6000, 480}, 2, 15, 48, monitor());
    const MessageBoxPlaces& p = fit.Places;
    EXPECT_EQ(p.Msg.Width, 6000 + 600);
    // The border of 15 counts on both sides, hence 30: the width is 8220. The button is centred in
    // what remains, at (8220 - 30 - 2820) / 2 = 2685.
    EXPECT_EQ(p.Width, 30 + 1590 + 6600);
    EXPECT_EQ(p.Ok.Left, (p.Width - 30 - 2820) / 2);
}

}  // namespace
}  // namespace ovanta::core
