#pragma once

#include <QString>
#include <QStringList>

#include <optional>

#include "core/store/backup_sets.h"
#include "platform/file_system.h"

namespace ovanta::core {

// A folder path made absolute and normal: "." and ".." resolved, doubled and final "/"
// dropped. Empty for a relative or empty path.
QString normalFolderPath(const QString& path);
// One of the two folders is the other or lies inside it (exact comparison of normal paths:
// Linux names are case-sensitive).
bool foldersNested(const QString& a, const QString& b);
// Any folder of one place is, holds or lies in a folder of the other.
bool placesNested(const SetPlace& a, const SetPlace& b);
inline constexpr QStringView kNestedFoldersMessage = u"The folders are nested; choose another folder.";

// What to replace: the set of `kind` in `target` by the set of `kind` in `source`.
struct ReplaceRequest {
    SetPlace source;
    SetPlace target;
    BackupKind kind = BackupKind::AllData;
    int sheet = 0;
    // The root files go with the set; the target's root files are erased only for all data.
    bool withRootFiles = true;
    // Further files of the source's root that go with the root files (e.g. a marker file).
    QStringList extraRootFiles;
    // The sets as the caller's checks collected them (BackupSets::Collect with this kind and
    // sheet; the source with withRootFiles, the target with root files for all data only), so
    // that a large set is listed once; each is collected here when absent.
    std::optional<DataSet> sourceSet;
    std::optional<DataSet> targetSet;
};

struct ReplaceReport {
    BackupFault fault;    // where it stopped; the target then holds its old set
    // Links, special files and files of holes of the source, not copied; the target keeps
    // what each of them would have replaced.
    QStringList skipped;
    QStringList left;     // the target's files and folders that are not the store's: kept
    qint64 filesCopied = 0;
    // The source's set as it was copied, the extra root files included: what a move erases
    // afterwards, so that nothing that arrived in the source since is erased uncopied.
    DataSet copied;

    bool ok() const { return fault.ok(); }
};

// Replaces a data set without ever leaving the target incomplete: the source's set is copied
// into a staging folder in each root of the target (so that renames stay on one file system),
// compared file by file with the source (count and sizes), and only then renamed into place,
// the old files parked in the staging folder and deleted last. A journal in the root data
// folder's "Recovery" names every rename, so that FinishInterruptedReplacement at the next
// start either drops the staging folders (stopped while copying) or finishes the renames
// (stopped after the copy was verified). Nothing here ends the program: a file that cannot be
// copied, renamed or deleted stops the replacement with its name.
class StagedReplacement {
public:
    // `places`: the folders besides the two sets where an earlier replacement may have worked
    // (the store's and the recent backup folders); its journal may name nothing else.
    StagedReplacement(platform::FileSystem& files, QString dataFolder, QStringList places,
                      BackupProgress& progress);

    // One progress step per file copied and per old file deleted.
    ReplaceReport Replace(const ReplaceRequest& request);

    QString journalPath() const;

private:
    platform::FileSystem& files_;
    QString dataFolder_;
    QStringList places_;
    BackupProgress& progress_;
};

enum class ReplacementRecovery {
    NoJournal,  // nothing was interrupted
    Dropped,    // stopped while copying: the staging folders are gone, the target kept its set
    Finished,   // stopped while renaming: the new set is in place
    Damaged,    // the journal cannot be read: nothing was touched and it is kept
    Failed,     // a rename could not be done: the journal is kept for a later start
    SetAside,   // the journal names a place outside `places`: nothing was touched and it is
                // kept beside, under its name + kSetAsideEnding
};

// At start, before the clip data folder is resolved: sets right a replacement that a stop cut
// short. Every path its journal names must lie inside the root data folder or one of `places`
// (see JournalPlaces).
ReplacementRecovery FinishInterruptedReplacement(platform::FileSystem& files, const QString& dataFolder,
                                                 const QStringList& places);
// The folders of the store a replacement journal may name besides the root data folder: the
// default clip data folder and those "Data.dir" and "Recovery/Moving.dat" name.
QStringList storePlacesOf(platform::FileSystem& files, const QString& dataFolder);

// The staging folder's name in each root, and the journal's name in "Recovery".
inline constexpr QStringView kReplaceStagingName = u".Ovanta-staging";
inline constexpr QStringView kReplacementJournalName = u"Replace.jnl";

}  // namespace ovanta::core
