#pragma once

#include <vector>

namespace ovanta::year_planner {

// The selected days: SelectionCount, LastToggledCell and SelectDragActive, with each day's
// selected state. A selected day is drawn in the highlight colours, except the one day that an
// entry drag selects by itself, which keeps its look. The days' own colours are never touched,
// so clearing the selection gives every day its colour back.
class PlannerSelection {
public:
    static constexpr int kCells = 367;

    bool selected(int cell) const { return valid(cell) && selected_[std::size_t(cell)]; }
    // Drawn in the highlight colours.
    bool highlighted(int cell) const { return selected(cell) && !quiet_[std::size_t(cell)]; }
    int SelectionCount() const { return count_; }
    int LastToggledCell = -1;
    bool SelectDragActive = false;

    // A day's selection toggled.
    void toggle(int cell);
    // A day joins the selection (nothing when it is selected); `quiet` keeps its look.
    void add(int cell, bool quiet = false);
    // The selected days in calendar order.
    std::vector<int> cells() const;
    // YP.KillSelectionsYP.
    void KillSelectionsYP();

private:
    static bool valid(int cell) { return cell >= 0 && cell < kCells; }

    std::vector<bool> selected_ = std::vector<bool>(kCells, false);
    std::vector<bool> quiet_ = std::vector<bool>(kCells, false);
    int count_ = 0;
};

}  // namespace ovanta::year_planner
