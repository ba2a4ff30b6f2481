#pragma once

#include <QFile>
#include <QString>

#include "core/formats/settings_record.h"

namespace ovanta::bench {

// The program's first run in a home saves "start minimised"; the starts a benchmark times show
// the window, so the setting is turned off in the saved settings. The loaded sheet goes to
// `loadedSheet` when asked. False when the settings are not there or cannot be written.
inline bool showAtStart(const QString& dataFolder, int* loadedSheet = nullptr) {
    QFile file(dataFolder + "ClipNimbal.def");
    if (!file.open(QIODevice::ReadOnly)) return false;
    core::SettingsRecord record = core::readSettingsRecord(file.readAll());
    file.close();
    if (loadedSheet) *loadedSheet = record.LoadedSheet;
    record.StartMinimized = 0;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    return file.write(core::writeSettingsRecord(record)) > 0;
}

}  // namespace ovanta::bench
