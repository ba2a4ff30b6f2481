/*
 * Checks the planner's stored place: its exact bytes, and how a stored record is accepted,
 * corrected or replaced for the monitors at hand. Records are kept in twips, 15 to a pixel here,
 * and placePlanner returns the record to use together with whether it has to be written back. The
 * file bytes are built by hand, so the writer and the reader are each held to a fixed layout and
 * not merely to each other.
 */
#include "year_planner/year_plan_def.h"

#include <gtest/gtest.h>

#include <QtEndian>

using namespace ovanta;
using namespace ovanta::year_planner;

namespace {

// Four 4-byte numbers at offsets 0 to 12 and three 2-byte ones at 16 to 20 make 22 bytes, low byte
// first. Top comes before Left, so swapping the two arguments would still compile.
QByteArray layout(qint32 width, qint32 height, qint32 top, qint32 left, qint16 align, qint16 h, qint16 v) {
    QByteArray bytes(22, '\0');
    qToLittleEndian<qint32>(width, bytes.data());
    qToLittleEndian<qint32>(height, bytes.data() + 4);
    qToLittleEndian<qint32>(top, bytes.data() + 8);
    qToLittleEndian<qint32>(left, bytes.data() + 12);
    qToLittleEndian<qint16>(align, bytes.data() + 16);
    qToLittleEndian<qint16>(h, bytes.data() + 18);
    qToLittleEndian<qint16>(v, bytes.data() + 20);
    return bytes;
}

// One 1920 x 1080 monitor at 0, 0 (28800 x 16200 twips) and one to its right, at `rightScale`.
core::MonitorTable twoMonitors(double rightScale = 1.0) {
    core::MonitorTable table;
    table.RebuildMonitorTable(
        {{1, QRect(0, 0, 1920, 1080), true, 1.0}, {2, QRect(1920, 0, 1280, 1024), false, 1.0}});
    // Index 1 is the right monitor. The scale is set after the rebuild, on an entry that exists by
    // then.
    table.setUserScale(1, false, rightScale);
    return table;
}

}  // namespace

TEST(YearPlanDef, WritesTheLayoutAndReadsItBack) {
    const YearPlannerWindow record{.Width = 11760,
                                   .Height = 8805,
                                   .Top = -300,
                                   .Left = 900,
                                   .Align = 0,
                                   .HScrollPos = 3,
                                   .VScrollPos = 7};
    const QByteArray bytes = layout(11760, 8805, -300, 900, 0, 3, 7);
    EXPECT_EQ(yearPlanDefBytes(record), bytes);
    EXPECT_EQ(readYearPlanDef(bytes), record);
    // Cuts the valid bytes to 0 or 21, or pads them to 23. The length alone must make the reader
    // refuse them.
    for (int size : {0, 21, 23}) {
        EXPECT_FALSE(readYearPlanDef(bytes.leftJustified(size, '\0', true))) << size;
    }
}

TEST(YearPlanDef, AFileOfAnotherLengthGivesTheDefaultsWrittenAtOnce) {
    const core::MonitorTable monitors = twoMonitors();
    for (int size : {0, 21, 23}) {
        // Filled with ones, so a reader that ignored the length would yield values other than the
        // defaults.
        const PlannerPlacement placed = placePlanner(QByteArray(size, '\x01'), false, monitors, 0);
        EXPECT_TRUE(placed.Write) << size;
        EXPECT_FALSE(placed.WasReset) << size;
        // 11760 x 8805 centred on the main window's monitor, rows by day of month.
        EXPECT_EQ(placed.Record, (YearPlannerWindow{.Width = 11760,
                                                    .Height = 8805,
                                                    .Top = 3698,
                                                    .Left = 8520,
                                                    .Align = 1,
                                                    .HScrollPos = 0,
                                                    .VScrollPos = 0}))
            << size;
    }
    const PlannerPlacement onRight = placePlanner(QByteArray(), false, twoMonitors(1.5), 1);
    // The default width grows with the monitor's scale, 11760 x 1.5 = 17640, and is centred on
    // that monitor's 1280 x 15 = 19200 twips, which start at 28800.
    EXPECT_EQ(onRight.Record.Width, 17640);
    EXPECT_EQ(onRight.Record.Left, 28800 + (19200 - 17640) / 2);
}

