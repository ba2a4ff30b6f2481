#include "app/cell_dialog_places.h"

#include <algorithm>

namespace ovanta::app {

QPointF keepOnMonitor(QPointF topLeft, const core::TwipsBox& dialog, const core::MonitorInfo& monitor) {
    QPointF at = topLeft;
    if (at.y() - monitor.Top + dialog.Height > monitor.Height)
        at.setY(monitor.Top + monitor.Height - dialog.Height);
    if (at.x() - monitor.Left + dialog.Width > monitor.Width)
        at.setX(monitor.Left + monitor.Width - dialog.Width);
    return at;
}

QPointF keepInsideWindowEnd(QPointF topLeft, const core::TwipsBox& dialog, const core::TwipsBox& window) {
    QPointF at = topLeft;
    if (at.y() + dialog.Height > window.bottom()) at.setY(window.bottom() - dialog.Height);
    if (at.x() + dialog.Width > window.right()) at.setX(window.right() - dialog.Width);
    return at;
}

QPointF keepInsideWindow(QPointF topLeft, const core::TwipsBox& dialog, const core::TwipsBox& window,
                         double margin) {
    QPointF at = topLeft;
    at.setY(std::min(at.y(), window.bottom() - margin - dialog.Height));
    at.setX(std::min(at.x(), window.right() - margin - dialog.Width));
    at.setY(std::max(at.y(), window.Top + margin));
    at.setX(std::max(at.x(), window.Left + margin));
    return at;
}

}  // namespace ovanta::app
