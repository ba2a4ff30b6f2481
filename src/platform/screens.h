#pragma once

#include <QList>
#include <QRect>

namespace ovanta::platform {

// One monitor: its whole rectangle (not the work area) in pixels.
struct ScreenInfo {
    QRect rect;
    bool primary = false;
    double logicalDpi = 96.0;  // horizontal; divided by 96 it gives the detected scale
    double devicePixelRatio = 1.0;

    bool operator==(const ScreenInfo&) const = default;
};

class Screens {
public:
    virtual ~Screens() = default;

    virtual QList<ScreenInfo> screens() = 0;
    // Goes up whenever a monitor is added or removed or one changes its place, size or DPI,
    // so a periodic check costs nothing while nothing changes.
    virtual quint32 changeCount() const = 0;
};

}  // namespace ovanta::platform
