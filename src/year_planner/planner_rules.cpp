/*
 * Decides, without touching any window, where the day marker goes, which entry names are old
 * enough to delete, how far a scroll bar steps and which dragged day lands on which target.
 * Callers pass in the grid, bar or test to use, and no result is kept between calls.
 */
#include "year_planner/planner_rules.h"

#include <QDate>
#include <QRegularExpression>

#include <algorithm>

namespace ovanta::year_planner {

std::optional<int> markerStep(const YearGrid& grid, int cell, MarkerKey key) {
    // Must come before the clamp: on an empty grid the last cell is -1, and std::clamp is
    // undefined when its upper bound lies below its lower one.
    if (grid.cellCount() == 0) return std::nullopt;
    const int last = grid.LastCell();
    cell = std::clamp(cell, 0, last);
    switch (key) {
        case MarkerKey::Home:
            return 0;
        case MarkerKey::End:
            return last;
        case MarkerKey::Up:
            return std::max(0, cell - 1);
        case MarkerKey::Down:
            return std::min(last, cell + 1);
        case MarkerKey::Left:
        case MarkerKey::Right: {
            const QDate date = grid.cell(cell).Date;
            const int month = date.month() + (key == MarkerKey::Right ? 1 : -1);
            if (month < 1 || month > 12) return std::nullopt;
            const QDate first(date.year(), month, 1);
            // January 31 (cell 30) moved Right in a 28-day February lands on cell 58, February 28.
            // The 31 is not remembered, so another Right gives March 28.
            const QDate to(date.year(), month, std::min(date.day(), first.daysInMonth()));
            return grid.cellOfDate(to);
        }
    }
    return std::nullopt;
}

bool isOldEntryName(const QString& name, int loadYear) {
    static const QRegularExpression tag(QStringLiteral("^([0-9]{1,2})_([0-9]{1,2})_([0-9]{4})$"));
    const QRegularExpressionMatch match = tag.match(name);
    if (!match.hasMatch()) return false;
    const int year = match.captured(3).toInt();
    if (!QDate(year, match.captured(2).toInt(), match.captured(1).toInt()).isValid()) return false;
    // With `loadYear` 2024, "31_12_2022" is old and "1_1_2023" is not.
    return year < loadYear - 1;
}

QStringList oldEntryNames(const QStringList& names, int loadYear) {
    QStringList old;
    for (const QString& name : names)
        if (isOldEntryName(name, loadYear)) old << name;
    return old;
}

int stepWhile(StepBar& bar, int step, const std::function<bool()>& more) {
    int steps = 0;
    while (more()) {
        const int before = bar.value();
        const int next = before + step;
        if (next < bar.minimum() || next > bar.maximum()) break;
        bar.setValue(next);
        // A bar that did not take the new value would otherwise keep the loop going for as long as
        // `more` holds.
        if (bar.value() == before) break;
        ++steps;
    }
    return steps;
}

std::vector<DropPair> dropPairs(std::vector<int> selected, int target, int lastCell,
                                const std::function<bool(int)>& hasEntry) {
    std::sort(selected.begin(), selected.end());
    std::vector<DropPair> pairs;
    for (const int source : selected) {
        // The first blocked target ends the whole run; later days are not moved past it. Days {5,
        // 3} dropped on 10 give (3, 10) and (5, 11), or just (3, 10) when 11 holds an entry.
        if (target > lastCell || hasEntry(target)) break;
        pairs.push_back({source, target});
        ++target;
    }
    return pairs;
}

}  // namespace ovanta::year_planner
