/*
 * Does the window's arithmetic on plain values, in twips, and keeps no state between calls.
 * Heights pass through roundToLong, so fractions and out-of-range results are settled in one
 * place, and both border drags share the minimum from minimumListHeight. fitCells and settledCells
 * round the same cell count in the same way, so the surplus of the one leads to the whole number
 * of the other.
 */
#include "main_window/floating_column_rules.h"

#include <algorithm>
#include <cmath>

namespace ovanta::main_window {

// 2.5 gives 2 and 3.5 gives 4. Infinity and NaN give 0, and the clamp comes before the cast
// because converting a double outside the range of qint32 is undefined.
qint32 roundToLong(double value) {
    if (!std::isfinite(value)) return 0;
    const double rounded = std::nearbyint(value);
    return qint32(std::clamp(rounded, -2147483648.0, 2147483647.0));
}

ListTitle loadTitle(bool recreation, const QString& resultText, const QString& savedTitle) {
    ListTitle result;
    result.savedTitle = recreation ? savedTitle : QString();
    result.title = !resultText.isEmpty() ? resultText : result.savedTitle;
    result.closeOnFirstTick = result.title.isEmpty();
    return result;
}

int settledCells(double cells) {
    const int n = int(std::nearbyint(cells));
    return std::clamp(n, 0, core::kColumnCells);
}

CellFit fitCells(double innerHeight, double pitch) {
    CellFit fit;
    // The defaults stand for an unusable pitch or height: no cells, no scroll range, a page of one
    // and no surplus.
    if (pitch <= 0 || !std::isfinite(innerHeight)) return fit;
    fit.cells = double(float(innerHeight / pitch));
    fit.scrollMax = std::max(0, int(std::nearbyint(core::kColumnCells - fit.cells)));
    fit.largeChange = std::max(1, int(std::nearbyint(fit.cells - 1)));
    // An inner height of 7590 at pitch 300 is 25.3 cells, so n is 25 and the surplus 90. At 25.7
    // cells n is 26 and the surplus is -90, which makes the window grow. From 63 up, the excess
    // counts from 62: 64.5 cells give 750.
    const int n = int(std::nearbyint(fit.cells));
    fit.surplus = roundToLong(n >= core::kColumnCells + 1 ? (fit.cells - core::kColumnCells) * pitch
                                                          : (fit.cells - n) * pitch);
    return fit;
}

qint32 minimumListHeight(double listScale) {
    return roundToLong(3000.0 * (listScale > 0 ? listScale : 1.0));
}

VerticalSpan dragBottomBorder(VerticalSpan now, double travel, double listScale) {
    now.height = std::max(minimumListHeight(listScale), roundToLong(now.height + travel));
    return now;
}

// Positive travel moves the top down and shrinks the window. At scale 1, top 1000 and height 3500,
// a travel of 200 gives 1200 and 3300; 600 would leave 2900, so the top stays at 1000 and the
// height becomes 3000.
VerticalSpan dragTopBorder(VerticalSpan now, double travel, double listScale) {
    const qint32 minimum = minimumListHeight(listScale);
    const qint32 height = roundToLong(now.height - travel);
    if (height < minimum) {
        now.height = minimum;
        return now;
    }
    now.top = roundToLong(now.top + travel);
    now.height = height;
    return now;
}

// With a caption of 375 and a frame width of 60 the frame is 495: a height of 5495 going from
// scale 1 to 1.5 becomes 5000 * 1.5 + 495 = 7995. An old scale of 0 or less leaves the height
// alone.
qint32 rescaledListHeight(qint32 height, double oldScale, double newScale, double captionHeight,
                          double frameWidth) {
    if (oldScale <= 0) return height;
    const double frame = captionHeight + 2 * frameWidth;
    return roundToLong((height - frame) / oldScale * newScale + frame);
}

core::FloatingColumnIni placeOnScreen(const core::FloatingColumnIni& record,
                                      const core::MonitorTable& monitors,
                                      const core::MonitorInfo& mainMonitor) {
    const bool sized = record.Height > 0 && record.Width > 0;
    if (sized && monitors.RectOnMonitor(record.Top, record.Left, record.Height, record.Width)) return record;
    return core::defaultFloatingColumnRect(mainMonitor, record);
}

QString qButtonCaption(int mixedClipPaste, const QString& current) {
    switch (mixedClipPaste) {
        case 0:
            return QStringLiteral("?");
        case 1:
            return QStringLiteral("G");
        case 2:
            return QStringLiteral("T");
        case 3:
            return QStringLiteral("U");
        default:
            return current;
    }
}

}  // namespace ovanta::main_window
