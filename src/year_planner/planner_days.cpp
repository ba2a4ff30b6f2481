#include "year_planner/planner_days.h"

#include "core/ports/cell_captions_port.h"
#include "core/store/file_layer.h"
#include "year_planner/planner_entry.h"

namespace ovanta::year_planner {

PlannerDays::PlannerDays(core::FileLayer& files, core::CellCaptionsPort& cells)
    : files_(files), cells_(cells) {}

void PlannerDays::DrawYear(int year, RowAlign align, const QString& plannerFolder) {
    grid_ = YearGrid(year, align);
    loadAll(plannerFolder);
}

void PlannerDays::ReDrawYear(const QString& plannerFolder) {
    grid_ = YearGrid(grid_.year(), grid_.align());
    loadAll(plannerFolder);
}

void PlannerDays::loadAll(const QString& plannerFolder) {
    shown_.assign(std::size_t(grid_.cellCount()), DayShown{});
    for (int cell = 0; cell < grid_.cellCount(); ++cell) {
        const DayFiles files = SetFileNames(plannerFolder, grid_.cell(cell).Tag);
        const platform::FileResult<QByteArray> every =
            files_.ReadDataFileAt(files.EveryYearPath, 0, kEntryReadLimit);
        if (every.error == platform::FileError::None) {
            const PlannerEntry entry = readPlannerEntry(every.value);
            showEntry(cell, entry.Caption, entry.Color);
            continue;
        }
        const platform::FileResult<QByteArray> once =
            files_.ReadDataFileAt(files.ThisYearPath, 0, kEntryReadLimit);
        if (once.error == platform::FileError::None) {
            const PlannerEntry entry = readPlannerEntry(once.value);
            showEntry(cell, entry.Caption, entry.Color);
        }
    }
}

void PlannerDays::showEntry(int cell, const QString& caption, core::ColorRef color) {
    if (cell < 0 || cell >= int(shown_.size())) return;
    DayShown& shown = shown_[std::size_t(cell)];
    shown.Caption = caption.isEmpty() ? caption : cells_.FitCellCaption(caption);
    shown.BackColor = shownEntryColor(color);
}

}  // namespace ovanta::year_planner
