#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

#include "core/store/clip_store_paths.h"
#include "platform/file_system.h"

namespace ovanta::core {

// File steps shared by the operations that move, copy, sort and exchange clips. Each stops
// at the first failure and says which file it was.

struct FileFault {
    platform::FileError error{};
    QString path;

    bool ok() const { return error == platform::FileError::None; }
};

// "Group.<n>", "Thumb.<n>" or "Mixer.<n>" in any case, n plain decimal digits.
struct CellFileName {
    ClipPart part = ClipPart::Data;
    int cell = 0;
};
std::optional<CellFileName> parseCellFileName(QStringView name);
// The same for a name as a listing gives it, in the file system's encoding.
std::optional<CellFileName> parseListedCellFileName(QByteArrayView name);

// The number that the rest of `name` after position `at` spells: one to nine plain decimal
// digits, or nothing (also for a negative `at`). After the last "." it is the n of "*.<n>".
std::optional<int> numberAfter(QStringView name, qsizetype at);

// The names of the folder's files, without its subfolders; a missing folder lists as empty.
platform::FileResult<QStringList> listFileNames(platform::FileSystem& files, const QString& folder);

// The files of one folder, listed once and found by name ignoring case: data folders made
// elsewhere may spell a name "thumb.5".
class FolderListing {
public:
    // A missing folder lists as empty.
    static platform::FileResult<FolderListing> read(platform::FileSystem& files, const QString& folder);

    const QString& folder() const { return folder_; }
    const QStringList& names() const { return names_; }
    bool isEmpty() const { return names_.isEmpty(); }
    // The listed name that equals `name` ignoring case; "" when there is none.
    QString find(const QString& name) const;
    bool contains(const QString& name) const { return !find(name).isEmpty(); }

private:
    QString folder_;
    QStringList names_;
    QHash<QString, QString> byLower_;
};

// The file that stands for `path`: itself when it exists, else the listed file whose name
// differs only in case and still exists; "" when there is none.
QString presentPath(platform::FileSystem& files, const FolderListing& listing, const QString& path);

// Removing a file that is not there is no failure.
FileFault removeFileIfPresent(platform::FileSystem& files, const QString& path);

// Copies (replacing the target) and checks that the copy has the source's size.
FileFault copyVerified(platform::FileSystem& files, const QString& from, const QString& to);
// Copies each of `names` from the folder `from` into the folder `to` under the same name,
// counting the copies in `copied`.
FileFault copyFiles(platform::FileSystem& files, const QString& from, const QString& to,
                    const QStringList& names, int& copied);
// Removes the clip files (named as parseCellFileName reads) among `names` of the folder;
// any other file stays.
FileFault removeCellFiles(platform::FileSystem& files, const QString& folder, const QStringList& names);

// Whether the folder holds a file; a missing folder holds none.
platform::FileResult<bool> folderHoldsFiles(platform::FileSystem& files, const QString& folder);

// Deletes the folder's files and subfolders, keeping the folder; a missing folder is empty.
FileFault emptyFolder(platform::FileSystem& files, const QString& folder);
// The same, then removes the folder.
FileFault removeFolderTree(platform::FileSystem& files, const QString& folder);

// Makes the folder when it is missing.
FileFault ensureFolder(platform::FileSystem& files, const QString& folder);

}  // namespace ovanta::core
