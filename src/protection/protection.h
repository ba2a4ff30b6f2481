#pragma once

#include <functional>
#include <memory>

#include "core/ports/protection_port.h"
#include "protection/password_dialogs.h"
#include "protection/password_keeper.h"
#include "protection/password_rules.h"
#include "protection/protection_windows.h"

namespace ovanta::core {
struct AppState;
class LookEnvironment;
}  // namespace ovanta::core

namespace ovanta::protection {

// Where the windows a password dialog may serve lie now.
class PasswordHosts {
public:
    virtual ~PasswordHosts() = default;
    virtual PasswordHostWindows windows() = 0;
};

// The messages of the master password's roads.
QString newPasswordWarning();
QString passwordFileNotArrivedMessage();
QString strongerFormMessage();
QString conversionEndMessage(const core::ReencryptionReport& report);
// What the user is told of a damaged "Keys.dat" that a log-on opened; empty when there is nothing to tell.
QString keysFileRepairMessage(core::KeysFileRepair repair);

class ReEncryptNotice;

// What the user sees while a log-on converts old data: the one-time message, then the small
// notice with its bar until the end.
class ConversionNotice : public core::ReencryptionProgress {
public:
    // `monitor`: where the notice opens, asked when it does.
    ConversionNotice(core::LookEnvironment& env, std::function<core::MonitorInfo()> monitor);
    ~ConversionNotice() override;

    void ConversionStarts() override;
    void Begin(int total) override;
    void Advance(int done, int total) override;
    void End() override;

private:
    core::LookEnvironment& env_;
    std::function<core::MonitorInfo()> monitor_;
    std::unique_ptr<ReEncryptNotice> notice_;
};

// The data protection as the rest of the program reaches it: the master password's dialogs,
// answered by the real windows, and the log-on clip window's; the other windows are `others`'.
class Protection : public core::ProtectionPort {
public:
    Protection(core::LookEnvironment& env, core::AppState& state, PasswordKeeper& keeper,
               PasswordHosts& hosts, LogonWindowOperations& logon, ProtectionWindows& others);

    bool ShowGetPassword() override;
    bool ShowMainPasswordForm() override;
    bool IsPasswordDialogOpen() override;
    void CloseEncryptionWindows() override;
    bool ConfirmNewMasterPassword() override;
    void SayPasswordFileNotArrived() override;

    void ShowLogon(const QString& clipText, const QString& title) override {
        logon_.ShowLogon(clipText, title);
    }
    bool IsLogonOpen() override { return logon_.IsLogonOpen(); }
    void UnloadLogon() override { logon_.UnloadLogon(); }
    bool IsLogonActive() override { return logon_.IsLogonActive(); }
    void ActivateLogon() override { logon_.ActivateLogon(); }
    core::CloudClientAnswer ShowHasODCrashed() override { return others_.ShowHasODCrashed(); }
    void UnloadCloudOptions() override { others_.UnloadCloudOptions(); }
    bool ShowBackup(quint64 returnWindow) override { return others_.ShowBackup(returnWindow); }
    void ShowEncryptOptions() override { others_.ShowEncryptOptions(); }
    void ShowOD_settings() override { others_.ShowOD_settings(); }

    PasswordDialogFlags& flags() { return flags_; }
    // The open password dialog, for the tests and the program's closing of modal windows.
    PasswordDialog* openDialog() { return open_; }

private:
    PasswordDialogContext context();

    core::LookEnvironment& env_;
    core::AppState& state_;
    PasswordKeeper& keeper_;
    PasswordHosts& hosts_;
    LogonWindowOperations& logon_;
    ProtectionWindows& others_;
    PasswordDialogFlags flags_;
    ConversionNotice conversion_;
    PasswordDialog* open_ = nullptr;
};

}  // namespace ovanta::protection
