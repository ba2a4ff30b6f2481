/*
 * Shifts a dialog's corner so that its box fits a monitor or the main window. Only the box's width
 * and height count, not its own position.
 */
#include "app/cell_dialog_places.h"

#include <algorithm>

namespace ovanta::app {

core::TwipsPoint keepOnMonitor(core::TwipsPoint topLeft, const core::TwipsBox& dialog,
                               const core::MonitorInfo& monitor) {
    core::TwipsPoint at = topLeft;
    // With Top 1000, Height 9000 and a dialog 3000 high, a corner at 8000 would end at 11000, so
    // it moves to 7000.
    if (at.Y - monitor.Top + dialog.Height > monitor.Height)
        at.Y = monitor.Top + monitor.Height - dialog.Height;
    if (at.X - monitor.Left + dialog.Width > monitor.Width)
        at.X = monitor.Left + monitor.Width - dialog.Width;
    return at;
}

core::TwipsPoint keepInsideWindowEnd(core::TwipsPoint topLeft, const core::TwipsBox& dialog,
                                     const core::TwipsBox& window) {
    core::TwipsPoint at = topLeft;
    if (at.Y + dialog.Height > window.bottom()) at.Y = window.bottom() - dialog.Height;
    if (at.X + dialog.Width > window.right()) at.X = window.right() - dialog.Width;
    return at;
}

core::TwipsPoint keepInsideWindow(core::TwipsPoint topLeft, const core::TwipsBox& dialog,
                                  const core::TwipsBox& window, double margin) {
    core::TwipsPoint at = topLeft;
    at.Y = std::min(at.Y, window.bottom() - margin - dialog.Height);
    at.X = std::min(at.X, window.right() - margin - dialog.Width);
    // Must follow the min steps: the later limit wins when both cannot hold.
    at.Y = std::max(at.Y, window.Top + margin);
    at.X = std::max(at.X, window.Left + margin);
    return at;
}

}  // namespace ovanta::app
