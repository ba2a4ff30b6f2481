#include "capture_paste/log_on_request.h"

#include "core/formats/shared_codes.h"
#include "core/ports/protection_port.h"
#include "core/store/app_state.h"
#include "core/store/clip_store_paths.h"
#include "core/store/cloud_sync.h"
#include "core/store/reencryption.h"
#include "platform/file_system.h"
#include "platform/sound.h"

namespace ovanta::capture_paste {

bool EnsureClipKey(core::AppState& state, platform::FileSystem& files, platform::Sound& sound,
                   core::ProtectionPort& protection, LogOnRoad road) {
    if (state.Keys.loggedOn()) return true;
    const QString keysFile = core::keysFileIn(files, state.ClipDataFolder);
    const platform::FileResult<qint64> length = files.fileSize(keysFile);
    const bool hasPassword = length.ok() && length.value > 0;
    if (road == LogOnRoad::Paste) sound.playExclamation();
    // An empty file is no password. It is left where it is: a new password replaces it whole,
    // and a user who says no finds it as it was (a FIFO or device there is not ours to remove).
    if (length.ok() && length.value == 0 && core::IsCloudDataFolder(state.ClipDataFolder)) {
        protection.SayPasswordFileNotArrived();
        state.DialogResult = core::dialog_result::kCancelled;
        return false;
    }
    if (hasPassword) {
        if (road == LogOnRoad::EncryptEmail) state.DialogResult = core::dialog_result::kLogOnBesideEditor;
        protection.ShowGetPassword();
    } else {
        if (!protection.ConfirmNewMasterPassword()) {
            state.DialogResult = core::dialog_result::kCancelled;
            return false;
        }
        protection.ShowMainPasswordForm();
    }
    return state.Keys.loggedOn();
}

}  // namespace ovanta::capture_paste
