#pragma once

#include <QRect>

#include <vector>

#include "core/formats/monitors.h"

namespace ovanta::testing {

inline core::ScreenGeometry screen(qint64 handle, int x, int y, int w, int h, bool primary = false,
                                   double dpiScale = 1.0) {
    return {handle, QRect(x, y, w, h), primary, dpiScale};
}

// The monitor table of these screens, as a start with no stored scales builds it.
inline core::MonitorTable tableOf(const std::vector<core::ScreenGeometry>& screens) {
    core::MonitorTable table;
    table.RebuildMonitorTable(screens);
    table.SetupDpiScaling();
    table.LoadMonitorScales({});
    return table;
}

}  // namespace ovanta::testing
