#include "year_planner/planner_days.h"

#include "core/ports/cell_captions_port.h"
#include "core/store/file_layer.h"
#include "year_planner/entry_reading.h"
#include "year_planner/planner_entry.h"

namespace ovanta::year_planner {

namespace {

// An entry of up to this much text is read in one go; of a longer one only its end.
constexpr qint64 kSmallEntryBytes = 4096;

}  // namespace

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
        // A cell shows only the caption and colour, which lie at the file's end.
        EntryRead read = readEntryFile(files_, files.EveryYearPath, kSmallEntryBytes);
        if (read.Error != platform::FileError::None)
            read = readEntryFile(files_, files.ThisYearPath, kSmallEntryBytes);
        if (read.Error == platform::FileError::None) showEntry(cell, read.Entry.Caption, read.Entry.Color);
    }
}

void PlannerDays::showEntry(int cell, const QString& caption, core::ColorRef color) {
    if (cell < 0 || cell >= int(shown_.size())) return;
    DayShown& shown = shown_[std::size_t(cell)];
    shown.Caption = caption.isEmpty() ? caption : cells_.FitCellCaption(caption);
    shown.BackColor = shownEntryColor(color);
}

}  // namespace ovanta::year_planner
