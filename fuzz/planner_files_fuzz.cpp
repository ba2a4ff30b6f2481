// Any bytes as a year planner entry file and as "YearPlan.def": the entry reader never reads
// outside them, a current-form entry written again from what was read reads back the same, and
// the checked planner place always lies on a monitor with a size the monitor holds.
#include <QByteArray>
#include <QRect>
#include <QString>

#include <cstdint>
#include <cstdlib>

#include "year_planner/planner_entry.h"
#include "year_planner/year_plan_def.h"

using namespace ovanta;
using namespace ovanta::year_planner;

namespace {

void require(bool condition) {
    if (!condition) std::abort();
}

bool hasLoneSurrogate(const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            ++i;
        } else if (text.at(i).isSurrogate()) {
            return true;
        }
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));

    const PlannerEntry entry = readPlannerEntry(bytes);
    if (entry.Form == EntryForm::None) {
        require(entry.Caption.isEmpty() && entry.Text.isEmpty() && entry.Color == 0);
    } else {
        require(!hasLoneSurrogate(entry.Caption) && !hasLoneSurrogate(entry.Text));
        require(entry.Caption.size() <= kEntryCaptionChars);
        const PlannerEntry again =
            readPlannerEntry(plannerEntryBytes(entry.Text, entry.Caption, entry.Color));
        require(again.Form == EntryForm::Current && again.Text == entry.Text && again.Color == entry.Color);
        require(again.Caption == entry.Caption);
    }
    require(core::IsLightColor(shownEntryColor(entry.Color)));

    core::MonitorTable monitors;
    monitors.RebuildMonitorTable(
        {{1, QRect(0, 0, 1920, 1080), true, 1.0}, {2, QRect(1920, 0, 1280, 1024), false, 1.0}});
    monitors.setUserScale(1, false, 1.5);
    for (int main : {0, 1}) {
        const QByteArray file = bytes.left(kYearPlanDefSize);
        const PlannerPlacement placed = placePlanner(file, size % 2 == 1, monitors, main);
        const YearPlannerWindow& r = placed.Record;
        require(monitors.RectOnMonitor(r.Top, r.Left, r.Height, r.Width));
        require(r.Width > 0 && r.Height > 0 && r.Width <= 28800 && r.Height <= 16200);
        require(r.Align == 0 || r.Align == 1);
        require(placed.Write == (file != yearPlanDefBytes(r)));
        require(readYearPlanDef(yearPlanDefBytes(r)) == r);
    }
    return 0;
}
