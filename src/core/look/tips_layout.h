#pragma once

#include <QString>

#include <optional>

#include "core/look/look_types.h"

namespace ovanta::core {

// What a window that asks for a tip sets before it shows the tips window.
struct TipRequest {
    QString TipText;           // a carriage return starts a new line
    TwipsBox TipTargetRect;    // the control that asked, in screen twips
    ColorRef TipAltColor = 0;  // 0: pale yellow; otherwise pale green
    qint32 TipSourceTabIndex = -1;
    qint32 TipSourceTop = 0;
};

inline constexpr ColorRef kTipYellow = 0xC0FFFF;
inline constexpr ColorRef kTipGreen = 0xCFFCD1;

struct TipLayoutInput {
    TipRequest Request;
    MonitorInfo Monitor;        // the monitor under the target's top-left corner (entry 0 if none)
    double WindowFontSize = 0;  // the tips window's font after the form look
    double LabelTop = 0;        // the label's place after the form look
    double LabelHeight = 0;
    double CaptionWidth = 0;              // width of " " + TipText + " " in the window's font, twips
    double PointerY = 0;                  // the pointer, screen twips
    std::optional<double> MainWindowTop;  // set when the main window's caption label asked
    double CellHeight = 0;                // height of sheet cell 0: the gap kept above the target
};

struct TipLayout {
    ColorRef BackColor = kTipYellow;
    QString Caption;
    double LabelWidth = 0;
    double LabelHeight = 0;
    TwipsBox Window;
};

// The margin factor of a tip's label width at the monitor's scale.
double tipWidthFactor(double scale, double windowFontSize);

// Sizes the tip to its text, centres it under the target below the pointer and keeps it on
// the monitor (above the target when there is no room below).
TipLayout LayoutTip(const TipLayoutInput& input);

// Counts the tip's extra lines: its carriage returns.
int tipExtraLines(const QString& text);

}  // namespace ovanta::core
