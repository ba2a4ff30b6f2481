#pragma once

#include <QString>

namespace ovanta::platform {
class FileSystem;
}

namespace ovanta::core {

// Graphix.IsBadPictureFile: true when the file cannot be read as a picture of `kind` (".jpg",
// ".bmp" or ".gif"; empty: the path's last four characters), within the decoding limit of
// readPicture. A missing or unreadable file is bad.
bool IsBadPictureFile(platform::FileSystem& files, const QString& path, const QString& kind);

// Qt can decode JPEG pictures (its image plugin is installed); asked once per run.
bool JpegReaderAvailable();

}  // namespace ovanta::core
