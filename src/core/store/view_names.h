#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace ovanta::platform {
class FileSystem;
enum class FileError;
}  // namespace ovanta::platform

namespace ovanta::core {

// "ViewNames.dat" in the root data folder: the labels of views 1 to 8 ("View 2: Work"),
// eight records of 30 bytes, each the label in Windows-1252 padded with blanks; no header.
// Views 9 and 10 are not stored: they are always "Hot Key Clips" and "Macro Clips".

inline constexpr auto kViewNamesFileName = "ViewNames.dat";
inline constexpr int kStoredViewNames = 8;
inline constexpr int kViewNameRecordSize = 30;
inline constexpr int kViewNameCount = 10;

// "View <n>: Unnamed" for the view at index (0-based).
QString defaultViewName(int index);

// The eight default records: what a new data folder's file holds (240 bytes).
QByteArray defaultViewNamesFile();

// The ten labels from the file's bytes, each right-trimmed. A record the file does not
// hold whole takes its default.
QStringList viewNamesFromFile(const QByteArray& file);

// The ten labels of "ViewNames.dat" in dataFolder (which ends in "/"). A missing or empty
// file is first filled with the defaults. When the file cannot be read or written the
// defaults are returned and `error` tells why.
QStringList LoadViewNames(platform::FileSystem& files, const QString& dataFolder,
                          platform::FileError* error = nullptr);

// Stores the label of view index (0..7), padded with blanks to 30 bytes; the other records
// stay as they are (missing ones take their defaults). The file is replaced whole.
platform::FileError WriteViewName(platform::FileSystem& files, const QString& dataFolder, int index,
                                  const QString& label);

}  // namespace ovanta::core
