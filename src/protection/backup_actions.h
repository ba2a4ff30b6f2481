#pragma once

#include <QString>
#include <QStringList>

#include "core/store/backup_sets.h"
#include "core/store/staged_copy.h"
#include "protection/backup_questions.h"

namespace ovanta::platform {
class Clock;
class FileSystem;
}  // namespace ovanta::platform

namespace ovanta::core {
struct AppState;
}

namespace ovanta::protection {

// The backup window's four action buttons, by index.
enum class BackupAction { Move = 0, Use = 1, Backup = 2, Restore = 3 };

enum class BackupOutcome {
    Refused,  // a check failed or a question was cancelled: nothing changed, the window stays as it was
    Failed,   // a file stopped the action after it began: the user was told, the data in use are whole
    Ended,    // the end message is shown
    Closed,   // a use: the window closes at once
};

// The texts the actions show.
namespace backup_text {
inline const QString kNoWriteAccess = QStringLiteral("You do not have write access to this folder.");
inline const QString kFolderEmpty = QStringLiteral("The selected folder is empty.");
inline const QString kNoReadAccess = QStringLiteral("You do not have read access to this folder.");
inline const QString kSpaceUnknown = QStringLiteral(
    "Unable to check for required disk space! If you know that there is enough, click Yes to continue.");
inline const QString kBackupWhat = QStringLiteral("Backup What?");
inline const QString kRestoreWhat = QStringLiteral("Restore What?");
inline const QString kBackupComplete = QStringLiteral("Backup Complete !");
inline const QString kRestoreComplete = QStringLiteral("Restore Complete !");
inline const QString kMoveComplete = QStringLiteral("Move Complete !");
inline const QString kFullDone = QStringLiteral("FullDone.chk");
}  // namespace backup_text

// "Insufficient disk space for move." and its kin.
QString insufficientSpaceMessage(BackupAction action);
// The overwrite question's two lines for a move, a backup or a restore.
QStringList overwriteLines(BackupAction action);
// An action stopped by a file: which, why, and that the data in use are whole.
QString stoppedMessage(BackupAction action, const core::BackupFault& fault);
// The end message, with what was found in the data folders that is not the program's and was
// left where it was.
QString endMessage(QStringView complete, const QStringList& left, const QStringList& notRestored = {});
// Whether a restore goes on without the backup's entries that are no plain files (named), whose
// counterparts in the data in use are kept.
QString skippedQuestion(const QStringList& skipped);

// The four folder actions of the backup window: move the clip data to another folder, use
// another folder for data, back the data up to a folder, restore them from one. Every copy
// replaces a set only once the new one is whole, no error ends the program, and only the
// store's own files are erased.
class Backup {
public:
    Backup(platform::FileSystem& files, platform::Clock& clock, core::AppState& state,
           BackupQuestions& questions, BackupReloads& reloads);

    // The action of button `index` on the chosen folder; `oldBackupChosen`: the folder is a
    // backup in the old layout, cleaned up after a restore.
    BackupOutcome MoveBtn_Click(int index, const QString& chosenFolder, bool oldBackupChosen = false);

    // What the last action covered.
    core::BackupKind BackupKind = core::BackupKind::AllData;
    core::BackupProgress& progress() { return progress_; }

private:
    core::SetPlace storePlace() const;
    core::SetPlace storePlaceAt(const QString& clipDataFolder) const;
    bool askKind(QStringView caption, const QString& folder);
    bool writeTest(const QString& folder);
    bool readTest(const QString& folder);
    bool nestedRefused(const core::SetPlace& source, const core::SetPlace& target);
    // Lists the request's sets once, for the measure here and for the copy; `asked`: the
    // user was asked, so the copy lists them again.
    bool enoughSpace(BackupAction action, core::ReplaceRequest& request, bool& asked);
    // The user agrees to go on without the source's skipped entries (asked only when there are).
    bool skippedAgreed(const core::ReplaceRequest& request, bool& asked);
    bool overwriteAgreed(BackupAction action, const QString& target, bool& asked);
    core::ReplaceReport replace(const core::ReplaceRequest& request);
    BackupOutcome stop(BackupAction action, const core::BackupFault& fault);

    BackupOutcome move(const QString& folder);
    BackupOutcome use(const QString& folder);
    BackupOutcome backup(const QString& folder);
    BackupOutcome restore(const QString& folder, bool oldBackupChosen);

    platform::FileSystem& files_;
    core::AppState& state_;
    BackupQuestions& questions_;
    BackupReloads& reloads_;
    core::BackupProgress progress_;
};

}  // namespace ovanta::protection
