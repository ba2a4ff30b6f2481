/*
 * Runs ViewChange against a host that records its calls, then compares the order of those calls
 * and the state left behind. A switch between monitors of one scale is completed inside
 * MenuViewChangeView. A switch to another scale is parked in pending() and carried on by two calls
 * of FollowPendingViewChange, which stand for the watcher's ticks. Host and ViewChange share one
 * AppState, so a view number in the log is the one current at that moment and shows when it
 * changed. Tests with several steps clear the log where a check must see one step alone.
 */
#include "main_window/view_change.h"

#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <array>
#include <functional>

#include "core/formats/monitor_fixture.h"
#include "core/store/app_state.h"
#include "doubles/call_log.h"

namespace ovanta::main_window {
namespace {

using ::testing::ElementsAre;
using ovanta::testing::call;
using ovanta::testing::CallLog;

// The window, the files and the timer as calls in one log; the views' records as a table.
class FakeViewHost : public ViewChangeHost {
public:
    // Keeps references to both arguments, so the state and the table must outlive the host, and
    // changes a test makes to either later are seen here.
    FakeViewHost(core::AppState& state, const std::array<core::ViewRecord, 10>& views)
        : state_(state), views_(views) {}

    CallLog log;
    // Set by ShowCurrentView, so it stays true from the showing of the macro view until another
    // view is shown, whatever the current number says in between.
    bool macroShown = false;
    // What comes through the wait for the X server (a key, a click).
    std::function<void()> whileSettling;

    void ClearMainMaximized() override { log.add("ClearMainMaximized"); }
    void UnloadDummyMenu() override { log.add("UnloadDummyMenu"); }
    void CloseTips() override { log.add("CloseTips"); }
    void ClearTypedJump() override { log.add("ClearTypedJump"); }
    bool MacroViewShown() override { return macroShown; }
    void SaveMacroKeys() override { log.add("SaveMacroKeys"); }
    void SetBusyPointer(bool busy) override { log.add("SetBusyPointer", busy); }
    void SaveView() override { log.add("SaveView", int(state_.Settings.Record.CurrentView)); }
    void HideSlotNumberLabels() override { log.add("HideSlotNumberLabels"); }
    // Picks the record by the current view number, so the number must already be the new one when
    // this is called; otherwise the old view's place and size would be loaded again.
    void LoadViews(bool switchInProgress) override {
        state_.Views.CurrentView = views_[state_.Settings.Record.CurrentView];
        log.add("LoadViews", int(state_.Settings.Record.CurrentView), switchInProgress);
    }
    void SaveSettings() override { log.add("SaveSettings", int(state_.Settings.Record.CurrentView)); }
    void SetWatcherEnabled(bool enabled) override { log.add("SetWatcherEnabled", enabled); }
    void SetResizeTimerEnabled(bool enabled) override { log.add("SetResizeTimerEnabled", enabled); }
    void HideWindow() override { log.add("HideWindow"); }
    void ShowWindow() override { log.add("ShowWindow"); }
    void SettleWindowPlace() override {
        log.add("SettleWindowPlace");
        // The hook runs inside the switch, after the log entry, so a call it makes re-enters
        // ViewChange halfway. The test for a hook is needed because calling an empty std::function
        // throws.
        if (whileSettling) whileSettling();
    }
    void MoveWindow(core::TwipsPoint topLeft) override { log.add("MoveWindow", topLeft); }
    void SetWindowGeometry(const core::TwipsBox& geometry) override {
        log.add("SetWindowGeometry", geometry);
    }
    void SizeButtons() override { log.add("SizeButtons"); }
    void HidePasteLetters() override { log.add("HidePasteLetters"); }
    void HideCellButtons() override { log.add("HideCellButtons"); }
    void ShowCurrentView() override {
        macroShown = state_.Settings.Record.CurrentView == ViewChange::kMacroView;
        log.add("ShowCurrentView", int(state_.Settings.Record.CurrentView));
    }
    void FollowScroll() override { log.add("FollowScroll"); }
    void RebuildWindows() override { log.add("RebuildWindows", int(state_.Settings.Record.CurrentView)); }
    void SetNoteColor(core::ColorRef color) override { log.add("SetNoteColor", color); }
    void PauseMs(int ms) override { log.add("PauseMs", ms); }

private:
    core::AppState& state_;
    const std::array<core::ViewRecord, 10>& views_;
};

// The values are twips, at 15 to the pixel: 1500 is 100 pixels from the edge.
core::ViewRecord viewAt(int left, int top, int width, int height) {
    core::ViewRecord view;
    view.Left = left;
    view.Top = top;
    view.Width = width;
    view.Height = height;
    return view;
}

// Two monitors side by side; the right one at 150 %. Every view lies on the left one but view 3.
class ViewChangeTest : public ::testing::Test {
protected:
    ViewChangeTest() {
        // The body runs after the members are built; host and change see what it fills in because
        // they work on the same state and table.
        state.Monitors = ovanta::testing::tableOf({ovanta::testing::screen(1, 0, 0, 1920, 1080, true),
                                                   ovanta::testing::screen(2, 1920, 0, 1920, 1080)});
        // The index counts from 0, so 1 is the right monitor, although its screen was made with
        // the number 2.
        state.Monitors.setUserScale(1, false, 1.5);
        for (core::ViewRecord& view : views) view = viewAt(1500, 1500, 6000, 5000);
        // 1920 * 15 is the right monitor's left edge, 28800 twips, so view 3 starts at 30300. Its
        // size differs from the others' so that a check can tell whose size was used.
        views[3] = viewAt(1920 * 15 + 1500, 1500, 7000, 8000);
        state.Views.MainMonitorIndex = 0;
        state.Views.CurrentView = views[0];
    }

