#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <gtest/gtest.h>

#include "store_generator.h"

namespace ovanta::testing {

// Writes a file of the store whole, making its folder first.
inline bool writeStoreFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// One sheet of clips and nothing else: no clipboard slots and an empty history, so the grid
// shows only the sheet's clips.
inline ::testing::AssertionResult writeOneSheetStore(const QString& clipDataFolder,
                                                     int clipsPerSheet = tools::StoreLayout{}.clipsPerSheet) {
    tools::StoreLayout layout;
    layout.sheets = 1;
    layout.clipsPerSheet = clipsPerSheet;
    layout.clipboardSlots = 0;
    layout.historyInserts = 0;
    QString error;
    if (tools::writeClipStore(clipDataFolder, layout, nullptr, &error)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the store was not written: " << error.toStdString();
}

}  // namespace ovanta::testing
