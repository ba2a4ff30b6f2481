#include <gtest/gtest.h>

#include "support/qt_printers.h"

#include "capture_paste/screen_edge.h"
#include "capture_paste/window_toggle.h"
#include "core/store/app_state.h"
#include "doubles/call_log.h"
#include "doubles/fake_platform.h"
#include "doubles/recording_main_window_port.h"

namespace {

using namespace ovanta;
using namespace ovanta::capture_paste;
using core::EdgeSide;
using core::MainWindowTimer;
using core::WindowState;
using ovanta::testing::call;

constexpr QSize kTab{80, 30};

// The last call of this name in the log, "" when there is none.
std::string lastCall(const ovanta::testing::CallLog& log, const std::string& name) {
    for (auto it = log.calls().rbegin(); it != log.calls().rend(); ++it)
        if (it->rfind(name + "(", 0) == 0) return *it;
    return {};
}
constexpr int kInch = 96;

struct EdgeCase {
    const char* name;
    QPoint pointer;
    std::optional<EdgeTab> tab;
};

void checkCases(const std::vector<QRect>& screens, const std::vector<EdgeCase>& cases,
                const EdgeSettings& settings = {true, true, true, true}) {
    for (const EdgeCase& c : cases)
        EXPECT_EQ(edgeTabAt(c.pointer, screens, settings, kTab, kInch), c.tab) << c.name;
}

// A wide primary monitor with a smaller one to its right, their tops level.
TEST(ScreenEdges, TwoMonitorsSideBySide) {
    const std::vector<QRect> screens{{0, 0, 1920, 1080}, {1920, 0, 1280, 768}};
    checkCases(
        screens,
        {
            {"top of the primary", {960, 0}, EdgeTab{{920, 0}, EdgeSide::Top}},
            {"bottom of the primary", {500, 1079}, EdgeTab{{460, 1050}, EdgeSide::Bottom}},
            {"left of the primary", {0, 500}, EdgeTab{{0, 485}, EdgeSide::Left}},
            {"between them, primary side", {1919, 500}, std::nullopt},
            {"between them, second side", {1920, 500}, std::nullopt},
            {"primary's right edge below the second", {1919, 900}, EdgeTab{{1840, 885}, EdgeSide::Right}},
            {"right of the second", {3199, 300}, EdgeTab{{3120, 285}, EdgeSide::Right}},
            {"bottom of the second", {2500, 767}, EdgeTab{{2460, 738}, EdgeSide::Bottom}},
            {"top-left corner", {0, 0}, std::nullopt},
            {"top, within an inch of the left edge", {50, 0}, std::nullopt},
            {"top, an inch from the left edge", {96, 0}, EdgeTab{{56, 0}, EdgeSide::Top}},
            {"top near the join: no corner there", {1900, 0}, EdgeTab{{1860, 0}, EdgeSide::Top}},
            {"top-right corner of the second", {3180, 0}, std::nullopt},
            {"inside", {960, 500}, std::nullopt},
            {"one pixel from the top", {960, 1}, std::nullopt},
        });
    // Only the enabled edges.
    checkCases(screens,
               {
                   {"top disabled", {960, 0}, std::nullopt},
                   {"left enabled", {0, 500}, EdgeTab{{0, 485}, EdgeSide::Left}},
               },
               {false, false, true, false});
}

// The primary, one to its left at negative places and one above it.
TEST(ScreenEdges, ThreeMonitorsAroundThePrimary) {
    const std::vector<QRect> screens{{0, 0, 1920, 1080}, {-1280, 0, 1280, 1024}, {0, -1080, 1920, 1080}};
    checkCases(screens,
               {
                   {"top of the primary, under the third", {960, 0}, std::nullopt},
                   {"top of the third", {960, -1080}, EdgeTab{{920, -1080}, EdgeSide::Top}},
                   {"left of the primary, beside the second", {0, 500}, std::nullopt},
                   {"left of the second", {-1280, 500}, EdgeTab{{-1280, 485}, EdgeSide::Left}},
                   {"left of the third", {0, -500}, EdgeTab{{0, -515}, EdgeSide::Left}},
                   {"top of the second", {-640, 0}, EdgeTab{{-680, 0}, EdgeSide::Top}},
                   {"top of the second next to the primary", {-5, 0}, EdgeTab{{-45, 0}, EdgeSide::Top}},
                   {"bottom of the second", {-600, 1023}, EdgeTab{{-640, 994}, EdgeSide::Bottom}},
                   {"bottom-left corner of the second", {-1280, 1023}, std::nullopt},
                   {"top-right corner of the third", {1919, -1080}, std::nullopt},
                   {"right of the primary", {1919, 500}, EdgeTab{{1840, 485}, EdgeSide::Right}},
                   {"right of the third", {1919, -500}, EdgeTab{{1840, -515}, EdgeSide::Right}},
                   {"off every monitor", {-1, -1}, std::nullopt},
               });
}

class EdgeWatcherFixture : public ::testing::Test {
protected:
    EdgeWatcherFixture() {
        state.Monitors.RebuildMonitorTable(
            {{101, QRect(0, 0, 1920, 1080), true, 1.0}, {102, QRect(1920, 0, 1280, 1024), false, 1.0}});
        state.Settings.Record.EdgeTop = 1;
        mainWindow.edgeFormSize = {1200, 450};  // 80 x 30 pixels
    }