    // Compares the whole entry, arguments included, whereas the log's count() goes by the call's
    // name alone.
    bool contains(const std::string& wanted) const {
        for (const std::string& c : host.log.calls())
            if (c == wanted) return true;
        return false;
    }

    // The order of declaration matters: host binds to state and views, and change to state and
    // host, so those must be constructed earlier and destroyed later.
    core::AppState state;
    std::array<core::ViewRecord, 10> views{};
    FakeViewHost host{state, views};
    ViewChange change{state, host};
};

// Guards the fixture: with equal scales the tests of a handed-over switch would take the direct
// path. MonitorCount() gives 1 for two screens, so it is the last index and at(1) is valid.
TEST_F(ViewChangeTest, TheMonitorsOfTheFixtureDifferInScale) {
    ASSERT_EQ(state.Monitors.MonitorCount(), 1);
    EXPECT_NE(state.Monitors.at(0).Scale, state.Monitors.at(1).Scale);
}

// The exact list fixes the order. SaveView still logs 0, so the old view is stored before the
// number changes, and LoadViews already logs 2. The watcher is off from before the new geometry
// until the window has settled, and ShowWindow comes last.
TEST_F(ViewChangeTest, TheSameScaleSwitchesAtOnce) {
    state.Views.CurrentView.Keyboard = 0;
    views[2].Keyboard = 1;
    change.MenuViewChangeView(2);

    EXPECT_EQ(state.Settings.Record.CurrentView, 2);
    EXPECT_FALSE(change.ViewSwitchInProgress());
    EXPECT_TRUE(state.SwallowKeyPress);
    EXPECT_THAT(
        host.log.calls(),
        ElementsAre(call("ClearMainMaximized"), call("UnloadDummyMenu"), call("CloseTips"),
                    call("ClearTypedJump"), call("SetBusyPointer", true), call("SaveView", 0),
                    call("LoadViews", 2, true), call("SetWatcherEnabled", false),
                    call("SetWindowGeometry", core::TwipsBox{1500, 1500, 6000, 5000}), call("SizeButtons"),
                    call("SaveSettings", 2), call("HidePasteLetters"), call("HideCellButtons"),
                    call("ShowCurrentView", 2), call("FollowScroll"), call("SetBusyPointer", false),
                    call("SettleWindowPlace"), call("SetWatcherEnabled", true),
                    call("SetResizeTimerEnabled", true), call("ShowWindow")));
    // The window is never let go by the window manager on the way.
    EXPECT_FALSE(contains(call("HideWindow")));
    // Nothing to finish on the watcher's tick.
    host.log.clear();
    // False means that no pending switch was finished by this tick.
    EXPECT_FALSE(change.FollowPendingViewChange());
    EXPECT_TRUE(host.log.calls().empty());
}

// DialogResult is cleared even though no switch follows. 10 and -1 lie just outside the ten views,
// 0 to 9, and must not reach the table.
TEST_F(ViewChangeTest, TheCurrentViewAgainChangesNothingButTakesTheKeyFlag) {
    state.DialogResult = 1;
    change.MenuViewChangeView(0);
    EXPECT_EQ(state.DialogResult, 0);
    EXPECT_TRUE(host.log.calls().empty());
    change.MenuViewChangeView(10);
    change.MenuViewChangeView(-1);
    EXPECT_TRUE(host.log.calls().empty());
}

// The same change of Keyboard sets SwallowKeyPress when DialogResult is 0; here the 1 is used up
// and the key press is left alone.
TEST_F(ViewChangeTest, AKeyAlreadyTakenIsNotSwallowed) {
    views[2].Keyboard = 1;
    state.DialogResult = 1;
    change.MenuViewChangeView(2);
    EXPECT_EQ(state.DialogResult, 0);
    EXPECT_FALSE(state.SwallowKeyPress);
}

TEST_F(ViewChangeTest, AnotherScaleGoesThroughTheWatcherTheRebuildAndTheSize) {
    change.MenuViewChangeView(3);

    // Handed over: the old view stays current and the window waits hidden on the new monitor.
    EXPECT_TRUE(change.ViewSwitchInProgress());
    EXPECT_EQ(change.pending().Phase, 1);
    EXPECT_EQ(change.pending().ViewNo, 3);
    // MonitorIndex keeps the index from before the move, while MainMonitorIndex already names the
    // new monitor. After the first tick MainMonitorIndex is 0 again.
    EXPECT_EQ(change.pending().MonitorIndex, 0);
    EXPECT_EQ(change.pending().Width, 7000);
    EXPECT_EQ(change.pending().Height, 8000);
    EXPECT_EQ(state.Settings.Record.CurrentView, 0);
    EXPECT_EQ(state.Views.MainMonitorIndex, 1);
    EXPECT_TRUE(contains(call("MoveWindow", core::TwipsPoint{1920 * 15 + 1500, 1500})));
    EXPECT_FALSE(contains(call("ShowWindow")));
    EXPECT_FALSE(contains(call("ShowCurrentView", 3)));
    const std::vector<std::string>& calls = host.log.calls();
    // Must stop the test on failure, as back() on an empty vector is undefined.
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls.back(), call("SetWatcherEnabled", true));
    EXPECT_TRUE(contains(call("SetWatcherEnabled", false)));

