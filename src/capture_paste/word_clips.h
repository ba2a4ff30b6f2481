#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

namespace ovanta::platform {
class FileSystem;
}

namespace ovanta::capture_paste {

// A word processor's HTML refers to its pictures by "file:///" links into a temporary
// folder, which may be gone by the time the clip is pasted, so the capture keeps copies
// of those files in a section at the end of the clip data file:
//   entries from the section start: Long N, N ANSI characters of the path, Long M, M bytes;
//   Long 0 after the last entry;
//   Long the 1-based position of the first entry (0: no section);
//   "Word Format Clip", the last 16 bytes of the file.

inline constexpr QByteArrayView kWordFormatMarker = "Word Format Clip";

struct WordClipFile {
    QString path;  // as stored ("%ROOTDIR%" still in it)
    QByteArray content;
};

struct WordClipSection {
    QList<WordClipFile> files;
    bool complete = true;  // false when an entry ran past the section; the ones before it are kept
};

// The section of a clip data file; no files when it has none.
WordClipSection readWordClipSection(QByteArrayView file);

// The name under which a stored file is recreated: the last step of its path. Empty (the
// file is refused) when any step of the path is "..", or the name is no plain file name.
QString wordClipFileName(const QString& storedPath);

// A stored file and where it was recreated.
struct UnpackedWordFile {
    QString storedPath;
    QString newPath;
};

// Recreates the stored files of a clip data file in targetFolder (made when missing,
// readable by the user alone), under their own names; nothing is ever written outside
// that folder. Returns the files written.
QList<UnpackedWordFile> UnpackWordClip(platform::FileSystem& files, QByteArrayView clipFile,
                                       const QString& targetFolder);

}  // namespace ovanta::capture_paste
