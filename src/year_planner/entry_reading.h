#pragma once

#include <QString>

#include "platform/file_system.h"
#include "year_planner/planner_entry.h"

namespace ovanta::core {
class FileLayer;
}

namespace ovanta::year_planner {

// Entry files are read whole by the editor, the find and "Rename / Highlight" up to this size; a
// larger entry is shown (its caption and colour, the beginning of its text) but never rewritten.
inline constexpr qint64 kEntryWholeLimit = 64 * 1024 * 1024;

// An entry file read by the reading rules without reading more of its text than asked: the form,
// caption and colour always come from the file's end, whatever its length.
struct EntryRead {
    platform::FileError Error = platform::FileError::None;
    PlannerEntry Entry;    // Text: all of it, or its beginning when TextCut
    bool TextCut = false;  // the text goes on past what was read
};

// Reads at most `textBytes` bytes of the text, so a caption costs one small read whatever the
// entry's length. A file that changes between the reads is read again, a few times at most.
EntryRead readEntryFile(core::FileLayer& files, const QString& path, qint64 textBytes);
EntryRead readEntryFile(platform::FileSystem& files, const QString& path, qint64 textBytes);

// The whole file as the editor and "Rename / Highlight" take it: its bytes when it holds at most
// kEntryWholeLimit; `TooLarge` when it holds more (nothing is read then).
struct WholeEntryFile {
    platform::FileError Error = platform::FileError::None;
    QByteArray Bytes;
    bool TooLarge = false;
};
WholeEntryFile readWholeEntryFile(core::FileLayer& files, const QString& path);

}  // namespace ovanta::year_planner
