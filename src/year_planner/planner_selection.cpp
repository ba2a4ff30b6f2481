/*
 * Keeps the selection as two flag arrays indexed by cell, selected and quiet, with a running count
 * that changes together with the selected flags. Cells out of range are ignored, and
 * LastToggledCell and SelectDragActive are left to the caller except when everything is cleared.
 */
#include "year_planner/planner_selection.h"

namespace ovanta::year_planner {

void PlannerSelection::toggle(int cell) {
    if (!valid(cell)) return;
    const std::size_t i = std::size_t(cell);
    selected_[i] = !selected_[i];
    // A quiet day toggled off and on again comes back highlighted.
    quiet_[i] = false;
    count_ += selected_[i] ? 1 : -1;
}

void PlannerSelection::add(int cell, bool quiet) {
    // A day already selected keeps its quiet flag as it was, and is not counted twice.
    if (!valid(cell) || selected_[std::size_t(cell)]) return;
    selected_[std::size_t(cell)] = true;
    quiet_[std::size_t(cell)] = quiet;
    ++count_;
}

std::vector<int> PlannerSelection::cells() const {
    std::vector<int> out;
    for (int cell = 0; cell < kCells; ++cell)
        if (selected_[std::size_t(cell)]) out.push_back(cell);
    return out;
}

void PlannerSelection::KillSelectionsYP() {
    selected_.assign(kCells, false);
    quiet_.assign(kCells, false);
    count_ = 0;
    LastToggledCell = -1;
    SelectDragActive = false;
}

}  // namespace ovanta::year_planner
