/*
 * Works out a tip's colour, size and place from numbers the caller has measured, touching no
 * window. LayoutTip sizes the label first, builds the window box around it and then pushes that
 * box back inside the monitor, so each step rests on the one before.
 */
#include "core/look/tips_layout.h"

#include <cmath>

namespace ovanta::core {

double tipWidthFactor(double scale, double windowFontSize) {
    // A font size of 0 would divide by zero, so the ratio falls back to 1.
    const double f = windowFontSize > 0 ? 8.25 * scale / windowFontSize : 1.0;
    if (scale == 1 || scale == 1.75 || scale == 2 || scale == 3.5 || scale == 4) return f * 1.01;
    if (scale == 1.25 || scale == 1.5 || scale == 2.5) return f * 1.03;
    if (scale == 3) return f * 1.02;
    return f;
}

int tipExtraLines(const QString& text) {
    return int(text.count(QLatin1Char('\r')));
}

TipLayout LayoutTip(const TipLayoutInput& input) {
    TipLayout tip;
    const TipRequest& request = input.Request;
    const MonitorInfo& monitor = input.Monitor;
    const double scale = monitor.Scale == 0 ? 1.0 : monitor.Scale;
    tip.BackColor = request.TipAltColor != 0 ? kTipGreen : kTipYellow;
    tip.Caption = QStringLiteral(" ") + request.TipText + QStringLiteral(" ");

    const int lines = tipExtraLines(request.TipText);
    tip.LabelWidth = input.CaptionWidth * tipWidthFactor(scale, input.WindowFontSize);
    // Each extra line adds 85% of the label's height: 200 with two carriage returns gives 200 +
    // 340 = 540.
    tip.LabelHeight = input.LabelHeight + lines * input.LabelHeight * 85 / 100;

    TwipsBox& w = tip.Window;
    w.Width = tip.LabelWidth;
    w.Height = input.LabelTop + tip.LabelHeight;
    w.Top = input.PointerY + 480 * scale;
    const TwipsBox& target = request.TipTargetRect;
    w.Left = std::nearbyint(target.Left + target.Width / 2) - w.Width / 2;
    if (input.MainWindowTop) w.Top = *input.MainWindowTop;

    if (w.Left < monitor.Left) w.Left = monitor.Left;
    // Checked after the left edge, so a tip wider than the monitor ends flush right.
    if (w.right() > monitor.Right) w.Left = monitor.Right - w.Width;
    if (w.Top < monitor.Top) w.Top = monitor.Top;
    if (w.bottom() > monitor.Bottom) w.Top = target.Top - input.CellHeight - w.Height;
    return tip;
}

}  // namespace ovanta::core
