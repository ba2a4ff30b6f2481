/*
 * Converts the planner window's stored record to and from bytes and decides where the window
 * opens. placePlanner leads: it takes the stored record or a new one, repairs its values, finds
 * the monitor it lies on, shrinks it to fit, and resets it when it cannot be shown there. It then
 * compares the bytes of the outcome with those read, to tell whether the record needs writing.
 */
#include "year_planner/year_plan_def.h"

#include <algorithm>
#include <cmath>

#include "core/formats/record_reader.h"
#include "core/formats/record_writer.h"

namespace ovanta::year_planner {

namespace {

constexpr double kNewWidth = 11760;
constexpr double kNewHeight = 8805;
constexpr double kResetHeight = 8565;
constexpr double kResetPlace = 60;
constexpr double kBelowMonitor = 1000;
constexpr double kLeastSize = 2200;
// Far beyond any desktop; keeps every sum of two places and their conversion to pixels in range.
constexpr qint32 kFarthest = 50'000'000;

// A scale that is zero, negative, infinite or not a number counts as 1, so sizes multiplied by it
// stay usable.
double scaleOf(const core::MonitorInfo& monitor) {
    return monitor.Scale > 0 && std::isfinite(monitor.Scale) ? monitor.Scale : 1.0;
}

// The clamp comes before the cast because converting a double outside the integer's range is
// undefined.
qint32 toLong(double value) {
    if (!std::isfinite(value)) return 0;
    return qint32(std::clamp(std::nearbyint(value), double(-kFarthest), double(kFarthest)));
}

}  // namespace

// The field order is the file's format and must match readYearPlanDef; Width and Height come
// before Top and Left.
QByteArray yearPlanDefBytes(const YearPlannerWindow& record) {
    core::RecordWriter writer;
    writer.writeLong(record.Width);
    writer.writeLong(record.Height);
    writer.writeLong(record.Top);
    writer.writeLong(record.Left);
    writer.writeInteger(record.Align);
    writer.writeInteger(record.HScrollPos);
    writer.writeInteger(record.VScrollPos);
    return writer.data();
}

std::optional<YearPlannerWindow> readYearPlanDef(QByteArrayView bytes) {
    // A shorter or longer file is refused whole, not read in part. Values are not checked for
    // range here; placePlanner does that.
    if (bytes.size() != kYearPlanDefSize) return std::nullopt;
    core::RecordReader reader(bytes.toByteArray());
    YearPlannerWindow record;
    record.Width = reader.readLong();
    record.Height = reader.readLong();
    record.Top = reader.readLong();
    record.Left = reader.readLong();
    record.Align = reader.readInteger();
    record.HScrollPos = reader.readInteger();
    record.VScrollPos = reader.readInteger();
    if (!reader.ok()) return std::nullopt;
    return record;
}

YearPlannerWindow newYearPlanDef(const core::MonitorInfo& monitor) {
    const double scale = scaleOf(monitor);
    YearPlannerWindow record;
    record.Width = toLong(kNewWidth * scale);
    record.Height = toLong(kNewHeight * scale);
    // Centred on the monitor: with a height of 16200 at scale 1, Top is (16200 - 8805) / 2 =
    // 3697.5 beyond the monitor's top, rounded to a whole number.
    record.Top = toLong(double(monitor.Top) + (double(monitor.Height) - record.Height) / 2);
    record.Left = toLong(double(monitor.Left) + (double(monitor.Width) - record.Width) / 2);
    record.Align = 1;
    return record;
}

// Takes the record by value and leaves Align alone, so the user's row alignment survives a reset.
// The size follows the scale of the table's first monitor, not the main one, and the place is not
// scaled.
YearPlannerWindow resetYearPlanDef(const core::MonitorTable& monitors, YearPlannerWindow record) {
    const double scale = scaleOf(monitors.entryOrFirst(0));
    record.Top = qint32(kResetPlace);
    record.Left = qint32(kResetPlace);
    record.Width = toLong(kNewWidth * scale);
    record.Height = toLong(kResetHeight * scale);
    record.HScrollPos = 0;
    record.VScrollPos = 0;
    return record;
}

PlannerPlacement placePlanner(QByteArrayView file, bool reset, const core::MonitorTable& monitors,
                              int mainMonitorIndex) {
    const core::MonitorInfo mainMonitor = monitors.entryOrFirst(mainMonitorIndex);
    PlannerPlacement out;
    const std::optional<YearPlannerWindow> stored = readYearPlanDef(file);
    // A reference, so the repairs below land in the result while `stored` keeps what was read for
    // the comparison at the end.
    YearPlannerWindow& r = out.Record;
    r = stored.value_or(newYearPlanDef(mainMonitor));
    // A negative size becomes 0 here and is replaced by the new window's size just below.
    r.Width = std::clamp(r.Width, 0, kFarthest);
    r.Height = std::clamp(r.Height, 0, kFarthest);
    r.Top = std::clamp(r.Top, -kFarthest, kFarthest);
    r.Left = std::clamp(r.Left, -kFarthest, kFarthest);
    const YearPlannerWindow fresh = newYearPlanDef(mainMonitor);
    if (r.Width == 0) r.Width = fresh.Width;
    if (r.Height == 0) r.Height = fresh.Height;
    if (r.Align < 0 || r.Align > 1) r.Align = 0;

    const core::MonitorInfo m = monitors.entryOrFirst(monitors.MonitorIndexOfForm(
        core::TwipsBox{double(r.Left), double(r.Top), double(r.Width), double(r.Height)}));
    const double top = r.Top;
    const double left = r.Left;
    // Wholly beyond one edge of its monitor. This is tested with the size as stored, before the
    // shrinking below can change it.
    if (top > m.Bottom || left > m.Right || top + r.Height < m.Top || left + r.Width < m.Left) reset = true;
    // On a monitor 28800 wide, a 30000 wide window becomes 27800; on one 3000 wide the lower bound
    // holds and it becomes 2200.
    if (r.Width > m.Width) r.Width = toLong(std::max(double(m.Width) - kBelowMonitor, kLeastSize));
    if (r.Height > m.Height) r.Height = toLong(std::max(double(m.Height) - kBelowMonitor, kLeastSize));
    if (reset || !monitors.RectOnMonitor(r.Top, r.Left, r.Height, r.Width)) {
        r = resetYearPlanDef(monitors, r);
        out.WasReset = true;
    } else if (r.Top < m.Top) {
        // A title strip above its monitor could not be reached to drag the window back.
        r.Top = m.Top;
    }
    // Also true when the file was missing or had the wrong size. A reset that ends in the same
    // bytes as the file leaves it false.
    out.Write = !stored || yearPlanDefBytes(*stored) != yearPlanDefBytes(r);
    return out;
}

}  // namespace ovanta::year_planner
