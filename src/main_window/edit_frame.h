#pragma once

#include <QDate>
#include <QDateTime>
#include <QPointF>
#include <QSizeF>

#include "core/ports/menus_options_port.h"

namespace ovanta::main_window {

// The main window's frame at scale 1, twips.
inline constexpr double kBorderTopHeight = 90;
inline constexpr double kBorderSideWidth = 60;      // left, right and bottom drag borders
inline constexpr double kMoverHeight = 360;         // the title strip below the top border
inline constexpr double kNewMenuHeight = 300;       // the menu-bar strip
inline constexpr double kScrollBarThickness = 300;  // VScrollFrame, HScrollFrame and the Sizer grip
inline constexpr int kCellsOnMaximumHeight = 65;
inline constexpr int kCellsOnMaximumWidth = 10;

// The parts of the frame as loading scaled them, in twips on whole pixels.
struct EditFrameParts {
    double BorderTop = kBorderTopHeight;
    double BorderSide = kBorderSideWidth;
    double Mover = kMoverHeight;
    double NewMenu = kNewMenuHeight;
    double ScrollBar = kScrollBarThickness;
    double SystemBorder = 0;         // the system border: none on a frameless window
    double Pixel = 15;               // one pixel times EditScale
    double CellWidth = 2280;         // LibFrame(0)'s width, the column pitch
    double CellControlHeight = 240;  // LibFrame(0)'s height
    double CellHeight = 225;         // CellMetrics.CellHeight, the row pitch

    // Every part at `scale`, snapped to whole pixels, for cells of this size and pitch.
    static EditFrameParts at(double scale, double cellWidth, double cellControlHeight, double cellHeight,
                             double systemBorder = 0);
};

// What EditWindow::layOutForSize sets for a window size (twips).
struct EditFrame {
    double BorderRightLeft = 0;
    double BorderBottomTop = 0;
    double HScrollFrameTop = 0;
    double VScrollFrameLeft = 0;
    double VScrollFrameTop = 0;
    double VScrollHeight = 0;
    double HScrollFrameWidth = 0;
    double SizerLeft = 0;
    double HScrollWidth = 0;
    int VScrollMax = 0;
    int VScrollLargeChange = 1;
    int HScrollMax = 0;
    int HScrollLargeChange = 1;
    int VisibleRows = 0;
    int VisibleColumns = 0;
    double SnapExcessHeight = 0;  // twips over (or, negative, short of) whole rows
    double SnapExcessWidth = 0;
    bool RelayoutPending = false;  // no excess: the grid is laid out again on the next tick
};

// Rows r = the grid's height over the row pitch; the bars' maxima are the rows and columns that
// do not fit (62 - r and 9 - c, rounded, never below 0), their large change one less than what
// fits (at least 1), and the excess the fraction over the nearest whole count, or over the
// grid's whole count (`rowCount`: 62, 36 in the hot-key and macro views) when more fits.
// Rounding goes to the nearest whole number, halves to even.
EditFrame layOutFrame(const EditFrameParts& parts, double width, double height, int rowCount);

// The window size kept within its limits: one to ten cells wide, and from three times the title
// and menu strips to the strips and 65 cells high.
struct SizeLimits {
    double MinWidth = 0;
    double MaxWidth = 0;
    double MinHeight = 0;
    double MaxHeight = 0;
};
SizeLimits sizeLimits(const EditFrameParts& parts);
QSizeF limitSize(const SizeLimits& limits, QSizeF size);

// TimerResize: the size that takes the excess off, the width keeping the left border.
QSizeF snappedSize(const EditFrameParts& parts, QSizeF size, const EditFrame& frame);

// The grid's scroll bars: the left visible column and the top visible row.
struct GridScroll {
    int column = 0;
    int row = 0;

    friend bool operator==(const GridScroll&, const GridScroll&) = default;
};

// Where the background (the grid) lies in the window for the scroll values: the bars' values
// are the columns and rows scrolled away. `monitorScale` is CurrentMonitor.Scale.
QPointF backgroundOffset(const EditFrameParts& parts, GridScroll scroll, double monitorScale);

// EditWindow::MouseWheelRolledE: three rows per notch, towards the user (negative delta) down
// to the bar's maximum, else up to 0. A delta of 0 scrolls up, as a positive one does.
int wheelScroll(int value, int maximum, int delta);

// When the main window is minimised the drop-down menus are unloaded, to load again on their
// next use. The View and Sheet menus stay.
void UnloadMenuForms(core::MenusOptionsPort& menus);

}  // namespace ovanta::main_window
