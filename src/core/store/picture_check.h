#pragma once

#include <QString>

namespace ovanta::platform {
class FileSystem;
}

namespace ovanta::core {

// Graphix.IsBadPictureFile: true when the file's content cannot be read as a picture of `kind`
// (".jpg", ".jpeg", ".bmp", ".gif", ".ico" or ".cur"; empty: the path's extension), within the
// decoding limit of readPicture. A missing or unreadable file is bad, and so is every other
// kind, ".wmf" among them.
bool IsBadPictureFile(platform::FileSystem& files, const QString& path, const QString& kind);

// Qt can decode JPEG pictures (its image plugin is installed); asked once per run.
bool JpegReaderAvailable();

}  // namespace ovanta::core
