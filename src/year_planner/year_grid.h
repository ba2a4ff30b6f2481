#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <vector>

namespace ovanta::year_planner {

// YearPlannerWindow.Align: rows by weekday (row 1 a Monday in every column) or by day of month.
enum class RowAlign : qint16 { ByWeekday = 0, ByDayOfMonth = 1 };

inline constexpr int kMonths = 12;
// With weekday alignment a 31-day month that begins on a Sunday reaches row 37.
inline constexpr int kMostRows = 37;

// One day cell of the grid (LibFrameYP(n) with its DayCellInfo).
struct DayCell {
    QDate Date;
    QString Tag;         // "d_m_yyyy"
    int MonthIndex = 0;  // 0..11, the column
    int DayIndex = 0;    // day of the month - 1
    int Row = 1;         // 1-based; row r lies r row pitches below the grid's top
    int Weekday = 0;     // 0 Monday .. 6 Sunday
    bool weekend() const { return Weekday >= 5; }
};

// The layout of one year (YP.DrawYear without the drawing): a cell per date in calendar order,
// cell 0 for January 1, its column, row and tag.
class YearGrid {
public:
    YearGrid() = default;
    YearGrid(int year, RowAlign align);

    int year() const { return year_; }
    RowAlign align() const { return align_; }
    const std::vector<DayCell>& cells() const { return cells_; }
    const DayCell& cell(int index) const { return cells_.at(std::size_t(index)); }
    int cellCount() const { return int(cells_.size()); }
    // The index of the last cell: 364, or 365 in a leap year.
    int LastCell() const { return int(cells_.size()) - 1; }
    // The highest row a day of the year uses.
    int RowsUsed() const { return rowsUsed_; }
    // The cell of a column and row; -1 where no day lies.
    int cellAt(int monthIndex, int row) const;
    // The first cell with this tag; -1 for none.
    int cellOfTag(const QString& tag) const;
    // The cell of a date of the year shown; -1 for another year.
    int cellOfDate(const QDate& date) const;
    // The row offset of a month: 0 by day of month; by weekday, its first day's weekday
    // counted Monday 0 .. Sunday 6.
    int monthOffset(int monthIndex) const { return offsets_[std::size_t(monthIndex)]; }

private:
    int year_ = 0;
    RowAlign align_ = RowAlign::ByDayOfMonth;
    std::vector<DayCell> cells_;
    std::vector<int> firstCell_ = std::vector<int>(kMonths, 0);
    std::vector<int> offsets_ = std::vector<int>(kMonths, 0);
    int rowsUsed_ = 0;
};

// "January" .. "December".
const QStringList& monthNames();
// "M", "T", "W", "T", "F", "S", "S" by weekday, Monday first.
QString weekdayLetter(int weekday);

}  // namespace ovanta::year_planner
