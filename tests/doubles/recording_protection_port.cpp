/*
 * Plays the password, log-on, cloud and backup windows without a user. Dialogs with a result are
 * logged and then take it from their own prepared answers, so the replies of one dialog do not use
 * up those of another. The log-on window alone has a life of its own: it is opened, activated and
 * unloaded through two flags.
 */
#include "doubles/recording_protection_port.h"

namespace ovanta::testing {

bool RecordingProtectionPort::ShowGetPassword() {
    log.add("ShowGetPassword");
    return getPasswordAnswers.next();
}

bool RecordingProtectionPort::ShowMainPasswordForm() {
    log.add("ShowMainPasswordForm");
    return mainPasswordFormAnswers.next();
}

bool RecordingProtectionPort::IsPasswordDialogOpen() {
    // Set by the test; showing a password form here does not raise it.
    return passwordDialogOpen;
}
void RecordingProtectionPort::CloseEncryptionWindows() {
    log.add("CloseEncryptionWindows");
}

bool RecordingProtectionPort::ConfirmNewMasterPassword() {
    log.add("ConfirmNewMasterPassword");
    return confirmNewPasswordAnswers.next();
}

void RecordingProtectionPort::SayPasswordFileNotArrived() {
    log.add("SayPasswordFileNotArrived");
}

void RecordingProtectionPort::ShowLogon(const QString& clipText, const QString& title) {
    log.add("ShowLogon", clipText, title);
    // Opening leaves logonActive alone, so activation remains a separate step.
    logonOpen = true;
}

bool RecordingProtectionPort::IsLogonOpen() {
    return logonOpen;
}

void RecordingProtectionPort::UnloadLogon() {
    log.add("UnloadLogon");
    logonOpen = false;
    // Cleared together with the open flag so that an unloaded window does not read as active.
    logonActive = false;
}

bool RecordingProtectionPort::IsLogonActive() {
    return logonActive;
}

void RecordingProtectionPort::ActivateLogon() {
    log.add("ActivateLogon");
    // Copies the open flag: activating a closed log-on leaves it inactive, though the attempt is
    // logged.
    logonActive = logonOpen;
}

core::CloudClientAnswer RecordingProtectionPort::ShowHasODCrashed() {
    log.add("ShowHasODCrashed");
    return hasODCrashedAnswers.next();
}

void RecordingProtectionPort::UnloadCloudOptions() {
    log.add("UnloadCloudOptions");
}

bool RecordingProtectionPort::ShowBackup(quint64 returnWindow) {
    log.add("ShowBackup", returnWindow);
    return backupAnswers.next();
}

void RecordingProtectionPort::ShowEncryptOptions() {
    log.add("ShowEncryptOptions");
}

void RecordingProtectionPort::ShowOD_settings() {
    log.add("ShowOD_settings");
}

}  // namespace ovanta::testing
