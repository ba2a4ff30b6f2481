#include "script/run_time_rules.h"

#include <Qt>

#include <algorithm>
#include <cmath>

#include "script/script_state.h"

namespace ovanta::script {

QStringList menuItems(const QString& quotedItems) {
    if (quotedItems.size() < 2) return {};
    QStringList items = quotedItems.mid(1, quotedItems.size() - 2).split(u';');
    if (!items.isEmpty() && items.back().isEmpty()) items.removeLast();
    return items;
}

void MenuSelection::up() {
    if (selected_ > 1) --selected_;
}

void MenuSelection::down() {
    if (selected_ < count_) ++selected_;
}

void MenuSelection::hover(int item) {
    if (item >= 1 && item <= count_) selected_ = item;
}

MenuGeometry menuGeometry(const QList<double>& itemTextWidths, double itemHeight, double exitWidth,
                          double exitHeight, double stripHeight, double borderWidth) {
    double widest = exitWidth;
    for (const double width : itemTextWidths) widest = std::max(widest, width);
    MenuGeometry g;
    g.ItemWidth = widest + 100;
    g.WindowWidth = widest + 300;
    const double itemsHeight = itemHeight * double(itemTextWidths.size());
    g.WindowHeight = stripHeight + borderWidth + itemsHeight + 2 * exitHeight;
    g.ExitTop = stripHeight + itemsHeight + exitHeight / 2;
    g.ExitLeft = (g.WindowWidth - exitWidth) / 2;
    return g;
}

bool numberModeDrops(int key, const QString& typedText) {
    if (key == Qt::Key_Backspace) return true;
    // Delete and Tab carry a control character as their text, yet are no typed characters.
    if (key == Qt::Key_Delete || key == Qt::Key_Tab || key == Qt::Key_Backtab || typedText.isEmpty()) return false;
    for (const QChar c : typedText)
        if (c < u'0' || c > u'9') return true;
    return false;
}

AbortFit abortFormFit(const QString& message, double scale, double textHeight, double labelHeight,
                      double windowHeight, double monitorHeight) {
    AbortFit fit;
    const int lineBreaks = int(message.count(QStringLiteral("\r\n")));
    fit.LeftAligned = lineBreaks > 0;
    const double step = 215 * scale;
    fit.Growth = lineBreaks * step;
    // Bounded by the monitor: a longer message scrolls instead of growing the window off it.
    const double maxGrowth = std::max(0.0, monitorHeight - windowHeight);
    while (textHeight >= labelHeight + fit.Growth - step && fit.Growth <= maxGrowth) fit.Growth += step;
    if (fit.Growth > maxGrowth) {
        fit.Growth = maxGrowth;
        fit.Scrolls = textHeight >= labelHeight + fit.Growth - step;
    }
    return fit;
}

namespace {

bool isPause(const QString& sourceLine) { return sourceLine.compare(QStringLiteral("WAIT"), Qt::CaseInsensitive) == 0; }

}  // namespace

PauseLayout pauseLayout(const ScriptState& state) {
    PauseLayout layout;
    const QStringList& source = state.ScriptSourceLines;
    const int i = state.ScriptCurrentLine;  // from 1
    auto sourceAt = [&](int index) { return index >= 1 && index <= source.size() ? source.at(index - 1) : QString(); };
    const bool endLoop = i >= 1 && i <= state.ScriptLines.size() &&
                         state.ScriptLines.at(i - 1).startsWith(QStringLiteral("ENDLOOP"), Qt::CaseInsensitive);
    if (!endLoop) {
        layout.Highlighted = 1;
        layout.SLine[0] = sourceAt(i);
        int next = i + 1;
        for (int k = 1; k <= 3; ++k) {
            while (next <= source.size() && isPause(sourceAt(next))) ++next;
            if (next > source.size()) break;
            layout.SLine[std::size_t(k)] = sourceAt(next++);
        }
        return layout;
    }
    layout.Loop = true;
    layout.Highlighted = 2;
    layout.SLine[2] = sourceAt(i);
    for (int after = i + 1; after <= source.size(); ++after) {
        if (isPause(sourceAt(after))) continue;
        layout.SLine[3] = sourceAt(after);
        break;
    }
    int k = 1;
    for (int before = i - 1; before >= 1 && k >= 0; --before) {
        if (isPause(sourceAt(before))) continue;
        layout.SLine[std::size_t(k--)] = sourceAt(before);
    }
    return layout;
}

std::optional<core::TwipsPoint> ownPlaceToOpen(const OwnPlace& place, int mainMonitorIndex, double width,
                                               double height, const core::MonitorTable& monitors) {
    if (!place.TopLeft || place.MainMonitorIndex != mainMonitorIndex) return std::nullopt;
    if (!monitors.RectOnMonitor(place.TopLeft->Y, place.TopLeft->X, height, width)) return std::nullopt;
    return place.TopLeft;
}

std::optional<QString> mousePositionText(MouseOption option, QPoint pointer, const std::optional<QRect>& window,
                                         const core::MonitorTable& monitors) {
    if (option == MouseOption::Screen)
        return QStringLiteral("%1,%2 S").arg(pointer.x()).arg(pointer.y());
    if (!window || !window->contains(pointer)) return std::nullopt;
    double scale = 1;
    const QPoint corner = window->topLeft();
    for (const core::MonitorInfo& m : monitors.entries()) {
        const double x = corner.x() * monitors.TwipsPerPixelX();
        const double y = corner.y() * monitors.TwipsPerPixelY();
        if (x >= m.Left && x < m.Right && y >= m.Top && y < m.Bottom) {
            if (m.DpiScale > 0) scale = m.DpiScale;
            break;
        }
    }
    const long x = std::lround((pointer.x() - corner.x()) / scale);
    const long y = std::lround((pointer.y() - corner.y()) / scale);
    return QStringLiteral("%1,%2 W").arg(x).arg(y);
}

}  // namespace ovanta::script
