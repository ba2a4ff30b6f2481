/*
 * Checks the screen marker from its plain rules up to the whole window. The size limits, the
 * colours and the menu's place are tested as functions of their arguments. MarkerFollow is then
 * driven by calling Tick by hand, after Reset, against a fake window system and a plain struct as
 * the marker, so its state can be read after each tick. Last, ScreenMarker runs with its form and
 * menu, where a fake clock fires the timers and the marker's size and colour go through the shared
 * settings record. Marker sizes are in twips, windows and the pointer in pixels.
 */
#include <gtest/gtest.h>

#include "support/qt_printers.h"

#include "core/look/look_environment.h"
#include "core/store/app_state.h"
#include "core/store/settings_store.h"
#include "doubles/fake_clock.h"
#include "doubles/fake_key_injector.h"
#include "doubles/fake_message_box.h"
#include "doubles/fake_sound.h"
#include "doubles/fake_text_measure.h"
#include "doubles/fake_window_system.h"
#include "main_window/screen_marker.h"

namespace {

using namespace ovanta;
using namespace ovanta::main_window;
using Window = ovanta::testing::FakeWindowSystem::Window;
using State = ovanta::testing::FakeWindowSystem::State;

TEST(ResizeMarker, StepsStayWithinTheLimits) {
    struct Case {
        MarkerSize from;
        MarkerResize step;
        int twips;
        MarkerSize to;
    };
    // A step past a limit stops at it: 19950 + 100 gives 20000, 1050 - 100 gives 1000, 795 + 10
    // gives 800 and 35 - 10 gives 30. A marker already below the floor, such as 600, is neither
    // shortened nor raised to 1000. Length steps leave the height alone and thickness steps the
    // width.
    const std::vector<Case> cases = {
        {{2000, 105}, MarkerResize::Longer, 100, {2100, 105}},
        {{19950, 105}, MarkerResize::Longer, 100, {20000, 105}},
        {{20000, 105}, MarkerResize::Longer, 15, {20000, 105}},
        {{1050, 105}, MarkerResize::Shorter, 100, {1000, 105}},
        {{1000, 105}, MarkerResize::Shorter, 15, {1000, 105}},
        {{600, 105}, MarkerResize::Shorter, 100, {600, 105}},  // below the floor: left alone
        {{2000, 795}, MarkerResize::Thicker, 10, {2000, 800}},
        {{2000, 35}, MarkerResize::Thinner, 10, {2000, 30}},
        {{2000, 30}, MarkerResize::Thinner, 15, {2000, 30}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.from.width << "x" << c.from.height << " step " << int(c.step));
        EXPECT_EQ(resizeMarker(c.from, c.step, c.twips), c.to);
    }
}

TEST(MarkerColor, TheThreeColoursAndNoneElse) {
    EXPECT_EQ(markerColor(1), 0x0000FFu);
    EXPECT_EQ(markerColor(2), 0xFF0000u);
    EXPECT_EQ(markerColor(3), 0x00FF00u);
    EXPECT_EQ(markerColor(0), 0u);
    EXPECT_EQ(markerColor(4), 0u);
}

TEST(PlaceMarkerMenu, BelowRightOfThePointerOrAboveLeftAtTheMonitorsEnd) {
    const QRect monitor(0, 0, 1920 * 15, 1080 * 15);
    const QSize menu(1500, 2160);
    // The pointer is at 1500 twips both ways. The menu starts 100 to the left of it, at 1400, and
    // 450 - 100 = 350 below it, at 1850; the pointer is then sent 30 and 40 pixels on, which puts
    // it inside the menu.
    MarkerMenuPlace place = placeMarkerMenu({100, 100}, menu, 375, monitor, 15, 15);
    EXPECT_EQ(place.menuTopLeft, QPoint(1400, 1850));
    EXPECT_EQ(place.pointerTarget, QPoint(130, 140));

    // The pointer is at (28500, 16050) twips, and a menu of 1500 x 2160 placed as before would
    // pass the monitor's 28800 and 16200. It goes to (27100, 13865) instead, where 2535 is the
    // menu's height plus the 375 given. The pointer's target, (1817, 941) in pixels, is again
    // inside it.
    place = placeMarkerMenu({1900, 1070}, menu, 375, monitor, 15, 15);
    EXPECT_EQ(place.menuTopLeft, QPoint(28500 - 100 - 1300, 16050 + 450 - 100 - 2535));
    EXPECT_EQ(place.pointerTarget, QPoint(1930 - 113, 1110 - 169));
}

// The marker window without a widget.
struct FakeMarker : MarkerSurface {
    QRect rect;
    bool hidden = false;
    bool topMost = true;
    bool block = false;
    // Counts calls, not changes of value, so a tick that sets the same state again shows up.
    int topMostChanges = 0;