    core::AppState state;
    ovanta::testing::FakePlatform fake;
    ovanta::testing::RecordingMainWindowPort mainWindow;
    EdgeWatcher watcher{state, mainWindow, mainWindow, fake.windows, fake.clock, fake.pointerEdges};

    // The pointer moves there; the display tells the watch.
    void movePointer(QPoint at) {
        fake.windows.setCursorPosition(at);
        fake.pointerEdges.movePointer(at);
    }
};

TEST_F(EdgeWatcherFixture, ShowsTheTabAtTheEdgeAndHidesItWhenThePointerLeaves) {
    fake.windows.setCursorPosition({2560, 0});
    watcher.checkEdges();
    EXPECT_EQ(lastCall(mainWindow.log, "ShowEdgeForm"),
              call("ShowEdgeForm", core::TwipsPoint{2520 * 15, 0}, EdgeSide::Top, false, true));
    EXPECT_TRUE(watcher.EdgeShowPending());
    EXPECT_TRUE(mainWindow.enabledTimers.contains(MainWindowTimer::EdgeTabLeave));
    EXPECT_FALSE(mainWindow.enabledTimers.contains(MainWindowTimer::EdgeWatch));
    EXPECT_EQ(state.Views.CurrentMonitor.Handle, 102);

    // While the tab is shown the watcher rests.
    mainWindow.log.clear();
    watcher.checkEdges();
    EXPECT_TRUE(mainWindow.log.calls().empty());

    // Up to 100 twips beside the tab it stays; further away it goes.
    fake.windows.setCursorPosition({2520 + 80 + 6, 10});
    watcher.checkTabLeft();
    EXPECT_TRUE(watcher.EdgeShowPending());
    fake.windows.setCursorPosition({2520 + 80 + 8, 10});
    watcher.checkTabLeft();
    EXPECT_FALSE(watcher.EdgeShowPending());
    EXPECT_EQ(mainWindow.log.count("UnloadEdgeForm"), 1);
    EXPECT_FALSE(mainWindow.enabledTimers.contains(MainWindowTimer::EdgeTabLeave));
}

TEST_F(EdgeWatcherFixture, NoEdgeSwitchesTheWatcherOnAgain) {
    fake.windows.setCursorPosition({960, 500});
    watcher.checkEdges();
    EXPECT_EQ(mainWindow.log.count("ShowEdgeForm"), 0);
    EXPECT_TRUE(mainWindow.enabledTimers.contains(MainWindowTimer::EdgeWatch));
    EXPECT_FALSE(watcher.EdgeShowPending());
}

TEST_F(EdgeWatcherFixture, MonitorChangeMakesTheTabAgainAndViewsPastTheEighthHaveNoOptionButtons) {
    state.Settings.Record.CurrentView = 8;
    fake.windows.setCursorPosition({960, 0});
    watcher.checkEdges();
    EXPECT_EQ(lastCall(mainWindow.log, "ShowEdgeForm"),
              call("ShowEdgeForm", core::TwipsPoint{920 * 15, 0}, EdgeSide::Top, false, false));
    watcher.EdgeFormUnloaded();
    const int unloads = mainWindow.log.count("UnloadEdgeForm");
    watcher.checkEdges();  // same monitor: kept
    EXPECT_EQ(mainWindow.log.count("UnloadEdgeForm"), unloads);
    watcher.EdgeFormUnloaded();
    fake.windows.setCursorPosition({2560, 0});
    watcher.checkEdges();
    EXPECT_EQ(mainWindow.log.count("UnloadEdgeForm"), unloads + 1);
}

TEST_F(EdgeWatcherFixture, WithTheDelayTheEdgeMustStillBeTouchedASecondLater) {
    state.Settings.Record.EdgeButtonDelay = 1;
    fake.windows.setCursorPosition({960, 0});
    // The pointer leaves the edge half a second later.
    auto leave = fake.clock.makeTimer(platform::TimerMode::SingleShot, [this] {
        fake.windows.setCursorPosition({960, 40});
    });
    leave->start(500);
    watcher.checkEdges();
    EXPECT_EQ(fake.clock.pauses(), QList<int>{EdgeWatcher::kDelayMs});
    EXPECT_EQ(mainWindow.log.count("ShowEdgeForm"), 0);
    EXPECT_TRUE(mainWindow.enabledTimers.contains(MainWindowTimer::EdgeWatch));

    // Still there after the second: shown.
    fake.windows.setCursorPosition({960, 0});
    watcher.checkEdges();
    EXPECT_EQ(mainWindow.log.count("ShowEdgeForm"), 1);
}

TEST_F(EdgeWatcherFixture, PicturesButtonWhileTheFolderBrowserIsOpen) {
    watcher.folderBrowserOpen = [] { return true; };
    fake.windows.setCursorPosition({960, 0});
    watcher.checkEdges();
    EXPECT_EQ(lastCall(mainWindow.log, "ShowEdgeForm"),
              call("ShowEdgeForm", core::TwipsPoint{920 * 15, 0}, EdgeSide::Top, true, true));
}

TEST_F(EdgeWatcherFixture, WithNoEdgeEnabledNothingRunsWhateverTheDisplayOffers) {
    state.Settings.Record.EdgeTop = 0;
    for (const bool pointerEvents : {true, false}) {
        SCOPED_TRACE(pointerEvents ? "pointer events" : "no pointer events");
        fake.pointerEdges.setAvailable(pointerEvents);
        watcher.setWatching(true);
        EXPECT_FALSE(fake.pointerEdges.watching());
        EXPECT_EQ(fake.clock.activeTimerCount(), 0);
        movePointer({960, 0});
        fake.clock.advance(1000);
        EXPECT_TRUE(mainWindow.log.calls().empty()) << "the edge check ran";
    }
}

TEST_F(EdgeWatcherFixture, APointerEventAtTheEdgeDoesWhatThePollDid) {
    state.Settings.Record.EdgeLeft = 1;
    watcher.setWatching(true);
    EXPECT_EQ(fake.clock.activeTimerCount(), 0) << "no poll beside the pointer events";
    ASSERT_TRUE(fake.pointerEdges.watching());
    EXPECT_EQ(fake.pointerEdges.areas(),
              (std::vector<QRect>{{0, 0, 1920, 1}, {0, 0, 1, 1080}, {1920, 0, 1280, 1}, {1920, 0, 1, 1024}}));

    // A move inside the screen is none of the watch's business.
    movePointer({960, 500});
    EXPECT_TRUE(mainWindow.log.calls().empty());

    // At the edge: the tab shows, as at a poll's tick.
    movePointer({2560, 0});
    EXPECT_EQ(lastCall(mainWindow.log, "ShowEdgeForm"),
              call("ShowEdgeForm", core::TwipsPoint{2520 * 15, 0}, EdgeSide::Top, false, true));
    EXPECT_TRUE(watcher.EdgeShowPending());

    watcher.setWatching(false);
    EXPECT_FALSE(fake.pointerEdges.watching());
}

TEST_F(EdgeWatcherFixture, WithoutPointerEventsThePollLooksEveryTenthOfASecond) {
    fake.pointerEdges.setAvailable(false);
    watcher.setWatching(true);
    EXPECT_FALSE(fake.pointerEdges.watching());
    fake.windows.setCursorPosition({960, 0});
    fake.clock.advance(EdgeWatcher::kPollMs - 1);
    EXPECT_EQ(mainWindow.log.count("ShowEdgeForm"), 0);
    fake.clock.advance(1);
    EXPECT_EQ(mainWindow.log.count("ShowEdgeForm"), 1);

    watcher.EdgeFormUnloaded();
    watcher.setWatching(false);
    EXPECT_EQ(fake.clock.activeTimerCount(), 0);
}

// --- The main hot key's window toggle ---

TEST(WindowToggleDecision, Cases) {
    using S = WindowState;
    struct Case {
        const char* name;
        ToggleSituation situation;
        ToggleDecision decision;
    };
    const Case cases[] = {
        {"main minimised",
         {false, S::Normal, S::Minimized, InFront::Foreign},
         {ColumnAction::None, false, MainAction::BringForward}},
        {"main maximised",
         {false, S::Normal, S::Maximized, InFront::Main},
         {ColumnAction::None, false, MainAction::BringForward}},
        {"main normal, another program in front",
         {false, S::Normal, S::Normal, InFront::Foreign},
         {ColumnAction::None, false, MainAction::BringForward}},
        {"main in front",
         {false, S::Normal, S::Normal, InFront::Main},
         {ColumnAction::None, false, MainAction::Minimise}},
        {"log-on window in front",
         {false, S::Normal, S::Normal, InFront::Logon},
         {ColumnAction::None, false, MainAction::Minimise}},
        {"menu window, main was last",
         {false, S::Normal, S::Normal, InFront::Menu, true},
         {ColumnAction::None, false, MainAction::Minimise}},
        {"menu window, main was not last",
         {false, S::Normal, S::Normal, InFront::Menu, false},
         {ColumnAction::None, false, MainAction::None}},
        {"another own window",
         {false, S::Normal, S::Normal, InFront::OtherOwn},
         {ColumnAction::None, false, MainAction::None}},
        {"column minimised",
         {true, S::Minimized, S::Minimized, InFront::Foreign},
         {ColumnAction::RestoreAndFront, true, MainAction::None}},
        {"column minimised, main normal",
         {true, S::Minimized, S::Normal, InFront::Foreign},
         {ColumnAction::None, false, MainAction::BringForward}},
        {"column behind",
         {true, S::Normal, S::Normal, InFront::Foreign},
         {ColumnAction::Front, true, MainAction::None}},
        {"column in front",
         {true, S::Normal, S::Normal, InFront::FloatingColumn},
         {ColumnAction::Minimise, false, MainAction::None}},
        {"column in front, main minimised",
         {true, S::Normal, S::Minimized, InFront::FloatingColumn},
         {ColumnAction::None, false, MainAction::BringForward}},
        {"column in front, main in front",
         {true, S::Normal, S::Normal, InFront::Main},
         {ColumnAction::Front, true, MainAction::None}},
    };
    for (const Case& c : cases) EXPECT_EQ(decideToggle(c.situation), c.decision) << c.name;
}

struct CountingHook : KeyboardHookControl {
    bool on = true;
    int hooks = 0, unhooks = 0;
    bool KeyboardHookOn() const override { return on; }
    void HookKeyboard() override {
        on = true;
        ++hooks;
    }
    void UnhookKeyboard() override {
        on = false;
        ++unhooks;
    }
};

// A main window the window manager does not bring forward.
struct StubbornMainWindow : ovanta::testing::RecordingMainWindowPort {
    void Activate() override { log.add("Activate"); }
};

class WindowToggleFixture : public ::testing::Test {
protected:
    WindowToggleFixture() {
        toggle.callbacks().mainWindowId = [] { return platform::WindowId(1); };
        fake.windows.addWindow(1, {"Ovanta", 0, {}, true});
        fake.windows.addWindow(2, {"Editor", 0, {}, false});
    }

