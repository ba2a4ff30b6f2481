#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

#include "core/store/clip_store_layout.h"
#include "platform/file_system.h"

namespace ovanta::core {

// One file of a clip and what it is to hold.
struct ClipFileWrite {
    QString path;
    QByteArray bytes;
};

// Replaces a clip's files as one: every new file is written beside its target under a staging
// name, then a journal in the root data folder's "Recovery" is committed naming them, and only
// then are they renamed over the old files. A stop before the commit leaves the old clip (the
// next start removes the staged files), a stop after it the new one (the next start finishes the
// renames); a failed write removes what was staged and leaves the old clip whole. A journal left
// by an earlier replacement is finished first. Every file lies in one of the store's roots.
platform::FileError ReplaceClipFiles(platform::FileSystem& files, const StoreRoots& roots,
                                     const std::vector<ClipFileWrite>& writes);

enum class ClipSaveRecovery {
    NoJournal,  // nothing was interrupted
    Dropped,    // stopped before the commit: the staged files are gone, the old clip stays
    Finished,   // stopped after it: the new files are in place
    Damaged,    // the journal cannot be read: nothing was touched and it is kept
    Failed,     // a file could not be renamed or removed: the journal is kept for a later start
    SetAside,   // the journal names a file outside the roots: nothing was touched, it is kept
                // under its name + kSetAsideEnding
};

// At start, before the clip store is read: sets right a replacement a stop cut short.
ClipSaveRecovery FinishInterruptedClipSave(platform::FileSystem& files, const StoreRoots& roots);

// Where a clip file's new content waits for its rename: hidden beside it, a name no reader takes.
QString stagedClipFilePath(const QString& target);

inline constexpr QStringView kClipSaveJournalName = u"Save.jnl";

}  // namespace ovanta::core