    QRect Rect() override { return rect; }
    void MoveTo(QPoint topLeft) override { rect.moveTopLeft(topLeft); }
    bool Hidden() override { return hidden; }
    void SetHidden(bool h) override { hidden = h; }
    void SetTopMost(bool on) override {
        topMost = on;
        ++topMostChanges;
    }
    void SetBlockVisible(bool visible) override { block = visible; }
};

constexpr platform::WindowId kEditor = 10;
constexpr platform::WindowId kOther = 11;

struct MarkerFollowFixture : ::testing::Test {
    ovanta::testing::FakeWindowSystem windows;
    core::MonitorTable monitors;
    MarkerFollow follow{windows, monitors};
    FakeMarker marker;

    MarkerFollowFixture() {
        // An editor at (100, 100) 400 x 300 pixels; the marker 200 pixels long across it.
        windows.addWindow(kEditor,
                          Window{.title = "editor", .geometry = QRect(100, 100, 400, 300), .stack = 1});
        // The ends lie at 200 and 400 pixels across, both inside the editor's 100 to 500.
        marker.rect = QRect(200 * 15, 200 * 15, 200 * 15, 25 * 15);
        windows.setForeground(kEditor);
        follow.Reset(marker.rect.topLeft());
    }
};

TEST_F(MarkerFollowFixture, BothEndsOnOneWindowAttachAndItsMovesAreFollowed) {
    follow.Tick(marker);
    EXPECT_EQ(follow.attached(), kEditor);

    // The window goes 30 pixels right and 10 up, and the marker by the same amount, from (200,
    // 200) to (230, 190).
    windows.setGeometry(kEditor, QRect(130, 90, 400, 300));
    follow.Tick(marker);
    EXPECT_EQ(marker.rect.topLeft(), QPoint(230 * 15, 190 * 15));
    EXPECT_EQ(follow.attached(), kEditor);

    // The user's own move lets go of the window; the marker now lies beside it.
    marker.rect.moveTopLeft(QPoint(600 * 15, 600 * 15));
    follow.Tick(marker);
    EXPECT_EQ(follow.attached(), 0u);
}

// At 110 dots per inch a pixel is 13.09 twips: the marker's left end, 201 pixels in, was
// stored as 2631 twips, which is 200.98 pixels and must come back as 201.
TEST(MarkerFollow, AWindowJustUnderTheEndsAttachesWhereAPixelIsNotWholeTwips) {
    ovanta::testing::FakeWindowSystem windows;
    // The first factor is for across, 1440 / 110 = 13.09 twips to a pixel, the second for down.
    const core::MonitorTable monitors(1440.0 / 110, 15);
    MarkerFollow follow{windows, monitors};
    FakeMarker marker;
    windows.addWindow(kEditor, Window{.title = "editor", .geometry = QRect(200, 100, 400, 300), .stack = 1});
    marker.rect = QRect(2631, 200 * 15, 2618, 25 * 15);
    follow.Reset(marker.rect.topLeft());
    follow.Tick(marker);
    EXPECT_EQ(follow.attached(), kEditor);

    // Its moves are followed in the same factors, across and down.
    windows.setGeometry(kEditor, QRect(211, 90, 400, 300));
    follow.Tick(marker);
    // 11 pixels across are 11 x 13.09 = 144 twips; 10 pixels up are 150.
    EXPECT_EQ(marker.rect.topLeft(), QPoint(2631 + 144, 190 * 15));
}

TEST_F(MarkerFollowFixture, EndsOverTwoWindowsStayUnattached) {
    // Covers 300 to 700 across, in front of the editor, so the right end at 400 is on this window
    // and the left end at 200 on the editor.
    windows.addWindow(kOther, Window{.title = "other", .geometry = QRect(300, 150, 400, 300), .stack = 2});
    follow.Tick(marker);
    EXPECT_EQ(follow.attached(), 0u);
    follow.Tick(marker);
    EXPECT_EQ(follow.attached(), 0u);
    // The other window gone from under the right end: both ends lie on the editor.
    windows.setGeometry(kOther, QRect(0, 0, 10, 10));
    follow.Tick(marker);
    EXPECT_EQ(follow.attached(), kEditor);
}

TEST_F(MarkerFollowFixture, HiddenWhileMinimisedAndShownAgainWithTheWindowInFront) {
    follow.Tick(marker);
    windows.minimizeWindow(kEditor);
    follow.Tick(marker);
    EXPECT_TRUE(marker.hidden);
    // The attachment lasts while the marker is hidden; without it there would be no window to come
    // back with.
    EXPECT_EQ(follow.attached(), kEditor);

    windows.restoreWindow(kEditor);
    windows.setForeground(kOther);
    follow.Tick(marker);
    EXPECT_FALSE(marker.hidden);
    ASSERT_FALSE(windows.activations().isEmpty());
    EXPECT_EQ(windows.activations().back(), kEditor);
}

TEST_F(MarkerFollowFixture, AnOwnedWindowsMinimisedOwnerHidesTheMarker) {
    windows.addWindow(kOther, Window{.title = "owner", .geometry = QRect(0, 0, 50, 50)});
    // The editor is set up again as a window owned by kOther. Below, minimizeWindow is called for
    // the owner and not for the editor, yet the marker has to hide.
    windows.addWindow(
        kEditor,
        Window{.title = "dialog", .parent = kOther, .geometry = QRect(100, 100, 400, 300), .stack = 1});
    follow.Tick(marker);
    ASSERT_EQ(follow.attached(), kEditor);
    windows.minimizeWindow(kOther);
    follow.Tick(marker);
    EXPECT_TRUE(marker.hidden);
}

TEST_F(MarkerFollowFixture, TheWindowGoneLeavesTheMarkerVisibleAndUnattached) {
    follow.Tick(marker);
    // Minimised first so that the marker is hidden when its window goes. With no window left to be
    // restored, the next tick has to show it again.
    windows.minimizeWindow(kEditor);
    follow.Tick(marker);
    ASSERT_TRUE(marker.hidden);
    windows.closeWindow(kEditor);
    const QPoint where = marker.rect.topLeft();
    follow.Tick(marker);
    EXPECT_FALSE(marker.hidden);
    EXPECT_EQ(follow.attached(), 0u);
    EXPECT_EQ(marker.rect.topLeft(), where);
}

TEST_F(MarkerFollowFixture, AboveOnlyWhileItsWindowIsInFront) {
    follow.Tick(marker);
    EXPECT_TRUE(marker.topMost);
    windows.addWindow(kOther, Window{.title = "other", .geometry = QRect(900, 900, 50, 50)});
    windows.setForeground(kOther);
    follow.Tick(marker);
    EXPECT_FALSE(marker.topMost);
    // The program's own windows in front change nothing.
    windows.addWindow(20, Window{.title = "own", .own = true});
    windows.setForeground(20);
    follow.Tick(marker);
    EXPECT_FALSE(marker.topMost);
    windows.setForeground(kEditor);
    follow.Tick(marker);
    EXPECT_TRUE(marker.topMost);
    // Two calls over four ticks: off when the other window came to the front and on again with the
    // editor. Ticks that find the state already right make no call.
    EXPECT_EQ(marker.topMostChanges, 2);
}

TEST_F(MarkerFollowFixture, TheHandleShowsWhileThePointerIsOverTheMarker) {
    // The marker covers rows 200 to 224, so 210 is on it and 226 just below it.
    windows.setCursorPosition({250, 210});
    follow.Tick(marker);
    EXPECT_TRUE(marker.block);
    windows.setCursorPosition({250, 226});
    follow.Tick(marker);
    EXPECT_FALSE(marker.block);
}

class RecordingMarkerHost : public MarkerHost {
public:
    int saves = 0;
    int tipStops = 0;
    std::vector<core::TipAsk> tips;
    void SaveSettings() override { ++saves; }
    void RequestTip(const core::TipAsk& ask) override { tips.push_back(ask); }
    void StopTips() override { ++tipStops; }
};

struct ScreenMarkerFixture : ::testing::Test {
    core::AppState state;
    ovanta::testing::FakeMessageBox messages;
    ovanta::testing::FakeSound sound;
    ovanta::testing::FakeTextMeasure measure;
    core::LookEnvironment look{{messages, sound, measure}, state.Settings.Record, state.Monitors, QString()};
    ovanta::testing::FakeWindowSystem windows;
    ovanta::testing::FakeKeyInjector keys;
    ovanta::testing::FakeClock clock;
    RecordingMarkerHost host;
    ScreenMarker marker{look, state, windows, keys, clock, host};

