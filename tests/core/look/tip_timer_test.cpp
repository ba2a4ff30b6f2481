/*
 * Checks when TipTimer shows and closes a tip, using a fake clock that is advanced by hand. A
 * request starts the count, and ticks then compare the pointer and the settings with it until the
 * tip is shown, closed or given up. The timer works on the fixture's own request, settings and
 * display, so a test can change them between ticks and see the effect at the next one.
 */
#include "core/look/tip_timer.h"

#include <gtest/gtest.h>

#include "core/formats/settings_record.h"
#include "doubles/fake_clock.h"

namespace ovanta::core {
namespace {

// The window that shows tips: the pointer where the test puts it, and what it was asked.
struct FakeTipDisplay : TipTimer::Display {
    // Inside the rectangle that cell() asks for, which spans 1000 to 2500 across and 2000 to 2250
    // down.
    TwipsPoint pointer{1100, 2100};
    bool shown = false;
    // Tests compare this with an earlier reading, so they do not depend on closes made before it.
    int closes = 0;
    TwipsPoint PointerTwips() override { return pointer; }
    void ShowTip() override { shown = true; }
    void CloseTip() override {
        shown = false;
        ++closes;
    }
};

struct TipFixture {
    testing::FakeClock clock;
    SettingsRecord settings;
    TipRequest request;
    FakeTipDisplay display;
    // Declared last because members are built in order and destroyed in reverse: the timer is made
    // after the objects it uses and goes before them.
    TipTimer timer{request, settings, clock, display};

    static TipAsk cell(qint32 tabIndex, ColorRef colour) {
        TipAsk ask;
        ask.TabIndex = tabIndex;
        ask.Top = 2000;
        ask.Text = QStringLiteral("tip");
        ask.Rect = {1000, 2000, 1500, 250};
        ask.AltColor = colour;
        return ask;
    }
    // Ticks until the tip shows; 0 when it did not within 100 ticks.
    int ticksUntilShown() {
        for (int tick = 1; tick <= 100; ++tick) {
            // One interval is one tick, so the returned number is the count of ticks since the
            // call, not since the request.
            clock.advance(TipTimer::kIntervalMs);
            if (display.shown) return tick;
        }
        return 0;
    }
};

TEST(TipTimer, AYellowTipShowsAfterThreeTicksAndAGreenOneAfterThirtyThree) {
    const struct {
        ColorRef colour;
        int ticks;
    } cases[] = {{0, 3}, {30, 33}, {-1, 3}};
    for (const auto& c : cases) {
        // A new fixture for each colour, so no count carries over from the case before.
        TipFixture f;
        f.timer.Request(TipFixture::cell(7, c.colour));
        EXPECT_EQ(f.ticksUntilShown(), c.ticks) << c.colour;
        // The timer goes on after the tip shows, because it still has to notice the pointer
        // leaving.
        EXPECT_TRUE(f.timer.running());
    }
}

TEST(TipTimer, ASwitchedOffColourStopsTheTimerUntilTheNextRequest) {
    TipFixture f;
    // In these settings 1 means switched off.
    f.settings.GreenPopupHelp = 1;
    f.timer.Request(TipFixture::cell(7, 30));
    EXPECT_FALSE(f.timer.running());
    EXPECT_EQ(f.clock.activeTimerCount(), 0);
    f.timer.Request(TipFixture::cell(8, 0));
    EXPECT_EQ(f.ticksUntilShown(), 3);
    // The setting is read again on later ticks, so switching the colour off also stops a timer
    // whose tip is already showing.
    f.settings.YellowPopupHelp = 1;
    f.clock.advance(TipTimer::kIntervalMs);
    EXPECT_FALSE(f.timer.running());
}

TEST(TipTimer, LeavingTheRectangleClosesTheTipAtTheNextTick) {
    TipFixture f;
    f.timer.Request(TipFixture::cell(7, 0));
    ASSERT_EQ(f.ticksUntilShown(), 3);
    // One twip beyond the right edge, 1000 + 1500 = 2500.
    f.display.pointer = {2501, 2100};
    f.clock.advance(TipTimer::kIntervalMs);
    EXPECT_FALSE(f.display.shown);
    EXPECT_FALSE(f.timer.running());
    EXPECT_EQ(f.request.TipSourceTabIndex, -1);
    EXPECT_EQ(f.timer.ticks(), 0);
}

TEST(TipTimer, AnotherSourceClosesTheTipAndCountsAgain) {
    TipFixture f;
    f.timer.Request(TipFixture::cell(7, 30));
    f.clock.advance(20 * TipTimer::kIntervalMs);
    f.timer.Request(TipFixture::cell(7, 30));  // the same cell: the count goes on
    // The repeated request did not restart the count: 33 - 20 leaves 13 ticks.
    EXPECT_EQ(f.ticksUntilShown(), 13);
    const int closes = f.display.closes;
    f.timer.Request(TipFixture::cell(8, 30));
    EXPECT_EQ(f.display.closes, closes + 1);
    // A new tab index starts from zero, so the full 33 ticks are needed again.
    EXPECT_EQ(f.ticksUntilShown(), 33);
}

TEST(TipTimer, AFingerKeepsTheSourceAndIsNewByItsTop) {
    TipFixture f;
    f.timer.Request(TipFixture::cell(7, 0));
    TipAsk finger = TipFixture::cell(99, 0);
    // A finger request is judged by its Top alone. The same 2000 leaves the tip as it is, while
    // 2600 closes it, and in both cases the stored index stays 7 and the 99 is ignored.
    finger.Kind = TipAsk::Source::Finger;
    finger.Top = 2000;
    const int closes = f.display.closes;
    f.timer.Request(finger);
    EXPECT_EQ(f.display.closes, closes);
    EXPECT_EQ(f.request.TipSourceTabIndex, 7);
    finger.Top = 2600;
    f.timer.Request(finger);
    EXPECT_EQ(f.display.closes, closes + 1);
    EXPECT_EQ(f.request.TipSourceTabIndex, 7);
}

}  // namespace
}  // namespace ovanta::core
