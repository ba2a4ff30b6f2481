#pragma once

#include <QString>
#include <QStringList>

#include "platform/file_system.h"

namespace ovanta::protection {

// A folder path as the backup actions compare it: "." and ".." resolved, doubled "/" removed,
// ending in "/"; empty for a path that is not absolute.
QString normalFolder(const QString& path);

// `folder` is the default clip data folder: "Clip_Data" (in any case) directly in `dataFolder`.
bool isDefaultClipFolder(const QString& dataFolder, const QString& folder);

// Points "Data.dir" of the root data folder at `folder` (UTF-16LE, ending in "/"), the folder
// marked as chosen first; for the default clip data folder the file goes instead, which means
// the same.
platform::FileError WriteDataDir(platform::FileSystem& files, const QString& dataFolder,
                                 const QString& folder);

// "Recovery/Moving.dat" of the root data folder naming `folder`, the folder a start after a stop
// must use, marked as chosen; "Recovery" is made when missing.
platform::FileError WriteMovingMarker(platform::FileSystem& files, const QString& dataFolder,
                                      const QString& folder);

// What an old-layout restore leaves that this layout does not use, in the clip data folder:
// planner entries named with "-" take "_" in its place (one whose new name is taken keeps its
// old name, so no entry is lost), and the files the old layout kept beside the clips go. When
// the clip data folder is the root data folder those are the program's own and stay.
// Failures are ignored, as a leftover does no harm. Returns the entries that kept their names.
QStringList CleanUpv16(platform::FileSystem& files, const QString& dataFolder, const QString& clipDataFolder,
                       const QString& plannerFolder);

// The files the old layout kept beside the clips.
QStringList oldLayoutLeftovers();

}  // namespace ovanta::protection
