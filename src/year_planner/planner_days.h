#pragma once

#include <QString>

#include <vector>

#include "core/formats/colours.h"
#include "year_planner/year_grid.h"

namespace ovanta::core {
class CellCaptionsPort;
class FileLayer;
}  // namespace ovanta::core

namespace ovanta::year_planner {

// What a day cell shows: its entry's caption, fitted to a clip cell, on its colour.
struct DayShown {
    QString Caption;
    core::ColorRef BackColor = core::kWhite;
};

// The days of the year shown with their entries (YP.DrawYear, YP.ReDrawYear):
// for each day the every-year file when it exists, else the this-year file.
class PlannerDays {
public:
    // `cells` fits a caption to a main-window clip cell (StartUp.FitCellCaption).
    PlannerDays(core::FileLayer& files, core::CellCaptionsPort& cells);

    // Lays out the year and loads every day's entry from the folder (ending in "/").
    void DrawYear(int year, RowAlign align, const QString& plannerFolder);
    // Loads the entries again without laying the year out anew.
    void ReDrawYear(const QString& plannerFolder);
    // The cell shows this caption (fitted) and colour (white unless light).
    void showEntry(int cell, const QString& caption, core::ColorRef color);

    const YearGrid& grid() const { return grid_; }
    const DayShown& shown(int cell) const { return shown_.at(std::size_t(cell)); }

private:
    void loadAll(const QString& plannerFolder);

    core::FileLayer& files_;
    core::CellCaptionsPort& cells_;
    YearGrid grid_;
    std::vector<DayShown> shown_;
};

}  // namespace ovanta::year_planner
