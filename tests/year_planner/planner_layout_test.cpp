/*
 * Checks the pure size arithmetic of the planner window in twips: pitches per scale, the size a
 * resized window settles on, scroll ranges and the smallest size. Widths and heights are built
 * from a wanted number of columns or rows, so each case states its result in those units.
 */
#include "year_planner/planner_layout.h"

#include "core/formats/twips.h"

#include <gtest/gtest.h>

using namespace ovanta::year_planner;

namespace {

// The window width that shows `months` month columns at scale 1.
double widthFor(double months) {
    return months * 2670 + 60 + 270 + 60;
}
// The window height that shows `rows` rows at scale 1.
double heightFor(double rows) {
    return rows * 225 + 90 + 420 + 300 + 240 + 270 + 60 - 15;
}

}  // namespace

TEST(PlannerLayout, PitchesFollowTheScale) {
    EXPECT_EQ(GridPitch::at(1).MonthWidth, 2670);
    EXPECT_EQ(GridPitch::at(1).RowPitch, 225);
    EXPECT_EQ(GridPitch::at(1.5).MonthWidth, 4005);
    EXPECT_EQ(GridPitch::at(1.5).RowPitch, 338);  // 337.5 to even
}

TEST(PlannerLayout, ASettledWidthShowsWholeColumnsAtMostTwelve) {
    struct Case {
        double months;
        double settlesAt;
        int hScrollMax;
    };
    // Widths round to the nearest whole column, capped at 12, and the scroll range is the columns
    // left over: 3.6 settles at 4 and leaves 8. SnapWidth is what to take off, so it is negative
    // here, about -1068, as the window grows.
    for (const Case c : {Case{12.6, 12, 0}, Case{14, 12, 0}, Case{3.6, 4, 8}, Case{3.4, 3, 9}, Case{1, 1, 11},
                         Case{12, 12, 0}}) {
        const ResizeLayout layout =
            layOutPlanner(widthFor(c.months), heightFor(20), GridPitch::at(1), 31, false);
        EXPECT_NEAR(layout.VisibleMonths, c.months, 1e-9);
        EXPECT_NEAR(layout.Width - layout.SnapWidth, widthFor(c.settlesAt), 1) << c.months;
        EXPECT_EQ(layout.HScrollMax, c.hScrollMax) << c.months;
        EXPECT_EQ(layout.SnapHeight, 0) << "rows snap only once HeightSnapOn is set";
    }
}

TEST(PlannerLayout, ASettledHeightShowsWholeRowsNoMoreThanUsed) {
    struct Case {
        double rows;
        int rowsUsed;
        double settlesAt;
        int vScrollMax;
    };
    // Rows round likewise, but the cap lies one above the rows used: 35 rows with 31 used settle
    // at 32. The scroll range is the used rows left over, never below 0: 31 - 20 = 11.
    for (const Case c : {Case{20.3, 31, 20, 11}, Case{20.7, 31, 21, 10}, Case{31.3, 31, 31, 0},
                         Case{35, 31, 32, 0}, Case{36.6, 37, 37, 0}}) {
        const ResizeLayout layout =
            layOutPlanner(widthFor(4), heightFor(c.rows), GridPitch::at(1), c.rowsUsed, true);
        EXPECT_NEAR(layout.Height - layout.SnapHeight, heightFor(c.settlesAt), 1) << c.rows;
        EXPECT_EQ(layout.VScrollMax, c.vScrollMax) << c.rows;
    }
}

TEST(PlannerLayout, AWindowBelowOneColumnOrTenRowsIsSetBack) {
    const GridPitch pitch = GridPitch::at(1);
    // Both sides are too small, and the limits are bare pitches without the fixed parts: 2670 and
    // 10 * 225 = 2250.
    const ResizeLayout narrow = layOutPlanner(2000, 1500, pitch, 31, true);
    EXPECT_TRUE(narrow.SizeSetBack);
    EXPECT_EQ(narrow.Width, 2670);
    EXPECT_EQ(narrow.Height, 2250);
    // The set-back width then settles on one whole column.
    EXPECT_NEAR(narrow.Width - narrow.SnapWidth, widthFor(1), 1);
    EXPECT_FALSE(layOutPlanner(widthFor(2), heightFor(12), pitch, 31, true).SizeSetBack);
}

namespace {

TEST(PlannerMinimumSize, IsOneMonthColumnByTenRowsAtEveryScale) {
    for (const double scale : {1.0, 1.25, 1.5, 2.0}) {
        const ovanta::year_planner::GridPitch pitch = ovanta::year_planner::GridPitch::at(scale);
        const QSize minimum = ovanta::year_planner::plannerMinimumSize(pitch);
        EXPECT_EQ(minimum.width(), ovanta::core::twipsToPixel(pitch.MonthWidth)) << scale;
        EXPECT_EQ(minimum.height(), ovanta::core::twipsToPixel(10 * pitch.RowPitch)) << scale;
        // At scale 1 a column is 2670 / 15 = 178 pixels, just above the bound.
        EXPECT_GT(minimum.width(), 170 * scale) << scale;
    }
}

}  // namespace