TEST(YearPlanDef, ChecksTheStoredPlace) {
    struct Case {
        const char* name;
        QByteArray file;
        bool reset;
        YearPlannerWindow expected;
        bool write;
    };
    // The scroll positions are left out and so are 0: a reset drops the stored 3, 3.
    const YearPlannerWindow resetPlace{.Width = 11760, .Height = 8565, .Top = 60, .Left = 60, .Align = 1};
    // A size beyond the monitor is cut to 1000 twips less than it: 28800 gives 27800 and 16200
    // gives 15200. A zero or negative size takes the default size but keeps its place, while a
    // place on no monitor loses both. The extreme values would overflow 32 bits if left and width
    // were added as such. -2147483647 - 1 spells the lowest value, whose digits alone do not fit
    // an int. Each correction must also ask for a write.
    const Case cases[] = {
        {"kept",
         layout(12000, 9000, 1500, 2000, 1, 2, 4),
         false,
         {.Width = 12000,
          .Height = 9000,
          .Top = 1500,
          .Left = 2000,
          .Align = 1,
          .HScrollPos = 2,
          .VScrollPos = 4},
         false},
        {"align 5",
         layout(12000, 9000, 1500, 2000, 5, 0, 0),
         false,
         {.Width = 12000, .Height = 9000, .Top = 1500, .Left = 2000, .Align = 0},
         true},
        {"on no monitor", layout(12000, 9000, 900000, 900000, 1, 3, 3), false, resetPlace, true},
        {"reset asked", layout(12000, 9000, 1500, 2000, 1, 3, 3), true, resetPlace, true},
        {"wider than the monitor",
         layout(40000, 20000, 0, 0, 1, 0, 0),
         false,
         {.Width = 27800, .Height = 15200, .Top = 0, .Left = 0, .Align = 1},
         true},
        {"zero size",
         layout(0, 0, 1500, 2000, 1, 0, 0),
         false,
         {.Width = 11760, .Height = 8805, .Top = 1500, .Left = 2000, .Align = 1},
         true},
        {"top above the monitor",
         layout(12000, 9000, -600, 2000, 1, 0, 0),
         false,
         {.Width = 12000, .Height = 9000, .Top = 0, .Left = 2000, .Align = 1},
         true},
        {"huge Longs", layout(2147483647, 2147483647, 2147483647, -2147483647 - 1, 1, 0, 0), false,
         resetPlace, true},
        {"negative size",
         layout(-5, -2147483647 - 1, 1500, 2000, 1, 0, 0),
         false,
         {.Width = 11760, .Height = 8805, .Top = 1500, .Left = 2000, .Align = 1},
         true},
    };
    const core::MonitorTable monitors = twoMonitors();
    for (const Case& c : cases) {
        const PlannerPlacement placed = placePlanner(c.file, c.reset, monitors, 0);
        EXPECT_EQ(placed.Record, c.expected) << c.name;
        EXPECT_EQ(placed.Write, c.write) << c.name;
    }
    // The reset size is the first monitor's scale, wherever the main window is.
    const PlannerPlacement scaled = placePlanner(layout(1, 1, 1, 1, 0, 0, 0), true, twoMonitors(1.5), 1);
    EXPECT_EQ(scaled.Record.Height, 8565);
    // The stored alignment survives a reset; only place, size and scrolling are replaced.
    EXPECT_EQ(scaled.Record.Align, 0);
}

TEST(YearPlanDef, ASizeLargerThanTheMonitorKeepsAtLeast2200) {
    core::MonitorTable tiny;
    tiny.RebuildMonitorTable({{1, QRect(0, 0, 200, 150), true, 1.0}});  // 3000 x 2250 twips
    const PlannerPlacement placed = placePlanner(layout(5000, 5000, 0, 0, 1, 0, 0), false, tiny, 0);
    // The monitor less 1000 would be 2000 x 1250. Both are under the floor of 2200, so the floor
    // wins.
    EXPECT_EQ(placed.Record.Width, 2200);
    EXPECT_EQ(placed.Record.Height, 2200);
}
