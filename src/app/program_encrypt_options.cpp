/*
 * Runs the encryption options dialog and answers what it asks while it is up, passing most
 * questions on to the store, the master keys and the log-on code. The dialog gets this object as
 * its host, so its calls come back here. They work on the shared application state, whose key
 * store and clip folder decide the answers about log-on and password. A weak pointer to the open
 * dialog keeps a second one from opening and gives password dialogs a place.
 */
#include "app/program_encrypt_options.h"

#include "capture_paste/clipboard_watcher.h"
#include "capture_paste/log_on_request.h"
#include "core/look/dialog_steps.h"
#include "core/look/look_environment.h"
#include "core/ports/protection_port.h"
#include "core/store/app_state.h"
#include "core/store/cloud_sync.h"
#include "core/store/master_keys.h"
#include "core/store/reencryption.h"
#include "core/store/settings_store.h"
#include "core/ports/main_window_frame_port.h"
#include "platform/idle_time.h"

namespace ovanta::app {

void ProgramEncryptOptions::ShowEncryptOptions() {
    // The QPointer turns null by itself when the dialog is destroyed, so nothing here has to reset
    // it.
    if (open_) return;
    // The guard lives until this method returns and so spans the dialog's whole run; as an unnamed
    // temporary it would end on this line.
    const core::CloudSync::Pause paused(p_.cloud);
    const core::TwipsBox mainWindow = p_.mainWindow.Geometry();
    core::ShowDialog<protection::EncryptOptions>(
        p_.look, core::dialogOpenerMonitor(p_.look, mainWindow),
        [this](const core::MonitorInfo& opener) {
            auto dialog = std::make_unique<protection::EncryptOptions>(p_.look, *this,
                                                                       p_.state.Settings.Record, opener);
            // Only observed here: the returned unique_ptr hands the dialog's ownership to
            // ShowDialog.
            open_ = dialog.get();
            return dialog;
        },
        [](protection::EncryptOptions&) { return 0; });
}

std::optional<core::TwipsBox> ProgramEncryptOptions::openPlace() const {
    // A dialog that exists but is hidden gives no place either.
    if (!open_ || !open_->isVisible()) return std::nullopt;
    return core::pixelsToTwips(open_->frameGeometry());
}

bool ProgramEncryptOptions::loggedOn() {
    return p_.state.Keys.loggedOn();
}

bool ProgramEncryptOptions::keysFileExists() {
    const QString keysFile = core::keysFileIn(p_.files, p_.state.ClipDataFolder);
    // A size that cannot be read counts as no password, just as a length of 0 does; one byte is
    // enough for true.
    const platform::FileResult<qint64> length = p_.files.fileSize(keysFile);
    // An empty file is no password. It is left as it is: a new password replaces it, and in a
    // cloud folder it may still be on its way.
    return length.ok() && length.value > 0;
}

void ProgramEncryptOptions::logOn() {
    // Nothing is reported back from here; loggedOn() tells afterwards whether the key store holds
    // a log-on.
    capture_paste::EnsureClipKey(p_.state, p_.files, p_.sound, p_.protection,
                                 capture_paste::LogOnRoad::EncryptOptions);
}

void ProgramEncryptOptions::ForgetClipKeys() {
    capture_paste::ForgetClipKeys(p_.state.Keys, p_.protection);
}

void ProgramEncryptOptions::saveSettings() {
    const platform::FileError error =
        core::SaveSettings(p_.files, p_.state.DataFolder, p_.state.ClipDataFolder, p_.state.Settings);
    // The settings in memory keep their new values when the write fails; the user just gets the
    // error's name.
    if (error != platform::FileError::None)
        p_.look.messages().show(QStringLiteral("The settings cannot be saved: %1")
                                    .arg(QString::fromLatin1(platform::fileErrorName(error))),
                                platform::MessageStyle::Ok);
}

bool ProgramEncryptOptions::idleTimeKnown() {
    // Asks whether the idle time can be read at all, so a reading of 0 ms still counts as known.
    return p_.idleTime.idleMs().has_value();
}

bool ProgramEncryptOptions::cloudDataFolder() {
    return core::IsCloudDataFolder(p_.state.ClipDataFolder);
}

void ProgramEncryptOptions::swallowKeyPress() {
    p_.state.SwallowKeyPress = true;
}

bool ProgramEncryptOptions::passwordDialogOpen() {
    return p_.protection.IsPasswordDialogOpen();
}

int ProgramEncryptOptions::CountEFiles() {
    return core::CountClipFiles(p_.files, core::storeRootsFor(p_.state));
}

core::OldPasswordCheck ProgramEncryptOptions::CheckOldPassword(const QString& typed) {
    return p_.keys.CheckOldPassword(typed);
}

core::ChangePasswordResult ProgramEncryptOptions::ChangePassword(const QString& typed,
                                                                 core::ReencryptionProgress& progress) {
    return p_.keys.ChangePassword(typed, progress);
}

}  // namespace ovanta::app
