/*
 * Works out the main window's frame as plain arithmetic on twips. EditFrameParts::at scales the
 * fixed parts, layOutFrame turns them and a window size into bar places, bar ranges and the excess
 * over whole cells, and snappedSize takes that excess off. The scroll functions turn bar values
 * into the grid's offset and wheel turns into bar values.
 */
#include "main_window/edit_frame.h"

#include <QPointF>

#include <algorithm>
#include <cmath>

#include "core/formats/display_scale.h"
#include "core/look/form_look.h"
#include "main_window/grid_layout.h"

namespace ovanta::main_window {

namespace {

// On whole pixels, as the form look leaves the controls.
double scaled(double twips, double scale) {
    return core::snapToPixel(twips * scale);
}

int roundEven(double value) {
    return int(core::roundToLong(value));
}

}  // namespace

EditFrameParts EditFrameParts::at(double scale, double cellWidth, double cellControlHeight, double cellHeight,
                                  double systemBorder) {
    EditFrameParts parts;
    parts.BorderTop = scaled(kBorderTopHeight, scale);
    parts.BorderSide = scaled(kBorderSideWidth, scale);
    parts.Mover = scaled(kMoverHeight, scale);
    parts.NewMenu = scaled(kNewMenuHeight, scale);
    parts.ScrollBar = scaled(kScrollBarThickness, scale);
    parts.SystemBorder = systemBorder;
    // Unlike the parts above, not snapped to a whole pixel: at scale 1.25 it is 18.75 twips.
    parts.Pixel = core::pixelToTwips(1) * scale;
    parts.CellWidth = cellWidth;
    parts.CellControlHeight = cellControlHeight;
    parts.CellHeight = cellHeight;
    return parts;
}

EditFrame layOutFrame(const EditFrameParts& p, double width, double height, int rowCount) {
    EditFrame f;
    f.BorderRightLeft = width - p.BorderSide;
    f.BorderBottomTop = height - p.BorderSide;
    f.HScrollFrameTop = height - p.ScrollBar;
    f.VScrollFrameLeft = width - p.ScrollBar - p.BorderSide - p.SystemBorder;
    f.VScrollFrameTop = p.BorderTop + p.Mover + p.NewMenu;
    f.VScrollHeight = height - p.ScrollBar - p.NewMenu - p.Mover - p.BorderTop;
    f.HScrollFrameWidth = width - 2 * p.BorderSide - 2 * p.SystemBorder;
    f.SizerLeft = f.HScrollFrameWidth - p.ScrollBar;
    f.HScrollWidth = f.HScrollFrameWidth - p.ScrollBar - p.Pixel;

    // With the default parts and a height of 6700: (6700 - 300 - 90 - 360 - 300) / 225 = 25.11
    // rows, so 25 are visible, the bar's maximum is 37, a page is 24 and the excess is 25 twips.
    const double rows = (height - p.ScrollBar - p.BorderTop - p.Mover - p.NewMenu) / p.CellHeight;
    f.VScrollMax = std::max(0, roundEven(kGridRows - rows));
    f.VScrollLargeChange = std::max(1, roundEven(rows - 1));
    f.VisibleRows = roundEven(rows);
    // Rounding up makes the excess negative: 25.6 rows count as 26, which is 90 twips short.
    const double rowExcess = f.VisibleRows < rowCount ? rows - f.VisibleRows : rows - rowCount;
    f.SnapExcessHeight = core::roundToLong(rowExcess * p.CellHeight);

    const double columns = (width - p.ScrollBar) / p.CellWidth;
    f.HScrollMax = std::max(0, roundEven(kGridColumns - columns));
    f.HScrollLargeChange = std::max(1, roundEven(columns - 1));
    f.VisibleColumns = roundEven(columns);
    const double columnExcess =
        f.VisibleColumns < kGridColumns ? columns - f.VisibleColumns : columns - kGridColumns;
    f.SnapExcessWidth = core::roundToLong(columnExcess * p.CellWidth);

    f.RelayoutPending = f.SnapExcessHeight == 0 && f.SnapExcessWidth == 0;
    return f;
}

SizeLimits sizeLimits(const EditFrameParts& p) {
    SizeLimits limits;
    limits.MinWidth = p.CellWidth;
    limits.MaxWidth = kCellsOnMaximumWidth * p.CellWidth;
    limits.MinHeight = 3 * (p.Mover + p.NewMenu);
    // Uses the cell's control height of 240, not the row pitch of 225: 660 + 65 * 240 = 16260
    // twips by default.
    limits.MaxHeight = p.Mover + p.NewMenu + kCellsOnMaximumHeight * p.CellControlHeight;
    return limits;
}

QSizeF limitSize(const SizeLimits& limits, QSizeF size) {
    return {std::clamp(size.width(), limits.MinWidth, limits.MaxWidth),
            std::clamp(size.height(), limits.MinHeight, limits.MaxHeight)};
}

QSizeF snappedSize(const EditFrameParts& parts, QSizeF size, const EditFrame& frame) {
    // The added BorderSide makes the width settle: 4975 has an excess of 115 and goes to 4920,
    // whose own excess of 60 is cancelled by the 60 added.
    return {size.width() - frame.SnapExcessWidth + parts.BorderSide, size.height() - frame.SnapExcessHeight};
}

QPointF backgroundOffset(const EditFrameParts& parts, GridScroll scroll, double monitorScale) {
    // A scale of 0 or less counts as 1, so the left border keeps its width.
    const double scale = monitorScale > 0 ? monitorScale : 1.0;
    const double left = core::roundToLong(kBorderSideWidth * scale) - scroll.column * parts.CellWidth;
    const double top = parts.BorderTop + parts.Mover + parts.NewMenu - scroll.row * parts.CellHeight;
    return {left, top};
}

int wheelScroll(int value, int maximum, int delta) {
    // A notch is 120; a smaller turn still counts as one, and -240 gives two notches, so six rows
    // down.
    const int notches = std::max(1, std::abs(delta) / 120);
    for (int step = 0; step < 3 * notches; ++step) {
        if (delta < 0) {
            if (value < maximum) ++value;
        } else if (value > 0) {
            --value;
        }
    }
    return value;
}

void UnloadMenuForms(core::MenusOptionsPort& menus) {
    using core::MenuWindow;
    for (const MenuWindow window :
         {MenuWindow::DummyMenu, MenuWindow::NewMenuCopy, MenuWindow::NewMenuEdit, MenuWindow::NewMenuFont,
          MenuWindow::NewMenuTools, MenuWindow::NewMenuOptions, MenuWindow::NewMenuPaste,
          MenuWindow::NewMenuHelpReg, MenuWindow::NewMenuHelpSW}) {
        menus.UnloadMenuWindow(window);
    }
}

}  // namespace ovanta::main_window
