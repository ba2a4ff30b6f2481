#pragma once

#include <QString>

#include <optional>

namespace ovanta::year_planner {

class DayEntries;
class PlannerDays;

// The planner's find position: the first day of the next search and the scroll values when the
// find began.
struct FindState {
    int NextCell = 0;
    int VScrollPos = 0;
    int HScrollPos = 0;
};

// YP.FinderYP's search: the first day from `state.NextCell` on whose caption, or else whose
// entry's text, holds `text` as plain text, ignoring case. Days with an empty caption are
// skipped. A match sets NextCell past it; none sets it back to January 1.
std::optional<int> findDay(const PlannerDays& days, DayEntries& entries, const QString& text,
                           FindState& state);

}  // namespace ovanta::year_planner
