#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>

#include "core/store/store_folders.h"
#include "platform/file_system.h"

namespace ovanta::platform {
class Clock;
}

namespace ovanta::core {

// What a backup or a restore covers; the values are the kind question's button indexes.
enum class BackupKind {
    AllData = 0,
    ThisSheet = 1,
    YearPlanner = 2,
    HotKeyAndMacroClips = 3,
};

// Where one copy of the data lies: the clip store in use, whose slots, history and deleted
// clips the cloud rule may keep under the root data folder, or a backup folder that holds
// everything under itself. Paths carry no trailing "/".
struct SetPlace {
    QString folder;         // the clip data folder or the backup folder: sheets and root files
    QString listsFolder;    // "Lists": one folder per floating column
    QString clipsFolder;    // "Clips"
    QString deletedFolder;  // "Group98"
    QString historyFolder;  // "Group99"
    QString dataFolder;     // the root data folder, which an erase never removes

    // The store's folders, as the readers of the clips find them.
    static SetPlace of(const StoreFolders& folders, const QString& dataFolder);
    // A folder that holds the whole set under itself.
    static SetPlace plain(const QString& folder, const QString& dataFolder);
};

// One folder of a set: its name in a folder that holds the whole set ("Group3", "Lists/1L7",
// "Clips") and its path where it lies.
struct SetFolder {
    QString name;
    QString path;

    bool operator==(const SetFolder&) const = default;
};

// One file of a set: its path relative to a folder that holds the whole set ("Group3/Group.5",
// "Keys.dat"), where it lies, and its size.
struct SetFile {
    QString relative;
    QString path;
    qint64 size = 0;

    bool operator==(const SetFile&) const = default;
};

// A data set as it lies in one place.
struct DataSet {
    QList<SetFolder> folders;  // the set's folders that exist, in copying order
    QList<SetFile> files;      // their files folder by folder, then the root files
    // Links, FIFOs, devices and sockets where the set's files lie, and links where its
    // folders would be: never followed, copied or removed.
    QStringList skipped;
    // The same entries by their names in a folder that holds the whole set ("Group2",
    // "Group2/Group.5", "Keys.dat", "Lists/1L7"): what a replacement keeps of its target.
    QStringList skippedNames;
    // The fixed folders of the set that are missing (counted as one cluster each for all data).
    int missingFixedFolders = 0;
    // The lists folder is there (even empty): a replacement leaves one in the target.
    bool listsFolder = false;

    void skip(const QString& path, const QString& name);
    // Whether `name` (as skippedNames has them) is a skipped entry or lies in a skipped folder:
    // what it replaces in another place is kept there, never erased for nothing.
    bool keepsForSkipped(const QString& name) const;
};

// Every name the store keeps directly in the clip data folder: the old layout's folders and
// files, and the picture counter "Common.def".
QStringList knownStoreNames();
// The names of the store's own files directly in the clip data folder: the files among those
// names, matched in any case.
QStringList knownRootFileNames();
// Whether a name of the lists folder is a floating column's: no extension.
bool isFloatingColumnName(const QString& name);
// Whether a floating column's folder belongs to `sheet`: its name starts with the sheet's
// number followed by "L" (1L45 is sheet 1's, 10L45 is not).
bool isColumnOfSheet(const QString& name, int sheet);

// Clusters of a file: its size divided by the cluster size, rounded up; 0 for an empty file.
qint64 clustersOf(qint64 size, qint64 clusterSize);

// The progress of a backup, a restore or a move: ProgressTotal files for the bar, ProgressCount
// done since the last reset. Each step is counted; the window hears of it at most ten times a
// second, so that a large set is not held up by repainting.
class BackupProgress {
public:
    // Told the count and the total; lets the window repaint and handle its messages.
    using Repaint = std::function<void(qint64 count, qint64 total)>;
    static constexpr qint64 kRepaintIntervalMs = 100;

    BackupProgress(platform::Clock& clock, Repaint repaint);

    qint64 ProgressTotal = 0;
    qint64 ProgressCount = 0;

    // ProgressCount back to 0; the window is told at once.
    void Reset();
    // One file copied or deleted.
    void Step();
    // Tells the window of a count it has not heard yet.
    void Flush();
    int repaints() const { return repaints_; }

    // The bar's width in twips inside a box of `boxWidth` twips: 60 + boxWidth / total x count,
    // clipped by the box; 60 when there is no total.
    static int BarWidth(int boxWidth, qint64 total, qint64 count);

private:
    void repaint();

    platform::Clock& clock_;
    Repaint repaint_;
    qint64 lastRepaintMs_ = 0;
    bool repainted_ = false;
    bool pending_ = false;
    int repaints_ = 0;
};

// Why an erase or a copy stopped: the file and the error; ok when it ran through.
struct BackupFault {
    platform::FileError error{};
    QString path;

    bool ok() const { return error == platform::FileError::None; }
};

struct EraseReport {
    BackupFault fault;   // the file that could not be deleted: the erase stopped there
    QStringList left;    // what was kept in the set's folders and the root: not the store's
};

// The data sets of BackupKind and the three things done with them: counting their files,
// measuring them in clusters and erasing them. Only the store's own files are ever counted or
// erased: every plain file directly in one of the set's folders, and the known names in the
// clip data folder's root; links are never followed.
class BackupSets {
public:
    explicit BackupSets(platform::FileSystem& files);

    BackupKind kind = BackupKind::AllData;
    int sheet = 0;  // the current sheet, for ThisSheet

    // The set of `kind` in `place`. Root files belong to it for AllData, or when withRootFiles.
    platform::FileResult<DataSet> Collect(const SetPlace& place, bool withRootFiles) const;
    platform::FileResult<DataSet> Collect(const SetPlace& place) const {
        return Collect(place, kind == BackupKind::AllData);
    }

    platform::FileResult<qint64> CountFiles(const SetPlace& place) const;
    platform::FileResult<qint64> Countclusters(const SetPlace& place, qint64 clusterSize) const;
    // The clusters of a set already collected; `kind` decides the fixed folders.
    qint64 clustersOfSet(const DataSet& set, qint64 clusterSize) const;

    // Deletes the set's files with a progress step each (the floating columns' without) and
    // removes the set's folders that are left empty as the kind says: every one for all data
    // and for the hot-key and macro clips, the floating columns for one sheet, and the place's
    // own folder when it is left empty and is not the root data folder. Stops at the first file
    // that cannot be deleted.
    EraseReport EraseData(const SetPlace& place, BackupProgress& progress);
    // The same over a set listed before (the one a move copied): a file that arrived since is
    // kept and named, never erased uncopied.
    EraseReport EraseData(const SetPlace& place, const DataSet& set, BackupProgress& progress);

private:
    platform::FileSystem& files_;
};

}  // namespace ovanta::core
