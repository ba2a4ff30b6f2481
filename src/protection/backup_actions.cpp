/*
 * Carries out four actions on the clip data folder: move, use, back up and restore. MoveBtn_Click
 * normalises the chosen folder and hands over to one method per action; those that copy first
 * check nesting, access, space and files in the way, asking the user where needed. One
 * ReplaceRequest passes through these checks and picks up file listings that the staged
 * replacement can take over. A failed replacement ends in stop, which tells the user where the
 * data stand. After a success the reload callbacks bring the running program in line with the
 * disk.
 */
#include "protection/backup_actions.h"

#include <algorithm>

#include "core/store/app_state.h"
#include "core/store/data_folders.h"
#include "core/store/staged_copy.h"
#include "core/store/store_folders.h"
#include "platform/clock.h"
#include "platform/file_system.h"
#include "protection/backup_folder_choice.h"
#include "protection/backup_markers.h"

namespace ovanta::protection {

using core::BackupKind;
using core::SetPlace;
using platform::FileError;

namespace {

// A lone "/" is kept, since chopping it would leave an empty path: "/a/b/" becomes "/a/b", but "/"
// stays "/".
QString withoutFinalSlash(const QString& folder) {
    return folder.endsWith(QLatin1Char('/')) && folder.size() > 1 ? folder.chopped(1) : folder;
}

// The texts finish a sentence begun by stoppedMessage or by the failed delete in move, hence the
// small first letter and no full stop. A short write is told as a full disk, and errors without a
// case of their own get the general text.
QString reasonText(FileError error) {
    switch (error) {
        case FileError::Busy:
            return QStringLiteral("it is in use");
        case FileError::AccessDenied:
            return QStringLiteral("access is denied");
        case FileError::NotFound:
            return QStringLiteral("it was not found");
        case FileError::AlreadyExists:
            return QStringLiteral("a file of that name is in the way");
        case FileError::DiskFull:
        case FileError::ShortWrite:
            return QStringLiteral("the disk is full");
        case FileError::SpecialFile:
            return QStringLiteral("it is not a plain file");
        case FileError::Changed:
            return QStringLiteral("it changed while it was copied");
        default:
            return QStringLiteral("a file error");
    }
}

// The program's own marker is no leftover of the user's.
QStringList leftOfTheUser(QStringList left) {
    // The part after the last slash decides, in upper or lower case, so the marker is dropped from
    // the list whichever folder it lies in.
    left.removeIf([](const QString& path) {
        return path.section(QLatin1Char('/'), -1).compare(backup_text::kFullDone, Qt::CaseInsensitive) == 0;
    });
    return left;
}

// What lies directly in a folder that holds a whole set and is none of the store's: every erase
// keeps it, and the end message names it. Nothing for the root data folder, whose other files
// are the program's settings.
QStringList foreignEntries(platform::FileSystem& files, const QString& folder, const QString& dataFolder) {
    if (normalFolder(folder) == normalFolder(dataFolder)) return {};
    const auto items = files.listItems(withoutFinalSlash(folder));
    // A folder that cannot be listed gives an empty list. The result only feeds the end message,
    // so it must not turn a finished action into a failure.
    if (!items.ok()) return {};
    QStringList known = core::knownStoreNames();
    known << QStringLiteral("CopySheet") << QStringLiteral("CopyColumn") << backup_text::kFullDone
          << core::DataFolders::kChosenFolderMarker;
    QStringList foreign;
    for (const platform::FolderItem& item : items.value) {
        // Staging names are matched by their beginning and with exact case; the known names are
        // matched whole and in any case.
        if (item.name.startsWith(core::kReplaceStagingName) || known.contains(item.name, Qt::CaseInsensitive))
            continue;
        // No separator is added here, so the folder has to end in a slash; the callers pass a
        // normalised one.
        foreign << folder + item.name;
    }
    return foreign;
}

// A question gives the user time to change the folders: the copy then lists them afresh.
void forgetListingIfAsked(core::ReplaceRequest& request, bool asked) {
    // Without a question the sets gathered by enoughSpace stay in the request, which spares a
    // second listing.
    if (!asked) return;
    request.sourceSet.reset();
    request.targetSet.reset();
}

// Keeps the order and adds only what is new: {a, b} with {b, c} gives {a, b, c}. This way a path
// reported by two steps is named once in the end message.
QStringList joined(QStringList first, const QStringList& second) {
    for (const QString& path : second)
        if (!first.contains(path)) first << path;
    return first;
}

}  // namespace

QString insufficientSpaceMessage(BackupAction action) {
    switch (action) {
        case BackupAction::Move:
            return QStringLiteral("Insufficient disk space for move.");
        case BackupAction::Restore:
            return QStringLiteral("Insufficient disk space for restore.");
        default:
            return QStringLiteral("Insufficient disk space for backup.");
    }
}

// Has to give two lines for each action: overwriteAgreed takes them by index, and a shorter list
// would be read past its end.
QStringList overwriteLines(BackupAction action) {
    const QString fromData = QStringLiteral(
        "If you continue, they will be erased and replaced by the files in the current data folder.");
    switch (action) {
        case BackupAction::Move:
            return {QStringLiteral("The new folder already contains data files !"), fromData};
        case BackupAction::Restore:
            return {
                QStringLiteral("The current folder already contains data files !"),
                QStringLiteral("If you continue, they will be erased and replaced by the files in the backup "
                               "folder.\"")};
        default:
            return {QStringLiteral("The backup folder already contains data files !"), fromData};
    }
}

// A Busy fault at "/d/x" during a move gives: The move stopped at "/d/x": it is in use. After a
// blank line comes the sentence on the state of the data. The switch has no default, so a new
// action needs its own case or both parts stay empty.
QString stoppedMessage(BackupAction action, const core::BackupFault& fault) {
    QString what;
    QString safe;
    switch (action) {
        case BackupAction::Move:
            what = QStringLiteral("The move");
            safe = QStringLiteral("Your data stay in the folder they are in.");
            break;
        case BackupAction::Use:
            what = QStringLiteral("The change of the data folder");
            safe = QStringLiteral("The data folder in use stays as it was.");
            break;
        case BackupAction::Backup:
            what = QStringLiteral("The backup");
            safe = QStringLiteral("The backup folder keeps what it held before.");
            break;
        case BackupAction::Restore:
            what = QStringLiteral("The restore");
            safe = QStringLiteral("Your data are as they were before the restore.");
            break;
    }
    return what + QStringLiteral(" stopped at \"") + fault.path + QStringLiteral("\": ") +
           reasonText(fault.error) + QStringLiteral(".\r\n\r\n") + safe;
}

namespace {

// The first paths, one a line, and how many more there are.
QString pathLines(const QStringList& paths) {
    // 13 paths give ten lines and "... and 3 more"; exactly ten give no extra line. Each line
    // starts with its break, so the result can be put straight after a heading.
    constexpr int kListed = 10;
    QString text;
    for (const QString& path : paths.mid(0, kListed)) text += QStringLiteral("\r\n") + path;
    if (paths.size() > kListed) text += QStringLiteral("\r\n... and %1 more").arg(paths.size() - kListed);
    return text;
}

}  // namespace

// With both lists empty the text is just the opening sentence. Only restore passes entries that
// were not restored, and they come before the leftovers.
QString endMessage(QStringView complete, const QStringList& left, const QStringList& notRestored) {
    QString text = complete.toString();
    if (!notRestored.isEmpty())
        text += QStringLiteral(
                    "\r\n\r\nNot plain files in the backup, so not restored (the data they would "
                    "replace are kept):") +
                pathLines(notRestored);
    if (left.isEmpty()) return text;
    return text + QStringLiteral("\r\n\r\nNot the program's own, so left where they were:") + pathLines(left);
}

QString skippedQuestion(const QStringList& skipped) {
    return QStringLiteral("These entries of the backup folder are not plain files (links, pipes, devices or "
                          "damaged files) and cannot be restored:") +
           pathLines(skipped) +
           QStringLiteral("\r\n\r\nThe data they would replace are kept as they are. Restore the rest?");
}

// The callback captures this, so progress_ must not be used once this object is gone or lies at
// another address.
Backup::Backup(platform::FileSystem& files, platform::Clock& clock, core::AppState& state,
               BackupQuestions& questions, BackupReloads& reloads)
    : files_(files),
      state_(state),
      questions_(questions),
      reloads_(reloads),
      progress_(clock, [this](qint64 count, qint64 total) { questions_.RepaintProgress(count, total); }) {}

// The index is cast to BackupAction unchecked; a number that matches no action passes the switch
// and ends as Refused. oldBackupChosen counts for a restore alone.
BackupOutcome Backup::MoveBtn_Click(int index, const QString& chosenFolder, bool oldBackupChosen) {
    // Each run starts from all data and only askKind narrows it, so a choice made in an earlier
    // run does not carry over.
    BackupKind = BackupKind::AllData;
    const QString folder = normalFolder(chosenFolder);
    const auto action = static_cast<BackupAction>(index);
    if (folder.isEmpty()) {
        // An empty path is reported in the words of the test that would meet it: restore reads its
        // folder, the other actions write to theirs.
        questions_.Tell(action == BackupAction::Restore ? backup_text::kFolderEmpty
                                                        : backup_text::kNoWriteAccess);
        return BackupOutcome::Refused;
    }
    switch (action) {
        case BackupAction::Move:
            return move(folder);
        case BackupAction::Use:
            return use(folder);
        case BackupAction::Backup:
            return backup(folder);
        case BackupAction::Restore:
            return restore(folder, oldBackupChosen);
    }
    return BackupOutcome::Refused;
}

// Takes the clip data folder as a parameter, so that move can describe the store as it will lie in
// a folder not yet in use. The program's data folder and the current sheet always come from the
// state.
SetPlace Backup::storePlaceAt(const QString& clipDataFolder) const {
    const core::StoreRoots roots =
        core::storeRootsFor(state_.DataFolder, clipDataFolder, state_.Settings.Record.OneDriveSyncScope);
    return SetPlace::of(
        core::StoreFolders::from(roots, core::sheetFoldersFor(roots, state_.Views.CurrentView.Sheet)),
        withoutFinalSlash(state_.DataFolder));
}

SetPlace Backup::storePlace() const {
    return storePlaceAt(state_.ClipDataFolder);
}

// Without the mark of a full backup there is no question, and the kind stays at the all data set
// by MoveBtn_Click. A cancelled question sets DialogResult to 0 and returns false, and the caller
// must then stop.
bool Backup::askKind(QStringView caption, const QString& folder) {
    if (!files_.exists(folder + backup_text::kFullDone)) return true;
    const std::optional<core::BackupKind> kind = questions_.AskKind(caption.toString());
    if (!kind) {
        state_.DialogResult = 0;
        return false;
    }
    BackupKind = *kind;
    return true;
}

// Missing levels are made first, because the write test needs a folder to write in. They are not
// removed again if a later check refuses the action.
bool Backup::writeTest(const QString& folder) {
    // Levels made here are the owner's alone, as the data folder is.
    if (files_.makeFolderPath(withoutFinalSlash(folder), platform::FolderAccess::OwnerOnly) ==
            FileError::None &&
        files_.testWrite(withoutFinalSlash(folder)) == FileError::None)
        return true;
    questions_.Tell(backup_text::kNoWriteAccess);
    return false;
}

bool Backup::readTest(const QString& folder) {
    // Only files directly in the folder count, so one that holds nothing but subfolders is
    // reported as empty, just like one that cannot be listed.
    const auto entries =
        files_.listFolder(withoutFinalSlash(folder), QStringLiteral("*"), platform::ListFilter::FilesOnly);
    if (!entries.ok() || entries.value.isEmpty()) {
        questions_.Tell(backup_text::kFolderEmpty);
        return false;
    }
    // Reading is all a restore does in its folder, so a read-only backup can be restored. The
    // first plain file is tried: links and special files are none of the data, and are named
    // before anything is replaced.
    for (const platform::FolderEntry& entry : entries.value) {
        // One byte is enough to show that the file opens and reads. A special file moves the loop
        // on to the next entry; any other error ends the test at once.
        const auto read = files_.readAt(folder + entry.name, 0, 1);
        if (read.error == FileError::SpecialFile) continue;
        if (read.ok()) return true;
        questions_.Tell(backup_text::kNoReadAccess);
        return false;
    }
    // Reached when all the entries were special files: there is nothing to restore, so the message
    // is the one for an empty folder.
    questions_.Tell(backup_text::kFolderEmpty);
    return false;
}

// True means that the caller must stop, the reverse of the other checks. With one place inside the
// other, replacing the target could reach into the source.
bool Backup::nestedRefused(const SetPlace& source, const SetPlace& target) {
    if (!core::placesNested(source, target)) return false;
    questions_.Tell(core::kNestedFoldersMessage.toString());
    return true;
}

// Besides its answer, this leaves the two listings in the request, for skippedAgreed and for the
// copy. The checks only ever set asked to true, so one flag gathers the questions of them all.
bool Backup::enoughSpace(BackupAction action, core::ReplaceRequest& request, bool& asked) {
    core::BackupSets sets(files_);
    sets.kind = request.kind;
    sets.sheet = request.sheet;
    // The sets as the copy takes them; one that cannot be listed is measured as unknown and
    // listed again by the copy, which then names what failed.
    if (auto source = sets.Collect(request.source, request.withRootFiles); source.ok())
        request.sourceSet = std::move(source.value);
    if (auto target = sets.Collect(request.target, request.kind == BackupKind::AllData); target.ok())
        request.targetSet = std::move(target.value);
    const auto space = files_.spaceInfo(request.target.folder);
    if (space.ok() && space.value.clusterSize > 0 && request.sourceSet && request.targetSet) {
        // The measure takes root files for all data only, though a backup copies them always.
        core::DataSet needed = *request.sourceSet;
        // A relative path without a slash lies in the root of the set: "a.dat" is dropped from the
        // measure, "x/a.dat" is kept. The request's own set is untouched, as needed is a copy.
        if (request.kind != BackupKind::AllData)
            needed.files.removeIf([](const core::SetFile& file) { return !file.relative.contains(u'/'); });
        const qint64 need = sets.clustersOfSet(needed, space.value.clusterSize);
        const qint64 freed = sets.clustersOfSet(*request.targetSet, space.value.clusterSize);
        // What the target holds now counts as room gained, and at least one cluster must remain.
        // With 100 free and 40 gained, a need of 139 leaves 1 and passes; a need of 140 leaves 0
        // and is refused.
        if (space.value.freeClusters + freed - need > 0) return true;
        questions_.Tell(insufficientSpaceMessage(action));
        return false;
    }
    // A missing listing, unknown free space or a cluster size of 0 makes the sum impossible, so
    // the user decides.
    asked = true;
    return questions_.AskYesNo(backup_text::kSpaceUnknown);
}

// Has to run after enoughSpace, which fills sourceSet, and before forgetListingIfAsked, which
// empties it. Without a listing there is nothing to ask about, and the restore goes on.
bool Backup::skippedAgreed(const core::ReplaceRequest& request, bool& asked) {
    if (!request.sourceSet || request.sourceSet->skipped.isEmpty()) return true;
    asked = true;
    if (questions_.AskYesNo(skippedQuestion(request.sourceSet->skipped))) return true;
    state_.DialogResult = 0;
    return false;
}

// Only files directly in the target raise the question. An empty target, or one that cannot be
// listed, goes on without it.
bool Backup::overwriteAgreed(BackupAction action, const QString& target, bool& asked) {
    const auto entries =
        files_.listFolder(withoutFinalSlash(target), QStringLiteral("*"), platform::ListFilter::FilesOnly);
    if (!entries.ok() || entries.value.isEmpty()) return true;
    const QStringList lines = overwriteLines(action);
    asked = true;
    if (questions_.AskOverwrite(lines[0], lines[1])) return true;
    state_.DialogResult = 0;
    return false;
}

core::ReplaceReport Backup::replace(const core::ReplaceRequest& request) {
    // The replacement sets the total from the sets it collects.
    // An earlier replacement may have worked in the store or in a recent backup folder.
    const QStringList places = core::storePlacesOf(files_, state_.DataFolder) + QStringList{state_.ClipDataFolder} +
                               recentBackupFolders(files_, state_.DataFolder);
    core::StagedReplacement staged(files_, withoutFinalSlash(state_.DataFolder), places, progress_);
    core::ReplaceReport report = staged.Replace(request);
    progress_.Flush();
    // A lists folder that holds the new set's floating columns is in use, not left over.
    if (report.left.contains(request.target.listsFolder)) {
        // One folder with a floating column's name is enough to take the lists folder off the
        // leftovers; a plain file of such a name is not. If the folder cannot be listed, it stays
        // among them.
        const auto items = files_.listItems(request.target.listsFolder);
        if (items.ok() &&
            std::any_of(items.value.cbegin(), items.value.cend(), [](const platform::FolderItem& item) {
                return item.type == platform::EntryType::Folder && core::isFloatingColumnName(item.name);
            }))
            report.left.removeAll(request.target.listsFolder);
    }
    return report;
}

// For failures after ActionStarts; the checks before that point return Refused instead. The
// progress is hidden first, so that it is gone when the message appears.
BackupOutcome Backup::stop(BackupAction action, const core::BackupFault& fault) {
    questions_.HideProgress();
    questions_.Tell(stoppedMessage(action, fault));
    return BackupOutcome::Failed;
}

BackupOutcome Backup::backup(const QString& folder) {
    // Comes first because it settles BackupKind, which is copied into the request below and
    // decides what is listed and measured.
    if (!askKind(backup_text::kBackupWhat, folder)) return BackupOutcome::Refused;
    const SetPlace source = storePlace();
    const SetPlace target = SetPlace::plain(withoutFinalSlash(folder), withoutFinalSlash(state_.DataFolder));
    if (nestedRefused(source, target)) return BackupOutcome::Refused;
    if (!writeTest(folder)) return BackupOutcome::Refused;
    core::ReplaceRequest request{source, target, BackupKind, state_.Views.CurrentView.Sheet,
                                 /*withRootFiles=*/true, {}};
    bool asked = false;
    if (!enoughSpace(BackupAction::Backup, request, asked)) return BackupOutcome::Refused;
    if (!overwriteAgreed(BackupAction::Backup, folder, asked)) return BackupOutcome::Refused;
    // Belongs after the last question and before the replacement, so that listings made before the
    // user had time to change files are not used.
    forgetListingIfAsked(request, asked);

    questions_.ActionStarts();
    questions_.ShowProgress(QStringLiteral("Please wait .... Backing up files."));
    const core::ReplaceReport report = replace(request);
    if (!report.ok()) return stop(BackupAction::Backup, report.fault);
    if (BackupKind == BackupKind::AllData && !files_.exists(folder + backup_text::kFullDone)) {
        // Only a complete backup of all data is marked; without the mark the next one covers all.
        if (const FileError error = files_.writeFileAtomic(folder + backup_text::kFullDone, {});
            error != FileError::None)
            return stop(BackupAction::Backup, {error, folder + backup_text::kFullDone});
    }
    questions_.HideProgress();
    QStringList left = leftOfTheUser(report.left);
    if (BackupKind == BackupKind::AllData)
        left = joined(left, foreignEntries(files_, folder, state_.DataFolder));
    questions_.ShowEndMessage(endMessage(backup_text::kBackupComplete, left));
    return BackupOutcome::Ended;
}

BackupOutcome Backup::restore(const QString& folder, bool oldBackupChosen) {
    if (!askKind(backup_text::kRestoreWhat, folder)) return BackupOutcome::Refused;
    if (!readTest(folder)) return BackupOutcome::Refused;
    const SetPlace source = SetPlace::plain(withoutFinalSlash(folder), withoutFinalSlash(state_.DataFolder));
    const SetPlace target = storePlace();
    if (nestedRefused(source, target)) return BackupOutcome::Refused;
    const bool allData = BackupKind == BackupKind::AllData;
    // Root files are taken only when all data are restored, whereas backup copies them for every
    // kind.
    core::ReplaceRequest request{source, target, BackupKind, state_.Views.CurrentView.Sheet, allData, {}};
    bool asked = false;
    if (!enoughSpace(BackupAction::Restore, request, asked)) return BackupOutcome::Refused;
    if (!skippedAgreed(request, asked)) return BackupOutcome::Refused;
    // What a restore overwrites is the clip data folder in use, not the folder the user chose.
    if (!overwriteAgreed(BackupAction::Restore, state_.ClipDataFolder, asked)) return BackupOutcome::Refused;
    forgetListingIfAsked(request, asked);

    // The restored "Keys.dat" may belong to another password.
    reloads_.ForgetClipKeys();
    questions_.ActionStarts();
    questions_.ShowProgress(QStringLiteral("Please wait .... Restoring files."));
    // Only a state of 1 is changed, and only when the chosen kind takes in the planner; use makes
    // the same change without looking at a kind.
    if ((BackupKind == BackupKind::AllData || BackupKind == BackupKind::YearPlanner) &&
        state_.PlannerState == 1)
        state_.PlannerState = 2;

    if (allData) {
        // The backup restored from whole is marked as one, and the clip data get the mark too;
        // a backup on a medium that cannot be written is restored without it.
        if (files_.exists(folder + backup_text::kFullDone) ||
            files_.writeFileAtomic(folder + backup_text::kFullDone, {}) == FileError::None)
            request.extraRootFiles << backup_text::kFullDone;
    }
    const core::ReplaceReport report = replace(request);
    if (!report.ok()) return stop(BackupAction::Restore, report.fault);
    QStringList left = leftOfTheUser(report.left);
    if (allData)
        left = joined(left, foreignEntries(files_, normalFolder(state_.ClipDataFolder), state_.DataFolder));

    // Works on the data folders after the replacement has filled them, and before the reloads
    // below read them.
    if (oldBackupChosen) {
        const core::StoreRoots roots = core::storeRootsFor(state_);
        CleanUpv16(files_, state_.DataFolder, state_.ClipDataFolder,
                   core::sheetFoldersFor(roots, state_.Views.CurrentView.Sheet).PlannerFolder);
    }
    // Failing to rewrite it changes nothing: it already names this folder.
    WriteDataDir(files_, state_.DataFolder, state_.ClipDataFolder);

    questions_.HideProgress();
    // The folder is resolved before anything is loaded, and the sheet comes last, the same order
    // as in use.
    reloads_.ResolveClipDataFolder();
    reloads_.LoadExcludeList();
    reloads_.LoadMacroKeys();
    reloads_.LoadSheet();
    questions_.ShowEndMessage(endMessage(backup_text::kRestoreComplete, left, report.skipped));
    return BackupOutcome::Ended;
}

// Works in three stages: copy, switch, erase. The marker names the old folder during the copy and
// the new one once the copy is whole; then WriteDataDir records the new folder, and only after
// that are the old files deleted. A stop at any stage thus leaves a whole set in the folder that
// the marker names.
BackupOutcome Backup::move(const QString& folder) {
    const QString oldFolder = normalFolder(state_.ClipDataFolder);
    // Fixed here, before the switch, because the erase near the end still needs the old place
    // after the new folder has been recorded.
    const SetPlace source = storePlace();
    const SetPlace target = storePlaceAt(folder);
    if (nestedRefused(source, target)) return BackupOutcome::Refused;
    if (!writeTest(folder)) return BackupOutcome::Refused;
    // A move takes everything, root files included, and asks for no kind, so the request names all
    // data itself and passes 0 as the sheet.
    core::ReplaceRequest request{source, target, BackupKind::AllData, 0, true, {}};
    bool asked = false;
    if (!enoughSpace(BackupAction::Move, request, asked)) return BackupOutcome::Refused;
    if (!overwriteAgreed(BackupAction::Move, folder, asked)) return BackupOutcome::Refused;
    forgetListingIfAsked(request, asked);

    questions_.ActionStarts();
    questions_.ShowProgress(QStringLiteral("Please wait .... Moving files."));
    const QString marker = normalFolder(state_.DataFolder) + core::DataFolders::kMovingMarker;
    // Until the copy is whole, a start after a stop uses the old folder.
    if (const FileError error = WriteMovingMarker(files_, state_.DataFolder, oldFolder);
        error != FileError::None)
        return stop(BackupAction::Move, {error, marker});
    const core::ReplaceReport report = replace(request);
    if (!report.ok()) {
        // The record still names the old folder, so taking the marker away is enough to return to
        // the state before the move.
        files_.removeFile(marker);
        return stop(BackupAction::Move, report.fault);
    }
    // From here on the new folder is whole and is the one in use.
    if (const FileError error = WriteMovingMarker(files_, state_.DataFolder, folder);
        error != FileError::None) {
        // The whole copy stays in the new folder, but the old one is still recorded and nothing in
        // it has been deleted.
        files_.removeFile(marker);
        return stop(BackupAction::Move, {error, marker});
    }
    if (const FileError error = WriteDataDir(files_, state_.DataFolder, folder); error != FileError::None) {
        // The marker would switch folders at the next start; without it the old one stays.
        files_.removeFile(marker);
        return stop(BackupAction::Move,
                    {error, normalFolder(state_.DataFolder) + core::DataFolders::kDataDirFile});
    }

    // The old folder loses what was copied, listed once before the copy; anything that arrived
    // there since is kept and named.
    core::BackupSets sets(files_);
    // The progress starts again for the erase, with the number of copied files as its total: 250
    // files copied give a total of 250.
    progress_.ProgressTotal = report.copied.files.size();
    progress_.Reset();
    const core::EraseReport erased = sets.EraseData(source, report.copied, progress_);
    progress_.Flush();

    questions_.HideProgress();
    reloads_.ResolveClipDataFolder();
    reloads_.LoadSheet();
    // Removed only after the erase. Until then the marker and the record both name the new folder,
    // so a stop while files are being deleted does not bring the half-emptied old folder back into
    // use.
    files_.removeFile(marker);
    // Gathers three sources, each path once: leftovers of the replacement, foreign entries in the
    // new folder, and what the erase left in the old one.
    const QStringList left =
        joined(joined(leftOfTheUser(report.left), foreignEntries(files_, folder, state_.DataFolder)),
               leftOfTheUser(erased.left));
    // A failed delete does not make the move a failure: the user is told of it, still gets the end
    // message, and the outcome is Ended.
    if (!erased.fault.ok()) {
        // The data are whole in the new folder; the old one keeps what could not be deleted.
        questions_.Tell(QStringLiteral("\"") + erased.fault.path +
                        QStringLiteral("\" could not be deleted from the old data folder: ") +
                        reasonText(erased.fault.error) + QStringLiteral("."));
    }
    questions_.ShowEndMessage(endMessage(backup_text::kMoveComplete, left));
    return BackupOutcome::Ended;
}

// Changes only which folder is recorded. No file is copied, so nesting, space and files in the way
// are not checked, and data already in the folder are taken up as they are.
BackupOutcome Backup::use(const QString& folder) {
    if (!writeTest(folder)) return BackupOutcome::Refused;
    questions_.ActionStarts();
    reloads_.ForgetClipKeys();
    // Written before the reloads, so that a failure returns while the program still works with the
    // old folder.
    if (const FileError error = WriteDataDir(files_, state_.DataFolder, folder); error != FileError::None)
        return stop(BackupAction::Use,
                    {error, normalFolder(state_.DataFolder) + core::DataFolders::kDataDirFile});
    reloads_.ResolveClipDataFolder();
    // The chosen folder may be new and empty, so the sheet's folders are made before the sheet is
    // loaded from them.
    reloads_.MakeSheetFolders();
    reloads_.LoadExcludeList();
    reloads_.LoadMacroKeys();
    reloads_.LoadSheet();
    if (state_.PlannerState == 1) state_.PlannerState = 2;
    // Unlike the other three actions, a successful change of folder shows no end message and
    // returns Closed instead of Ended.
    return BackupOutcome::Closed;
}

}  // namespace ovanta::protection
