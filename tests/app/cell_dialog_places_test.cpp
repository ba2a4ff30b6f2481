#include "app/cell_dialog_places.h"

#include <gtest/gtest.h>

#include "support/qt_printers.h"

namespace ovanta::app {
namespace {

// A dialog of 3000 x 2000 twips near each edge of a monitor at (15000, 0) of 28800 x 16200.
TEST(CellDialogPlaces, SlotRenameEndsOnTheMonitor) {
    core::MonitorInfo monitor;
    monitor.Left = 15000;
    monitor.Width = 28800;
    monitor.Height = 16200;
    const core::TwipsBox dialog{0, 0, 3000, 2000};
    struct Case {
        core::TwipsPoint asked;
        core::TwipsPoint placed;
    };
    const Case cases[] = {
        {{20000, 5000}, {20000, 5000}},    // inside: unmoved
        {{42000, 5000}, {40800, 5000}},    // past the right edge
        {{20000, 15000}, {20000, 14200}},  // past the bottom
        {{43000, 16000}, {40800, 14200}},  // past both
    };
    for (const Case& c : cases) EXPECT_EQ(keepOnMonitor(c.asked, dialog, monitor), c.placed) << c.asked.X;
}

// The main window at (3000, 1500), 12000 x 9000 twips.
TEST(CellDialogPlaces, SheetRenameEndsInsideTheWindowAndRecolorKeepsItsMargin) {
    const core::TwipsBox window{3000, 1500, 12000, 9000};
    const core::TwipsBox dialog{0, 0, 3000, 2000};
    struct Case {
        core::TwipsPoint asked;
        core::TwipsPoint rename;
        core::TwipsPoint recolor;
    };
    const Case cases[] = {
        {{6000, 4000}, {6000, 4000}, {6000, 4000}},
        {{14000, 4000}, {12000, 4000}, {11880, 4000}},  // past the right edge
        {{6000, 10000}, {6000, 8500}, {6000, 8380}},    // past the bottom
        {{3000, 1500}, {3000, 1500}, {3120, 1620}},     // at the top-left corner
    };
    for (const Case& c : cases) {
        EXPECT_EQ(keepInsideWindowEnd(c.asked, dialog, window), c.rename) << c.asked.X << "," << c.asked.Y;
        EXPECT_EQ(keepInsideWindow(c.asked, dialog, window, 120), c.recolor) << c.asked.X << "," << c.asked.Y;
    }
    // A window too small for the dialog and both margins keeps the top-left margin.
    EXPECT_EQ(keepInsideWindow({3000, 1500}, dialog, {3000, 1500, 2000, 1000}, 120),
              (core::TwipsPoint{3120, 1620}));
}

}  // namespace
}  // namespace ovanta::app
