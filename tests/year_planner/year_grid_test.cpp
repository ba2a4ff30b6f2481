/*
 * Checks the grid that gives each day of a year a cell, numbered from 0 on 1 January, and a place
 * by month column and row. Cells are looked up by tag, by date and by place, and the answers are
 * compared with one another. The file names built from a day's tag are checked too.
 */
#include "year_planner/year_grid.h"

#include <gtest/gtest.h>

#include "year_planner/planner_entry.h"

using namespace ovanta::year_planner;

TEST(YearGrid, HasACellPerDayTaggedDayMonthYear) {
    struct Case {
        int year;
        int lastCell;
    };
    // 2000 is a leap year because 400 divides it, while 2100 is not, so a plain rule of every
    // fourth year would fail here.
    for (const Case c : {Case{2024, 365}, Case{2023, 364}, Case{2000, 365}, Case{2100, 364}}) {
        const YearGrid grid(c.year, RowAlign::ByDayOfMonth);
        EXPECT_EQ(grid.LastCell(), c.lastCell) << c.year;
        EXPECT_EQ(grid.cell(0).Tag, QStringLiteral("1_1_%1").arg(c.year));
        EXPECT_EQ(grid.cell(grid.LastCell()).Tag, QStringLiteral("31_12_%1").arg(c.year));
    }
    const YearGrid leap(2024, RowAlign::ByWeekday);
    const int feb29 = leap.cellOfTag(QStringLiteral("29_2_2024"));
    // The 31 days of January and 28 of February come before it, which makes it cell 59 counted
    // from 0.
    ASSERT_EQ(feb29, 31 + 28);
    EXPECT_EQ(leap.cell(feb29).MonthIndex, 1);
    EXPECT_EQ(leap.cell(feb29).DayIndex, 28);
    EXPECT_EQ(YearGrid(2023, RowAlign::ByWeekday).cellOfTag(QStringLiteral("29_2_2023")), -1);
    EXPECT_EQ(leap.cellOfDate(QDate(2024, 3, 5)), 31 + 29 + 4);
    EXPECT_EQ(leap.cell(leap.cellOfDate(QDate(2024, 3, 5))).Tag, QStringLiteral("5_3_2024"));
    EXPECT_EQ(leap.cellOfDate(QDate(2025, 1, 1)), -1);
}

TEST(YearGrid, WeekdayAlignmentPutsOneWeekdayInEachRow) {
    // October 2023 and December 2024 begin on a Sunday, so their 31st lies in row 37; in 2025
    // no 31-day month does, and March, beginning on a Saturday, reaches row 36.
    struct Case {
        int year;
        int rowsByWeekday;
    };
    for (const Case c : {Case{2023, 37}, Case{2024, 37}, Case{2025, 36}}) {
        const YearGrid byWeekday(c.year, RowAlign::ByWeekday);
        EXPECT_EQ(byWeekday.RowsUsed(), c.rowsByWeekday) << c.year;
        // Weekdays count from Monday as 0 and rows from 1. A month that begins on a Sunday is
        // pushed down by 6, so its 31st lies in row 6 + 31 = 37.
        for (const DayCell& cell : byWeekday.cells()) {
            // Rows 1, 8, 15 ... are Mondays in every column.
            EXPECT_EQ((cell.Row - 1) % 7, cell.Weekday) << cell.Tag.toStdString();
            // The address difference is the cell's index, so looking up a cell's own place must
            // lead back to it.
            EXPECT_EQ(byWeekday.cellAt(cell.MonthIndex, cell.Row), &cell - byWeekday.cells().data());
        }
        EXPECT_EQ(YearGrid(c.year, RowAlign::ByDayOfMonth).RowsUsed(), 31) << c.year;
    }
    const YearGrid y2024(2024, RowAlign::ByWeekday);
    // January 2024 begins on a Monday, February on a Thursday.
    EXPECT_EQ(y2024.monthOffset(0), 0);
    EXPECT_EQ(y2024.monthOffset(1), 3);
    // With an offset of 3, rows 1 to 3 of February are blank and 1 February, cell 31, lies in row
    // 4. Blank places and month indexes past 11 give -1.
    EXPECT_EQ(y2024.cellAt(1, 3), -1);
    EXPECT_EQ(y2024.cellAt(1, 4), 31);
    EXPECT_EQ(y2024.cellAt(12, 1), -1);
}

TEST(YearGrid, LettersAndNames) {
    QString letters;
    for (int d = 0; d < 7; ++d) letters += weekdayLetter(d);
    EXPECT_EQ(letters, QStringLiteral("MTWTFSS"));
    EXPECT_EQ(monthNames().size(), 12);
    EXPECT_EQ(monthNames().front(), QStringLiteral("January"));
    EXPECT_EQ(monthNames().back(), QStringLiteral("December"));
}

TEST(DayFiles, NameTheEveryYearFileByDayAndMonth) {
    struct Case {
        QDate date;
        const char* thisYear;
        const char* everyYear;
    };
    for (const Case& c :
         {Case{QDate(2024, 1, 1), "1_1_2024", "1_1"}, Case{QDate(2024, 3, 5), "5_3_2024", "5_3"},
          Case{QDate(2023, 12, 31), "31_12_2023", "31_12"}}) {
        // The folder is put directly before the name, so it must end with its slash. The
        // every-year name is the tag without its year.
        const DayFiles files = SetFileNames(QStringLiteral("/d/Group97/"), dayTag(c.date));
        EXPECT_EQ(files.ThisYearPath, QStringLiteral("/d/Group97/") + QLatin1String(c.thisYear));
        EXPECT_EQ(files.EveryYearPath, QStringLiteral("/d/Group97/") + QLatin1String(c.everyYear));
    }
}
