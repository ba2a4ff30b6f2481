/*
 * Checks the helpers behind the cell grids: the mapping between cells and hot key labels, the
 * preview timers, the redraw freeze and the forgetting of keys. The first two groups are plain
 * calculations and caption lookups; the others are judged by the order of calls a recording port
 * receives. Where a helper takes two ports, one recording window serves as both, so its log shows
 * the calls to either in one sequence.
 */
#include "core/store/cell_helpers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/formats/clip_cipher.h"
#include "doubles/recording_main_window_port.h"
#include "doubles/recording_protection_port.h"
#include "doubles/recording_year_planner_port.h"

namespace {

using ovanta::core::CellGrid;
using ovanta::core::GridWindow;
using ovanta::testing::call;
using Calls = std::vector<std::string>;

// Labels sit on four runs of 35 cells, starting at 100, 224, 348 and 472. Each run starts 124
// cells and 36 labels after the one before, so cell 224 has label 37 and cell 258 label 71. The
// table tests both ends of the runs and cells just outside them.
TEST(CellHelpers, HotKeyLabelIndex) {
    struct Case {
        int cell;
        int label;
    } cases[] = {
        {0, 0},    {99, 0},    {100, 1}, {134, 35},  {135, 0},   {223, 0}, {224, 37}, {258, 71}, {347, 0},
        {348, 73}, {382, 107}, {471, 0}, {472, 109}, {506, 143}, {507, 0}, {532, 0},  {-1, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ovanta::core::HotKeyLabelIndex(c.cell), c.label) << "cell " << c.cell;
        // Label 0 means no label and is shared by many cells, so the way back is tested for real
        // labels alone.
        if (c.label != 0) {
            EXPECT_EQ(ovanta::core::HotKeyLabelCell(c.label), c.cell) << "label " << c.label;
        }
    }
    // Labels 36, 72 and 108 fall in the gaps between the runs and have no cell, like the numbers
    // below 1 and above 143.
    for (const int label : {0, 36, 72, 108, 144, -1})
        EXPECT_EQ(ovanta::core::HotKeyLabelCell(label), -1) << label;
}

TEST(CellHelpers, HotKeyLabelHasClip) {
    ovanta::testing::RecordingMainWindowPort window;
    window.cell({CellGrid::Sheet, 100}).caption = "Greeting";
    window.cell({CellGrid::Sheet, 506}).caption = "Sign-off";
    // Cell 99 has a caption but lies just before the first run, so no label may answer for it.
    window.cell({CellGrid::Sheet, 99}).caption = "No label";
    EXPECT_TRUE(ovanta::core::HotKeyLabelHasClip(window, 1));
    EXPECT_TRUE(ovanta::core::HotKeyLabelHasClip(window, 143));
    EXPECT_FALSE(ovanta::core::HotKeyLabelHasClip(window, 2));
    for (const int label : {0, 36, 144})
        EXPECT_FALSE(ovanta::core::HotKeyLabelHasClip(window, label)) << label;
}

TEST(CellHelpers, PointOutsideControl) {
    // The far edges count as inside: in a control of 1200 by 300 the point 1200, 300 is still in
    // it.
    EXPECT_FALSE(ovanta::core::PointOutsideControl(1200, 300, 1200, 300));
    EXPECT_TRUE(ovanta::core::PointOutsideControl(1200, 300, 1201, 10));
    EXPECT_TRUE(ovanta::core::PointOutsideControl(1200, 300, 10, 301));
    EXPECT_FALSE(ovanta::core::PointOutsideControl(1200, 300, 0, 0));
    EXPECT_TRUE(ovanta::core::PointOutsideControl(1200, 300, -1, 10));
    // Coordinates are compared as fractions; cut to a whole number, -0.5 would become 0 and count
    // as inside.
    EXPECT_TRUE(ovanta::core::PointOutsideControl(1200, 300, 10, -0.5));
}

TEST(CellHelpers, PreviewTimers) {
    ovanta::testing::RecordingMainWindowPort window;
    ovanta::core::StartViewerTimer(window, window);
    // With the floating column open, its own hover timer is stopped before the main one starts;
    // the first call, made while it was closed, touches the main timer alone.
    window.floatingColumnOpen = true;
    ovanta::core::StartViewerTimer(window, window);
    ovanta::core::HideViewer(window);
    ovanta::core::HideListViewer(window);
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
    ovanta::core::HideViewerYP(planner);
    EXPECT_EQ(planner.log.calls(),
              (Calls{call("SetTimerEnabled", ovanta::core::YearPlannerTimer::TimerViewer, false),
                     call("HidePreview")}));
}

TEST(CellHelpers, OneWindowFrozenAtATime) {
    ovanta::testing::RecordingMainWindowPort window;
    ovanta::core::WindowUpdateLock lock(window, window);
    // Unlocking with nothing frozen reports false and sends nothing to the port, as the call list
    // below starts with the outer freeze.
    EXPECT_FALSE(lock.UnlockWindowUpdate());
    {
        ovanta::core::ScopedWindowFreeze outer(lock, GridWindow::Main);
        EXPECT_EQ(lock.frozen(), GridWindow::Main);
        {
            // A nested freeze neither freezes another window nor thaws the outer one.
            ovanta::core::ScopedWindowFreeze inner(lock, GridWindow::FloatingColumn);
            // Freezing is refused even for the window that already holds the freeze; there is no
            // nesting count.
            EXPECT_FALSE(lock.LockWindowUpdates(GridWindow::Main));
        }
        // The inner scope has ended by now. It must not thaw on the way out, because it never got
        // the lock.
        EXPECT_EQ(lock.frozen(), GridWindow::Main);
    }
    EXPECT_FALSE(lock.frozen().has_value());
    EXPECT_EQ(window.log.calls(), (Calls{call("SetRedrawFrozen", true), call("SetRedrawFrozen", false)}));

    // The floating column freezes through its own port.
    ASSERT_TRUE(lock.LockWindowUpdates(GridWindow::FloatingColumn));
    ASSERT_TRUE(lock.UnlockWindowUpdate());
    EXPECT_EQ(window.log.calls().back(), call("SetFloatingColumnRedrawFrozen", false));
}

TEST(CellHelpers, ForgetClipKeys) {
    ovanta::core::ClipKeys keys;
    ASSERT_TRUE(keys.MakeClipKey(u"password"));
    // The correspondent's key is held apart from the clip key, so forgetting has to clear both.
    keys.setCorrespondentKey(*ovanta::core::GetClipKey(u"pass phrase"));
    ovanta::testing::RecordingProtectionPort protection;
    protection.logonOpen = true;

    ovanta::core::ForgetClipKeys(keys, protection);
    EXPECT_FALSE(keys.loggedOn());
    EXPECT_TRUE(keys.correspondentKey().isEmpty());
    EXPECT_EQ(protection.log.calls(), (Calls{call("UnloadLogon"), call("CloseEncryptionWindows")}));

    protection.log.clear();
    // Nothing is left to forget and the logon window is closed, so it is not unloaded again, while
    // the encryption windows are closed on each call.
    ovanta::core::ForgetClipKeys(keys, protection);
    EXPECT_EQ(protection.log.calls(), (Calls{call("CloseEncryptionWindows")}));
}

}  // namespace
