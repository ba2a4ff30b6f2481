#pragma once

#include <QSize>
#include <QtGlobal>

namespace ovanta::year_planner {

// The planner's designed sizes in twips at scale 1; the form look multiplies them by the
// monitor's scale.
namespace design {
inline constexpr double kBorderTop = 90;
inline constexpr double kMover = 420;
inline constexpr double kMenu = 300;
inline constexpr double kGridTop = 810;  // BorderTop + Mover + NewMenu
inline constexpr double kBorder = 60;    // BorderLeft, BorderRight, BorderBottom
inline constexpr double kHeader = 240;   // BackgroundHeader
inline constexpr double kMonthWidth = 2670;
inline constexpr double kWeekdayLeft = 0;
inline constexpr double kWeekdayWidth = 240;
inline constexpr double kDayNumberLeft = 210;
inline constexpr double kDayNumberWidth = 270;
inline constexpr double kCellLeft = 450;
inline constexpr double kCellWidth = 2220;
inline constexpr double kRowHeight = 240;
inline constexpr double kMarkerWidth = 2190;
inline constexpr double kPointerSize = 390;
inline constexpr double kHScrollFrame = 270;
inline constexpr double kSizer = 300;
inline constexpr double kVScroll = 270;
inline constexpr double kVScrollFrame = 300;
inline constexpr double kTwipsPerPixel = 15;
}  // namespace design

// The grid's pitches at one scale (ScaleFactor): MonthWidth and RowPitch, twips. Consecutive
// rows overlap by one pixel, so their borders coincide.
struct GridPitch {
    double Scale = 1.0;
    double MonthWidth = design::kMonthWidth;
    double RowPitch = 225;
    static GridPitch at(double scale);
};

// What one resize of the planner sets (the layout on resize), twips.
struct ResizeLayout {
    double Width = 0;          // the window's width after the minimum
    double Height = 0;         // and its height
    bool SizeSetBack = false;  // the window was narrower than a column or lower than 10 rows
    double VisibleMonths = 0;  // J
    double VisibleRows = 0;    // l
    int HScrollMax = 0;
    int HLargeChange = 1;
    int VScrollMax = 0;
    int VLargeChange = 1;
    // Twips to take off the width and height once the mouse button is up (negative: to add).
    double SnapWidth = 0;
    double SnapHeight = 0;
};

// The planner laid out for a window of width x height twips: its minimum of one month column by
// 10 rows, the scroll bars in months and rows, and the snap to whole columns (at most 12) and,
// once heightSnapOn, whole rows. A remainder above half a column or row grows the window to the
// next whole one.
ResizeLayout layOutPlanner(double width, double height, const GridPitch& pitch, int rowsUsed,
                           bool heightSnapOn);

// The smallest window the window manager may give the planner at every step of a resize: one
// month column by 10 rows, pixels.
QSize plannerMinimumSize(const GridPitch& pitch);

// The nearest whole number, halves to even, as the planner rounds.
double roundEven(double value);

}  // namespace ovanta::year_planner
