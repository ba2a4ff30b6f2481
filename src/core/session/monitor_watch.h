#pragma once

#include <QList>
#include <QString>

#include <vector>

#include "core/formats/monitors.h"
#include "platform/file_system.h"
#include "platform/screens.h"

namespace ovanta::core {

inline constexpr char kMonitorsFileName[] = "Monitors.dat";

// The platform's screens as the table takes them; each screen's handle is its place in the
// list plus one, as the stored scales are matched by place too.
std::vector<ScreenGeometry> screenGeometries(const QList<platform::ScreenInfo>& screens);

// MonitorTable::RebuildMonitorTable and SetupDpiScaling from the desktop's screens.
void RebuildFromScreens(MonitorTable& table, platform::Screens& screens);

// The monitors' scales read from and written to "Monitors.dat" in `dataFolder` (an empty
// file gets one automatic record per monitor; writes are atomic).
platform::FileError LoadMonitorScales(MonitorTable& table, platform::FileSystem& fs,
                                      const QString& dataFolder);
platform::FileError SaveMonitorScales(const MonitorTable& table, platform::FileSystem& fs,
                                      const QString& dataFolder);

// Keeps the table in step with the desktop: a look costs nothing while no screen changed.
class MonitorWatch {
public:
    MonitorWatch(platform::Screens& screens, MonitorTable& table);

    // Rebuilds the table and reloads the scales when a screen was added, removed, moved or
    // rescaled since the last look (or on the first look). True when it did.
    bool refresh(platform::FileSystem& fs, const QString& dataFolder, platform::FileError* error = nullptr);

private:
    platform::Screens& screens_;
    MonitorTable& table_;
    bool looked_ = false;
    quint32 lastChange_ = 0;
};

}  // namespace ovanta::core