    // The first tick makes it current and has the windows rebuilt for the new scale.
    host.log.clear();
    EXPECT_FALSE(change.FollowPendingViewChange());
    EXPECT_EQ(state.Settings.Record.CurrentView, 3);
    EXPECT_EQ(state.Views.MainMonitorIndex, 0);
    EXPECT_EQ(change.pending().Phase, 2);
    // SaveSettings logs 3, so the number changes before the settings are written, and the rebuild
    // runs with the new view.
    EXPECT_THAT(host.log.calls(), ElementsAre(call("SaveSettings", 3), call("RebuildWindows", 3)));

    // The next tick gives the window the view's size and shows it, and ends the tick.
    host.log.clear();
    EXPECT_TRUE(change.FollowPendingViewChange());
    EXPECT_FALSE(change.ViewSwitchInProgress());
    EXPECT_THAT(host.log.calls(),
                ElementsAre(call("ShowWindow"),
                            call("SetWindowGeometry", core::TwipsBox{1920 * 15 + 1500, 1500, 7000, 8000}),
                            call("SettleWindowPlace")));
}

// Tries a second switch in both phases: before the first tick and between the two ticks.
TEST_F(ViewChangeTest, ASecondSwitchWhileOneIsPendingIsIgnored) {
    change.MenuViewChangeView(3);
    host.log.clear();
    change.MenuViewChangeView(2);
    EXPECT_TRUE(host.log.calls().empty());
    EXPECT_EQ(change.pending().ViewNo, 3);

    change.FollowPendingViewChange();
    change.MenuViewChangeView(2);  // the rebuild is still to come
    EXPECT_EQ(state.Settings.Record.CurrentView, 3);
    change.FollowPendingViewChange();
    change.MenuViewChangeView(2);
    // Reads 2 at once, so this switch was not handed over; otherwise 3 would still be current.
    EXPECT_EQ(state.Settings.Record.CurrentView, 2);
}

// The request for view 5 comes from inside the switch to view 2. A single LoadViews shows that it
// was dropped and not queued.
TEST_F(ViewChangeTest, ASwitchAskedWhileTheWindowSettlesIsIgnored) {
    host.whileSettling = [this] { change.MenuViewChangeView(5); };
    change.MenuViewChangeView(2);
    EXPECT_EQ(state.Settings.Record.CurrentView, 2);
    EXPECT_EQ(host.log.count("LoadViews"), 1);
    EXPECT_FALSE(change.ViewSwitchInProgress());
}

// The settle's wait lets the watcher's tick and keys through. Neither a same-scale switch nor the
// last step of a handed-over one is a switch waiting for the tick: the tick finishes nothing and a
// second switch is held off.
TEST_F(ViewChangeTest, TheWatchersTickWhileTheWindowSettlesFinishesNothing) {
    struct Case {
        const char* name;
        int view;
        int ticksBefore;  // the handed-over switch's ticks before the one that settles
    };
    for (const Case& c : {Case{"one scale", 2, 0}, Case{"another scale", 3, 1}}) {
        SCOPED_TRACE(c.name);
        // A new object for each case starts with nothing pending. State and host are shared, so
        // the view number and the monitor index are set back by hand.
        ViewChange fresh{state, host};
        state.Settings.Record.CurrentView = 0;
        state.Views.MainMonitorIndex = 0;
        bool inProgress = false;
        // Both flags start at the opposite of the expected result, so a hook that never ran would
        // fail the checks.
        bool tickFinished = true;
        int settles = 0;
        host.whileSettling = [&] {
            // Stops endless recursion should the inner request for view 5 settle the window as
            // well; the count of 1 below shows that it does not.
            if (++settles > 1) return;
            inProgress = fresh.ViewSwitchInProgress();
            tickFinished = fresh.FollowPendingViewChange();
            fresh.MenuViewChangeView(5);
        };
        host.log.clear();
        fresh.MenuViewChangeView(c.view);
        for (int i = 0; i < c.ticksBefore; ++i) fresh.FollowPendingViewChange();
        // The first tick saves and rebuilds, and this second one settles the window and reports
        // the end.
        if (c.ticksBefore > 0) EXPECT_TRUE(fresh.FollowPendingViewChange());

        EXPECT_EQ(settles, 1);
        EXPECT_TRUE(inProgress);
        EXPECT_FALSE(tickFinished);
        EXPECT_EQ(state.Settings.Record.CurrentView, c.view);
        EXPECT_EQ(host.log.count("LoadViews"), 1);
        EXPECT_EQ(host.log.count("SaveSettings"), 1);
        EXPECT_LE(host.log.count("RebuildWindows"), c.ticksBefore);
        EXPECT_FALSE(fresh.ViewSwitchInProgress());
    }
}

// Entering the macro view writes nothing. Leaving it for view 2 writes once, and since view 2 is
// then the one shown, going on to view 4 adds nothing.
TEST_F(ViewChangeTest, TheMacroAbbreviationsAreWrittenOnceOnLeavingTheMacroView) {
    change.MenuViewChangeView(1);
    change.MenuViewChangeView(ViewChange::kMacroView);
    EXPECT_EQ(host.log.count("SaveMacroKeys"), 0);
    change.MenuViewChangeView(2);
    EXPECT_EQ(host.log.count("SaveMacroKeys"), 1);
    change.MenuViewChangeView(4);
    EXPECT_EQ(host.log.count("SaveMacroKeys"), 1);
}

TEST_F(ViewChangeTest, TheNoteFlashesInTheHotKeyAndMacroViewsOnly) {
    const std::vector<std::string> flash{
        call("PauseMs", 500), call("SetNoteColor", ViewChange::kNoteFlashRed),
        call("PauseMs", 200), call("SetNoteColor", ViewChange::kNotePaleYellow),
        call("PauseMs", 200), call("SetNoteColor", ViewChange::kNoteFlashRed),
        call("PauseMs", 200), call("SetNoteColor", ViewChange::kNotePaleYellow)};
    for (int view : {ViewChange::kHotKeyView, ViewChange::kMacroView}) {
        SCOPED_TRACE(view);
        host.log.clear();
        change.MenuViewChangeView(view);
        const std::vector<std::string>& calls = host.log.calls();
        ASSERT_GE(calls.size(), flash.size());
        // Compares the last eight entries, so the flash must end the switch and leave the note
        // pale yellow. The size check before it keeps the start of the range inside the vector.
        EXPECT_EQ(std::vector<std::string>(calls.end() - long(flash.size()), calls.end()), flash);
    }
    host.log.clear();
    change.MenuViewChangeView(5);
    EXPECT_EQ(host.log.count("SetNoteColor"), 0);
    EXPECT_EQ(host.log.count("PauseMs"), 0);
}

// The flag must be cleared along with the labels, or the state would claim numbers that are no
// longer on screen.
TEST_F(ViewChangeTest, SlotNumbersAreHiddenOnLeaving) {
    state.Views.ShowSlotNumbers = true;
    change.MenuViewChangeView(1);
    EXPECT_FALSE(state.Views.ShowSlotNumbers);
    EXPECT_EQ(host.log.count("HideSlotNumberLabels"), 1);
}

}  // namespace
}  // namespace ovanta::main_window
