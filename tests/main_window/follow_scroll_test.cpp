#include "main_window/follow_scroll.h"

#include <gtest/gtest.h>

namespace {

using namespace ovanta::main_window;

TEST(FollowScroll, TheVerticalLettersFollowWhenTheirBlockLeavesTheView) {
    struct Case {
        const char* name;
        GridScroll scroll;
        PasteLetterBlocks before;
        int letterColumn;
        int letterRow;
        bool redraw;
    };
    // A view of 4 columns and 12 rows; the block covers rows 20..54.
    const Case cases[] = {
        {"row 40 overlaps the block", {0, 40}, {0, 20}, 0, 20, false},
        {"row 56 moves it, lowered to end by row 62", {0, 56}, {0, 20}, 0, 27, true},
        {"row 5 moves it up", {0, 5}, {0, 20}, 0, 5, true},
        {"a column scrolled away", {3, 20}, {1, 20}, 3, 20, true},
        {"a column still shown", {1, 20}, {4, 20}, 4, 20, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FollowScrollResult result = FollowScroll(2, c.scroll, 12, 4, c.before, 1);
        EXPECT_EQ(result.blocks.LetterColumn, c.letterColumn);
        EXPECT_EQ(result.blocks.LetterRow, c.letterRow);
        EXPECT_EQ(result.redrawVertical, c.redraw);
        EXPECT_FALSE(result.redrawHorizontal);
        EXPECT_FALSE(result.markerCell);
    }
}

TEST(FollowScroll, TheHorizontalLettersFollowRowsAndWhenFiveRowsDeepColumnsToo) {
    PasteLetterBlocks shallow;
    shallow.HLetterRow = 1;
    shallow.HLetterRows = 3;
    FollowScrollResult result = FollowScroll(3, {4, 30}, 10, 8, shallow, 1);
    EXPECT_EQ(result.blocks.HLetterRow, 31);
    EXPECT_EQ(result.blocks.HLetterColumn, 0) << "a 3-row block spans the columns";
    EXPECT_TRUE(result.redrawHorizontal);

    PasteLetterBlocks deep;
    deep.HLetterRow = 31;
    deep.HLetterRows = 5;
    deep.HLetterColumn = 2;
    result = FollowScroll(3, {1, 30}, 10, 3, deep, 1);
    EXPECT_EQ(result.blocks.HLetterColumn, 1) << "scrolled left of the block";
    EXPECT_EQ(result.blocks.HLetterRow, 31);
    result = FollowScroll(3, {2, 30}, 10, 3, deep, 1);
    EXPECT_FALSE(result.redrawHorizontal) << "the block is in sight";
    deep.HLetterColumn = 0;
    result = FollowScroll(3, {4, 30}, 10, 3, deep, 1);
    EXPECT_EQ(result.blocks.HLetterColumn, 3) << "scrolled right past the block's five columns";
}

TEST(FollowScroll, TheMarkerOutOfSightGoesToTheTopLeftVisibleCell) {
    // Position 1 is column 0 row 1; 63 is column 1 row 1.
    EXPECT_FALSE(FollowScroll(1, {0, 0}, 10, 3, {}, 1).markerCell);
    EXPECT_FALSE(FollowScroll(0, {1, 0}, 10, 3, {}, 63 + 9).markerCell) << "the last visible row";
    EXPECT_EQ(FollowScroll(0, {1, 0}, 10, 3, {}, 63 + 10).markerCell, 63);
    EXPECT_EQ(FollowScroll(1, {0, 5}, 10, 3, {}, 1).markerCell, 6);
    EXPECT_EQ(FollowScroll(4, {2, 5}, 10, 3, {}, 1).markerCell, 2 * 62 + 6);
}

TEST(NewestSlotOutOfSight, FollowsTheSlotsArrangement) {
    EXPECT_FALSE(NewestSlotOutOfSight(true, {0, 0}));
    EXPECT_TRUE(NewestSlotOutOfSight(true, {0, 1}));
    EXPECT_FALSE(NewestSlotOutOfSight(true, {2, 0})) << "the slots' column stays at the left";
    EXPECT_TRUE(NewestSlotOutOfSight(false, {1, 0}));
    EXPECT_FALSE(NewestSlotOutOfSight(false, {0, 3}));
}

}  // namespace
