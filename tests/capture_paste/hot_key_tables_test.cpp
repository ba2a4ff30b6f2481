#include "capture_paste/hot_key_tables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "doubles/recording_main_window_port.h"

namespace {

using ovanta::core::CellGrid;

TEST(HotKeyTables, HotKeyLabelHasClip) {
    ovanta::testing::RecordingMainWindowPort window;
    window.cell({CellGrid::Sheet, 100}).caption = "Greeting";
    window.cell({CellGrid::Sheet, 506}).caption = "Sign-off";
    window.cell({CellGrid::Sheet, 99}).caption = "No label";
    EXPECT_TRUE(ovanta::capture_paste::HotKeyLabelHasClip(window, 1));
    EXPECT_TRUE(ovanta::capture_paste::HotKeyLabelHasClip(window, 143));
    EXPECT_FALSE(ovanta::capture_paste::HotKeyLabelHasClip(window, 2));
    for (const int label : {0, 36, 144})
        EXPECT_FALSE(ovanta::capture_paste::HotKeyLabelHasClip(window, label)) << label;
}

}  // namespace