    ScreenMarkerFixture() {
        // Empty bytes load the default settings, which give a marker width of 2000 twips.
        state.Settings.Record = core::loadSettingsBytes({}).state.Record;
        // One monitor of 1920 x 1080 at scale 1, so a pixel is 15 twips.
        state.Monitors.RebuildMonitorTable({{1, QRect(0, 0, 1920, 1080), true, 1.0}});
        state.Monitors.SetupDpiScaling();
        state.Monitors.LoadMonitorScales({});
        windows.setCursorPosition({300, 300});
    }

    // The menu opened by a right click, the pointer kept inside it.
    void openMenu() {
        marker.DragStarted(false);
        marker.DragEnded(true);
        ASSERT_NE(marker.menu(), nullptr);
        // A pointer outside the menu closes it at the next menu tick.
        windows.setCursorPosition(marker.menu()->frameGeometry().center());
    }
};

TEST_F(ScreenMarkerFixture, OpensWithTheStoredSizeAndColourWithItsHandleOnThePointer) {
    state.Settings.Record.MarkerWidth = 3000;
    state.Settings.Record.MarkerHeight = 150;
    marker.ShowMarkerForm();
    ASSERT_TRUE(marker.MarkerOpen());
    EXPECT_EQ(marker.size(), (MarkerSize{3000, 150}));
    EXPECT_EQ(marker.form()->width(), 200);
    // The handle, 19 x 25 pixels, centred on the pointer.
    EXPECT_EQ(marker.form()->pos(), QPoint(300 - 9, 300 - 12));
    // The timer belongs to the opening: closing the form must leave none running.
    EXPECT_EQ(clock.activeTimerCount(), 1);

    marker.UnloadMarkerForm();
    EXPECT_FALSE(marker.MarkerOpen());
    EXPECT_EQ(clock.activeTimerCount(), 0);
}

TEST_F(ScreenMarkerFixture, LongerHeldGrowsTo20000TwipsAndIsKeptForTheNextOpening) {
    marker.ShowMarkerForm();
    openMenu();
    ASSERT_TRUE(!keys.sent().isEmpty());
    EXPECT_EQ(keys.sent().back().position, QPoint(330, 340));
    marker.MenuItemPressed(3);
    clock.advance(ScreenMarker::kMenuIntervalMs);
    EXPECT_EQ(marker.size().width, 2100);
    EXPECT_EQ(state.Settings.Record.MarkerWidth, 2100);
    // From 2100 it takes 179 steps of 100 to reach 20000; the other 121 must change nothing.
    clock.advance(ScreenMarker::kMenuIntervalMs * 300);
    EXPECT_EQ(state.Settings.Record.MarkerWidth, 20000);
    marker.MenuItemReleased(3);

    // The pointer leaving the menu closes it, and the settings are written.
    windows.setCursorPosition({0, 0});
    clock.advance(ScreenMarker::kMenuIntervalMs);
    EXPECT_EQ(marker.menu(), nullptr);
    // The record changed while the item was held, but the host is asked to save once, when the
    // menu closes.
    EXPECT_EQ(host.saves, 1);

    marker.UnloadMarkerForm();
    marker.ShowMarkerForm();
    EXPECT_EQ(marker.size().width, 20000);
}

TEST_F(ScreenMarkerFixture, ArrowsWithAModifierResizeForThisOpeningOnly) {
    marker.ShowMarkerForm();
    const QPoint start = marker.form()->pos();
    marker.KeyStep(Qt::Key_Right, false);
    marker.KeyStep(Qt::Key_Down, false);
    EXPECT_EQ(marker.form()->pos(), start + QPoint(1, 1));
    // With the modifier an arrow changes the size by one pixel, 15 twips. The record keeps 2000,
    // which is what the next opening starts from.
    marker.KeyStep(Qt::Key_Right, true);
    EXPECT_EQ(marker.size().width, 2015);
    EXPECT_EQ(state.Settings.Record.MarkerWidth, 2000);
    marker.UnloadMarkerForm();
    marker.ShowMarkerForm();
    EXPECT_EQ(marker.size().width, 2000);
}

TEST_F(ScreenMarkerFixture, TheMenusColoursAndHideMarker) {
    marker.ShowMarkerForm();
    openMenu();
    // Menu entry 2 stores colour number 3, so the entry and the colour number are not the same.
    marker.MenuItemReleased(2);
    EXPECT_EQ(state.Settings.Record.MarkerColor, 3);
    // Entry 7 closes the marker together with its open menu, and the settings are still saved
    // once.
    marker.MenuItemReleased(7);
    EXPECT_FALSE(marker.MarkerOpen());
    EXPECT_EQ(marker.menu(), nullptr);
    EXPECT_EQ(host.saves, 1);
}

TEST_F(ScreenMarkerFixture, TheHandleAsksForItsTip) {
    marker.ShowMarkerForm();
    marker.BlockHovered();
    ASSERT_EQ(host.tips.size(), 1u);
    EXPECT_EQ(host.tips.back().Text, " Drag to move marker \r\n   Right click for options ");
    marker.DragStarted(true);
    EXPECT_EQ(host.tipStops, 1);
}

}  // namespace
