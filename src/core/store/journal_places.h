#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

#include "platform/file_system.h"

namespace ovanta::core {

// Where a journal left by a stopped operation may act: inside the folders the program keeps its
// data in. A path lies inside when it is absolute, lies below one of the places (or is one),
// has no empty, "." or ".." step below it, and no step below the place is a symbolic link or a
// special file as the file system has it now (a link inside the store may point anywhere). The
// places themselves are taken as given. Folder listings are kept for the checks that follow.
class JournalPlaces {
public:
    JournalPlaces(platform::FileSystem& files, const QStringList& places);

    bool contains(const QString& path);
    bool containAll(const QStringList& paths);
    // A folder on the way could not be listed: a path refused for that may be inside after all,
    // so its journal is kept for a later start rather than set aside.
    bool unsure() const { return unsure_; }

private:
    bool realStepsBelow(const QString& place, const QString& path);

    platform::FileSystem& files_;
    QStringList places_;  // cleaned, without a final "/" (but "/" itself)
    QHash<QString, std::optional<QList<platform::FolderItem>>> listed_;  // none: cannot be listed
    bool unsure_ = false;
};

// A journal that names a place outside is kept under its name with this ending, never acted on.
inline constexpr QStringView kSetAsideEnding = u".bad";
platform::FileError SetJournalAside(platform::FileSystem& files, const QString& journal);

}  // namespace ovanta::core
