/*
 * Computes the planner's grid pitches and what a resize sets, with no access to a window.
 * GridPitch::at gives the rounded month and row pitches for a scale; layOutPlanner divides the
 * space left inside the window's frame by them to get scroll ranges and snap amounts.
 */
#include "year_planner/planner_layout.h"

#include "core/formats/twips.h"

#include <algorithm>
#include <cmath>

namespace ovanta::year_planner {

double roundEven(double value) {
    // nearbyint rounds halves to even in the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
    return std::isfinite(value) ? std::nearbyint(value) : 0.0;
}

GridPitch GridPitch::at(double scale) {
    GridPitch pitch;
    // A zero, negative or non-finite scale counts as 1, as the pitches are divisors later.
    pitch.Scale = scale > 0 && std::isfinite(scale) ? scale : 1.0;
    pitch.MonthWidth = roundEven(design::kMonthWidth * pitch.Scale);
    // At scale 1.5 this is 360 - 22.5 = 337.5, rounded to 338.
    pitch.RowPitch = roundEven(design::kRowHeight * pitch.Scale - design::kTwipsPerPixel * pitch.Scale);
    return pitch;
}

namespace {

// The part of a column or row beyond the nearest whole one, less one when above a half.
double remainderPast(double visible, double whole) {
    double remainder = visible - whole;
    if (remainder > 0.5) remainder -= 1;
    return remainder;
}

int toInt(double value) {
    // Clamped first, because converting a double outside int's range is undefined.
    return int(std::clamp(roundEven(value), -1e9, 1e9));
}

}  // namespace

ResizeLayout layOutPlanner(double width, double height, const GridPitch& pitch, int rowsUsed,
                           bool heightSnapOn) {
    const double s = pitch.Scale;
    ResizeLayout out;
    out.Width = width;
    out.Height = height;
    if (pitch.MonthWidth + 2 * design::kBorder * s > out.Width) {
        out.Width = pitch.MonthWidth;
        out.SizeSetBack = true;
    }
    if (10 * pitch.RowPitch > out.Height) {
        out.Height = 10 * pitch.RowPitch;
        out.SizeSetBack = true;
    }

    const double chromeHeight = (design::kBorderTop + design::kMover + design::kMenu + design::kHeader +
                                 design::kHScrollFrame + design::kBorder) *
                                s;
    // One pixel is added because the last row has no next row to overlap. At scale 1 a height of
    // 8115 gives (8115 - 1380 + 15) / 225 = 30 rows.
    const double l = (out.Height - chromeHeight + design::kTwipsPerPixel * s) / pitch.RowPitch;
    out.VisibleRows = l;
    out.VScrollMax = std::max(0, toInt(rowsUsed - l));
    out.VLargeChange = std::max(1, toInt(l - 1));
    const double m = roundEven(l);
    // With enough rows used, 30.25 visible rows leave 0.25 to take off, and 30.75 round to 31 and
    // leave -0.25, so the window grows.
    const double rowRemainder = rowsUsed < m ? remainderPast(l, rowsUsed) : remainderPast(l, m);
    if (heightSnapOn) out.SnapHeight = roundEven(rowRemainder * pitch.RowPitch);

    const double j = (out.Width - (2 * design::kBorder + design::kVScroll) * s) / pitch.MonthWidth;
    out.VisibleMonths = j;
    out.HScrollMax = std::max(0, toInt(12 - j));
    out.HLargeChange = std::max(1, toInt(j - 1));
    const double k = roundEven(j);
    // Past 12 months the whole excess comes off: 13.5 gives 1.5, with no growing to a 13th column.
    const double columnRemainder = k < 12 ? remainderPast(j, k) : j - 12;
    out.SnapWidth = roundEven(columnRemainder * pitch.MonthWidth);
    return out;
}

QSize plannerMinimumSize(const GridPitch& pitch) {
    return {core::twipsToPixel(pitch.MonthWidth), core::twipsToPixel(10 * pitch.RowPitch)};
}

}  // namespace ovanta::year_planner
