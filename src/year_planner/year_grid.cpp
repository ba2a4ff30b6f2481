/*
 * Lays the dates of one year out as cells in calendar order and translates between cell index,
 * column and row, tag and date. The constructor does all the work, recording for each month its
 * row offset and the index of its first cell; the lookups by position and by date are then plain
 * arithmetic on those two tables. An invalid year leaves the grid without cells, and the lookups
 * answer -1.
 */
#include "year_planner/year_grid.h"

#include <algorithm>

#include "year_planner/planner_entry.h"

namespace ovanta::year_planner {

YearGrid::YearGrid(int year, RowAlign align) : year_(year), align_(align) {
    QDate date(year, 1, 1);
    if (!date.isValid()) return;
    cells_.reserve(366);
    for (int month = 0; month < kMonths; ++month) {
        const QDate first(year, month + 1, 1);
        // In 2024 February begins on a Thursday, so by weekday its offset is 3 and February 1
        // stands in row 4.
        offsets_[std::size_t(month)] = align == RowAlign::ByWeekday ? first.dayOfWeek() - 1 : 0;
        firstCell_[std::size_t(month)] = int(cells_.size());
        for (int day = 1; day <= first.daysInMonth(); ++day) {
            DayCell cell;
            cell.Date = QDate(year, month + 1, day);
            cell.Tag = dayTag(cell.Date);
            cell.MonthIndex = month;
            cell.DayIndex = day - 1;
            cell.Row = offsets_[std::size_t(month)] + day;
            cell.Weekday = cell.Date.dayOfWeek() - 1;
            rowsUsed_ = std::max(rowsUsed_, cell.Row);
            cells_.push_back(cell);
        }
    }
}

// Reverses the constructor's row = offset + day. By weekday in 2024, column 1 row 4 is day 1, cell
// 31, while row 3 gives day 0 and so -1.
int YearGrid::cellAt(int monthIndex, int row) const {
    if (monthIndex < 0 || monthIndex >= kMonths || cells_.empty()) return -1;
    const int day = row - offsets_[std::size_t(monthIndex)];
    const int first = firstCell_[std::size_t(monthIndex)];
    // The next month's first cell bounds this one; without it, a row past the month's end would
    // give a day of the following month.
    const int end = monthIndex + 1 < kMonths ? firstCell_[std::size_t(monthIndex + 1)] : int(cells_.size());
    if (day < 1 || first + day - 1 >= end) return -1;
    return first + day - 1;
}

int YearGrid::cellOfTag(const QString& tag) const {
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        if (cells_[i].Tag == tag) return int(i);
    }
    return -1;
}

int YearGrid::cellOfDate(const QDate& date) const {
    // The first-cell table holds zeros when the grid is empty, so the check for cells keeps a
    // wrong index from being returned.
    if (!date.isValid() || date.year() != year_ || cells_.empty()) return -1;
    return firstCell_[std::size_t(date.month() - 1)] + date.day() - 1;
}

const QStringList& monthNames() {
    static const QStringList names{
        QStringLiteral("January"), QStringLiteral("February"), QStringLiteral("March"),
        QStringLiteral("April"),   QStringLiteral("May"),      QStringLiteral("June"),
        QStringLiteral("July"),    QStringLiteral("August"),   QStringLiteral("September"),
        QStringLiteral("October"), QStringLiteral("November"), QStringLiteral("December")};
    return names;
}

QString weekdayLetter(int weekday) {
    static const char* const letters[] = {"M", "T", "W", "T", "F", "S", "S"};
    if (weekday < 0 || weekday > 6) return {};
    return QString::fromLatin1(letters[weekday]);
}

}  // namespace ovanta::year_planner
