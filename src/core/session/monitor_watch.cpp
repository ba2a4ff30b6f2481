#include "core/session/monitor_watch.h"

#include "core/store/settings_store.h"

namespace ovanta::core {

using platform::FileError;

std::vector<ScreenGeometry> screenGeometries(const QList<platform::ScreenInfo>& screens) {
    std::vector<ScreenGeometry> out;
    out.reserve(screens.size());
    for (qsizetype i = 0; i < screens.size(); ++i) {
        const platform::ScreenInfo& s = screens[i];
        out.push_back({qint64(i) + 1, s.rect, s.primary, s.logicalDpi / 96.0});
    }
    return out;
}

void RebuildFromScreens(MonitorTable& table, platform::Screens& screens) {
    table.RebuildMonitorTable(screenGeometries(screens.screens()));
    table.SetupDpiScaling();
}

FileError LoadMonitorScales(MonitorTable& table, platform::FileSystem& fs, const QString& dataFolder) {
    const QString path = dataFilePath(dataFolder, QString::fromLatin1(kMonitorsFileName));
    // One record per monitor-table entry: nothing beyond the table's records is ever used.
    const platform::FileResult<QByteArray> read =
        readDataFileStart(fs, path, qint64(MonitorTable::kCapacity) * MonitorScaleRecord::kSize);
    // An unreadable file leaves every monitor automatic.
    const std::optional<QByteArray> toWrite = table.LoadMonitorScales(read.ok() ? read.value : QByteArray());
    if (!read.ok()) return read.error;
    return toWrite ? fs.writeFileAtomic(path, *toWrite) : FileError::None;
}

FileError SaveMonitorScales(const MonitorTable& table, platform::FileSystem& fs, const QString& dataFolder) {
    return fs.writeFileAtomic(dataFilePath(dataFolder, QString::fromLatin1(kMonitorsFileName)),
                              table.SaveMonitorScales());
}

MonitorWatch::MonitorWatch(platform::Screens& screens, MonitorTable& table)
    : screens_(screens), table_(table) {}

bool MonitorWatch::refresh(platform::FileSystem& fs, const QString& dataFolder, FileError* error) {
    const quint32 change = screens_.changeCount();
    if (looked_ && change == lastChange_) return false;
    looked_ = true;
    lastChange_ = change;
    RebuildFromScreens(table_, screens_);
    const FileError loaded = LoadMonitorScales(table_, fs, dataFolder);
    if (error) *error = loaded;
    return true;
}

}  // namespace ovanta::core
