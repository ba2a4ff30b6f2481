#include "core/session/moving_steps.h"

#include <QDebug>

#include "core/session/start_up.h"
#include "core/store/app_state.h"
#include "core/store/cell_sort.h"
#include "core/store/clip_store_layout.h"
#include "core/store/master_keys.h"
#include "core/store/reencryption.h"
#include "core/store/journal_places.h"
#include "core/store/staged_copy.h"
#include "core/store/ring_gaps.h"

namespace ovanta::core {

void AddMovingSteps(StartUpServices& services, AppState& state, platform::FileSystem& dataFiles,
                    BackupFoldersOf backupFolders) {
    services.FinishInterruptedReplacement = [&state, &dataFiles, backupFolders = std::move(backupFolders)] {
        const ReplacementRecovery outcome = FinishInterruptedReplacement(
            dataFiles, state.DataFolder,
            storePlacesOf(dataFiles, state.DataFolder) + backupFolders(state.DataFolder));
        if (outcome == ReplacementRecovery::SetAside) {
            qWarning() << "An interrupted backup, restore or move named files outside the data folders; nothing "
                          "was changed and its record was set aside as"
                       << kReplacementJournalName.toString() + kSetAsideEnding.toString();
        }
        if (outcome == ReplacementRecovery::Damaged || outcome == ReplacementRecovery::Failed) {
            qWarning() << "An interrupted backup, restore or move could not be set right; it is tried again at "
                          "the next start.";
        }
    };
    services.FinishInterruptedSort = [&state, &dataFiles] {
        if (!FinishInterruptedSortIn(dataFiles, storeRootsFor(state))) {
            qWarning() << "An interrupted sort could not be finished; its clips stay where they are.";
        }
    };
    services.FinishInterruptedGapClosing = [&state, &dataFiles] {
        if (!FinishInterruptedGapClosingIn(dataFiles, storeRootsFor(state))) {
            qWarning() << "An interrupted gap closing of a ring sheet could not be finished; it is tried "
                          "again at the next start.";
        }
    };
    services.FinishInterruptedReencryption = [&state, &dataFiles] {
        const ReencryptionRecovery outcome = FinishInterruptedReencryption(dataFiles, storeRootsFor(state));
        if (outcome == ReencryptionRecovery::SetAside) {
            qWarning() << "An interrupted re-encryption named files outside the data folders; nothing was "
                          "changed and its record was set aside as"
                       << kReencryptionJournalName.toString() + kSetAsideEnding.toString();
        } else if (outcome == ReencryptionRecovery::Failed) {
            qWarning() << "An interrupted re-encryption could not be set right; it is tried again at the "
                          "next start.";
        }
    };
}

}  // namespace ovanta::core
