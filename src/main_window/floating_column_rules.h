#pragma once

#include <QString>

#include "core/formats/floating_column_ini.h"
#include "core/formats/monitors.h"

namespace ovanta::main_window {

// The floating column's window rules that need no window: its title at load, the height that
// settles on whole cells, the border drags, the height on a monitor of another scale, the
// placement of a saved rectangle and the caption of its "?" button.

// A value as a Long: to the nearest whole number, halves to even.
qint32 roundToLong(double value);

// Load step 4: a re-creation keeps the saved title; any other load clears it. The title is
// the opener's text when there is one, else the saved title; an empty title makes the window
// close itself at the first monitor tick.
struct ListTitle {
    QString title;
    QString savedTitle;  // ListTitle after the load
    bool closeOnFirstTick = false;
};
ListTitle loadTitle(bool recreation, const QString& resultText, const QString& savedTitle);

// How the cell list fits an inner height (twips) with cells `pitch` twips apart: N cells as a
// single-precision number, the scroll bar's maximum and large change, and the surplus that the
// resize timer takes off the height so that the window settles on a whole number of cells,
// never more than 62.
struct CellFit {
    double cells = 0;  // N
    int scrollMax = 0;
    int largeChange = 1;
    qint32 surplus = 0;  // HeightSurplus
};
CellFit fitCells(double innerHeight, double pitch);

// The whole number of cells a window of N cells settles on.
int settledCells(double cells);

// The lowest the window may be dragged: 3000 twips times the window's scale.
qint32 minimumListHeight(double listScale);

struct VerticalSpan {
    qint32 top = 0;
    qint32 height = 0;
    bool operator==(const VerticalSpan&) const = default;
};
// Dragging the bottom border by `travel` twips.
VerticalSpan dragBottomBorder(VerticalSpan now, double travel, double listScale);
// Dragging the top border by `travel` twips: the top follows until the height would fall below
// the minimum; then only the height is held at the minimum.
VerticalSpan dragTopBorder(VerticalSpan now, double travel, double listScale);

// The saved height carried to a monitor of another scale: the frame (caption and two frame
// widths) keeps its size, the cells' part scales.
qint32 rescaledListHeight(qint32 height, double oldScale, double newScale, double captionHeight,
                          double frameWidth);

// List.GetListOnScreen: a saved rectangle that no monitor shows (or that has no size) is
// replaced by the default on the main window's monitor.
core::FloatingColumnIni placeOnScreen(const core::FloatingColumnIni& record,
                                      const core::MonitorTable& monitors,
                                      const core::MonitorInfo& mainMonitor);

// QButton's caption by SettingsRecord.MixedClipPaste: 0 "?", 1 "G", 2 "T", 3 "U"; any other
// value keeps the caption it has.
QString qButtonCaption(int mixedClipPaste, const QString& current);

}  // namespace ovanta::main_window
