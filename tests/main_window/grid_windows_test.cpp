/*
 * Checks which port calls the preview helpers and the redraw lock make, and in what order.
 * Recording ports write each call into a log, and the tests compare that log with the expected
 * list, so a missing, extra or swapped call fails. One recording window is passed for both port
 * parameters, which puts the calls for the main grid and the floating column into a single log.
 */
#include "main_window/grid_windows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "doubles/recording_main_window_port.h"
#include "doubles/recording_year_planner_port.h"

namespace {

using ovanta::core::GridWindow;
using ovanta::testing::call;
using Calls = std::vector<std::string>;

TEST(GridWindows, PreviewTimers) {
    ovanta::testing::RecordingMainWindowPort window;
    ovanta::main_window::StartViewerTimer(window, window);
    // With the floating column open, starting the main timer first stops the column's own, so the
    // two do not run together.
    window.floatingColumnOpen = true;
    ovanta::main_window::StartViewerTimer(window, window);
    ovanta::main_window::HideViewer(window);
    ovanta::main_window::HideListViewer(window);
    EXPECT_EQ(window.log.calls(), (Calls{
                                      call("SetHoverTimerEnabled", GridWindow::Main, true),
                                      call("SetHoverTimerEnabled", GridWindow::FloatingColumn, false),
                                      call("SetHoverTimerEnabled", GridWindow::Main, true),
                                      call("SetHoverTimerEnabled", GridWindow::Main, false),
                                      call("HidePreview"),
                                      call("SetHoverTimerEnabled", GridWindow::FloatingColumn, false),
                                      call("HidePreview"),
                                  }));

    ovanta::testing::RecordingYearPlannerPort planner;
    ovanta::main_window::HideViewerYP(planner);
    EXPECT_EQ(planner.log.calls(),
              (Calls{call("SetTimerEnabled", ovanta::core::YearPlannerTimer::TimerViewer, false),
                     call("HidePreview")}));
}

// The lock holds at most one frozen window. While it is held, a further request is refused, even
// for the same window, and a scope whose request was refused leaves the freeze alone when it ends.
TEST(GridWindows, OneWindowFrozenAtATime) {
    ovanta::testing::RecordingMainWindowPort window;
    ovanta::main_window::WindowUpdateLock lock(window, window);
    EXPECT_FALSE(lock.UnlockWindowUpdate());
    {
        ovanta::main_window::ScopedWindowFreeze outer(lock, GridWindow::Main);
        EXPECT_EQ(lock.frozen(), GridWindow::Main);
        {
            // A nested freeze neither freezes another window nor thaws the outer one.
            ovanta::main_window::ScopedWindowFreeze inner(lock, GridWindow::FloatingColumn);
            EXPECT_FALSE(lock.LockWindowUpdates(GridWindow::Main));
        }
        EXPECT_EQ(lock.frozen(), GridWindow::Main);
    }
    EXPECT_FALSE(lock.frozen().has_value());
    // Two scopes leave a single freeze and a single thaw in the log.
    EXPECT_EQ(window.log.calls(), (Calls{call("SetRedrawFrozen", true), call("SetRedrawFrozen", false)}));

    // The floating column freezes through its own port.
    ASSERT_TRUE(lock.LockWindowUpdates(GridWindow::FloatingColumn));
    ASSERT_TRUE(lock.UnlockWindowUpdate());
    EXPECT_EQ(window.log.calls().back(), call("SetFloatingColumnRedrawFrozen", false));
}

}  // namespace
