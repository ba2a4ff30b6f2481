#include "platform/file_system.h"

#include <algorithm>
#include <ostream>

namespace ovanta::platform {

const char* fileErrorName(FileError error) {
    switch (error) {
        case FileError::None:
            return "None";
        case FileError::Busy:
            return "Busy";
        case FileError::AccessDenied:
            return "AccessDenied";
        case FileError::NotFound:
            return "NotFound";
        case FileError::AlreadyExists:
            return "AlreadyExists";
        case FileError::DiskFull:
            return "DiskFull";
        case FileError::ShortWrite:
            return "ShortWrite";
        case FileError::Other:
            return "Other";
    }
    return "?";
}

std::ostream& operator<<(std::ostream& out, FileError error) {
    return out << fileErrorName(error);
}

void sortFolderEntries(QList<FolderEntry>& entries) {
    std::sort(entries.begin(), entries.end(), [](const FolderEntry& a, const FolderEntry& b) {
        const int folded = QString::compare(a.name, b.name, Qt::CaseInsensitive);
        return folded != 0 ? folded < 0 : a.name < b.name;
    });
}

}  // namespace ovanta::platform
