/*
 * Searches the days of the year shown for a text and keeps in FindState where the next search goes
 * on, so repeated calls step through the matches.
 */
#include "year_planner/planner_find.h"

#include "year_planner/day_entries.h"
#include "year_planner/planner_days.h"

namespace ovanta::year_planner {

std::optional<int> findDay(const PlannerDays& days, DayEntries& entries, const QString& text,
                           FindState& state) {
    const QString wanted = text.toUpper();
    const YearGrid& grid = days.grid();
    for (int cell = std::max(0, state.NextCell); cell < grid.cellCount(); ++cell) {
        const QString& caption = days.shown(cell).Caption;
        // This comes before the text comparison, so an empty `text`, which every string contains,
        // stops at the next captioned day.
        if (caption.isEmpty()) continue;
        // The entry is asked for only when the caption does not match.
        if (caption.toUpper().contains(wanted) ||
            entries.entry(grid.cell(cell).Tag).Text.toUpper().contains(wanted)) {
            state.NextCell = cell + 1;
            return cell;
        }
    }
    state.NextCell = 0;
    return std::nullopt;
}

}  // namespace ovanta::year_planner
