#pragma once

#include "core/ports/protection_port.h"
#include "doubles/call_log.h"

namespace ovanta::testing {

// Password, log-on and cloud windows without windows: logs what acts, answers as told.
class RecordingProtectionPort : public core::ProtectionPort {
public:
    CallLog log;
    Answers<bool> getPasswordAnswers{false};
    Answers<bool> mainPasswordFormAnswers{false};
    Answers<bool> confirmNewPasswordAnswers{true};
    Answers<core::CloudClientAnswer> hasODCrashedAnswers{core::CloudClientAnswer::Closed};
    bool passwordDialogOpen = false;
    bool logonOpen = false;
    bool logonActive = false;

    bool ShowGetPassword() override;
    bool ShowMainPasswordForm() override;
    bool IsPasswordDialogOpen() override;
    void CloseEncryptionWindows() override;
    bool ConfirmNewMasterPassword() override;
    void SayPasswordFileNotArrived() override;

    void ShowLogon(const QString& clipText, const QString& title) override;
    bool IsLogonOpen() override;
    void UnloadLogon() override;
    bool IsLogonActive() override;
    void ActivateLogon() override;

    core::CloudClientAnswer ShowHasODCrashed() override;
    void UnloadCloudOptions() override;

    // Backup answers true when it asks the caller to reload the year planner.
    Answers<bool> backupAnswers{false};
    bool ShowBackup(quint64 returnWindow) override;
    void ShowEncryptOptions() override;
    void ShowOD_settings() override;
};

}  // namespace ovanta::testing
