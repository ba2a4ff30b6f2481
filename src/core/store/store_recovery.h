#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <deque>
#include <map>
#include <vector>

#include "core/store/clip_replacement.h"
#include "core/store/clip_store_layout.h"
#include "core/store/clip_transfer.h"
#include "platform/file_system.h"

namespace ovanta::core {

// True for the name of the temp file that an atomic write leaves beside its target when the
// program stops before the rename: "." + the target's name + "." + 1..8 lower-case hex
// digits + ".tmp".
bool isAtomicWriteLeftover(QStringView name);

// True for what a stopped placement of a new clip leaves in the slot folder: the staged
// "Clip.img.new", "Clip.tmb.new", "Clip.mix.new", and a slot file parked as its name + ".old"
// (the parked clip was leaving the row).
bool isPlacementLeftover(QStringView name);

// The folders the recovery lists at once, in that order: the deleted clips, the history and
// every sheet.
QStringList recoveryListedFolders(const StoreRoots& roots);

// The description written for a data file that lost its own: a text clip gets its preview
// and a name made from its text, a picture a thumbnail, anything else "Unable to display
// this format.". `source` goes into the source field.
QByteArray describeClipData(const QByteArray& data, QStringView source);

// The data file written for a description that lost its own: the thumbnail of a picture
// clip as its picture, else the preview text (or, without one, the name) as a text clip.
QByteArray clipDataFromDescription(const QByteArray& description);

struct RecoveryReport {
    int tempFilesRemoved = 0;
    int partsRejoined = 0;     // slot files that a stopped shift left one place away
    int descriptionsMade = 0;  // data files completed with a description
    int clipsRecycled = 0;     // clips without data, completed and moved to the deleted clips
    int gapLeftoversRemoved = 0;
    int holesClosed = 0;  // slots that moved up to close the row
    ClipSaveRecovery clipSave = ClipSaveRecovery::NoJournal;  // a clip's files replaced as one
    FileFault fault;      // the first operation that failed; the rest went on

    bool changedAnything() const;
};

// What a program stopped in the middle of a write leaves in the clip store, set right at
// the next start before anything reads the store: a clip whose files were being replaced as one,
// clips that have a data file without its
// description or the reverse, the staged and parked files of a placement, and holes in the
// slot row. The temp files of atomic writes are left to `WriteLeftoverSweep`.
// A part that cannot be joined to a whole clip is completed, never removed; only what a
// stopped write was dropping (the oldest clip of a full ring, a stale part at the end of the
// slot row) is removed.
class StoreRecovery {
public:
    // `latestFirst`: how the slot files are arranged (a shift then moves them down the row).
    StoreRecovery(platform::FileSystem& files, StoreRoots roots, QString programTitle, bool latestFirst);

    RecoveryReport Recover();

private:
    // Each cell's data, description and layer file names as listed; empty when missing.
    using PartViews = std::array<QByteArrayView, 3>;
    using CellNames = std::vector<PartViews>;
    // The clips of a sheet or ring folder, by cell, from its file names in any order (every
    // sheet is listed at each start, unsorted). The views live as long as `names`.
    static CellNames cellsOf(const platform::PackedNames& names);
    void repairRing(const QString& folder, const platform::PackedNames& names);
    void restoreRingGap(const QString& folder, CellNames& cells);
    void repairSheet(const QString& folder, const platform::PackedNames& names);
    void repairSlots();
    void closeSlotHoles();
    // Completes a data file without description, or a description (or layer) without data;
    // false when the clip could not be made whole.
    bool completeClip(const ClipFileSet& clip, bool hasData, bool hasDescription);
    void recycle(const ClipFileSet& clip);
    void note(platform::FileError error, const QString& path);
    // Whether `folder` is a folder of its own, not a link leading out of the store.
    bool ownFolder(const QString& folder);

    platform::FileSystem& files_;
    StoreRoots roots_;
    ClipFolders folders_;
    QString source_;
    bool latestFirst_;
    RecoveryReport report_;
    QHash<QString, QList<platform::FolderItem>> parents_;  // listings read for ownFolder
    bool ringOwn_ = true;                                  // the deleted clips' ring is a folder of its own
};

// The temp files that atomic writes left beside their targets when the program stopped before
// the rename, removed from the data folders a few folders at a time once the program is up:
// nothing reads them, and walking a large store takes long. Only a file last written before
// `writtenBefore` goes, so no write of this run is touched.
class WriteLeftoverSweep {
public:
    WriteLeftoverSweep(platform::FileSystem& files, const StoreRoots& roots, QDateTime writtenBefore);

    // Looks through up to `folders` more folders; false once every folder has been looked through.
    bool Step(int folders);
    // The files removed so far and the first removal that failed (the rest went on).
    int removed() const { return removed_; }
    const FileFault& fault() const { return fault_; }

private:
    struct Pending {
        QString folder;
        int depth;  // how many levels below it are still looked through
    };
    void lookThrough(const Pending& folder);

    platform::FileSystem& files_;
    QDateTime writtenBefore_;
    std::deque<Pending> pending_;
    int removed_ = 0;
    FileFault fault_;
};

// Recovers the store of these folders; logs what it set right.
RecoveryReport RecoverClipStoreIn(platform::FileSystem& files, const StoreRoots& roots,
                                  const QString& programTitle, bool latestFirst);
// Logs what a finished sweep removed, and the removal that failed.
void ReportWriteLeftovers(const WriteLeftoverSweep& sweep);

}  // namespace ovanta::core