    core::AppState state;
    ovanta::testing::FakePlatform fake;
    StubbornMainWindow mainWindow;
    CountingHook hook;
    WindowToggle toggle{state, mainWindow, mainWindow, mainWindow, fake.windows, fake.clock, hook};

    // What the toggle did, after switching its timer off.
    std::vector<std::string> actions() {
        std::vector<std::string> calls = mainWindow.log.calls();
        const std::string off = call("SetTimerEnabled", MainWindowTimer::HotKeyToggle, false);
        EXPECT_FALSE(calls.empty() || calls.front() != off) << "the timer did not switch itself off first";
        if (!calls.empty() && calls.front() == off) calls.erase(calls.begin());
        return calls;
    }
};

TEST_F(WindowToggleFixture, MinimisedMainWindowIsRestoredAndBroughtForward) {
    mainWindow.mainWindow.state = WindowState::Minimized;
    fake.windows.setForeground(1);  // the window manager did as asked
    toggle.ShownMenuIndex = 2;
    int placementReset = 0;
    toggle.callbacks().resetWindowPlacement = [&](int index) { placementReset = index; };
    toggle.toggleWindows();
    const std::vector<std::string> expected{call("SetState", WindowState::Normal), call("SetTopMost", true),
                                            call("Activate"), call("SetTopMost", false)};
    EXPECT_EQ(actions(), expected);
    EXPECT_EQ(placementReset, 2);
    EXPECT_EQ(toggle.ShownMenuIndex, 0);
    // The hook is off for a second, then back.
    EXPECT_EQ(fake.clock.pauses(), QList<int>{WindowToggle::kHookPauseMs});
    EXPECT_EQ(hook.unhooks, 1);
    EXPECT_EQ(hook.hooks, 1);
    EXPECT_TRUE(fake.keyInjector.sent().isEmpty());
}

TEST_F(WindowToggleFixture, MainWindowInFrontIsMinimisedAndTheMarkerShownOnlyWhenNormal) {
    mainWindow.mainWindow.active = true;
    state.Views.CurrentView.Keyboard = 1;
    toggle.toggleWindows();
    EXPECT_EQ(actions(), std::vector<std::string>{call("SetState", WindowState::Minimized)});

    mainWindow.log.clear();
    mainWindow.mainWindow.active = false;
    mainWindow.mainWindow.state = WindowState::Normal;
    state.Views.CurrentView.OnTop = 1;
    fake.windows.setForeground(2);
    // The window manager brings it forward while the toggle looks.
    auto activated = fake.clock.makeTimer(platform::TimerMode::SingleShot, [this] {
        fake.windows.setForeground(1);
        mainWindow.mainWindow.active = true;
    });
    activated->start(WindowToggle::kActivationCheckMs);
    toggle.toggleWindows();
    const std::vector<std::string> expected{call("SetTopMost", true), call("Activate"), call("ShowMarker")};
    EXPECT_EQ(state.ReturnWindow, 1u);
    EXPECT_EQ(actions(), expected);
}

TEST_F(WindowToggleFixture, ActivationIsAskedAgainAFewTimesNeverByKeys) {
    fake.windows.setForeground(2);  // the window manager does not give way
    toggle.toggleWindows();
    EXPECT_EQ(mainWindow.log.count("Activate"), 1 + WindowToggle::kActivationChecks);
    EXPECT_TRUE(fake.keyInjector.sent().isEmpty());
    EXPECT_EQ(hook.hooks, 1);
}

TEST_F(WindowToggleFixture, FloatingColumnComesFirst) {
    mainWindow.floatingColumnOpen = true;
    mainWindow.floatingColumn.state = WindowState::Maximized;
    toggle.toggleWindows();
    const std::vector<std::string> expected{call("SetFloatingColumnState", WindowState::Normal),
                                            call("ActivateFloatingColumn")};
    EXPECT_EQ(actions(), expected);
    EXPECT_TRUE(fake.clock.pauses().isEmpty());
    EXPECT_EQ(hook.hooks, 1);
}

TEST_F(WindowToggleFixture, WhileTheAlarmIsShownOnlyTheAlarmComesForward) {
    int broughtForward = 0;
    toggle.callbacks().reminderShowing = [] { return true; };
    toggle.callbacks().bringReminderForward = [&] { ++broughtForward; };
    toggle.toggleWindows();
    EXPECT_EQ(broughtForward, 1);
    EXPECT_TRUE(actions().empty());
    EXPECT_EQ(hook.unhooks, 0);
}

TEST_F(WindowToggleFixture, HookOffBeforeStaysOff) {
    hook.on = false;
    mainWindow.mainWindow.active = true;
    toggle.toggleWindows();
    EXPECT_EQ(hook.hooks, 0);
}

}  // namespace
