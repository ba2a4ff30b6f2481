#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QtGlobal>

#include <optional>

#include "core/formats/monitors.h"

namespace ovanta::year_planner {

// "YearPlan.def": where the planner stood, its row alignment and its scroll values. 22 bytes,
// little-endian, no padding; sizes and places in screen twips.
struct YearPlannerWindow {
    qint32 Width = 0;
    qint32 Height = 0;
    qint32 Top = 0;
    qint32 Left = 0;
    qint16 Align = 1;
    qint16 HScrollPos = 0;
    qint16 VScrollPos = 0;
    bool operator==(const YearPlannerWindow&) const = default;
};

inline constexpr qsizetype kYearPlanDefSize = 22;
inline constexpr const char* kYearPlanDefName = "YearPlan.def";

QByteArray yearPlanDefBytes(const YearPlannerWindow& record);
// The record of a file of exactly 22 bytes; nothing for any other length.
std::optional<YearPlannerWindow> readYearPlanDef(QByteArrayView bytes);

// A new file's record: 11760 x 8805 twips times the monitor's scale, centred on it, Align 1.
YearPlannerWindow newYearPlanDef(const core::MonitorInfo& monitor);
// The reset place: 60, 60 with 11760 x 8565 twips times the first monitor's scale, scroll values 0;
// the alignment is kept.
YearPlannerWindow resetYearPlanDef(const core::MonitorTable& monitors, YearPlannerWindow record);

// Where the planner opens (YP.GetYPOnScreen with YP.LoadYPIni's checks).
struct PlannerPlacement {
    YearPlannerWindow Record;
    bool Write = false;  // the file is to be written: it was missing, damaged or corrected
    bool WasReset = false;
};

// The file's bytes checked for the monitors: a file of any length but 22 bytes gives a new
// record centred on the main window's monitor; stored Longs are clamped before any arithmetic;
// a width or height of 0 takes its default; an Align outside 0..1 becomes 0; a size larger than
// the planner's monitor becomes the monitor's less 1000, at least 2200; a place outside that
// monitor, a rectangle on no monitor, or `reset` give the reset place; a top above its monitor
// moves down to the monitor's top.
PlannerPlacement placePlanner(QByteArrayView file, bool reset, const core::MonitorTable& monitors,
                              int mainMonitorIndex);

}  // namespace ovanta::year_planner
